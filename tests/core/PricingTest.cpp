// SPDX-License-Identifier: MIT
// The price row, the equivalence rule and the cheapest-first order.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/pricing/CheapestFirst.h"
#include "core/pricing/Equivalence.h"
#include "core/pricing/Equivalents.h"
#include "core/pricing/PriceText.h"
#include "core/search/TextRanks.h"
#include "support/Fixture.h"

using namespace qv;
using namespace qv::test;

namespace {

FixtureDrug Drug(std::string generic, float concentration, std::string unit, std::string form) {
  return {.slot = 1, .trade = "A", .generic = std::move(generic), .price = 10, .packCount = 10,
          .form = std::move(form), .concentration = concentration, .concUnit = std::move(unit)};
}

std::vector<int> SlotsOf(const std::vector<PriceRow>& rows) {
  std::vector<int> slots;
  for (const auto& row : rows) slots.push_back(row.slot);
  return slots;
}

}  // namespace

TEST(PriceRow, ReadsTheSlotAsTheCardDoes) {
  const DrugTable table = MakeTable({{.slot = 3, .trade = " Augmentin ", .generic = " Amoxicillin ",
                                      .company = " GSK ", .price = 25.5f, .packCount = 14, .packUnit = " tablet ",
                                      .form = " Film coated tablets ", .concentration = 1000, .concUnit = " mg "},
                                     {.slot = 4, .concentration = 0, .concUnit = "comb"}},
                                    10);
  const PriceRow row = MakePriceRow(table, 3);
  EXPECT_EQ(row.tradeName, "Augmentin");
  EXPECT_EQ(row.genericName, "Amoxicillin");
  EXPECT_EQ(StrengthText(row), "1000mg");
  EXPECT_EQ(row.form, "Film coated tablets");
  EXPECT_EQ(FamilyOf(table, row), "Oral Solid");
  EXPECT_EQ(row.company, "GSK");
  EXPECT_EQ(PackText(row), "14 tablet");
  EXPECT_EQ(PriceText(row), "25.50");
  ASSERT_TRUE(row.unitPrice.has_value());
  EXPECT_DOUBLE_EQ(*row.unitPrice, 25.5 / 14);
  EXPECT_EQ(UnitPriceText(row), "1.821");
  EXPECT_EQ(StrengthText(MakePriceRow(table, 4)), "Multi Combination");
}

TEST(PriceRow, UnusablePricesSayWhy) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    float price;
    std::int16_t packCount;
    PriceProblem problem;
    const char* priceText;
    const char* unitText;
  } cases[] = {
      {12.3f, 3, PriceProblem::None, "12.30", "4.100"},
      {12.3f, 0, PriceProblem::NoPackCount, "12.30", "no pack count"},
      {12.3f, -2, PriceProblem::NoPackCount, "12.30", "no pack count"},
      {0, 10, PriceProblem::NoPrice, "", "no price"},
      {-4, 10, PriceProblem::NegativePrice, "", "negative price"},
      {nan, 10, PriceProblem::NotANumber, "", "price not a number"},
      {inf, 10, PriceProblem::NotANumber, "", "price not a number"},
  };
  for (const auto& c : cases) {
    const DrugTable table = MakeTable({{.slot = 1, .price = c.price, .packCount = c.packCount}}, 2);
    const PriceRow row = MakePriceRow(table, 1);
    EXPECT_EQ(row.problem, c.problem) << c.price << " / " << c.packCount;
    EXPECT_EQ(row.unitPrice.has_value(), c.problem == PriceProblem::None);
    EXPECT_EQ(PriceText(row), c.priceText);
    EXPECT_EQ(UnitPriceText(row), c.unitText);
  }
}

