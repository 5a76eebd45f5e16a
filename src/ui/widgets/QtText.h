// SPDX-License-Identifier: MIT
#pragma once
// Texts between the core (UTF-8 or code page 1256 bytes) and Qt.

#include <QString>
#include <string>
#include <string_view>

namespace qv {

QString FromUtf8(std::string_view utf8);
QString FromCp1256(std::string_view bytes);
// The code page 1256 bytes of a caption; empty when a character has none
// (such a text can equal no text of the data files).
std::string ToCp1256(const QString& text);

}  // namespace qv
