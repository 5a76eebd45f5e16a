// SPDX-License-Identifier: MIT
// The release history: recording a full release after another, the changes
// between two recorded full releases (against the diff of the two tables in
// memory), a product's price across 24 monthly releases, and the size of
// their file.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "FullDatabase.h"
#include "ReleaseHistories.h"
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
constexpr const char* kFileSize = "History/File of 24 monthly releases";

benchmark::internal::Benchmark* Timed(benchmark::internal::Benchmark* b) {
  return b->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(0.1)->Repetitions(5)->ReportAggregatesOnly(true);
}

// A history file that does not exist yet, in the temporary folder.
fs::path NewHistoryFile(int run) {
  return fs::temp_directory_path() /
         ("qorvanta-bench-record-" + std::to_string(::getpid()) + "-" + std::to_string(run) + ".sqlite");
}

void RemoveHistory(const fs::path& file) {
  for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file.string() + suffix);
}

// A history holding the full database as the release of November.
const fs::path& HistoryOfNovember() {
  struct History {
    fs::path file = NewHistoryFile(-1);
    History() {
      std::vector<std::string> notes;
      HistoryStore::OpenToRecord(file, notes).Record(FullTable(), {"2026-11-01", "2026-11-01", "full", "bench"});
    }
    ~History() { RemoveHistory(file); }
  };
  static const History history;
  return history.file;
}

// The next release recorded after the full database. Opening the file is part of recording, as `install-db`
// does both.
void Record(benchmark::State& state) {
  static int run = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const fs::path file = NewHistoryFile(run++);
    fs::copy_file(HistoryOfNovember(), file);
    std::vector<std::string> notes;
    state.ResumeTiming();
    {
      HistoryStore store = HistoryStore::OpenToRecord(file, notes);
      benchmark::DoNotOptimize(store.Record(NextFullRelease(), {"2026-12-01", "2026-12-01", "next", "bench"}).id);
    }
    state.PauseTiming();
    RemoveHistory(file);
    state.ResumeTiming();
  }
}

// `changes` between two releases.
void Changes(benchmark::State& state) {
  HistoryStore store = HistoryStore::OpenToRead(FullAndNextRecorded().historyFile);
  const std::vector<RecordedRelease> releases = store.Releases();
  std::size_t changes = 0;
  for (auto _ : state) {
    const ReleaseChanges result = ChangesBetween(store, releases.front().id, releases.back().id);
    changes = result.diff.priceChanges.size();
    benchmark::DoNotOptimize(changes);
  }
  state.counters["hits"] = static_cast<double>(changes);
}

void PriceHistory(benchmark::State& state) {
  HistoryStore store = HistoryStore::OpenToRead(MonthlyHistory());
  const HistoryProduct product = *ProductInHistory(store, FullTable(), 6000);
  std::size_t rows = 0;
  for (auto _ : state) {
    rows = PriceHistoryOf(store, product).size();
    benchmark::DoNotOptimize(rows);
  }
  state.counters["hits"] = static_cast<double>(rows);
}

// Not timed: the size on disk of the file with its write-ahead log.
void FileSize(benchmark::State& state) {
  const fs::path& file = MonthlyHistory();
  for (auto _ : state) {
  }
  std::uintmax_t bytes = 0;
  for (const char* suffix : {"", "-wal"}) {
    std::error_code missing;
    const std::uintmax_t size = fs::file_size(file.string() + suffix, missing);
    if (!missing) bytes += size;
  }
  state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
}

}  // namespace

void RegisterHistoryBenchmarks() {
  SetTarget(kRecord, {Target::Kind::Within, kCommand,
                      "12000 products into a history of the release before, opened and recorded", ""});
  Timed(benchmark::RegisterBenchmark(kRecord, Record))->MinTime(1)->Repetitions(3);
  SetTarget(kChanges, {Target::Kind::Within, kWindowOpened,
                       "What changed's data: the products that may have changed read back, then diffed", ""});
  Timed(benchmark::RegisterBenchmark(kChanges, Changes));
  SetTarget(kPriceHistory, {Target::Kind::Within, kCommand, "one product's price in each of 24 recorded releases", ""});
  Timed(benchmark::RegisterBenchmark(kPriceHistory, PriceHistory));
  SetTarget(kFileSize,
            {Target::Kind::None, 0, "size on disk: 24 releases of 12000 products, every price changed each month", ""});
  benchmark::RegisterBenchmark(kFileSize, FileSize)->Iterations(1);
}

}  // namespace qv::bench
