#include "Scan.h"

#include <cstring>

#include "../text/Text.h"

namespace qv {
namespace {

bool FieldHas(std::string_view field, const FieldTest& test) {
  if (test.trimmed) field = Trim(field);
  if (test.folded.empty()) return true;
  if (test.beginsWith) return field.substr(0, test.folded.size()) == test.folded;
  return memmem(field.data(), field.size(), test.folded.data(), test.folded.size()) != nullptr;
}

// Every slot whose field contains the text, found by searching the whole folded
// column at once and mapping each hit back to its slot.
std::vector<int> ColumnHits(const DrugTable& table, const FieldTest& test) {
  const auto& index = table.Index();
  const std::size_t width = Info(test.field).width;
  const std::size_t total = (static_cast<std::size_t>(table.SlotCount()) + 1) * width;
  const char* column = index.Column(test.field);
  const std::size_t length = test.folded.size();
  std::vector<int> slots;
  std::size_t pos = width;  // slot 1
  while (pos < total) {
    const void* hit = memmem(column + pos, total - pos, test.folded.data(), length);
    if (!hit) break;
    const std::size_t at = static_cast<const char*>(hit) - column;
    const std::size_t slot = at / width;
    if (at % width + length <= width) slots.push_back(static_cast<int>(slot));
    pos = (slot + 1) * width;  // any later hit in this slot would cross its end too
  }
  return slots;
}

}  // namespace

FieldTest MakeTest(Field field, std::string_view text, bool beginsWith) {
  return FieldTest{field, Fold(text), beginsWith, false};
}

bool Passes(const DrugTable::SearchIndex& index, int slot, const FieldTest& test) {
  return FieldHas(index.Folded(test.field, slot), test);
}

std::vector<int> ScanSlots(const DrugTable& table, std::span<const FieldTest> tests) {
  const auto& index = table.Index();
  std::vector<int> slots;
  if (tests.empty()) return slots;
  const FieldTest& driver = tests.front();
  if (!driver.beginsWith && !driver.trimmed && !driver.folded.empty()) {
    slots = ColumnHits(table, driver);
  } else {
    slots.reserve(table.SlotCount());
    for (int slot = 1; slot <= table.SlotCount(); ++slot) {
      if (Passes(index, slot, driver)) slots.push_back(slot);
    }
  }
  for (const auto& test : tests.subspan(1)) {
    std::erase_if(slots, [&](int slot) { return !Passes(index, slot, test); });
  }
  return slots;
}

}  // namespace qv
