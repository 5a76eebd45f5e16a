// SPDX-License-Identifier: MIT
#pragma once
// What a price per unit is counted in. A pack unit that states the amount one
// container holds ("bottle 500 ml", "tube 30 g", "1 L") is priced per ml or
// per g, so that a 1000 ml bottle and a 500 ml bottle compare fairly; any
// other pack unit ("tablets", "vial") is priced per that unit.

#include <optional>
#include <string>
#include <string_view>

namespace qv {

enum class PriceBasis { PackUnit, Millilitre, Gram };

struct ContainerAmount {
  PriceBasis basis = PriceBasis::PackUnit;
  double amount = 1;  // in ml or g
};

// The first amount the pack unit states: a number ("500", "1.5"), blanks or
// none, then ml, l, g or kg as a whole word, letter case ignored; l and kg are
// counted as 1000 ml and 1000 g. None when there is no such amount or it is
// not above zero.
std::optional<ContainerAmount> AmountPerContainer(std::string_view packUnit);

// A pack unit as one basis: letter case and runs of blanks ignored, and its
// first word, the noun, in the singular ("Tablets" and "tablet" are both
// "tablet", "boxes 10" is "box 10"). Equal for pack units priced alike.
std::string PackUnitNoun(std::string_view packUnit);

}  // namespace qv
