// SPDX-License-Identifier: MIT
#include "support/cli/ChildProcess.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#endif

#include <algorithm>
#include <cwchar>
#include <stdexcept>

namespace qv::test {
namespace {

// The most bytes one read or write moves.
constexpr std::size_t kChunkSize = 4096;

}  // namespace

#ifdef _WIN32

namespace {

// Converts in two calls: the first, with a null buffer, asks for the length, and the second fills
// a string of exactly that size. Empty input returns before either call.
std::wstring Wide(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
  return wide;
}

// Works like Wide in the other direction: the length is asked first, then the bytes are filled in.
std::string Utf8(const std::wstring& wide) {
  if (wide.empty()) return {};
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), size, nullptr, nullptr);
  return utf8;
}

// One argument as the C runtime's command-line splitting reads it back:
// quoted when it is empty or holds a blank or quote; backslashes doubled
// before a quote.
std::wstring QuotedArgument(const std::wstring& argument) {
  // An argument with no blank, tab, newline, vertical tab or quote passes unchanged. An empty one
  // falls through and becomes "", so it still counts as an argument.
  if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) return argument;
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (wchar_t c : argument) {
    // Backslashes are counted rather than copied, because what they mean depends on the character
    // after them.
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // Before a quote, each backslash is doubled and one more escapes the quote itself. For
    // example, a\"b becomes a\\\"b. Before any other character, they pass unchanged.
    quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(backslashes * 2, L'\\');
  return quoted + L'"';
}

// INVALID_HANDLE_VALUE (what CreateFileW gives on failure) and null (never set or already closed)
// both count as no handle.
bool Valid(HANDLE handle) { return handle != INVALID_HANDLE_VALUE && handle != nullptr; }

// Resetting to null makes a second Close on the same handle do nothing. ~Native relies on this
// after CloseInput or Wait has closed a handle.
void Close(HANDLE& handle) {
  if (Valid(handle)) CloseHandle(handle);
  handle = nullptr;
}

// The child's end of a standard stream, closed here once the child holds it.
class Handle {
 public:
  Handle() = default;
  // The child's end is closed here both after CreateProcessW has given the child its copy and when
  // the constructor throws part-way.
  ~Handle() { Close(handle_); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  // Returned by reference so that OpenPipe and OpenInherited can store the handle in place.
  HANDLE& get() { return handle_; }

 private:
  HANDLE handle_ = nullptr;
};

// Handles made with bInheritHandle TRUE pass to the child, because CreateProcessW is called with
// inheritance on.
SECURITY_ATTRIBUTES Inherited() { return {sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE}; }

HANDLE OpenInherited(const std::filesystem::path& path, DWORD access, DWORD creation) {
  SECURITY_ATTRIBUTES inherit = Inherited();
  // Read and write sharing lets the test open the same file while the child holds it.
  return CreateFileW(path.wstring().c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, creation,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

// An anonymous pipe: the child inherits `childEnd`, this process keeps
// `ownEnd` to itself (a copy in the child would hold the pipe open).
void OpenPipe(HANDLE& childEnd, HANDLE& ownEnd, bool childReads) {
  SECURITY_ATTRIBUTES inherit = Inherited();
  HANDLE read = nullptr;
  HANDLE write = nullptr;
  if (!CreatePipe(&read, &write, &inherit, 0)) throw std::runtime_error("cannot make a pipe");
  childEnd = childReads ? read : write;
  ownEnd = childReads ? write : read;
  // Only this process's end loses inheritance. The child's end stays inheritable so that
  // CreateProcessW can pass it on.
  SetHandleInformation(ownEnd, HANDLE_FLAG_INHERIT, 0);
}

}  // namespace

// Holds the process handle and this process's ends of the pipes. `status` caches the exit code, so
// Wait blocks only once.
struct ChildProcess::Native {
  ~Native() {
    Close(toChild);
    Close(fromChild);
    Close(process);
  }
  HANDLE process = nullptr;
  HANDLE toChild = nullptr;
  HANDLE fromChild = nullptr;
  std::optional<int> status;
};

std::vector<std::string> CurrentEnvironment() {
  std::vector<std::string> variables;
  wchar_t* block = GetEnvironmentStringsW();
  // The block is a run of NUL-terminated "NAME=value" entries ended by an empty one. The loop
  // steps past each terminator and stops at that empty entry.
  for (const wchar_t* entry = block; entry && *entry; entry += std::wcslen(entry) + 1) variables.push_back(Utf8(entry));
  if (block) FreeEnvironmentStringsW(block);
  return variables;
}

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& variables,
                           const ChildStreams& streams)
    : native_(std::make_unique<Native>()) {
  Handle in;
  Handle out;
  Handle err;
  // An empty path means a pipe that the test writes to. Otherwise the child reads the named file.
  // Standard error always goes to a file.
  if (streams.in.empty()) {
    OpenPipe(in.get(), native_->toChild, true);
  } else {
    in.get() = OpenInherited(streams.in, GENERIC_READ, OPEN_EXISTING);
  }
  if (streams.out.empty()) {
    OpenPipe(out.get(), native_->fromChild, false);
  } else {
    // With `outExists`, OPEN_EXISTING writes from the start of the file without truncating it.
    // Otherwise CREATE_ALWAYS makes the file or empties it.
    out.get() = OpenInherited(streams.out, GENERIC_WRITE, streams.outExists ? OPEN_EXISTING : CREATE_ALWAYS);
  }
  err.get() = OpenInherited(streams.err, GENERIC_WRITE, CREATE_ALWAYS);
  if (!Valid(in.get()) || !Valid(out.get()) || !Valid(err.get())) {
    throw std::runtime_error("cannot open the standard streams");
  }

  // The program is made absolute against this process's current folder, since CreateProcessW gets
  // it as the application name rather than searching for it.
  const std::wstring program = std::filesystem::absolute(std::filesystem::path(Wide(argv.front()))).wstring();
  std::wstring commandLine = QuotedArgument(program);
  for (std::size_t i = 1; i < argv.size(); ++i) commandLine += L' ' + QuotedArgument(Wide(argv[i]));
  std::wstring environmentBlock;
  for (const auto& variable : variables) environmentBlock += Wide(variable) + L'\0';
  // The final NUL ends the block, which CREATE_UNICODE_ENVIRONMENT reads as UTF-16.
  environmentBlock += L'\0';

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in.get();
  startup.hStdOutput = out.get();
  startup.hStdError = err.get();
  PROCESS_INFORMATION process{};
  // The command line is passed as a mutable buffer, which CreateProcessW requires. The argument
  // TRUE passes the inheritable standard stream handles to the child.
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, CREATE_UNICODE_ENVIRONMENT,
                      environmentBlock.data(), nullptr, &startup, &process)) {
    throw std::runtime_error("cannot start " + argv.front());
  }
  // Only the process handle is kept, for Wait. The thread handle is not needed.
  CloseHandle(process.hThread);
  native_->process = process.hProcess;
}