TEST(Equivalence, NamesStrengthsAndForms) {
  const struct {
    const char* what;
    FixtureDrug a, b;
    bool equivalent;
  } cases[] = {
      {"same everything", Drug("Amoxicillin", 500, "mg", "Capsules"), Drug("Amoxicillin", 500, "mg", "Capsules"), true},
      {"case and blanks in the name", Drug("Amoxicillin", 500, "mg", "Capsules"),
       Drug("  AMOXICILLIN ", 500, "mg", "Capsules"), true},
      {"case and blanks in the unit", Drug("Amoxicillin", 500, "mg", "Capsules"),
       Drug("Amoxicillin", 500, " MG ", "Capsules"), true},
      {"another name", Drug("Amoxicillin", 500, "mg", "Capsules"), Drug("Ampicillin", 500, "mg", "Capsules"), false},
      {"a name that contains the other", Drug("Amoxicillin", 500, "mg", "Capsules"),
       Drug("Amoxicillin+Clavulanic", 500, "mg", "Capsules"), false},
      {"same strength in another unit", Drug("Amoxicillin", 500, "mg", "Capsules"),
       Drug("Amoxicillin", 500, "mcg", "Capsules"), false},
      {"another strength", Drug("Amoxicillin", 500, "mg", "Capsules"), Drug("Amoxicillin", 250, "mg", "Capsules"),
       false},
      {"strengths that print alike", Drug("Amoxicillin", 0.1f, "mg", "Capsules"),
       Drug("Amoxicillin", 0.1000000001f, "mg", "Capsules"), true},
      {"same family, other form text", Drug("Amoxicillin", 500, "mg", "Capsules"),
       Drug("Amoxicillin", 500, "mg", "Film coated tablets"), true},
      {"another family", Drug("Amoxicillin", 500, "mg", "Capsules"), Drug("Amoxicillin", 500, "mg", "Syrup"), false},
      {"no family, same form text", Drug("Amoxicillin", 500, "mg", "Cream"), Drug("Amoxicillin", 500, "mg", " CREAM"),
       true},
      {"no family, other form text", Drug("Amoxicillin", 500, "mg", "Cream"), Drug("Amoxicillin", 500, "mg", "Gel"),
       false},
      {"a family against none", Drug("Amoxicillin", 500, "mg", "Capsules"), Drug("Amoxicillin", 500, "mg", "Cream"),
       false},
      {"blank international names", Drug("", 500, "mg", "Capsules"), Drug("", 500, "mg", "Capsules"), false},
      {"blank against a name", Drug(" ", 500, "mg", "Capsules"), Drug("Amoxicillin", 500, "mg", "Capsules"), false},
  };
  for (const auto& c : cases) {
    FixtureDrug b = c.b;
    b.slot = 2;
    const DrugTable table = MakeTable({c.a, b}, 3);
    const PriceRow a = MakePriceRow(table, 1);
    const PriceRow other = MakePriceRow(table, 2);
    EXPECT_EQ(AreEquivalents(table, a, other), c.equivalent) << c.what;
    EXPECT_EQ(AreEquivalents(table, other, a), c.equivalent) << c.what << " (turned round)";
  }
}

TEST(CheapestFirst, PerUnitThenPriceThenListOrderWithUnusableLast) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    const char* what;
    std::vector<std::pair<float, std::int16_t>> rows;  // (price, pack count) in list order
    std::vector<int> order;                            // list positions, cheapest first
  } cases[] = {
      {"per unit, not per pack", {{30, 30}, {20, 10}, {12, 20}}, {2, 0, 1}},
      {"same per unit: cheaper pack first", {{20, 20}, {10, 10}}, {1, 0}},
      {"all equal: list order", {{10, 10}, {10, 10}, {10, 10}}, {0, 1, 2}},
      {"no price is never first", {{0, 10}, {50, 10}}, {1, 0}},
      {"negative price is never first", {{-5, 10}, {50, 10}}, {1, 0}},
      {"NaN is never first", {{nan, 10}, {50, 10}, {nan, 10}}, {1, 0, 2}},
      {"no pack count after every per-unit price, by price", {{9, 0}, {5, 0}, {500, 1}}, {2, 1, 0}},
      {"no usable price after no pack count", {{0, 10}, {9, 0}, {1, 1}}, {2, 1, 0}},
  };
  for (const auto& c : cases) {
    std::vector<FixtureDrug> drugs;
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      drugs.push_back({.slot = static_cast<int>(i) + 1, .price = c.rows[i].first, .packCount = c.rows[i].second});
    }
    DrugTable table(5);
    for (const auto& drug : drugs) PutRecord(table, drug);
    table.Restore();
    std::vector<PriceRow> rows;
    for (std::size_t i = 0; i < c.rows.size(); ++i) rows.push_back(MakePriceRow(table, static_cast<int>(i) + 1));
    EXPECT_EQ(CheapestFirstOrder(rows), c.order) << c.what;
  }
}

