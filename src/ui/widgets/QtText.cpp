// SPDX-License-Identifier: MIT
#include "QtText.h"

#include "core/text/Cp1256.h"

namespace qv {

QString FromUtf8(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

// Cp1256ToUtf8 gives UTF-8, which QString::fromStdString reads as UTF-8.
QString FromCp1256(std::string_view bytes) { return QString::fromStdString(Cp1256ToUtf8(bytes)); }

// toStdString gives UTF-8; value_or makes a text that has no code page 1256 form into an empty
// string.
std::string ToCp1256(const QString& text) { return Utf8ToCp1256(text.toStdString()).value_or(std::string()); }

}  // namespace qv
