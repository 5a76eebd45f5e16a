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

enum class Box {
  Text1,
  Text4,
  TTTgeneric,
  Text5,
  Text3,
  Text15,
  Text9,
  Text16,
  Text10,
  Text8,
  Text7,
  Text2,
  Text6,
  Text12,
  Text11,
  Text13,
  Text14,
};
inline constexpr int kBoxCount = 17;

// The box's control name ("Text1", "TTTgeneric", ...), and back.
std::string_view BoxName(Box box);
std::optional<Box> BoxFromName(std::string_view name);

// The order in which ClearBoxes empties the boxes.
inline constexpr std::array<Box, kBoxCount> kClearOrder = {
    Box::Text1, Box::Text4, Box::TTTgeneric, Box::Text5, Box::Text3, Box::Text15, Box::Text9, Box::Text10,
    Box::Text8, Box::Text7, Box::Text2, Box::Text6, Box::Text12, Box::Text11, Box::Text13, Box::Text14,
    Box::Text16};

// The search-box groups: each column or panel of boxes, its lead box and,
// where there is one, the box that refines the lead box's list; what the
// group searches, and the name the command line gives it.
struct BoxGroup {
  std::string_view cliName;
  Box lead;
  std::optional<Box> refinement;
  std::string_view searches;
};
inline constexpr std::array<BoxGroup, 10> kBoxGroups = {{
    {"trade", Box::Text1, Box::Text4, "trade name; --first-letter for \"First Letter\""},
    {"generic", Box::TTTgeneric, Box::Text5, "international name"},
    {"class", Box::Text15, Box::Text9, "pharmacological class"},
    {"price", Box::Text3, std::nullopt, "exact price"},
    {"info", Box::Text16, std::nullopt, "drug information, \"GI\""},
    {"company", Box::Text10, std::nullopt, "company or second company"},
    {"trade-form", Box::Text8, Box::Text7, "trade name + pharmaceutical shape"},
    {"trade-conc", Box::Text2, Box::Text6, "trade name + concentration"},
    {"generic-conc", Box::Text12, Box::Text11, "international name + concentration"},
    {"generic-form", Box::Text13, Box::Text14, "international name + pharmaceutical shape"},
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
