// SPDX-License-Identifier: MIT
#include "Alternatives.h"

#include <algorithm>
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
  // The column scan finds candidates holding the trimmed text. erase_if keeps only those that pass
  // `qualifies`, in scan order.
  const FieldTest contains = MakeTest(field, Trim(text));
  std::vector<int> slots = ScanSlots(table, {&contains, 1});
  std::erase_if(slots, [&](int slot) { return !qualifies(slot); });
  return ResultList::FromScan(table, std::move(slots));
}

}  // namespace

ResultList ListAlternatives(const DrugTable& table, AlternativeKind kind, std::string_view cardTradeName,
                            std::string_view cardGenericName) {
  // Class and concentration lists need the card's international name line, and an empty one lists
  // nothing. The company list does not use it.
  if (kind != AlternativeKind::SameCompany && cardGenericName.empty()) return {};
  const int ref = FindDrugByTradeName(table, cardTradeName);
  // 0 means no record has the card's trade name.
  if (ref == 0) return {};
  switch (kind) {
    case AlternativeKind::SameClass: {
      const auto refClass = table.Trimmed(ref, Field::PharmClass);
      // Trimmed, case-sensitive compare: a reference with a blank class lists nothing.
      if (refClass.empty()) return {};
      return Collect(table, Field::PharmClass, refClass,
                     [&](int slot) { return table.Trimmed(slot, Field::PharmClass) == refClass; });
    }
    case AlternativeKind::SameConcentration: {
      // A reference without an international name lists nothing, as a blank class does.
      const auto refGeneric = table.Trimmed(ref, Field::GenericName);
      if (refGeneric.empty()) return {};
      // Concentrations are compared as FormatSingle text, so two values that format alike count as
      // the same.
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
      // The scan searches the trimmed company. The qualifier then compares the full untrimmed
      // field, so a difference in trailing blanks excludes a record.
      return Collect(table, Field::Company, refCompany,
                     [&](int slot) { return table.Text(slot, Field::Company) == refCompany; });
    }
  }
  return {};
}

ResultList ListSimilar(const DrugTable& table, int index, std::string_view cardTradeName,
                       std::string_view cardGenericName) {
  // Buttons are found by their `index` field, not by their position: 15 is Ear, and 6 has no
  // button, so it lists nothing.
  const auto button = std::ranges::find(kSimilarButtons, index, &SimilarButton::index);
  if (button == kSimilarButtons.end() || cardGenericName.empty()) return {};
  // AnyForm compares with the card's own caption and looks up no reference record. The other kinds
  // use the reference record's trimmed international name.
  if (button->kind == SimilarKind::AnyForm) {
    return Collect(table, Field::GenericName, cardGenericName,
                   [&](int slot) { return table.Trimmed(slot, Field::GenericName) == cardGenericName; });
  }
  const int ref = FindDrugByTradeName(table, cardTradeName);
  if (ref == 0) return {};
  const auto refGeneric = table.Trimmed(ref, Field::GenericName);
  auto sameGenericAnd = [&](auto test) {
    return Collect(table, Field::GenericName, refGeneric,
                   [&](int slot) { return table.Trimmed(slot, Field::GenericName) == refGeneric && test(slot); });
  };
  switch (button->kind) {
    case SimilarKind::EarDosage: return sameGenericAnd([&](int slot) { return IsEarDosage(table, slot); });
    case SimilarKind::EyeDosage: return sameGenericAnd([&](int slot) { return IsEyeDosage(table, slot); });
    case SimilarKind::DosageFamily:
      // The caption must equal a family name from DosageFamily exactly. Button 5, "Granules",
      // lists the records whose family is "Granules".
      return sameGenericAnd([&](int slot) { return DosageFamily(table, slot) == button->caption; });
    // AnyForm returned above, so here it lists nothing.
    case SimilarKind::AnyForm: break;
  }
  return {};
}

}  // namespace qv
