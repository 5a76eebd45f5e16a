// SPDX-License-Identifier: MIT
#include "Console.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "CliError.h"

namespace qv::cli {
namespace {

std::string* capture = nullptr;
int firstWriteError = 0;  // errno of the first write to stdout that failed

}  // namespace

void WriteOut(std::string_view utf8) {
  if (capture != nullptr) {
    capture->append(utf8);
    return;
  }
  if (std::fwrite(utf8.data(), 1, utf8.size(), stdout) != utf8.size() && firstWriteError == 0) {
    firstWriteError = errno != 0 ? errno : EIO;
  }
}

void FinishOutput() {
  if (capture != nullptr) return;
  if (std::fflush(stdout) != 0 && firstWriteError == 0) firstWriteError = errno != 0 ? errno : EIO;
  if (std::ferror(stdout) && firstWriteError == 0) firstWriteError = EIO;
  if (firstWriteError == 0) return;
  const int error = firstWriteError;
  AbandonOutput();
  throw CliError{std::string("standard output cannot be written: ") + std::strerror(error)};
}

void AbandonOutput() {
  if (capture != nullptr) return;
  std::fflush(stdout);
  std::clearerr(stdout);
  firstWriteError = 0;
}

CapturedOutput::CapturedOutput(std::string& into) : previous_(capture) { capture = &into; }

CapturedOutput::~CapturedOutput() { capture = previous_; }

void WriteOutLine(std::string_view utf8) {
  WriteOut(utf8);
  WriteOut("\n");
}

void WriteError(std::string_view message) {
  const std::string line = "qorvanta-cli: " + std::string(message) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace qv::cli
