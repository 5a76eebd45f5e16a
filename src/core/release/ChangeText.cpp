// SPDX-License-Identifier: MIT
#include "ChangeText.h"

#include "../pricing/PriceText.h"
#include "../text/Text.h"

namespace qv {

std::string ProductLabel(const DrugTable& table, int slot) {
  // A PriceRow is used, so the strength and pack are written just as the price table writes them.
  const PriceRow row = MakePriceRow(table, slot);
  std::string label(row.tradeName);
  // A strength or pack of nothing at all is left out, not written "0".
  const std::string strength = row.concentration != 0 || !row.concentrationUnit.empty() ? StrengthText(row) : "";
  const std::string pack = row.packCount != 0 || !row.packUnit.empty() ? PackText(row) : "";
  // Each part that is not blank after trimming is added after ", " in this order. A strength of 0
  // with no unit was already made empty above.
  for (const std::string& part : {strength, std::string(row.form), pack}) {
    if (!Trim(part).empty()) label.append(", ").append(Trim(part));
  }
  return label;
}

std::string PriceChangeText(const PriceChange& change) {
  return PriceChangeText(PriceValue(change.oldPrice), PriceValue(change.newPrice));
}

std::string PriceChangeText(double shownBefore, double shownAfter) {
  // A price dropping to 0 from a nonzero one reads "no price". Otherwise the text depends on
  // whether PriceChangePercent gives a percent.
  if (shownAfter == 0 && shownBefore != 0) return "no price";
  const auto percent = PriceChangePercent(shownBefore, shownAfter);
  return percent ? PercentText(*percent) + "%" : std::string();
}

}  // namespace qv
