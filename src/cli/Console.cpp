// SPDX-License-Identifier: MIT
#include "Console.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "CliError.h"

namespace qv::cli {
namespace {

// Holds the innermost CapturedOutput that is still alive. Its constructor installs itself here and
// keeps the one before; its destructor puts that one back. Nested captures therefore stack, and
// only the innermost one receives output.
CapturedOutput* capture = nullptr;
int firstWriteError = 0;  // errno of the first write to stdout that failed

}  // namespace

void WriteOut(std::string_view utf8) {
  if (capture != nullptr) {
    capture->Keep(utf8);
    return;
  }
  // Only the first failure is kept. EIO stands in when a short write left errno at zero, so
  // FinishOutput always has a nonzero code to report.
  if (std::fwrite(utf8.data(), 1, utf8.size(), stdout) != utf8.size() && firstWriteError == 0) {
    firstWriteError = errno != 0 ? errno : EIO;
  }
}

void FinishOutput() {
  if (capture != nullptr) return;
  // A flush can fail even when every fwrite seemed to succeed, because buffered bytes are written
  // only now. ferror also catches errors that stdio recorded without reporting them.
  if (std::fflush(stdout) != 0 && firstWriteError == 0) firstWriteError = errno != 0 ? errno : EIO;
  if (std::ferror(stdout) && firstWriteError == 0) firstWriteError = EIO;
  if (firstWriteError == 0) return;
  const int error = firstWriteError;
  // The failure is reset before the throw, so a later command in the same process does not report
  // this one's lost output.
  AbandonOutput();
  throw CliError{std::string("standard output cannot be written: ") + std::strerror(error)};
}

void AbandonOutput() {
  if (capture != nullptr) return;
  std::fflush(stdout);
  std::clearerr(stdout);
  firstWriteError = 0;
}

CapturedOutput::CapturedOutput(std::vector<std::string>& lines) : lines_(lines), previous_(capture) { capture = this; }

CapturedOutput::~CapturedOutput() { capture = previous_; }

void CapturedOutput::Keep(std::string_view utf8) {
  // Splits on '\n' and joins a piece with an open last line. For example, Keep("a\nb") followed by
  // Keep("c\n") leaves the lines "a" and "bc", and no line is left open.
  while (!utf8.empty()) {
    const std::size_t end = utf8.find('\n');
    const std::string_view piece = utf8.substr(0, end);
    if (lastLineOpen_) {
      lines_.back().append(piece);
    } else {
      lines_.emplace_back(piece);
    }
    lastLineOpen_ = end == std::string_view::npos;
    if (lastLineOpen_) return;
    utf8.remove_prefix(end + 1);
  }
}

// The fast path moves the string in whole. A line that holds '\n', or that follows an unfinished
// line, goes through Keep so the splitting stays the same.
void CapturedOutput::KeepLine(std::string line) {
  // A whole line, as commands write, is taken as it is.
  if (lastLineOpen_ || line.find('\n') != std::string::npos) {
    Keep(line);
    Keep("\n");
    return;
  }
  lines_.push_back(std::move(line));
}

void WriteOutLine(std::string utf8) {
  if (capture != nullptr) {
    capture->KeepLine(std::move(utf8));
    return;
  }
  WriteOut(utf8);
  WriteOut("\n");
}

void WriteError(std::string_view message) {
  const std::string line = "qorvanta-cli: " + std::string(message) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace qv::cli
