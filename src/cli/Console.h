// SPDX-License-Identifier: MIT
#pragma once
// Writing UTF-8 text to stdout and stderr as bytes, whatever the locale.

#include <string>
#include <string_view>

namespace qv::cli {

void WriteOut(std::string_view utf8);
void WriteOutLine(std::string_view utf8);
// "qorvanta-cli: <message>" on stderr.
void WriteError(std::string_view message);

// Flushes standard output; throws CliError when anything written to it since
// the start could not be written (a full disk, a closed pipe), so that a
// command never reports success for output that was lost.
void FinishOutput();
// After a command failed with its own message: flushes standard output and
// forgets a failure to write it, which the exit status 2 covers already.
void AbandonOutput();

// While one exists, WriteOut appends to `into` instead of writing to stdout:
// a batch answers with what a command would have printed.
class CapturedOutput {
 public:
  explicit CapturedOutput(std::string& into);
  ~CapturedOutput();
  CapturedOutput(const CapturedOutput&) = delete;
  CapturedOutput& operator=(const CapturedOutput&) = delete;

 private:
  std::string* previous_;
};

}  // namespace qv::cli
