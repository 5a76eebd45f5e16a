// SPDX-License-Identifier: MIT
// Every search, listing and lookup on the full table, each beside one plain
// pass over the same bytes and the same query in SQLite.

#include <benchmark/benchmark.h>

#include <memory>

#include "FullDatabase.h"
#include "SearchCases.h"
#include "Suites.h"

namespace qv::bench {
namespace {

// The table size of the growth rows, so times can be compared against the full table's.
constexpr int kGrowthSlots = 120000;

// Wall time in microseconds, at least 0.02 s per repetition and five repetitions, reported only as
// aggregates.
benchmark::internal::Benchmark* Timed(benchmark::internal::Benchmark* b) {
  return b->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(0.02)->Repetitions(5)->ReportAggregatesOnly(true);
}

// Registers the case, its /Floor row and, when a SQLite reference and SQL are given, its /Sqlite
// row; the table is built and indexed before the timed loop, and hits reports the last iteration's
// count.
void RegisterCase(const std::string& group, const SearchCase& c, int slots, const Target& target,
                  std::shared_ptr<SqliteReference> sqlite) {
  const std::string name = group + "/" + c.name;
  SetTarget(name, target);
  Timed(benchmark::RegisterBenchmark(name.c_str(), [c, slots](benchmark::State& state) {
    const DrugTable& table = FullTable(slots);
    table.Index();
    int hits = 0;
    for (auto _ : state) {
      hits = c.run(table);
      benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = hits;
  }));
  Timed(benchmark::RegisterBenchmark((name + "/Floor").c_str(), [c, slots](benchmark::State& state) {
    // The ranges are built outside the loop, so only the pass over them is timed.
    const FloorRanges ranges = c.floorBytes(FullTable(slots));
    for (auto _ : state) benchmark::DoNotOptimize(FloorPass(ranges));
  }));
  if (!sqlite || c.sql.empty()) return;
  Timed(benchmark::RegisterBenchmark((name + "/Sqlite").c_str(), [c, sqlite](benchmark::State& state) {
    std::size_t hits = 0;
    for (auto _ : state) {
      hits = sqlite->Slots(c.sql, c.params).size();
      benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = static_cast<double>(hits);
  }));
}

}  // namespace

// One SQLite reference built from the full table is shared by every case's /Sqlite row through the
// pointer each lambda holds.
void RegisterSearchBenchmarks() {
  const DrugTable& table = FullTable();
  const auto sqlite = std::make_shared<SqliteReference>(table);
  for (const auto& c : SearchCases(table)) RegisterCase("Search", c, kFileSlots, c.target, sqlite);
}

// No SQLite rows here; each growth row's target names its full-table row "Search/" plus the case
// name.
void RegisterGrowthBenchmarks() {
  for (const auto& c : GrowthCases(FullTable())) {
    Target target{Target::Kind::None, 0, "", "Search/" + c.name};
    RegisterCase("Search 120000 slots", c, kGrowthSlots, target, nullptr);
  }
}

}  // namespace qv::bench