bool ChildProcess::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    const auto size = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), kChunkSize));
    // At most 4096 bytes go per call. The method returns false once the input is closed or a write
    // fails, as it does after the child has ended.
    if (!Valid(native_->toChild) || !WriteFile(native_->toChild, bytes.data(), size, &written, nullptr)) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

// An anonymous pipe cannot be waited on with a time limit, so it is looked
// at until bytes come, it breaks (the child closed it) or the time is up.
std::optional<std::string> ChildProcess::Read(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    DWORD available = 0;
    // A failed peek means the pipe broke or was closed. The empty string that results tells end of
    // output apart from nullopt, which means the time ran out.
    if (!Valid(native_->fromChild) || !PeekNamedPipe(native_->fromChild, nullptr, 0, nullptr, &available, nullptr)) {
      return std::string();
    }
    if (available > 0) {
      // Reading no more than is available keeps ReadFile from blocking.
      std::string bytes(std::min<std::size_t>(available, kChunkSize), '\0');
      DWORD got = 0;
      if (!ReadFile(native_->fromChild, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr)) {
        return std::string();
      }
      bytes.resize(got);
      return bytes;
    }
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    // The deadline is checked only between these 1 ms sleeps, so a timeout can run slightly over.
    Sleep(1);
  }
}

void ChildProcess::CloseInput() { Close(native_->toChild); }

void ChildProcess::CloseOutput() { Close(native_->fromChild); }

// Blocks without a limit and closes the process handle. Later calls return the cached code.
int ChildProcess::Wait() {
  if (!native_->status) {
    WaitForSingleObject(native_->process, INFINITE);
    DWORD exitCode = 0;
    GetExitCodeProcess(native_->process, &exitCode);
    Close(native_->process);
    native_->status = static_cast<int>(exitCode);
  }
  return *native_->status;
}

#else

namespace {

void Close(int& descriptor) {
  if (descriptor >= 0) close(descriptor);
  descriptor = -1;
}

// A pipe neither of whose ends a started program keeps open, unless it is
// made one of its standard streams.
void OpenPipe(int ends[2]) {
  if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
  // FD_CLOEXEC drops these ends from the program the child execs. dup2 copies made onto 0, 1 and 2
  // do not carry the flag, so only the standard streams survive.
  fcntl(ends[0], F_SETFD, FD_CLOEXEC);
  fcntl(ends[1], F_SETFD, FD_CLOEXEC);
}

}  // namespace

