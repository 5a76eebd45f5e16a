// SPDX-License-Identifier: MIT
#include "Alternatives.h"

#include <vector>

#include "../search/Scan.h"
#include "../text/Text.h"

namespace qv {
namespace {

// The slots whose `field`, trimmed, equals `text` (letter case included) and
// that qualify otherwise. A search of the folded column for the text finds a
// few candidates at memory speed; only those are compared exactly.
template <typename Qualifies>
ResultList Collect(const DrugTable& table, Field field, std::string_view text, Qualifies qualifies) {
  const FieldTest contains = MakeTest(field, Trim(text));
  std::vector<int> slots = ScanSlots(table, {&contains, 1});
  std::erase_if(slots, [&](int slot) { return !qualifies(slot); });
  return ResultList::FromScan(table, std::move(slots));
}

}  // namespace

ResultList ListAlternatives(const DrugTable& table, AlternativeKind kind, std::string_view line3,
                            std::string_view line4) {
  if (kind != AlternativeKind::SameCompany && line4.empty()) return {};
  const int ref = FindDrugByTradeName(table, line3);
  if (ref == 0) return {};
  switch (kind) {
    case AlternativeKind::SameClass: {
      const auto refClass = table.Trimmed(ref, Field::PharmClass);
      if (refClass.empty()) return {};
      return Collect(table, Field::PharmClass, refClass,
                     [&](int slot) { return table.Trimmed(slot, Field::PharmClass) == refClass; });
    }
    case AlternativeKind::SameConcentration: {
      // A reference without an international name lists nothing, as a blank class does.
      const auto refGeneric = table.Trimmed(ref, Field::GenericName);
      if (refGeneric.empty()) return {};
      const std::string refConcentration = FormatSingle(table.Concentration(ref));
      return Collect(table, Field::GenericName, refGeneric, [&](int slot) {
        return table.Trimmed(slot, Field::GenericName) == refGeneric &&
               FormatSingle(table.Concentration(slot)) == refConcentration;
      });
    }
    case AlternativeKind::SameCompany: {
      // Compared over the full width, blanks included; a blank company lists nothing.
      const auto refCompany = table.Text(ref, Field::Company);
      if (Trim(refCompany).empty()) return {};
      return Collect(table, Field::Company, refCompany,
                     [&](int slot) { return table.Text(slot, Field::Company) == refCompany; });
    }
  }
  return {};
}

ResultList ListSimilar(const DrugTable& table, int index, std::string_view line3, std::string_view line4) {
  std::string_view caption;
  for (const auto& button : kSimilarButtons) {
    if (button.index == index) caption = button.caption;
  }
  if (caption.empty() || line4.empty()) return {};
  if (index == 0) {
    return Collect(table, Field::GenericName, line4,
                   [&](int slot) { return table.Trimmed(slot, Field::GenericName) == line4; });
  }
  const int ref = FindDrugByTradeName(table, line3);
  if (ref == 0) return {};
  const auto refGeneric = table.Trimmed(ref, Field::GenericName);
  auto sameGeneric = [&](int slot) { return table.Trimmed(slot, Field::GenericName) == refGeneric; };
  auto sameGenericAnd = [&](auto test) {
    return Collect(table, Field::GenericName, refGeneric, [&](int slot) { return sameGeneric(slot) && test(slot); });
  };
  if (index == 15) return sameGenericAnd([&](int slot) { return IsEarDosage(table, slot); });
  if (index == 16) return sameGenericAnd([&](int slot) { return IsEyeDosage(table, slot); });
  return sameGenericAnd([&](int slot) { return DosageFamily(table, slot) == caption; });
}

}  // namespace qv
