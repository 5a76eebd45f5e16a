// SPDX-License-Identifier: MIT
// Whole processes as a user starts them, each beside its floor, repetitions
// interleaved: the command-line program against a program that only reads
// the database file into one fresh buffer in huge pages (the fastest plain
// read), that read beside the same read into 4 KB pages; the window to its first frame
// against an empty Qt window of the same size plus that read; a batch of
// 1000 searches against one search process plus the same searches in
// process. Measured is the processor time the processes use (user and
// system, every thread): on a machine shared by many, their wall time is
// mostly waiting for a turn on a core.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "FullDatabase.h"
#include "Suites.h"
#include "Targets.h"
#include "core/data/DataFiles.h"
#include "core/search/BoxSearch.h"
#include "core/text/Cp1256.h"
#include "core/text/Text.h"

namespace qv::bench {
namespace {

constexpr const char* kCard = "Process/qorvanta-cli card 1664";
constexpr const char* kSearch = "Process/qorvanta-cli search trade an";
constexpr const char* kWindow = "Process/qorvanta window to its first frame";
constexpr const char* kBatch = "Process/qorvanta-cli batch: 1000 mixed searches";
constexpr const char* kSmallPages = "Process/Plain read into fresh 4 KB pages";
constexpr int kBatchQueries = 1000;

std::string Program(const char* name) { return (std::filesystem::path(QORVANTA_BENCH_BIN_DIR) / name).string(); }
std::string DbDir() { return FullDatabaseFolder().string(); }
std::string Screenshot() { return (std::filesystem::temp_directory_path() / "qorvanta-bench-frame.png").string(); }

// One search of the batch: the box group, its lead box and the text.
struct Query {
  const char* group;
  Box box;
  std::string utf8;
};

// Searches a cashier might type: the first letters of a trade name, of an
// international name or of a company, or an exact price.
const std::vector<Query>& MixedQueries() {
  static const std::vector<Query> queries = [] {
    const DrugTable& table = FullTable();
    std::vector<Query> list;
    for (int k = 0; k < kBatchQueries; ++k) {
      const int slot = 1 + (k * 37) % (kFileSlots - 1);
      auto start = [&](Field field, std::size_t letters) {
        return Cp1256ToUtf8(table.Trimmed(slot, field).substr(0, letters));
      };
      switch (k % 4) {
        case 0: list.push_back({"trade", Box::Text1, start(Field::TradeName, 5)}); break;
        case 1: list.push_back({"generic", Box::TTTgeneric, start(Field::GenericName, 6)}); break;
        case 2: list.push_back({"company", Box::Text10, start(Field::Company, 6)}); break;
        default: list.push_back({"price", Box::Text3, FormatSingle(table.Price(slot))}); break;
      }
    }
    return list;
  }();
  return queries;
}

std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

const std::string& BatchInput() {
  static const std::string path = [] {
    const std::string file = (std::filesystem::temp_directory_path() / "qorvanta-bench-batch.txt").string();
    std::ofstream out(file, std::ios::binary);
    for (const auto& q : MixedQueries()) out << "search " << q.group << " -- " << ShellQuoted(q.utf8) << '\n';
    return file;
  }();
  return path;
}

int InProcessSearches() {
  const DrugTable& table = FullTable();
  table.Index();
  int hits = 0;
  for (const auto& q : MixedQueries()) {
    BoxTexts texts;
    texts[q.box] = q.utf8;
    hits += SearchBox(table, q.box, texts, SearchMode::AnyLetter).Size();
  }
  return hits;
}

// Runs `steps` once per iteration; each adds the processor time it used to
// its argument and says whether it succeeded.
void RegisterRun(const std::string& name, std::function<bool(double&)> steps, int hits = -1) {
  benchmark::RegisterBenchmark(name.c_str(), [steps, hits](benchmark::State& state) {
    if (hits >= 0) state.counters["hits"] = hits;
    for (auto _ : state) {
      double cpu = 0;
      if (!steps(cpu)) {
        state.SkipWithError("a program failed or is not built");
        return;
      }
      state.SetIterationTime(cpu);
    }
  })->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(2)->Repetitions(5)->ReportAggregatesOnly(true);
}

bool Cli(double& cpu, const std::vector<std::string>& words, const std::string& input = {}) {
  std::vector<std::string> argv = {Program("qorvanta-cli")};
  argv.insert(argv.end(), words.begin(), words.end());
  return RunChild(argv, {}, input, &cpu) == 0;
}

std::string DrugFile() { return DbDir() + "/" + kDrugFileName; }

// The file read into one fresh buffer, in huge pages where the kernel offers them.
bool HugePageRead(double& cpu) { return RunChild({Program("qorvanta-read-floor"), DrugFile()}, {}, {}, &cpu) == 0; }

// The same read into ordinary 4 KB pages.
bool SmallPageRead(double& cpu) {
  return RunChild({Program("qorvanta-read-floor"), "--4k-pages", DrugFile()}, {}, {}, &cpu) == 0;
}

// The kernel's transparent huge page setting, the word in brackets of
// "always [madvise] never"; empty when it cannot be read.
std::string HugePageSetting() {
  std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
  std::string line;
  std::getline(setting, line);
  const auto open = line.find('[');
  const auto close = line.find(']', open);
  return open == std::string::npos || close == std::string::npos ? std::string()
                                                                 : line.substr(open + 1, close - open - 1);
}

// What the huge-page floor really read into, for the notes.
std::string HugePageFloorNote() {
  const std::string setting = HugePageSetting();
  // Any file will do: the buffer spans whole 2 MB pages however short the file.
  const std::string program = Program("qorvanta-read-floor");
  const bool used = RunChild({program, "--check-huge-pages", program}) == 0;
  if (used) return "floor: one process reading the file into one fresh buffer in 2 MB huge pages (THP " + setting + ")";
  return "floor: one process reading the file into one fresh buffer; the kernel gave no huge pages (THP " +
         (setting.empty() ? std::string("unknown") : setting) + "), so 4 KB pages";
}

bool Window(double& cpu, const char* program, std::vector<std::string> arguments) {
  std::vector<std::string> argv = {Program(program)};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return RunChild(argv, {"QT_QPA_PLATFORM=offscreen"}, {}, &cpu) == 0;
}

}  // namespace

void RegisterProcessBenchmarks() {
  SetTarget(kCard, {Target::Kind::Within, kCommand, "processor time; " + HugePageFloorNote(), ""});
  RegisterRun(kCard, [](double& cpu) { return Cli(cpu, {"card", "1664", "--db-dir", DbDir()}); });
  RegisterRun(std::string(kCard) + "/Floor", HugePageRead);

  SetTarget(kSearch, {Target::Kind::Within, kCommand, "processor time; floor: the same huge-page read", ""});
  RegisterRun(kSearch, [](double& cpu) { return Cli(cpu, {"search", "trade", "an", "--db-dir", DbDir()}); });
  RegisterRun(std::string(kSearch) + "/Floor", HugePageRead);

  // The floor of earlier runs, kept to show what a 4 KB page fault every 4 KB costs.
  SetTarget(kSmallPages,
            {Target::Kind::None, 0, "the same read into ordinary 4 KB pages; floor: the huge-page read", ""});
  RegisterRun(kSmallPages, SmallPageRead);
  RegisterRun(std::string(kSmallPages) + "/Floor", HugePageRead);

  SetTarget(kWindow, {Target::Kind::None, 0,
                      "floor: an empty Qt window of its size to its first frame, plus the read into 4 KB pages", ""});
  RegisterRun(kWindow, [](double& cpu) {
    return Window(cpu, "qorvanta", {"--db-dir", DbDir(), "--screenshot", Screenshot()});
  });
  RegisterRun(std::string(kWindow) + "/Floor",
              [](double& cpu) { return Window(cpu, "qorvanta-bare-window", {Screenshot()}) && SmallPageRead(cpu); });

  // One command's start, then 1 ms for each of the 1000 questions.
  SetTarget(kBatch, {Target::Kind::Within, kCommand + 1000 * kBatchQuestion,
                     "floor: one search process plus the 1000 searches in process; hits: names in all answers", ""});
  RegisterRun(kBatch, [](double& cpu) { return Cli(cpu, {"batch", "--db-dir", DbDir()}, BatchInput()); },
              InProcessSearches());
  RegisterRun(std::string(kBatch) + "/Floor", [](double& cpu) {
    const bool ran = Cli(cpu, {"search", "trade", "an", "--db-dir", DbDir()});
    const double start = ThreadCpuSeconds();
    benchmark::DoNotOptimize(InProcessSearches());
    cpu += ThreadCpuSeconds() - start;
    return ran;
  });
}

}  // namespace qv::bench
