// SPDX-License-Identifier: MIT
#include "BoxEntry.h"

namespace qv {

BoxEntry EnterBox(Box entered, const BoxTexts& texts) {
  // Entering a lead box empties all boxes and keeps the focus there.
  if (IsLeadBox(entered)) return {.emptyAllBoxes = true, .focusInstead = std::nullopt};
  const auto lead = LeadOf(entered);
  // No lead, or a lead with text: the box takes the focus unchanged.
  if (!lead || !texts[*lead].empty()) return {};
  return {.emptyAllBoxes = false, .focusInstead = *lead};
}

bool AsksForDrugCode(Box changed, std::string_view text) { return changed == Box::Text2 && text == kDrugCodeKeyword; }

}  // namespace qv
