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

bool AreEquivalents(const PriceRow& a, const PriceRow& b) {
  if (a.genericName.empty() || !EqualIgnoringCase(a.genericName, b.genericName)) return false;
  if (!EqualIgnoringCase(a.concentrationUnit, b.concentrationUnit)) return false;
  if (a.family != b.family) return false;
  if (a.family.empty() && !EqualIgnoringCase(a.form, b.form)) return false;
  return a.concentration == b.concentration || FormatSingle(a.concentration) == FormatSingle(b.concentration);
}

}  // namespace qv
