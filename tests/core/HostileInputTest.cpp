// SPDX-License-Identifier: MIT
// Texts typed into the search boxes that no drug can match: very long,
// outside code page 1256, or not UTF-8 at all. Every box then lists nothing,
// whichever box of a pair holds the text; a price that begins with a number
// still counts as that number.

#include <gtest/gtest.h>

#include <cmath>

#include "core/search/BoxSearch.h"
#include "core/text/Text.h"
#include "support/Fixture.h"

using namespace qv;
using namespace qv::test;

namespace {

constexpr std::size_t kLongest = 32767;  // the most a text box holds

class HostileInput : public ::testing::Test {
 protected:
  const DrugTable table = MakeTable({
      {.slot = 1, .trade = "Panadol", .generic = "Paracetamol", .company = "Papharm", .secondCompany = "Papharm",
       .price = 12.3f, .info = "Pain", .form = "Paste", .pharmClass = "Pain killers"},
      {.slot = 2, .trade = "Panadol Extra", .generic = "Paracetamol", .company = "Papharm", .price = 12.3f,
       .info = "Pain", .form = "Paste", .pharmClass = "Pain killers"},
  }, 4);  // "Pa" alone is found by every box but the price box

  // Every box's list after it took its text, the other boxes holding `others`.
  std::vector<int> ListSizes(const std::string& text, const std::string& others) const {
    std::vector<int> sizes;
    for (int k = 0; k < kBoxCount; ++k) {
      BoxTexts texts;
      for (int j = 0; j < kBoxCount; ++j) texts[static_cast<Box>(j)] = others;
      texts[static_cast<Box>(k)] = text;
      sizes.push_back(SearchBox(table, static_cast<Box>(k), texts, SearchMode::FirstLetter).Size() +
                      SearchBox(table, static_cast<Box>(k), texts, SearchMode::AnyLetter).Size());
    }
    return sizes;
  }
};

struct HostileText {
  const char* what;
  std::string text;
};

const HostileText kHostileTexts[] = {
    {"longest letters", std::string(kLongest, 'a')},
    {"longest blanks", std::string(kLongest, ' ')},
    {"longest digits", std::string(kLongest, '9')},
    {"outside the code page", "Pa\xE2\x9C\x93"},
    {"outside the code page, astral", "Pa\xF0\x9F\x92\x8A"},
    {"not UTF-8", "\xFF\xFE"},
    {"cut UTF-8 sequence", "Pa\xC3"},
    {"overlong UTF-8", "Pa\xC0\xAF"},
    {"UTF-8 surrogate", "Pa\xED\xA0\x80"},
};

}  // namespace

TEST_F(HostileInput, EveryBoxListsNothing) {
  const std::vector<int> nothing(kBoxCount, 0);
  const auto found = ListSizes("Pa", "Pa");
  for (int k = 0; k < kBoxCount; ++k) {
    if (static_cast<Box>(k) != Box::Text3) {
      ASSERT_GT(found[k], 0) << BoxName(static_cast<Box>(k));
    }
  }
  for (const auto& c : kHostileTexts) {
    EXPECT_EQ(ListSizes(c.text, c.text), nothing) << c.what << " in every box";
    // Also beside a text that alone would match, on either side of a pair.
    EXPECT_EQ(ListSizes(c.text, "Pa"), nothing) << c.what << " in the changed box";
    const auto sizes = ListSizes("Pa", c.text);
    for (int k = 0; k < kBoxCount; ++k) {
      const auto box = static_cast<Box>(k);
      if (!IsLeadBox(box)) {
        EXPECT_EQ(sizes[k], 0) << c.what << " in the lead box of " << BoxName(box);
      }
    }
  }
}

TEST_F(HostileInput, PriceThatBeginsWithANumberCountsAsIt) {
  BoxTexts texts;
  texts[Box::Text3] = "12.3\xFF\xFE";
  EXPECT_EQ(SearchBox(table, Box::Text3, texts, SearchMode::AnyLetter).Size(), 2);
  EXPECT_EQ(SearchPriceRange(table, "\xFF", "12.3\xE2\x9C\x93").Size(), 2);  // from 0 to 12.3
  // Signs alone are 0; 32767 nines are more than any double: infinity.
  EXPECT_EQ(SearchPriceRange(table, std::string(kLongest, '-'), std::string(kLongest, '9')).Size(), 2);
}

// A number is read whole however long it is: the longest leading part that
// reads as one, leading zeros and all.
TEST_F(HostileInput, ATypedNumberOfAnyLengthIsReadWhole) {
  for (const std::size_t zeros : {std::size_t{398}, std::size_t{400}, std::size_t{5000}, kLongest - 4}) {
    const std::string price = std::string(zeros, '0') + "12.3";
    EXPECT_DOUBLE_EQ(NumberValue(price), 12.3) << zeros << " zeros";
    BoxTexts texts;
    texts[Box::Text3] = price;
    EXPECT_EQ(SearchBox(table, Box::Text3, texts, SearchMode::AnyLetter).Size(), 2) << zeros << " zeros";
  }
  EXPECT_DOUBLE_EQ(NumberValue("0." + std::string(1000, '0') + "1e1002"), 10.0);
  EXPECT_DOUBLE_EQ(NumberValue(std::string(500, ' ') + "1" + std::string(1000, '0') + "e-1000"), 1.0);
  EXPECT_EQ(NumberValue("1" + std::string(400, '0')), HUGE_VAL);
  EXPECT_EQ(NumberValue("0." + std::string(400, '0') + "1"), 0.0);
  // More significant digits than are kept: rounded as if every one were read.
  EXPECT_EQ(NumberValue("0.1000000000000000055511151231257827021181583404541015625" + std::string(900, '0') + "1"),
            0.1);
}

TEST_F(HostileInput, TypedTextCountsAndRefuses) {
  const auto longest = TypedText::FromUtf8(std::string(kLongest, 'a'));
  EXPECT_TRUE(longest.representable);
  EXPECT_EQ(longest.length, static_cast<int>(kLongest));
  for (const auto& c : kHostileTexts) {
    if (c.text.size() == kLongest) continue;
    const auto typed = TypedText::FromUtf8(c.text);
    EXPECT_FALSE(typed.representable) << c.what;
    EXPECT_EQ(typed.bytes, "") << c.what;
  }
}
