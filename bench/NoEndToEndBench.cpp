// SPDX-License-Identifier: MIT
// Built when the window is not: the end-to-end rows say so in the table.

#include <benchmark/benchmark.h>

#include "EndToEndNames.h"
#include "Suites.h"

namespace qv::bench {

namespace {

// Each row registered here reports the error "window not built" and runs exactly one iteration, so
// the table shows it without timing anything.
void RegisterSkipped(const std::string& name) {
  benchmark::RegisterBenchmark(name.c_str(), [](benchmark::State& state) {
    state.SkipWithError("window not built");
    for (auto _ : state) {
    }
  })->Iterations(1);
}

}  // namespace

// Every name gets its table target before it is registered, so each end-to-end, compare, changes
// and other-window row still appears, marked as skipped.
void RegisterEndToEndBenchmarks() {
  for (const char* name : {kTypedKeyRare, kTypedKeyAll}) {
    SetEndToEndTarget(name);
    RegisterSkipped(name);
  }
  SetCompareTarget(kCompareOpen);
  RegisterSkipped(kCompareOpen);
  for (const char* column : kCompareColumns) {
    SetCompareTarget(CompareSortName(column));
    RegisterSkipped(CompareSortName(column));
  }
  for (const char* name : {kChangesOpen, kChangesListed}) {
    SetChangesTarget(name);
    RegisterSkipped(name);
  }
  for (const char* name : {kPriceHistoryOpen, kRecentOpen}) {
    SetOtherWindowTarget(name);
    RegisterSkipped(name);
  }
}

// Empty because this build opens no window.
void CloseEndToEndWindow() {}

}  // namespace qv::bench
