// SPDX-License-Identifier: MIT
#include "support/cli/CliRunner.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "cli/Run.h"
#include "core/data/DataFiles.h"
#include "core/data/DrugDatabase.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"

namespace qv::test {
namespace {

// A folder that does not exist, so that a per-user database of whoever runs
// the tests is not read.
const std::string kNoUserDataFolder = "/nonexistent/qorvanta-tests/user-data";

// Points the file descriptor of a standard stream at a new file for the life
// of the object.
class RedirectedStream {
 public:
  RedirectedStream(std::FILE* stream, const std::string& path) : stream_(stream), descriptor_(fileno(stream)) {
    std::fflush(stream_);
    saved_ = dup(descriptor_);
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (saved_ < 0 || file < 0 || dup2(file, descriptor_) < 0) throw std::runtime_error("cannot capture " + path);
    close(file);
  }
  ~RedirectedStream() {
    std::fflush(stream_);
    dup2(saved_, descriptor_);
    close(saved_);
  }
  RedirectedStream(const RedirectedStream&) = delete;
  RedirectedStream& operator=(const RedirectedStream&) = delete;

 private:
  std::FILE* stream_;
  int descriptor_;
  int saved_ = -1;
};

}  // namespace

CliResult RunCli(const std::vector<std::string>& arguments, const std::filesystem::path& program,
                 const Environment& environment) {
  return RunCliWithInput(arguments, "", program, environment);
}

namespace {

CliResult RunProcess(const std::vector<std::string>& arguments, const std::string& input,
                     const std::filesystem::path& program, const Environment& environment,
                     const std::filesystem::path& stdoutFile) {
  TempDir capture;
  const std::string inPath = (capture / "stdin").string();
  const std::string outPath = stdoutFile.empty() ? (capture / "stdout").string() : stdoutFile.string();
  const std::string errPath = (capture / "stderr").string();
  WriteBytes(inPath, input);

  std::vector<std::string> argv = {program.string()};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<char*> pointers;
  for (auto& argument : argv) pointers.push_back(argument.data());
  pointers.push_back(nullptr);

  // This process's environment with the given variables in place, made before fork.
  Environment overrides = {{"XDG_DATA_HOME", kNoUserDataFolder}};
  for (const auto& variable : environment) {
    auto same = std::find_if(overrides.begin(), overrides.end(), [&](const auto& o) { return o.first == variable.first; });
    if (same != overrides.end()) {
      same->second = variable.second;
    } else {
      overrides.push_back(variable);
    }
  }
  std::vector<std::string> variables;
  for (char** variable = environ; *variable; ++variable) {
    const std::string entry = *variable;
    const bool overridden = std::any_of(overrides.begin(), overrides.end(), [&](const auto& o) {
      return entry.compare(0, o.first.size() + 1, o.first + "=") == 0;
    });
    if (!overridden) variables.push_back(entry);
  }
  for (const auto& [name, value] : overrides) variables.push_back(name + "=" + value);
  std::vector<char*> environmentPointers;
  for (auto& variable : variables) environmentPointers.push_back(variable.data());
  environmentPointers.push_back(nullptr);

  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    const int in = open(inPath.c_str(), O_RDONLY);
    const int out = open(outPath.c_str(), stdoutFile.empty() ? O_WRONLY | O_CREAT | O_TRUNC : O_WRONLY, 0600);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || out < 0 || err < 0) _exit(127);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    execve(pointers[0], pointers.data(), environmentPointers.data());
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  CliResult result;
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  if (stdoutFile.empty()) result.out = ReadBytes(outPath);
  result.err = ReadBytes(errPath);
  return result;
}

}  // namespace

CliResult RunCliWithInput(const std::vector<std::string>& arguments, const std::string& input,
                          const std::filesystem::path& program, const Environment& environment) {
  return RunProcess(arguments, input, program, environment, {});
}

CliResult RunCliWritingTo(const std::vector<std::string>& arguments, const std::filesystem::path& stdoutFile) {
  return RunProcess(arguments, "", QORVANTA_CLI, {}, stdoutFile);
}

CliResult RunCliInProcess(const std::vector<std::string>& arguments) {
  std::vector<std::string> argv = {"qorvanta-cli"};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  TempDir capture;
  const std::string outPath = (capture / "stdout").string();
  const std::string errPath = (capture / "stderr").string();
  CliResult result;
  {
    const ScopedEnvironment environment({{"XDG_DATA_HOME", kNoUserDataFolder}});
    const RedirectedStream out(stdout, outPath);
    const RedirectedStream err(stderr, errPath);
    result.exitCode = cli::Run(argv);
  }
  result.out = ReadBytes(outPath);
  result.err = ReadBytes(errPath);
  return result;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::filesystem::path SampleCsv(const std::string& name) { return std::filesystem::path(QORVANTA_SAMPLE_DIR) / name; }

const std::filesystem::path& SampleDataFolder() {
  static const std::filesystem::path folder = QORVANTA_UNMARKED_SAMPLE_DIR;
  return folder;
}

DrugTable LoadDrugs(const std::filesystem::path& folder) {
  DrugTable table;
  if (auto error = LoadDrugDatabase(folder / kDrugFileName, table)) throw std::runtime_error(error->Message());
  return table;
}

ClassTable LoadClasses(const std::filesystem::path& folder) {
  ClassTable table;
  if (auto error = LoadClassList(folder / kClassFileName, table)) throw std::runtime_error(error->Message());
  return table;
}

void SaveDataFolder(const std::filesystem::path& folder, const DrugTable& drugs, const ClassTable& classes) {
  if (auto error = SaveDataFiles(folder, drugs, classes)) throw std::runtime_error(error->Message());
}

}  // namespace qv::test
