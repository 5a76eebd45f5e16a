// SPDX-License-Identifier: MIT
// Peak resident memory of the programs as a user starts them: the command-line
// program showing a card, and the window after start-up. Each runs as a child
// process under GNU time, which reports its peak.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>
#include <filesystem>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "FullDatabase.h"
#include "Suites.h"
#include "Targets.h"

namespace qv::bench {
namespace {

constexpr const char* kCli = "Memory/qorvanta-cli card 1664 (full database)";
constexpr const char* kWindow = "Memory/qorvanta window after start-up";
constexpr const char* kDiffJson = "Memory/qorvanta-cli diff --json (two full databases)";

constexpr const char* kTime = "/usr/bin/time";

// The peak resident set of the program in MB, or -1 when it did not end well.
// GNU time runs it and writes its peak to a file: the kernel keeps the peak of
// a forked child's image from before exec, and this process is large.
double PeakMegabytes(const std::vector<std::string>& argv, const std::vector<std::string>& environment) {
  const std::string report = (std::filesystem::temp_directory_path() /
                              ("qorvanta-bench-peak-" + std::to_string(getpid()))).string();
  std::vector<std::string> timed = {kTime, "-f", "%M", "-o", report};
  timed.insert(timed.end(), argv.begin(), argv.end());
  const int status = RunChild(timed, environment);
  std::ifstream in(report);
  double kilobytes = -1;
  in >> kilobytes;
  std::filesystem::remove(report);
  if (status != 0 || kilobytes < 0) return -1;
  return kilobytes / 1024.0;
}

void RegisterProgram(const char* name, const std::string& program, std::vector<std::string> args,
                     std::vector<std::string> environment, double limitMb) {
  const std::filesystem::path path = std::filesystem::path(QORVANTA_BENCH_BIN_DIR) / program;
  SetTarget(name, limitMb > 0 ? Target{Target::Kind::BelowMemory, limitMb, "", ""} : Target{});
  benchmark::RegisterBenchmark(name, [=](benchmark::State& state) {
    if (!std::filesystem::exists(kTime)) {
      state.SkipWithError("GNU time (/usr/bin/time) not installed");
      return;
    }
    if (!std::filesystem::exists(path)) {
      state.SkipWithError((program + " not built").c_str());
      return;
    }
    std::vector<std::string> argv = {path.string()};
    argv.insert(argv.end(), args.begin(), args.end());
    double megabytes = -1;
    for (auto _ : state) megabytes = PeakMegabytes(argv, environment);
    if (megabytes < 0) state.SkipWithError((program + " failed").c_str());
    state.counters["peak_MB"] = megabytes;
  })->Iterations(1);
}

}  // namespace

void RegisterMemoryBenchmarks() {
  // The command line's memory is reported only; the window's has a budget.
  RegisterProgram(kCli, "qorvanta-cli", {"card", "1664", "--db-dir", FullDatabaseFolder().string()}, {}, 0);
  RegisterProgram(kDiffJson, "qorvanta-cli",
                  {"diff", "--json", FullDatabaseFolder().string(), NextReleaseFolder().string()}, {}, 0);
  const std::string screenshot = (std::filesystem::temp_directory_path() / "qorvanta-bench-window.png").string();
  RegisterProgram(kWindow, "qorvanta", {"--db-dir", FullDatabaseFolder().string(), "--screenshot", screenshot},
                  {"QT_QPA_PLATFORM=offscreen"}, kWindowMemory);
}

}  // namespace qv::bench
