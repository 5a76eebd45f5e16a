// SPDX-License-Identifier: MIT
#include "SummaryReporter.h"

#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <thread>

#include "Targets.h"

namespace qv::bench {
namespace {

// The suffixes of a case's references; PrintRow appends them to a case name to find their results.
constexpr const char* kFloorSuffix = "/Floor";
constexpr const char* kSqliteSuffix = "/Sqlite";

// Picks the unit by size: 2500 gives "2.50 ms", 0.4 gives "400 ns", 12.34 gives "12.3 µs".
std::string Time(double micros) {
  char text[32];
  if (micros >= 1000) {
    std::snprintf(text, sizeof text, "%.2f ms", micros / 1000);
  } else if (micros < 1) {
    std::snprintf(text, sizeof text, "%.0f ns", micros * 1000);
  } else {
    std::snprintf(text, sizeof text, "%.1f µs", micros);
  }
  return text;
}

// printf-style text in a 32-byte buffer, which vsnprintf cuts short if longer; the attribute lets
// the compiler check the arguments against the format.
[[gnu::format(printf, 1, 2)]] std::string Number(const char* format, ...) {
  char text[32];
  va_list value;
  va_start(value, format);
  std::vsnprintf(text, sizeof text, format, value);
  va_end(value);
  return text;
}

// Takes the text after ": " on the first "model name" line of /proc/cpuinfo; with no such file or
// line it falls back to "unknown CPU".
std::string CpuModel() {
  std::ifstream cpuinfo("/proc/cpuinfo");
  std::string line;
  while (std::getline(cpuinfo, line)) {
    if (line.rfind("model name", 0) == 0) return line.substr(line.find(':') + 2);
  }
  return "unknown CPU";
}

std::string Today() {
  const std::time_t now = std::time(nullptr);
  char text[64];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M UTC", std::gmtime(&now));
  return text;
}

}  // namespace

// Printed once before any run; returning true lets the runs go on. The clock rate comes from
// cycles per second: 3.2e9 gives "3200 MHz".
bool SummaryReporter::ReportContext(const Context& context) {
  std::cout << "Qorvanta bench, " << Today() << ", " << std::thread::hardware_concurrency() << " cores ("
            << CpuModel() << ", " << Number("%.0f", context.cpu_info.cycles_per_second / 1e6) << " MHz), "
            << "medians of 5 runs, interleaved\n\n";
  return true;
}

// Keeps the median of a repeated case, or the only run of a case run once; every other aggregate
// and repetition is skipped. A later run of the same name overwrites the earlier one.
void SummaryReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const auto& run : runs) {
    const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
    if (!single && run.aggregate_name != "median") continue;
    const std::string name = run.run_name.function_name;
    Result result;
    result.micros = run.GetAdjustedRealTime();
    if (run.error_occurred) result.error = run.error_message;
    if (const auto hits = run.counters.find("hits"); hits != run.counters.end()) result.hits = hits->second;
    // file_MB is read after peak_MB, so it wins when a run has both.
    for (const char* megabytes : {"peak_MB", "file_MB"}) {
      if (const auto mb = run.counters.find(megabytes); mb != run.counters.end()) result.megabytes = mb->second;
    }
    results_[name] = result;
    // Progress goes to stderr, so stdout holds only the header and the table.
    std::cerr << "  " << name << (result.error.empty() ? "" : "  (" + result.error + ")") << '\n';
  }
}

void SummaryReporter::PrintRow(const std::string& name) {
  const Result& ours = results_.at(name);
  const Target& target = TargetOf(name);
  const Result* floor = results_.count(name + kFloorSuffix) ? &results_.at(name + kFloorSuffix) : nullptr;
  const Result* sqlite = results_.count(name + kSqliteSuffix) ? &results_.at(name + kSqliteSuffix) : nullptr;

  // megabytes stays at -1 unless a run set a counter, so memory cases show MB and the others a
  // time; an error replaces both.
  std::string measured = ours.megabytes >= 0 ? Number("%.1f MB", ours.megabytes) : Time(ours.micros);
  if (!ours.error.empty()) measured = ours.error;
  const std::string hits = ours.hits >= 0 ? Number("%.0f", ours.hits) : "";
  std::string floorText, floorRatio, sqliteText, sqliteRatio;
  double overFloor = 0, sqliteSpeedup = 0;
  // Ratios only when the case ran: ours 300 µs against a 100 µs floor gives "3.00"; SQLite 8000 µs
  // against ours 200 µs gives "40".
  if (floor && ours.error.empty()) {
    overFloor = ours.micros / floor->micros;
    floorText = Time(floor->micros);
    floorRatio = Number("%.2f", overFloor);
  }
  if (sqlite && ours.error.empty()) {
    sqliteSpeedup = sqlite->micros / ours.micros;
    sqliteText = Time(sqlite->micros);
    sqliteRatio = Number("%.0f", sqliteSpeedup);
  }
  std::string goal, met;
  const bool measuredOk = ours.error.empty();
  switch (target.kind) {
    case Target::Kind::None:
      break;
    case Target::Kind::Within: {
      goal = "< " + Time(target.limit);
      // Where a SQLite reference exists, the speedup must also reach kSqliteSpeedup: 200 µs
      // against SQLite's 3000 µs is 15×, so "NO" even well under the budget.
      bool ok = ours.micros < target.limit;
      if (sqlite) {
        goal += ", ≥ " + Number("%.0f", kSqliteSpeedup) + "× SQLite";
        ok = ok && sqliteSpeedup >= kSqliteSpeedup;
      }
      met = measuredOk ? (ok ? "yes" : "NO") : "not run";
      break;
    }
    case Target::Kind::BelowMemory:
      goal = "< " + Number("%.0f MB", target.limit);
      met = measuredOk ? (ours.megabytes < target.limit ? "yes" : "NO") : "not run";
      break;
  }
  std::string note = target.note;
  // With a baseline result, the note adds the growth, e.g. 1200 µs over 100 µs gives "12.0× the
  // 12000-slot time".
  if (!target.baseline.empty() && results_.count(target.baseline) && measuredOk) {
    note += (note.empty() ? "" : "; ") + Number("%.1f", ours.micros / results_.at(target.baseline).micros) +
            "× the 12000-slot time";
  }
  std::cout << "| " << name << " | " << hits << " | " << measured << " | " << floorText << " | " << floorRatio
            << " | " << sqliteText << " | " << sqliteRatio << " | " << goal << " | " << met << " | " << note
            << " |\n";
}

void SummaryReporter::Finalize() {
  std::cout << "| Case | Hits | Median | Floor | ÷ floor | SQLite | SQLite ÷ ours | Target | Met | Note |\n"
            << "|---|---:|---:|---:|---:|---:|---:|---|---|---|\n";
  // Rows follow SetTarget order; a named case with no result is skipped, and /Floor and /Sqlite
  // results appear only as columns of their case's row.
  for (const auto& name : CasesInOrder()) {
    if (results_.count(name)) PrintRow(name);
  }
  std::cout.flush();
}

}  // namespace qv::bench
