// Built when the window is not: the end-to-end rows say so in the table.

#include <benchmark/benchmark.h>

#include "EndToEndNames.h"
#include "Suites.h"

namespace qv::bench {

void RegisterEndToEndBenchmarks() {
  for (const char* name : {kTypedKeyRare, kTypedKeyAll}) {
    SetEndToEndTarget(name);
    benchmark::RegisterBenchmark(name, [](benchmark::State& state) {
      state.SkipWithError("window not built");
      for (auto _ : state) {
      }
    })->Iterations(1);
  }
}

void CloseEndToEndWindow() {}

}  // namespace qv::bench
