// SPDX-License-Identifier: MIT
#include "support/cli/DrivenCli.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "support/cli/CliRunner.h"

namespace qv::test {
namespace {

std::vector<std::string> ProgramAnd(const std::vector<std::string>& arguments) {
  std::vector<std::string> argv = {Utf8Path(QORVANTA_CLI)};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return argv;
}

}  // namespace

// streams_ is declared before child_, so the temporary folder exists when the stderr path inside
// it reaches the child. The empty `in` and `out` make both of them pipes.
DrivenCli::DrivenCli(const std::vector<std::string>& arguments)
    : child_(ProgramAnd(arguments), CliEnvironment(), {{}, {}, false, streams_ / "stderr"}) {}

DrivenCli::~DrivenCli() {
  // A writer waiting on a child that waits on its unread output is freed by
  // the child's failed write.
  CloseOutput();
  // Joins the writer, since destroying a still joinable std::thread ends the program. child_ is
  // destroyed afterwards and waits for the child.
  FinishSending();
}

void DrivenCli::Send(std::string text) {
  // Joining any earlier writer first keeps what is sent in order, with one writing thread at a
  // time.
  FinishSending();
  writer_ = std::thread([this, text = std::move(text)] {
    if (!child_.Write(text)) sentAll_ = false;
  });
}

std::string DrivenCli::Ask(const std::string& line) {
  Send(line + "\n");
  return ReadLine();
}

std::string DrivenCli::ReadLine(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (const std::size_t end = unread_.find('\n'); end != std::string::npos) {
      std::string line = unread_.substr(0, end);
      unread_.erase(0, end + 1);
      return line;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // The time left is clamped at zero, so a deadline that has passed still polls once.
    const std::optional<std::string> bytes = child_.Read(std::max(left, std::chrono::milliseconds(0)));
    if (!bytes) return "(no answer)";
    // At end of output, a part line still held is handed out and cleared, and "(end of output)"
    // comes only once nothing is held.
    if (bytes->empty()) return unread_.empty() ? "(end of output)" : std::exchange(unread_, {});
    unread_ += *bytes;
  }
}

bool DrivenCli::CloseInput() {
  const bool sentAll = FinishSending();
  child_.CloseInput();
  return sentAll;
}

void DrivenCli::CloseOutput() { child_.CloseOutput(); }

int DrivenCli::Wait() {
  FinishSending();
  return child_.Wait();
}

bool DrivenCli::FinishSending() {
  if (writer_.joinable()) writer_.join();
  return sentAll_;
}

}  // namespace qv::test
