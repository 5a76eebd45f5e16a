// SPDX-License-Identifier: MIT
// The release history: recording a full release, the changes between two
// recorded full releases against the diff of the two tables in memory, and a
// product's price across 24 monthly releases.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "FullDatabase.h"
#include "Suites.h"
#include "Targets.h"
#include "history/HistoryStore.h"
#include "history/PriceHistory.h"
#include "history/ReleaseChanges.h"

namespace qv::bench {
namespace {

namespace fs = std::filesystem;

constexpr const char* kRecord = "History/Record a full release";
constexpr const char* kChanges = "History/Changes between two full releases";
constexpr const char* kPriceHistory = "History/Price history of one product, 24 releases";
constexpr int kMonths = 24;

benchmark::internal::Benchmark* Timed(benchmark::internal::Benchmark* b) {
  return b->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(0.1)->Repetitions(5)->ReportAggregatesOnly(true);
}

// A fresh history file in a temporary folder of its own, removed at the end.
class ScratchHistory {
 public:
  explicit ScratchHistory(const std::string& name)
      : folder_(fs::temp_directory_path() / ("qorvanta-bench-" + name + "-" + std::to_string(::getpid()))) {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  ~ScratchHistory() { fs::remove_all(folder_); }
  ScratchHistory(const ScratchHistory&) = delete;
  ScratchHistory& operator=(const ScratchHistory&) = delete;
  fs::path File() const { return folder_ / "history.sqlite"; }
  HistoryStore Open() const {
    std::vector<std::string> notes;
    return HistoryStore::OpenToRecord(File(), notes);
  }

 private:
  fs::path folder_;
};

ReleaseFacts Month(int month) {
  char date[16];
  std::snprintf(date, sizeof date, "%04d-%02d-01", 2025 + month / 12, month % 12 + 1);
  return {date, date, "month-" + std::to_string(month), "bench"};
}

// The full table with every price raised by `percent`: one month's release.
DrugTable RaisedBy(const DrugTable& base, int percent) {
  DrugTable table(kFileSlots);
  for (int slot = 1; slot <= kVersionSlot; ++slot) {
    char* record = table.MutableRecord(slot);
    std::copy_n(base.Record(slot).data(), kRecordSize, record);
    if (slot < kVersionSlot) {
      WriteNumberField(record, Field::Price, StoredPrice(base.Price(slot) * (1 + percent / 100.0f), slot));
    }
  }
  table.Restore();
  return table;
}

void Record(benchmark::State& state) {
  int run = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ScratchHistory scratch("record");
    HistoryStore store = scratch.Open();
    ReleaseFacts facts = Month(0);
    facts.contentHash += "-" + std::to_string(run++);
    state.ResumeTiming();
    benchmark::DoNotOptimize(store.Record(FullTable(), facts).id);
  }
}

void Changes(benchmark::State& state) {
  ScratchHistory scratch("changes");
  HistoryStore store = scratch.Open();
  const std::int64_t from = store.Record(FullTable(), Month(0)).id;
  const std::int64_t to = store.Record(NextFullRelease(), Month(1)).id;
  std::size_t changes = 0;
  for (auto _ : state) {
    const ReleaseChanges result = ChangesBetween(store, from, to);
    changes = result.diff.priceChanges.size();
    benchmark::DoNotOptimize(changes);
  }
  state.counters["hits"] = static_cast<double>(changes);
}

void PriceHistory(benchmark::State& state) {
  ScratchHistory scratch("prices");
  {
    HistoryStore store = scratch.Open();
    for (int month = 0; month < kMonths; ++month) store.Record(RaisedBy(FullTable(), month), Month(month));
  }
  HistoryStore store = HistoryStore::OpenToRead(scratch.File());
  const HistoryProduct product = *ProductInHistory(store, FullTable(), 6000);
  std::size_t rows = 0;
  for (auto _ : state) {
    rows = PriceHistoryOf(store, product).size();
    benchmark::DoNotOptimize(rows);
  }
  state.counters["hits"] = static_cast<double>(rows);
  state.counters["fileMB"] = static_cast<double>(fs::file_size(scratch.File())) / 1e6;
}

}  // namespace

void RegisterHistoryBenchmarks() {
  SetTarget(kRecord, {Target::Kind::Below, 1e6, "12000 products into a new history file, one transaction", ""});
  Timed(benchmark::RegisterBenchmark(kRecord, Record))->MinTime(1)->Repetitions(3);
  SetTarget(kChanges, {Target::Kind::NearOther, 2, "both releases rebuilt from the history, then diffed",
                       "Diff/Two full databases"});
  Timed(benchmark::RegisterBenchmark(kChanges, Changes));
  SetTarget(kPriceHistory, {Target::Kind::Below, 1000, "one product's price in each of 24 recorded releases", ""});
  Timed(benchmark::RegisterBenchmark(kPriceHistory, PriceHistory));
}

}  // namespace qv::bench
