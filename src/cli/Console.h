#pragma once
// Writing UTF-8 text to stdout and stderr as bytes, whatever the locale.

#include <string_view>

#include <QString>

namespace qv::cli {

void WriteOut(std::string_view utf8);
void WriteOutLine(std::string_view utf8);
// "qorvanta-cli: <message>" on stderr.
void WriteError(const QString& message);

}  // namespace qv::cli
