// SPDX-License-Identifier: MIT
#include "Classes.h"

#include <algorithm>

#include "../search/Scan.h"
#include "../text/Text.h"

namespace qv {

// Walks slots 1..SlotCount in order and keeps only the classes that are non-empty after trimming.
std::vector<std::string> ClassBrowserList(const ClassTable& classes) {
  std::vector<std::string> list;
  for (int slot = 1; slot <= classes.SlotCount(); ++slot) {
    const auto text = classes.ClassText(slot);
    if (!text.empty()) list.emplace_back(text);
  }
  // The stable sort keeps slot order among texts that CompareShown ranks as equal.
  std::stable_sort(list.begin(), list.end(),
                   [](const std::string& a, const std::string& b) { return CompareShown(a, b) < 0; });
  return list;
}

std::array<std::string, 3> SplitClassLevels(std::string_view classText) {
  const auto text = Trim(classText);
  // Only the first two dots split the text. "A.B.C.D" gives "A", "B", "C.D", and "A..B" gives "A",
  // "", "B".
  const auto p1 = text.find('.');
  if (p1 == std::string_view::npos) return {std::string(text), "", ""};
  const auto p2 = text.find('.', p1 + 1);
  if (p2 == std::string_view::npos) return {std::string(text.substr(0, p1)), std::string(text.substr(p1 + 1)), ""};
  return {std::string(text.substr(0, p1)), std::string(text.substr(p1 + 1, p2 - p1 - 1)),
          std::string(text.substr(p2 + 1))};
}

std::string ClassKey(const std::array<std::string, 3>& levels, int k) {
  // The key joins the first k levels with dots. For levels {"A","B","C"}, k=2 gives "A.B"; any k
  // of 3 or more gives "A.B.C".
  std::string key = levels[0];
  if (k >= 2) key += "." + levels[1];
  if (k >= 3) key += "." + levels[2];
  return key;
}

void ClassResultTable::CollectLevel(const DrugTable& table, const std::array<std::string, 3>& levels, int k) {
  // The table is cleared first, so a refused click leaves it empty rather than holding the
  // previous result.
  slots_.clear();
  if (k < 1 || k > 3 || levels[k - 1].empty()) return;
  FieldTest test = MakeTest(Field::PharmClass, ClassKey(levels, k));
  test.trimmed = true;
  for (int slot : ScanSlots(table, {&test, 1})) {
    // A trade name that is empty or all blanks has no non-blank character, so that record is
    // dropped.
    if (table.Text(slot, Field::TradeName).find_first_not_of(' ') != std::string_view::npos) slots_.push_back(slot);
  }
}

ResultList ClassResultTable::ToResultList(const DrugTable& table) const { return ResultList::FromScan(table, slots_); }

}  // namespace qv
