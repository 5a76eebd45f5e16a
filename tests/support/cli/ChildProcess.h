// SPDX-License-Identifier: MIT
#pragma once
// A program started as a child process, the one place that knows how:
// fork/execve on Linux, CreateProcessW with a UTF-16 command line on Windows.
// Its standard streams are files, or pipes whose other ends this process
// holds, so that a test can talk to it while it runs.

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::test {

// Where a child's standard streams go. An empty `in` or `out` is a pipe in
// this process's hands; `err` is always a file.
struct ChildStreams {
  std::filesystem::path in;
  std::filesystem::path out;
  bool outExists = false;  // `out` is opened as it is (a device such as /dev/full), not created
  std::filesystem::path err;
};

// This process's environment, NAME=VALUE each, in UTF-8.
std::vector<std::string> CurrentEnvironment();

class ChildProcess {
 public:
  // Starts argv[0] (UTF-8) with `variables` as its whole environment; throws
  // std::runtime_error when it cannot be started.
  ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& variables,
               const ChildStreams& streams);
  // Closes this process's ends of the pipes and waits for the child.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Writes all of `bytes` to the child's stdin pipe, waiting while it is
  // full; false when it cannot (the child closed its end, or ended).
  bool Write(std::string_view bytes);
  // What the child wrote to its stdout pipe, waiting at most `timeout` for
  // the first byte: empty at the end of its output, nullopt when nothing
  // came in time.
  std::optional<std::string> Read(std::chrono::milliseconds timeout);
  // Closes this process's end of a pipe: the child reads the end of its
  // input, or fails to write its output.
  void CloseInput();
  void CloseOutput();
  // Waits for the child to end: its exit status, or 128 + the signal that
  // ended it.
  int Wait();

 private:
  struct Native;
  std::unique_ptr<Native> native_;
};

}  // namespace qv::test
