// SPDX-License-Identifier: MIT
#pragma once
// Writing UTF-8 text to stdout and stderr as bytes, whatever the locale.

#include <string>
#include <string_view>
#include <vector>

namespace qv::cli {

void WriteOut(std::string_view utf8);
// `utf8` and a line end; a line is taken, not copied, while output is captured.
void WriteOutLine(std::string utf8);
// "qorvanta-cli: <message>" on stderr.
void WriteError(std::string_view message);

// Flushes standard output; throws CliError when anything written to it since
// the start could not be written (a full disk, a closed pipe), so that a
// command never reports success for output that was lost.
void FinishOutput();
// After a command failed with its own message: flushes standard output and
// forgets a failure to write it, which the exit status 2 covers already.
void AbandonOutput();

// While one exists, what would go to standard output is kept in `lines`
// instead, each line without its '\n' (a '\r' before it stays), text after
// the last '\n' as a line too: a batch answers with what a command would
// have printed.
class CapturedOutput {
 public:
  explicit CapturedOutput(std::vector<std::string>& lines);
  ~CapturedOutput();
  CapturedOutput(const CapturedOutput&) = delete;
  CapturedOutput& operator=(const CapturedOutput&) = delete;

 private:
  friend void WriteOut(std::string_view utf8);
  friend void WriteOutLine(std::string utf8);
  void Keep(std::string_view utf8);
  void KeepLine(std::string line);

  std::vector<std::string>& lines_;
  bool lastLineOpen_ = false;  // the last line has not had its '\n' yet
  CapturedOutput* previous_;
};

}  // namespace qv::cli
