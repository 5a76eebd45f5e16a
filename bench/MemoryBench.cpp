// Peak resident memory of the programs as a user starts them: the command-line
// program showing a card, and the window after start-up. Each runs as a child
// process; its peak comes from wait4().

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "FullDatabase.h"
#include "Suites.h"
#include "Targets.h"

namespace qv::bench {
namespace {

constexpr const char* kCli = "Memory/qorvanta-cli card 1664 (full database)";
constexpr const char* kWindow = "Memory/qorvanta window after start-up";

// The peak resident set of the child in MB, or -1 when it did not end well.
double PeakMegabytes(const std::vector<std::string>& argv, const std::vector<std::string>& environment) {
  const pid_t child = fork();
  if (child == 0) {
    for (const auto& assignment : environment) putenv(const_cast<char*>(assignment.c_str()));
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const int devNull = open("/dev/null", O_WRONLY);
    dup2(devNull, STDOUT_FILENO);
    dup2(devNull, STDERR_FILENO);
    execv(args[0], args.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) != child) return -1;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return usage.ru_maxrss / 1024.0;
}

void RegisterProgram(const char* name, const std::string& program, std::vector<std::string> args,
                     std::vector<std::string> environment, double limitMb) {
  const std::filesystem::path path = std::filesystem::path(QORVANTA_BENCH_BIN_DIR) / program;
  SetTarget(name, {Target::Kind::BelowMemory, limitMb, "", ""});
  benchmark::RegisterBenchmark(name, [=](benchmark::State& state) {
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
  RegisterProgram(kCli, "qorvanta-cli", {"card", "1664", "--db-dir", FullDatabaseFolder().string()}, {}, 80);
  const std::string screenshot = (std::filesystem::temp_directory_path() / "qorvanta-bench-window.png").string();
  RegisterProgram(kWindow, "qorvanta", {"--screenshot", screenshot}, {"QT_QPA_PLATFORM=offscreen"}, 150);
}

}  // namespace qv::bench
