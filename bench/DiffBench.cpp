// SPDX-License-Identifier: MIT
// The diff of two full releases against one pass comparing their records.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <unordered_set>

#include "FullDatabase.h"
#include "Suites.h"
#include "Targets.h"
#include "core/data/ClassTable.h"
#include "core/data/DataFiles.h"
#include "core/release/ReleaseDiff.h"

namespace qv::bench {
namespace {

constexpr const char* kDiff = "Diff/Two full databases";

benchmark::internal::Benchmark* Timed(benchmark::internal::Benchmark* b) {
  return b->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(0.1)->Repetitions(5)->ReportAggregatesOnly(true);
}

void Diff(benchmark::State& state) {
  const DrugTable& before = FullTable();
  const DrugTable& after = NextFullRelease();
  std::size_t changes = 0;
  for (auto _ : state) {
    const ReleaseDiff diff = DiffReleases(before, after);
    changes = diff.priceChanges.size();
    benchmark::DoNotOptimize(changes);
  }
  state.counters["hits"] = static_cast<double>(changes);
}

// The least any matching by name has to do: every trimmed trade name of the
// old table into a hash set, every one of the new table looked up in it.
void MatchNamesPass(benchmark::State& state) {
  const DrugTable& before = FullTable();
  const DrugTable& after = NextFullRelease();
  for (auto _ : state) {
    std::unordered_set<std::string_view> names;
    names.reserve(kVersionSlot);
    for (int slot = 1; slot < kVersionSlot; ++slot) names.insert(before.Trimmed(slot, Field::TradeName));
    int found = 0;
    for (int slot = 1; slot < kVersionSlot; ++slot) found += names.count(after.Trimmed(slot, Field::TradeName)) > 0;
    benchmark::DoNotOptimize(found);
  }
}

}  // namespace

const std::filesystem::path& NextReleaseFolder() {
  // Removed when the run ends.
  struct Folder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("qorvanta-bench-next-" + std::to_string(getpid()));
    Folder() {
      // Every information sheet edited too: over 10,000 products with other changes, long texts all.
      DrugTable table(kFileSlots);
      std::copy_n(NextFullRelease().Record(1).data(), std::size_t{kRecordSize} * kFileSlots, table.MutableRecord(1));
      for (int slot = 2; slot < kVersionSlot; ++slot) table.MutableRecord(slot)[Info(Field::InfoText).offset] = '#';
      if (auto error = SaveDataFiles(path, table, ClassTable())) throw std::runtime_error(error->Message());
    }
    ~Folder() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  };
  static const Folder folder;
  return folder.path;
}

void RegisterDiffBenchmarks() {
  // The diff keys on five texts and compares twenty fields a product where the floor reads one text.
  SetTarget(kDiff,
            {Target::Kind::Within, kCommand,
             "what diff computes; floor: the trade names of one table matched in a hash set of the other's", ""});
  Timed(benchmark::RegisterBenchmark(kDiff, Diff));
  Timed(benchmark::RegisterBenchmark((std::string(kDiff) + "/Floor").c_str(), MatchNamesPass));
}

}  // namespace qv::bench
