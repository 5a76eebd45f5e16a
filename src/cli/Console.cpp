#include "Console.h"

#include <cstdio>

namespace qv::cli {

void WriteOut(std::string_view utf8) { std::fwrite(utf8.data(), 1, utf8.size(), stdout); }

void WriteOutLine(std::string_view utf8) {
  WriteOut(utf8);
  WriteOut("\n");
}

void WriteError(const QString& message) {
  const QByteArray bytes = QStringLiteral("qorvanta-cli: %1\n").arg(message).toUtf8();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
}

}  // namespace qv::cli
