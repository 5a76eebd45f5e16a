// SPDX-License-Identifier: MIT
#pragma once
// The seventeen search boxes of the main window and what each one lists when
// its text changes. Every search is one scan of slots 1..N: the result list is
// emptied, the box's run condition is tested, and every record that meets its
// match condition adds its trimmed trade name.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "../data/DrugTable.h"
#include "ResultList.h"
#include "SearchMode.h"

namespace qv {

// Each box by its design name; docs/design-names.md places it in the window.
enum class Box {
  Text1,       // lead: trade name (contains, or begins with in "First Letter" mode)
  Text4,       // refines Text1: the trade name also contains this
  TTTgeneric,  // lead: international name
  Text5,       // refines TTTgeneric: the international name also contains this
  Text3,       // lead: price, as typed
  Text15,      // lead: pharmacological class
  Text9,       // refines Text15: the class also contains this
  Text16,      // lead: the information sheet
  Text10,      // lead: company or second company
  Text8,       // lead: trade name, in the "trade name + pharmaceutical shape" panel
  Text7,       // refines Text8: dosage form
  Text2,       // lead: trade name, in the "trade name + concentration" panel; DRUGCODE shows the drug code
  Text6,       // refines Text2: the trade name also contains this (the strength is part of it)
  Text12,      // lead: international name, in the "international + concentration" panel
  Text11,      // refines Text12: the trade name contains this
  Text13,      // lead: international name, in the "international + pharmaceutical shape" panel
  Text14,      // refines Text13: dosage form
};
inline constexpr int kBoxCount = 17;

// The box's control name ("Text1", "TTTgeneric", ...).
std::string_view BoxName(Box box);

// The order in which ClearBoxes empties the boxes.
inline constexpr std::array<Box, kBoxCount> kClearOrder = {
    Box::Text1, Box::Text4, Box::TTTgeneric, Box::Text5, Box::Text3, Box::Text15, Box::Text9, Box::Text10,
    Box::Text8, Box::Text7, Box::Text2, Box::Text6, Box::Text12, Box::Text11, Box::Text13, Box::Text14,
    Box::Text16};

// The search-box groups: each column or panel of boxes, its lead box and,
// where there is one, the box that refines the lead box's list.
struct BoxGroup {
  Box lead;
  std::optional<Box> refinement;
};
inline constexpr std::array<BoxGroup, 10> kBoxGroups = {{
    {Box::Text1, Box::Text4},
    {Box::TTTgeneric, Box::Text5},
    {Box::Text15, Box::Text9},
    {Box::Text3, std::nullopt},
    {Box::Text16, std::nullopt},
    {Box::Text10, std::nullopt},
    {Box::Text8, Box::Text7},
    {Box::Text2, Box::Text6},
    {Box::Text12, Box::Text11},
    {Box::Text13, Box::Text14},
}};

// The lead box of a refinement box; nothing for a lead box.
std::optional<Box> LeadOf(Box box);
bool IsLeadBox(Box box);

// The texts of all seventeen boxes, as typed (UTF-8, untrimmed).
class BoxTexts {
 public:
  const std::string& operator[](Box box) const { return texts_[static_cast<int>(box)]; }
  std::string& operator[](Box box) { return texts_[static_cast<int>(box)]; }

 private:
  std::array<std::string, kBoxCount> texts_;
};

// The result list after `changed` took its current text.
ResultList SearchBox(const DrugTable& table, Box changed, const BoxTexts& texts, SearchMode mode);

// The OK of the price range panel: every record whose price value lies from
// From to To, both included; nothing when From + To is 0.
ResultList SearchPriceRange(const DrugTable& table, std::string_view fromText, std::string_view toText);

}  // namespace qv