struct ChildProcess::Native {
  ~Native() {
    Close(toChild);
    Close(fromChild);
  }
  pid_t pid = -1;
  int toChild = -1;
  int fromChild = -1;
  std::optional<int> status;
};

std::vector<std::string> CurrentEnvironment() {
  std::vector<std::string> variables;
  for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
  return variables;
}

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& variables,
                           const ChildStreams& streams)
    : native_(std::make_unique<Native>()) {
  // The strings are copied because execve takes non-const char pointers. The copies keep those
  // pointers valid until the exec.
  std::vector<std::string> arguments = argv;
  std::vector<char*> pointers;
  for (auto& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  std::vector<std::string> entries = variables;
  std::vector<char*> environmentPointers;
  for (auto& entry : entries) environmentPointers.push_back(entry.data());
  environmentPointers.push_back(nullptr);

  // Both ends of each pipe; the child's end is closed here once the child holds it.
  struct Pipes {
    // Closes the ends the child uses. The test's ends are already held by `native_`. In the child
    // this never runs, because _exit skips destructors.
    ~Pipes() {
      Close(in[0]);
      Close(out[1]);
    }
    int in[2] = {-1, -1};
    int out[2] = {-1, -1};
  } pipes;
  if (streams.in.empty()) {
    OpenPipe(pipes.in);
    native_->toChild = pipes.in[1];
    // A child that ends before it reads all shows as a failed Write, not as
    // a signal that ends the tests.
    std::signal(SIGPIPE, SIG_IGN);
  }
  if (streams.out.empty()) {
    OpenPipe(pipes.out);
    native_->fromChild = pipes.out[0];
  }
  native_->pid = fork();
  if (native_->pid < 0) throw std::runtime_error("fork failed");
  if (native_->pid == 0) {
    // An ignored SIGPIPE survives execve, so the child puts it back to default.
    std::signal(SIGPIPE, SIG_DFL);  // the program starts as a shell would start it
    const int in = streams.in.empty() ? pipes.in[0] : open(streams.in.c_str(), O_RDONLY);
    const int out = streams.out.empty()
                        ? pipes.out[1]
                        : open(streams.out.c_str(), streams.outExists ? O_WRONLY : O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(streams.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // _exit rather than exit, so the forked copy runs none of the test process's exit handlers and
    // flushes none of its buffers. Status 127 reports that a stream could not be opened.
    if (in < 0 || out < 0 || err < 0) _exit(127);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    // Runs argv[0] as given, without a PATH search. It returns only on failure, which falls
    // through to the _exit(127) below.
    execve(pointers[0], pointers.data(), environmentPointers.data());
    _exit(127);
  }
}

bool ChildProcess::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(native_->toChild, bytes.data(), bytes.size());
    // Interrupted writes are retried. Any other failure, including EPIPE with SIGPIPE ignored or a
    // closed descriptor, returns false.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

std::optional<std::string> ChildProcess::Read(std::chrono::milliseconds timeout) {
  if (native_->fromChild < 0) return std::string();
  pollfd ready{native_->fromChild, POLLIN, 0};
  int count = 0;
  do {
    // An interrupted poll is retried with the full timeout again. A hang-up also wakes it, and the
    // read that follows then returns 0.
    count = poll(&ready, 1, static_cast<int>(timeout.count()));
  } while (count < 0 && errno == EINTR);
  // Zero ready descriptors means the time ran out.
  if (count == 0) return std::nullopt;
  std::string bytes(kChunkSize, '\0');
  ssize_t got = 0;
  do {
    got = read(native_->fromChild, bytes.data(), bytes.size());
  } while (got < 0 && errno == EINTR);
  // End of output (0) and a failed read both give the empty string.
  bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  return bytes;
}

void ChildProcess::CloseInput() { Close(native_->toChild); }

void ChildProcess::CloseOutput() { Close(native_->fromChild); }

int ChildProcess::Wait() {
  if (!native_->status) {
    int status = 0;
    while (waitpid(native_->pid, &status, 0) < 0 && errno == EINTR) {
    }
    // The exit code, or 128 plus the signal number for a killed child, as a shell reports it. For
    // example, a SIGKILL (9) gives 137.
    native_->status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return *native_->status;
}

#endif

// Closing the input first lets a child that reads to the end finish, and closing the output makes
// its further writes fail rather than block. Only then does Wait reap the child.
ChildProcess::~ChildProcess() {
  CloseInput();
  CloseOutput();
  Wait();
}

}  // namespace qv::test
