// SPDX-License-Identifier: MIT
// qorvanta-bench: runs every benchmark once and prints one summary table.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <vector>

#include "SummaryReporter.h"
#include "Suites.h"

int main(int argc, char** argv) {
  // Large blocks come fresh from the system every time, as in a program that
  // has just started: glibc would otherwise keep a freed table and hand its
  // memory, already paged in, to the next one.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  // Repetitions of all cases run in a shuffled order, so a case and its
  // references see the same load of a shared machine.
  std::vector<char*> args(argv, argv + argc);
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  args.insert(args.begin() + 1, interleave);
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  qv::bench::RegisterStartupBenchmarks();
  qv::bench::RegisterSearchBenchmarks();
  qv::bench::RegisterGrowthBenchmarks();
  qv::bench::RegisterSuggestBenchmarks();
  qv::bench::RegisterDiffBenchmarks();
  qv::bench::RegisterHistoryBenchmarks();
  qv::bench::RegisterProcessBenchmarks();
  qv::bench::RegisterMemoryBenchmarks();
  qv::bench::RegisterEndToEndBenchmarks();
  qv::bench::SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  qv::bench::CloseEndToEndWindow();
  benchmark::Shutdown();
  return 0;
}
