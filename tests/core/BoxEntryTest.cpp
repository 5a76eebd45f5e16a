// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "core/search/BoxEntry.h"
#include "core/search/SearchMode.h"

using namespace qv;

// Only Text1 and Text12 hold text; every other box is empty. Each case enters one box and checks
// whether entering it empties all boxes, and which empty lead box, if any, should take the focus
// instead.
TEST(BoxEntry, LeadsEmptyAllAndRefinementsHandTheFocusToAnEmptyLead) {
  BoxTexts texts;
  texts[Box::Text1] = "pan";
  texts[Box::Text12] = " ";  // a blank is text: the lead is not empty
  const struct {
    Box entered;
    bool emptyAll;
    std::optional<Box> focusInstead;
  } cases[] = {
      {Box::Text1, true, std::nullopt},         // a lead with text still empties all
      {Box::Text16, true, std::nullopt},        // a lead without a refinement
      {Box::Text4, false, std::nullopt},        // its lead Text1 holds text
      {Box::Text5, false, Box::TTTgeneric},     // its lead is empty
      {Box::Text7, false, Box::Text8},
      {Box::Text6, false, Box::Text2},
      {Box::Text11, false, std::nullopt},
      {Box::Text14, false, Box::Text13},
      {Box::Text9, false, Box::Text15},
  };
  for (const auto& c : cases) {
    const BoxEntry entry = EnterBox(c.entered, texts);
    EXPECT_EQ(entry.emptyAllBoxes, c.emptyAll) << BoxName(c.entered);
    EXPECT_EQ(entry.focusInstead, c.focusInstead) << BoxName(c.entered);
  }
}

// Only the exact upper-case text, unpadded and with nothing after it, asks for the drug code, and
// only in Text2. The same word typed in Text8 or Text6 does not count.
TEST(BoxEntry, DrugCodeKeywordCountsOnlyExactlyInText2) {
  const std::tuple<Box, const char*, bool> cases[] = {
      {Box::Text2, "DRUGCODE", true},   {Box::Text2, "drugcode", false}, {Box::Text2, " DRUGCODE", false},
      {Box::Text2, "DRUGCODEX", false}, {Box::Text2, "", false},         {Box::Text8, "DRUGCODE", false},
      {Box::Text6, "DRUGCODE", false},
  };
  for (const auto& [box, text, asks] : cases) EXPECT_EQ(AsksForDrugCode(box, text), asks) << BoxName(box) << text;
}

// Search starts in Any Letter mode; toggling flips between the two modes, and each has its own
// caption.
TEST(SearchMode, StartsAtAnyLetterAndTogglesWithItsCaption) {
  EXPECT_EQ(ModeCaption(kStartSearchMode), "Any Letter");
  EXPECT_EQ(ToggledMode(SearchMode::AnyLetter), SearchMode::FirstLetter);
  EXPECT_EQ(ToggledMode(SearchMode::FirstLetter), SearchMode::AnyLetter);
  EXPECT_EQ(ModeCaption(SearchMode::FirstLetter), "First Letter");
}
