// SPDX-License-Identifier: MIT
#include "Equivalence.h"

#include <algorithm>

#include "../text/Text.h"

namespace qv {
namespace {

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return FoldByte(static_cast<unsigned char>(x)) == FoldByte(static_cast<unsigned char>(y));
  });
}

}  // namespace

bool AreEquivalents(const DrugTable& table, const PriceRow& a, const PriceRow& b) {
  // The cheap tests first: most rows differ in their name.
  if (a.genericName.empty() || !EqualIgnoringCase(a.genericName, b.genericName)) return false;
  if (!EqualIgnoringCase(a.concentrationUnit, b.concentrationUnit)) return false;
  if (a.concentration != b.concentration && FormatSingle(a.concentration) != FormatSingle(b.concentration)) return false;
  const std::string_view family = FamilyOf(table, a);
  if (family != FamilyOf(table, b)) return false;
  return !family.empty() || EqualIgnoringCase(a.form, b.form);
}

}  // namespace qv
