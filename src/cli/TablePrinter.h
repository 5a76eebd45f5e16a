// SPDX-License-Identifier: MIT
#pragma once
// The one table layout of qorvanta-cli's texts (help, compare, diff):
// columns two blanks apart, each as wide as its widest cell in characters
// (UTF-8 continuation bytes do not count), a line feed after each row.

#include <string>
#include <string_view>
#include <vector>

namespace qv::cli {

struct TableLayout {
  std::string indent;              // before every row
  std::vector<bool> rightAligned;  // by column; a column not named stands to the left
  bool trimLineEnds = false;       // blanks at the end of a row are dropped
};

// Every column to the left, two blanks before each row: the help texts and diff.
inline const TableLayout kIndentedColumns{"  ", {}, false};

// A left-aligned last column is not padded.
std::string TableText(const std::vector<std::vector<std::string>>& rows, const TableLayout& layout = {});

// The number of characters of a UTF-8 text.
std::size_t CharacterCount(std::string_view utf8);

// The text with blanks after it up to `width` characters; a longer text as it is.
std::string PadRight(std::string_view utf8, std::size_t width);

}  // namespace qv::cli
