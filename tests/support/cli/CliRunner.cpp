// SPDX-License-Identifier: MIT
#include "support/cli/CliRunner.h"

#include <fcntl.h>
#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cwchar>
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

#ifdef _WIN32
constexpr int kBinaryFile = O_BINARY;  // no "\r\n" for "\n" in what is captured
#else
constexpr int kBinaryFile = 0;
#endif

// Points the file descriptor of a standard stream at a new file for the life
// of the object.
class RedirectedStream {
 public:
  RedirectedStream(std::FILE* stream, const std::string& path) : stream_(stream), descriptor_(fileno(stream)) {
    std::fflush(stream_);
    saved_ = dup(descriptor_);
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | kBinaryFile, 0600);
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

// The files a child process reads its stdin from and writes its stdout and
// stderr to; `out` exists already when it was given (a device).
struct StreamFiles {
  std::filesystem::path in;
  std::filesystem::path out;
  bool outGiven = false;
  std::filesystem::path err;
};

#ifdef _WIN32

std::wstring Wide(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
  return wide;
}

std::string Utf8(const std::wstring& wide) {
  if (wide.empty()) return {};
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), size, nullptr, nullptr);
  return utf8;
}

std::vector<std::string> CurrentEnvironment() {
  std::vector<std::string> variables;
  wchar_t* block = GetEnvironmentStringsW();
  for (const wchar_t* entry = block; entry && *entry; entry += std::wcslen(entry) + 1) variables.push_back(Utf8(entry));
  if (block) FreeEnvironmentStringsW(block);
  return variables;
}

// One argument as the C runtime's command-line splitting reads it back:
// quoted when it is empty or holds a blank or quote; backslashes doubled
// before a quote.
std::wstring QuotedArgument(const std::wstring& argument) {
  if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) return argument;
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(backslashes * 2, L'\\');
  return quoted + L'"';
}

class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() {
    if (handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr) CloseHandle(handle_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE get() const { return handle_; }
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }

 private:
  HANDLE handle_;
};

// A handle the child inherits.
HANDLE OpenInherited(const std::filesystem::path& path, DWORD access, DWORD creation) {
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  return CreateFileW(path.wstring().c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, creation,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

int StartAndWait(const std::vector<std::string>& argv, const std::vector<std::string>& variables,
                 const StreamFiles& files) {
  const Handle in(OpenInherited(files.in, GENERIC_READ, OPEN_EXISTING));
  const Handle out(OpenInherited(files.out, GENERIC_WRITE, files.outGiven ? OPEN_EXISTING : CREATE_ALWAYS));
  const Handle err(OpenInherited(files.err, GENERIC_WRITE, CREATE_ALWAYS));
  if (!in.valid() || !out.valid() || !err.valid()) throw std::runtime_error("cannot open the standard streams");

  const std::wstring program = std::filesystem::absolute(std::filesystem::path(Wide(argv.front()))).wstring();
  std::wstring commandLine = QuotedArgument(program);
  for (std::size_t i = 1; i < argv.size(); ++i) commandLine += L' ' + QuotedArgument(Wide(argv[i]));
  std::wstring environmentBlock;
  for (const auto& variable : variables) environmentBlock += Wide(variable) + L'\0';
  environmentBlock += L'\0';

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in.get();
  startup.hStdOutput = out.get();
  startup.hStdError = err.get();
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, CREATE_UNICODE_ENVIRONMENT,
                      environmentBlock.data(), nullptr, &startup, &process)) {
    throw std::runtime_error("cannot start " + argv.front());
  }
  const Handle thread(process.hThread);
  const Handle child(process.hProcess);
  WaitForSingleObject(child.get(), INFINITE);
  DWORD exitCode = 0;
  GetExitCodeProcess(child.get(), &exitCode);
  return static_cast<int>(exitCode);
}

#else

std::vector<std::string> CurrentEnvironment() {
  std::vector<std::string> variables;
  for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
  return variables;
}

int StartAndWait(const std::vector<std::string>& argv, const std::vector<std::string>& variables,
                 const StreamFiles& files) {
  std::vector<std::string> arguments = argv;
  std::vector<char*> pointers;
  for (auto& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  std::vector<std::string> entries = variables;
  std::vector<char*> environmentPointers;
  for (auto& entry : entries) environmentPointers.push_back(entry.data());
  environmentPointers.push_back(nullptr);

  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    const int in = open(files.in.c_str(), O_RDONLY);
    const int out = open(files.out.c_str(), files.outGiven ? O_WRONLY : O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(files.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || out < 0 || err < 0) _exit(127);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    execve(pointers[0], pointers.data(), environmentPointers.data());
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

#endif

CliResult RunProcess(const std::vector<std::string>& arguments, const std::string& input,
                     const std::filesystem::path& program, const Environment& environment,
                     const std::filesystem::path& stdoutFile) {
  TempDir capture;
  const StreamFiles files{capture / "stdin", stdoutFile.empty() ? capture / "stdout" : stdoutFile, !stdoutFile.empty(),
                          capture / "stderr"};
  WriteBytes(files.in, input);

  std::vector<std::string> argv = {Utf8Path(program)};
  argv.insert(argv.end(), arguments.begin(), arguments.end());

  // This process's environment with the given variables in place.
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
  for (const std::string& entry : CurrentEnvironment()) {
    const bool overridden = std::any_of(overrides.begin(), overrides.end(), [&](const auto& o) {
      return entry.compare(0, o.first.size() + 1, o.first + "=") == 0;
    });
    if (!overridden) variables.push_back(entry);
  }
  for (const auto& [name, value] : overrides) variables.push_back(name + "=" + value);

  CliResult result;
  result.exitCode = StartAndWait(argv, variables, files);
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
  const std::u8string utf8 = path.u8string();
  return std::string(utf8.begin(), utf8.end());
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