TEST(CheapestFirst, PercentAgainstTheReference) {
  const DrugTable table = MakeTable({{.slot = 1, .price = 20, .packCount = 10},
                                     {.slot = 2, .price = 15, .packCount = 10},
                                     {.slot = 3, .price = 0, .packCount = 10}},
                                    5);
  const PriceRow reference = MakePriceRow(table, 1);
  EXPECT_EQ(PercentText(*PercentAgainst(MakePriceRow(table, 2), reference)), "-25.0");
  EXPECT_EQ(PercentText(*PercentAgainst(reference, MakePriceRow(table, 2))), "+33.3");
  EXPECT_EQ(PercentText(*PercentAgainst(reference, reference)), "0.0");
  EXPECT_FALSE(PercentAgainst(MakePriceRow(table, 3), reference).has_value());
  EXPECT_FALSE(PercentAgainst(reference, MakePriceRow(table, 3)).has_value());
}

TEST(PriceText, FixedDecimalsWhateverTheValue) {
  EXPECT_EQ(FormatFixed(25.5, 2), "25.50");
  EXPECT_EQ(FormatFixed(0.0833333, 3), "0.083");
  EXPECT_EQ(FormatFixed(-0.001, 2), "0.00");
  EXPECT_EQ(FormatFixed(1e9, 2), "1000000000.00");
  EXPECT_EQ(PercentText(-0.01), "0.0");
  EXPECT_EQ(FormatFixed(1e300, 2).size(), 304u);  // no buffer is too short
  EXPECT_EQ(PercentText(std::numeric_limits<double>::infinity()), "+inf");
}

TEST(Equivalents, TheSlotItsEquivalentsCheapestFirst) {
  const DrugTable table = MakeTable(
      {
          {.slot = 1, .trade = "Amoxil", .generic = "Amoxicillin", .price = 30, .packCount = 20, .form = "Capsules",
           .concentration = 500, .concUnit = "mg"},
          {.slot = 2, .trade = "Emox", .generic = "amoxicillin ", .price = 12, .packCount = 12, .form = "Tablets",
           .concentration = 500, .concUnit = "MG"},
          {.slot = 3, .trade = "Ospamox", .generic = "Amoxicillin", .price = 9, .packCount = 0, .form = "Capsules",
           .concentration = 500, .concUnit = "mg"},
          {.slot = 4, .trade = "Syrupox", .generic = "Amoxicillin", .price = 1, .packCount = 1, .form = "Syrup",
           .concentration = 500, .concUnit = "mg"},
          {.slot = 5, .trade = "Augmentin", .generic = "Amoxicillin+Clavulanic", .price = 1, .packCount = 1,
           .form = "Tablets", .concentration = 500, .concUnit = "mg"},
          {.slot = 6, .trade = "Nameless", .price = 1, .packCount = 1, .form = "Tablets", .concentration = 500,
           .concUnit = "mg"},
          {.slot = 7, .trade = "Also nameless", .price = 1, .packCount = 1, .form = "Tablets", .concentration = 500,
           .concUnit = "mg"},
      },
      10);
  EXPECT_EQ(SlotsOf(ListEquivalents(table, 2)), (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(SlotsOf(ListEquivalents(table, 4)), (std::vector<int>{4}));
  EXPECT_EQ(SlotsOf(ListEquivalents(table, 6)), (std::vector<int>{6}));
  EXPECT_EQ(SlotsOf(ListEquivalents(table, 0)), (std::vector<int>{0}));
}

TEST(TextRanks, OrderAsTheListWithEqualTextsSharingAPlace) {
  const DrugTable table = MakeTable({{.slot = 1, .company = "beta"},
                                     {.slot = 2, .company = " Alpha "},
                                     {.slot = 3, .company = "BETA"},
                                     {.slot = 4, .company = "\xc7"},  // an Arabic letter comes after Latin ones
                                     {.slot = 5, .company = "alphabet"}},
                                    5);
  const std::vector<int> rank = TextRanks(table, Field::Company);
  // Slot 0 is blank: first.
  EXPECT_LT(rank[0], rank[2]);
  EXPECT_LT(rank[2], rank[5]);
  EXPECT_LT(rank[5], rank[1]);
  EXPECT_EQ(rank[1], rank[3]);
  EXPECT_LT(rank[3], rank[4]);
}
