// SPDX-License-Identifier: MIT
// Start-up: loading the full database file against a plain read of it,
// building the search columns and list ranks, and the first search after a
// load that did not build them.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "ChildProcess.h"
#include "FullDatabase.h"
#include "Suites.h"
#include "Targets.h"
#include "core/data/DataFiles.h"
#include "core/data/DrugDatabase.h"
#include "core/search/BoxSearch.h"

namespace qv::bench {
namespace {

constexpr const char* kLoad = "Startup/LoadDrugDatabase (26.7 MB file)";
constexpr const char* kColumns = "Startup/Build the search columns and list ranks";
constexpr const char* kFirstSearch = "Startup/First search after load";

std::filesystem::path DrugFile() { return FullDatabaseFolder() / kDrugFileName; }

benchmark::internal::Benchmark* Timed(benchmark::internal::Benchmark* b) {
  return b->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(0.1)->Repetitions(5)->ReportAggregatesOnly(true);
}

void Load(benchmark::State& state) {
  const auto path = DrugFile();
  for (auto _ : state) {
    DrugTable table(0);
    if (auto error = LoadDrugDatabase(path, table)) state.SkipWithError(error->Message().c_str());
    benchmark::DoNotOptimize(table.DbVersionOk());
  }
}

// The whole file into fresh memory, nothing else.
void PlainRead(benchmark::State& state) {
  const auto path = DrugFile();
  const auto size = std::filesystem::file_size(path);
  for (auto _ : state) {
    std::unique_ptr<char[]> bytes(new char[size]);
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file || std::fread(bytes.get(), 1, size, file.get()) != size) state.SkipWithError("cannot read the file");
    benchmark::DoNotOptimize(bytes.get());
  }
}

// A table loaded for its records alone, out of the timing.
DrugTable LoadedForRecords(benchmark::State& state) {
  state.PauseTiming();
  DrugTable table(0);
  if (auto error = LoadDrugDatabase(DrugFile(), table, TableUse::Records)) throw std::runtime_error(error->Message());
  state.ResumeTiming();
  return table;
}

// Freeing a table is no part of what is measured.
void Drop(benchmark::State& state, DrugTable& table) {
  state.PauseTiming();
  table = DrugTable(0);
  state.ResumeTiming();
}

// Processor time, not wall time: on a shared machine the wall time of a
// few milliseconds of work is mostly waiting for a core.
void BuildColumns(benchmark::State& state) {
  for (auto _ : state) {
    DrugTable table = LoadedForRecords(state);
    const double start = ThreadCpuSeconds();
    const auto& index = table.Index();
    for (Field field : DrugTable::SearchIndex::kFoldedFields) benchmark::DoNotOptimize(index.Column(field));
    state.SetIterationTime(ThreadCpuSeconds() - start);
    Drop(state, table);
  }
}

// Text1 "an" on a table just loaded, so the search index is built first.
void FirstSearch(benchmark::State& state) {
  BoxTexts texts;
  texts[Box::Text1] = std::string("an");
  int hits = 0;
  for (auto _ : state) {
    DrugTable table = LoadedForRecords(state);
    hits = SearchBox(table, Box::Text1, texts, SearchMode::AnyLetter).Size();
    benchmark::DoNotOptimize(hits);
    Drop(state, table);
  }
  state.counters["hits"] = hits;
}

}  // namespace

void RegisterStartupBenchmarks() {
  SetTarget(kLoad, {Target::Kind::None, 0, "part of every command; floor: a plain read of the same file", ""});
  Timed(benchmark::RegisterBenchmark(kLoad, Load));
  Timed(benchmark::RegisterBenchmark((std::string(kLoad) + "/Floor").c_str(), PlainRead));
  SetTarget(kColumns,
            {Target::Kind::Within, kFrame, "processor time: folding 19 MB of searched text, ranking 12000 names", ""});
  benchmark::RegisterBenchmark(kColumns, BuildColumns)
      ->Unit(benchmark::kMicrosecond)->UseManualTime()->MinTime(0.1)->Repetitions(5)->ReportAggregatesOnly(true);
  SetTarget(kFirstSearch,
            {Target::Kind::None, 0, "Text1 'an', ranking the names and folding the trade names first", ""});
  Timed(benchmark::RegisterBenchmark(kFirstSearch, FirstSearch));
}

}  // namespace qv::bench
