// SPDX-License-Identifier: MIT
#pragma once
// Writing UTF-8 text to stdout and stderr as bytes, whatever the locale.

#include <string>
#include <string_view>
#include <vector>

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

// While one exists, WriteOut keeps what would go to standard output, line by
// line: a batch answers with what a command would have printed.
class CapturedOutput {
 public:
  CapturedOutput();
  ~CapturedOutput();
  CapturedOutput(const CapturedOutput&) = delete;
  CapturedOutput& operator=(const CapturedOutput&) = delete;

  // The lines written, each without its '\n' (a '\r' before it stays); text
  // after the last '\n' is a line too.
  std::vector<std::string> TakeLines();

 private:
  friend void WriteOut(std::string_view utf8);
  friend void WriteOutLine(std::string_view utf8);
  // `utf8`, then a line end when `endsLine`: a line written whole is kept in one step.
  void Keep(std::string_view utf8, bool endsLine);

  std::vector<std::string> lines_;
  bool lastLineOpen_ = false;  // the last line has not had its '\n' yet
  CapturedOutput* previous_;
};

}  // namespace qv::cli
