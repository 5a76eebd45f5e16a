// SPDX-License-Identifier: MIT
// Prices and concentrations that no real drug has (not a number, infinite,
// the largest and the smallest float) as the card, the price box, the price
// range and "The same concentration" meet them: shown as words or in full,
// found by their own value, never a crash.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "core/alternatives/Alternatives.h"
#include "core/card/Card.h"
#include "core/search/BoxSearch.h"
#include "support/Fixture.h"

using namespace qv;
using namespace qv::test;

namespace {

constexpr float kNaN = NAN;
constexpr float kInf = INFINITY;
const std::string kFloatMaxText = "340282300000000000000000000000000000000";

class HostileValues : public ::testing::Test {
 protected:
  const DrugTable table = MakeTable({
      {.slot = 1, .trade = "NaN drug", .generic = "G", .price = kNaN, .concentration = kNaN},
      {.slot = 2, .trade = "Inf drug", .generic = "G", .price = kInf, .concentration = kInf},
      {.slot = 3, .trade = "Minus inf", .price = -kInf, .concentration = -kInf},
      {.slot = 4, .trade = "Huge", .price = FLT_MAX, .concentration = FLT_MAX},
      {.slot = 5, .trade = "Tiny", .price = 0, .concentration = FLT_TRUE_MIN},
      {.slot = 6, .trade = "Twelve", .generic = "G", .price = 12.3f, .concentration = kNaN},
  }, 6);

  std::vector<std::string> Shown(const ResultList& list) const {
    std::vector<std::string> names;
    for (int i = 0; i < list.Size(); ++i) names.emplace_back(list.Name(table, i));
    return names;
  }
  std::vector<std::string> PriceBox(const std::string& text) const {
    BoxTexts texts;
    texts[Box::Text3] = text;
    return Shown(SearchBox(table, Box::Text3, texts, SearchMode::AnyLetter));
  }
  using Names = std::vector<std::string>;
};

}  // namespace

TEST_F(HostileValues, CardShowsThemAsWordsOrInFull) {
  const std::pair<int, std::string> prices[] = {
      {1, "NaN"}, {2, "Inf"}, {3, "-Inf"}, {4, kFloatMaxText}, {6, "12.3"}};
  for (const auto& [slot, text] : prices) {
    EXPECT_EQ(ComposeCard(table, slot).price, text + "   LE   for   0 ") << slot;
  }
  const std::pair<int, std::string> concentrations[] = {
      {1, "NaN"}, {2, "Inf"}, {3, "-Inf"}, {4, kFloatMaxText}, {5, "0." + std::string(44, '0') + "1401298"}};
  for (const auto& [slot, text] : concentrations) {
    EXPECT_EQ(ComposeCard(table, slot).strength, text + " ") << slot;
  }
}

TEST_F(HostileValues, PriceBoxFindsThemByTheirOwnValueOnly) {
  EXPECT_EQ(PriceBox("NaN"), Names{});  // not a number: value 0, no search
  EXPECT_EQ(PriceBox("Inf"), Names{});
  EXPECT_EQ(PriceBox("1e999"), Names{"Inf drug"});
  EXPECT_EQ(PriceBox("-1e999"), Names{"Minus inf"});
  EXPECT_EQ(PriceBox(kFloatMaxText), Names{"Huge"});
  EXPECT_EQ(PriceBox("3.402823e38"), Names{"Huge"});
  EXPECT_EQ(PriceBox("1e39"), Names{});
}

TEST_F(HostileValues, PriceRangeNeverListsNotANumber) {
  const std::tuple<const char*, const char*, Names> cases[] = {
      {"-1e999", "1e999", {"Huge", "Inf drug", "Minus inf", "Tiny", "Twelve"}},
      {"0", "1e999", {"Huge", "Inf drug", "Tiny", "Twelve"}},
      {"1e39", "1e40", {}},  // beyond every float, below infinity
      {"-1e999", "0", {"Minus inf", "Tiny"}},
  };
  for (const auto& [from, to, names] : cases) {
    EXPECT_EQ(Shown(SearchPriceRange(table, from, to)), names) << from << " to " << to;
  }
}

// Concentrations are compared as the card shows them, so two unknown ones
// ("NaN") count as the same, and infinity only matches infinity.
TEST_F(HostileValues, SameConcentrationComparesTheShownText) {
  EXPECT_EQ(Shown(ListAlternatives(table, AlternativeKind::SameConcentration, "Twelve", "G")),
            (Names{"NaN drug", "Twelve"}));
  EXPECT_EQ(Shown(ListAlternatives(table, AlternativeKind::SameConcentration, "Inf drug", "G")),
            Names{"Inf drug"});
}
