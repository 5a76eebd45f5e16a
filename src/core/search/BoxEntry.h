// SPDX-License-Identifier: MIT
#pragma once
// What the main window does around a search besides the search itself:
// entering a box, and the keyword that shows the drug code.

#include <optional>
#include <string_view>

#include "BoxSearch.h"

namespace qv {

// Entering a lead box empties every box; entering a refinement box whose
// lead is empty hands the focus to the lead, and the refinement box never
// takes it. Anything else: the box takes the focus and nothing changes.
struct BoxEntry {
  bool emptyAllBoxes = false;
  std::optional<Box> focusInstead;  // the lead that takes the focus
};
BoxEntry EnterBox(Box entered, const BoxTexts& texts);

// Text2 holding exactly this shows the code of the drug on the card.
inline constexpr std::string_view kDrugCodeKeyword = "DRUGCODE";
bool AsksForDrugCode(Box changed, std::string_view text);

}  // namespace qv
