// SPDX-License-Identifier: MIT
#pragma once
// The one scan engine behind every search: which slots 1..N have a field that
// contains (or begins with) a text, letter case ignored, on the table's folded
// columns.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "../data/DrugTable.h"

namespace qv {

struct FieldTest {
  Field field;
  std::string folded;       // the text, code page 1256, folded
  bool beginsWith = false;  // else contains
  bool trimmed = false;     // test the field without its blanks at either end
};

// Where `needle` first occurs in `haystack`, byte for byte; null when it does
// not. An empty needle occurs at the start.
const char* FindBytes(std::string_view haystack, std::string_view needle);

// A test of `text` (code page 1256) on `field`.
FieldTest MakeTest(Field field, std::string_view text, bool beginsWith = false);

// Whether one slot passes one test.
bool Passes(const DrugTable::SearchIndex& index, int slot, const FieldTest& test);

// The slots 1..N, ascending, that pass every test.
std::vector<int> ScanSlots(const DrugTable& table, std::span<const FieldTest> tests);

}  // namespace qv
