#include "Alternatives.h"

#include <functional>
#include <vector>

#include "../text/Text.h"

namespace qv {
namespace {

ResultList Collect(const DrugTable& table, const std::function<bool(int)>& qualifies) {
  std::vector<int> slots;
  for (int slot = 1; slot <= table.SlotCount(); ++slot) {
    if (qualifies(slot)) slots.push_back(slot);
  }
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
      return Collect(table, [&](int slot) { return table.Trimmed(slot, Field::PharmClass) == refClass; });
    }
    case AlternativeKind::SameConcentration: {
      // A reference without an international name lists nothing, as a blank class does.
      const auto refGeneric = table.Trimmed(ref, Field::GenericName);
      if (refGeneric.empty()) return {};
      const std::string refConcentration = FormatSingle(table.Concentration(ref));
      return Collect(table, [&](int slot) {
        return table.Trimmed(slot, Field::GenericName) == refGeneric &&
               FormatSingle(table.Concentration(slot)) == refConcentration;
      });
    }
    case AlternativeKind::SameCompany: {
      // Compared over the full width, blanks included; a blank company lists nothing.
      const auto refCompany = table.Text(ref, Field::Company);
      if (Trim(refCompany).empty()) return {};
      return Collect(table, [&](int slot) { return table.Text(slot, Field::Company) == refCompany; });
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
    return Collect(table, [&](int slot) { return table.Trimmed(slot, Field::GenericName) == line4; });
  }
  const int ref = FindDrugByTradeName(table, line3);
  if (ref == 0) return {};
  const auto refGeneric = table.Trimmed(ref, Field::GenericName);
  auto sameGeneric = [&](int slot) { return table.Trimmed(slot, Field::GenericName) == refGeneric; };
  if (index == 15) return Collect(table, [&](int slot) { return sameGeneric(slot) && IsEarDosage(table, slot); });
  if (index == 16) return Collect(table, [&](int slot) { return sameGeneric(slot) && IsEyeDosage(table, slot); });
  return Collect(table, [&](int slot) { return sameGeneric(slot) && DosageFamily(table, slot) == caption; });
}

}  // namespace qv
