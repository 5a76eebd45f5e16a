// SPDX-License-Identifier: MIT
#include "TablePrinter.h"

#include <algorithm>

namespace qv::cli {

std::size_t CharacterCount(std::string_view utf8) {
  // Every byte counts unless it has the form 10xxxxxx (a continuation byte), so the 2-byte "é"
  // counts 1. Wide glyphs still count as 1.
  return static_cast<std::size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string PadRight(std::string_view utf8, std::size_t width) {
  const std::size_t count = CharacterCount(utf8);
  // A text already at or beyond `width` comes back unchanged, never cut.
  return std::string(utf8) + std::string(count < width ? width - count : 0, ' ');
}

std::string TableText(const std::vector<std::vector<std::string>>& rows, const TableLayout& layout) {
  std::vector<std::size_t> widths;
  for (const auto& row : rows) {
    // Rows may differ in length. The widths grow to the longest row, and a short row simply ends
    // early.
    if (widths.size() < row.size()) widths.resize(row.size(), 0);
    for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], CharacterCount(row[i]));
  }
  std::string text;
  for (const auto& row : rows) {
    std::string line = layout.indent;
    for (std::size_t i = 0; i < row.size(); ++i) {
      const bool right = i < layout.rightAligned.size() && layout.rightAligned[i];
      const bool last = i + 1 == row.size();
      if (i > 0) line += "  ";
      if (right) {
        // widths[i] is at least this cell's count, so the subtraction cannot wrap.
        line += std::string(widths[i] - CharacterCount(row[i]), ' ') + row[i];
      } else {
        // A left-aligned last cell is not padded. A right-aligned last cell still is.
        line += last ? row[i] : PadRight(row[i], widths[i]);
      }
    }
    // On a line of blanks only, find_last_not_of gives npos, and npos + 1 is 0, so the whole line
    // is erased.
    if (layout.trimLineEnds) line.erase(line.find_last_not_of(' ') + 1);
    text += line + '\n';
  }
  return text;
}

}  // namespace qv::cli
