// SPDX-License-Identifier: MIT
#include "support/cli/CliRunner.h"

#include <fcntl.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "cli/Run.h"
#include "core/data/DataFiles.h"
#include "core/data/DrugDatabase.h"
#include "core/release/SaveDataFiles.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"
#include "support/cli/ChildProcess.h"

namespace qv::test {
namespace {

// A folder that does not exist, so that a per-user database of whoever runs
// the tests is not read.
const std::string kNoUserDataFolder = "/nonexistent/qorvanta-tests/user-data";

#ifdef _WIN32
constexpr int kBinaryFile = O_BINARY;  // no "\r\n" for "\n" in what is captured
#else
constexpr int kBinaryFile = 0;
#endif

// Points the file descriptor of a standard stream at a new file for the life
// of the object.
class RedirectedStream {
 public:
  // Flushes the stream first so that bytes buffered before the capture still go to the old target.
  // It then keeps a duplicate of the descriptor for the destructor and points the descriptor at
  // the new file with dup2. It throws if the duplicate, the open or the dup2 fails. The file's own
  // descriptor is closed afterwards because the stream's descriptor now refers to the same file.
  RedirectedStream(std::FILE* stream, const std::string& path) : stream_(stream), descriptor_(fileno(stream)) {
    std::fflush(stream_);
    saved_ = dup(descriptor_);
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | kBinaryFile, 0600);
    if (saved_ < 0 || file < 0 || dup2(file, descriptor_) < 0) throw std::runtime_error("cannot capture " + path);
    close(file);
  }
  // The flush comes before dup2 so that what was buffered during the capture lands in the file and
  // not on the restored target. Each object then closes the one duplicate it took.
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

// The user-data variable is the first override. A name in `environment` that is already listed
// replaces that value, and any other name is appended. A name given twice keeps its last value:
// {{"LANG","C"},{kUserDataVariable,"/tmp/x"}} gives kUserDataVariable=/tmp/x, then LANG=C.
std::vector<std::string> CliEnvironment(const Environment& environment) {
  Environment overrides = {{kUserDataVariable, kNoUserDataFolder}};
  for (const auto& variable : environment) {
    auto same =
        std::find_if(overrides.begin(), overrides.end(), [&](const auto& o) { return o.first == variable.first; });
    if (same != overrides.end()) {
      same->second = variable.second;
    } else {
      overrides.push_back(variable);
    }
  }
  std::vector<std::string> variables;
  // An inherited entry is dropped only when it begins with an override's name followed by "=". For
  // LANG, "LANG=en" goes but "LANGUAGE=en" stays. The overrides are then added at the end.
  for (const std::string& entry : CurrentEnvironment()) {
    const bool overridden = std::any_of(overrides.begin(), overrides.end(), [&](const auto& o) {
      return entry.compare(0, o.first.size() + 1, o.first + "=") == 0;
    });
    if (!overridden) variables.push_back(entry);
  }
  for (const auto& [name, value] : overrides) variables.push_back(name + "=" + value);
  return variables;
}

namespace {

// Stdin is always a file holding `input`, even an empty one, so the child reads end of input at
// once instead of waiting. A given `stdoutFile` is opened as it is and never read back, so `out`
// stays empty.
CliResult RunProcess(const std::vector<std::string>& arguments, const std::string& input,
                     const std::filesystem::path& program, const Environment& environment,
                     const std::filesystem::path& stdoutFile) {
  TempDir capture;
  const ChildStreams files{capture / "stdin", stdoutFile.empty() ? capture / "stdout" : stdoutFile, !stdoutFile.empty(),
                           capture / "stderr"};
  WriteBytes(files.in, input);

  std::vector<std::string> argv = {Utf8Path(program)};
  argv.insert(argv.end(), arguments.begin(), arguments.end());

  CliResult result;
  // The temporary ChildProcess is waited on and destroyed within this statement, so the child has
  // ended before its files are read.
  result.exitCode = ChildProcess(argv, CliEnvironment(environment), files).Wait();
  if (stdoutFile.empty()) result.out = ReadBytes(files.out);
  result.err = ReadBytes(files.err);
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

// The program's code runs in this process, and argv[0] is a fixed name rather than a path.
CliResult RunCliInProcess(const std::vector<std::string>& arguments) {
  std::vector<std::string> argv = {"qorvanta-cli"};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  TempDir capture;
  const std::string outPath = (capture / "stdout").string();
  const std::string errPath = (capture / "stderr").string();
  CliResult result;
  {
    const ScopedEnvironment environment({{kUserDataVariable, kNoUserDataFolder}});
    const RedirectedStream out(stdout, outPath);
    const RedirectedStream err(stderr, errPath);
    result.exitCode = cli::Run(argv);
  }
  result.out = ReadBytes(outPath);
  result.err = ReadBytes(errPath);
  return result;
}

std::string Utf8Path(const std::filesystem::path& path) {
  // The char8_t bytes are copied one for one into a std::string.
  const std::u8string utf8 = path.u8string();
  return std::string(utf8.begin(), utf8.end());
}

// Text is split on '\n' only, so a '\r' stays in its line. A final "\n" adds no empty line:
// "a\n\nb\n" gives "a", "", "b". Empty text gives no lines.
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
  // A loader's error result becomes an exception carrying its message.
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
