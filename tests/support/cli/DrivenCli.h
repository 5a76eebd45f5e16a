// SPDX-License-Identifier: MIT
#pragma once
// qorvanta-cli talked to while it runs: its stdin and stdout are pipes in the
// test's hands, the same on Linux and on Windows.

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "support/TempDir.h"
#include "support/cli/ChildProcess.h"

namespace qv::test {

class DrivenCli {
 public:
  // Starts qorvanta-cli with `arguments` and the environment RunCli gives
  // it; its stderr goes to a file of its own.
  explicit DrivenCli(const std::vector<std::string>& arguments);
  ~DrivenCli();
  DrivenCli(const DrivenCli&) = delete;
  DrivenCli& operator=(const DrivenCli&) = delete;

  // Writes `text` to its stdin from a thread of its own, after whatever was
  // sent before: reading never waits for writing, so neither side can stop
  // the other on a full pipe.
  void Send(std::string text);
  // Sends `line` and its "\n", and reads the line of answer.
  std::string Ask(const std::string& line);
  // The next line of its stdout, without its "\n", waiting at most
  // `timeout` for it: "(no answer)" when none came in time (an answer that
  // is not flushed never comes), "(end of output)" when it closed its stdout
  // (or the part of a line it wrote before).
  std::string ReadLine(std::chrono::milliseconds timeout = std::chrono::seconds(30));
  // Closes its stdin once all that was sent is written; false when some of
  // it could not be written.
  bool CloseInput();
  // Closes the reading end of its stdout, as a reader that goes away.
  void CloseOutput();
  // Waits for it to end (after the writing): its exit status.
  int Wait();

 private:
  bool FinishSending();

  TempDir streams_;
  ChildProcess child_;
  std::thread writer_;
  bool sentAll_ = true;
  std::string unread_;  // read from its stdout, after the last line handed out
};

}  // namespace qv::test
