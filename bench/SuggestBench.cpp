// SPDX-License-Identifier: MIT
// Spelling suggestions: a misspelt text against every name of a field, the
// building of a field's index, and a keystroke whose search finds entries,
// which must cost no more with the suggestions than without them.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "ChildProcess.h"
#include "FullDatabase.h"
#include "MemoryFloor.h"
#include "Suites.h"
#include "Targets.h"
#include "core/suggest/Suggester.h"

namespace qv::bench {
namespace {

constexpr int kGrowthSlots = 120000;

benchmark::internal::Benchmark* Timed(benchmark::internal::Benchmark* b) {
  return b->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(0.02)->Repetitions(5)->ReportAggregatesOnly(true);
}

Field ColumnOf(SuggestField field) { return field == SuggestField::TradeName ? Field::TradeName : Field::GenericName; }

void RegisterFloor(const std::string& name, SuggestField field, int slots) {
  Timed(benchmark::RegisterBenchmark((name + "/Floor").c_str(), [field, slots](benchmark::State& state) {
    const FloorRanges ranges = FoldedColumns(FullTable(slots), {ColumnOf(field)});
    for (auto _ : state) benchmark::DoNotOptimize(FloorPass(ranges));
  }));
}

void RegisterSuggest(const std::string& name, SuggestField field, std::string typed, int slots, Target target) {
  SetTarget(name, target);
  Timed(benchmark::RegisterBenchmark(name.c_str(), [field, typed, slots](benchmark::State& state) {
    const SuggestionIndex index(FullTable(slots), field);
    std::size_t found = 0;
    for (auto _ : state) {
      found = index.Suggest(typed).size();
      benchmark::DoNotOptimize(found);
    }
    state.counters["hits"] = static_cast<double>(found);
  }));
  RegisterFloor(name, field, slots);
}

// Processor time of this thread: on a shared machine the wall time of a few
// milliseconds is mostly waiting for a core.
benchmark::internal::Benchmark* InCpuTime(benchmark::internal::Benchmark* b) {
  return b->Unit(benchmark::kMicrosecond)->UseManualTime()->MinTime(0.05)->Repetitions(5)->ReportAggregatesOnly(true);
}

template <typename Step>
void TimeInCpu(benchmark::State& state, const Step& step) {
  for (auto _ : state) {
    const double start = ThreadCpuSeconds();
    step();
    state.SetIterationTime(ThreadCpuSeconds() - start);
  }
}

void RegisterBuild() {
  const std::string name = "Suggest/Build the trade-name index";
  SetTarget(name,
            {Target::Kind::Within, kFrame,
             "processor time, on the first keystroke that finds nothing; floor: gathering and sorting the names", ""});
  InCpuTime(benchmark::RegisterBenchmark(name.c_str(), [](benchmark::State& state) {
    const DrugTable& table = FullTable();
    TimeInCpu(state, [&] {
      const SuggestionIndex index(table, SuggestField::TradeName);
      benchmark::DoNotOptimize(index.NameCount());
    });
  }));
  // The least an index of names can do: every trimmed name gathered and sorted.
  InCpuTime(benchmark::RegisterBenchmark((name + "/Floor").c_str(), [](benchmark::State& state) {
    const DrugTable& table = FullTable();
    TimeInCpu(state, [&] {
      std::vector<std::string_view> names;
      names.reserve(static_cast<std::size_t>(table.SlotCount()));
      for (int slot = 1; slot <= table.SlotCount(); ++slot) names.push_back(table.Trimmed(slot, Field::TradeName));
      std::sort(names.begin(), names.end());
      benchmark::DoNotOptimize(names.data());
    });
  }));
}

// The same keystroke in Text1 ("an" lists thousands of entries), searched
// alone and searched as the window does it, suggestions asked for.
void RegisterKeystroke() {
  const std::string alone = "Suggest/Keystroke that finds entries, search alone";
  const std::string offered = "Suggest/Keystroke that finds entries, suggestions asked";
  SetTarget(alone, {Target::Kind::Within, kFrame, "Text1 'an'", ""});
  SetTarget(offered, {Target::Kind::Within, kFrame, "Text1 'an', suggestions asked for", ""});
  auto run = [](bool withSuggestions) {
    return [withSuggestions](benchmark::State& state) {
      const DrugTable& table = FullTable();
      table.Index();
      const Suggester suggester(table);
      const std::string typed = "an";
      BoxTexts texts;
      texts[Box::Text1] = typed;
      int listed = 0;
      for (auto _ : state) {
        const ResultList found = SearchBox(table, Box::Text1, texts, SearchMode::AnyLetter);
        if (withSuggestions) {
          benchmark::DoNotOptimize(suggester.ForEmptySearch(Box::Text1, texts, SearchMode::AnyLetter, found));
        }
        listed = found.Size();
        benchmark::DoNotOptimize(listed);
      }
      state.counters["hits"] = listed;
    };
  };
  Timed(benchmark::RegisterBenchmark(alone.c_str(), run(false)));
  Timed(benchmark::RegisterBenchmark(offered.c_str(), run(true)));
}

}  // namespace

void RegisterSuggestBenchmarks() {
  const Target suggest{Target::Kind::Within, kFrame, "a misspelt name, 12000 slots", ""};
  RegisterSuggest("Suggest/Trade name 'amoxfrot'", SuggestField::TradeName, "amoxfrot", kFileSlots, suggest);
  RegisterSuggest("Suggest/International name 'paracetanol'", SuggestField::GenericName, "paracetanol", kFileSlots,
                  suggest);
  RegisterSuggest("Suggest 120000 slots/Trade name 'amoxfrot'", SuggestField::TradeName, "amoxfrot", kGrowthSlots,
                  {Target::Kind::None, 0, "", "Suggest/Trade name 'amoxfrot'"});
  RegisterBuild();
  RegisterKeystroke();
}

}  // namespace qv::bench
