// SPDX-License-Identifier: MIT
#include "Console.h"

#include <cstdio>

namespace qv::cli {
namespace {

std::string* capture = nullptr;

}  // namespace

void WriteOut(std::string_view utf8) {
  if (capture != nullptr) {
    capture->append(utf8);
    return;
  }
  std::fwrite(utf8.data(), 1, utf8.size(), stdout);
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
