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

void WriteError(const QString& message) {
  const QByteArray bytes = QStringLiteral("qorvanta-cli: %1\n").arg(message).toUtf8();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
}

}  // namespace qv::cli
