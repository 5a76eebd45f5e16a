// qorvanta-bench: runs every benchmark once and prints one summary table.

#include <benchmark/benchmark.h>

#include "SummaryReporter.h"
#include "Suites.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  qv::bench::RegisterStartupBenchmarks();
  qv::bench::RegisterSearchBenchmarks();
  qv::bench::RegisterGrowthBenchmarks();
  qv::bench::RegisterMemoryBenchmarks();
  qv::bench::RegisterEndToEndBenchmarks();
  qv::bench::SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
