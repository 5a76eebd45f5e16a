// SPDX-License-Identifier: MIT
// The price row, the equivalence rule and the cheapest-first order.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "core/pricing/CheapestFirst.h"
#include "core/pricing/Equivalence.h"
#include "core/pricing/Equivalents.h"
#include "core/pricing/PriceTable.h"
#include "core/pricing/PriceText.h"
#include "core/search/TextRanks.h"
#include "support/Fixture.h"

using namespace qv;
using namespace qv::test;

namespace {

// Every drug made here sits in slot 1 with the same price and pack count, so only the generic
// name, the strength, its unit and the form differ; a caller must move the second drug to another
// slot.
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

// The text fields of a row are trimmed of outer blanks. The price shows two decimals (25.50), and
// the unit price 25.5 / 14 = 1.8214... is kept unrounded in the row but shown as 1.821. "Film
// coated tablets" falls in the family "Oral Solid". A strength of 0 is still printed with its
// unit.
TEST(PriceRow, ReadsTheSlotAsTheCardDoes) {
  const DrugTable table = MakeTable({{.slot = 3, .trade = " Augmentin ", .generic = " Amoxicillin ",
                                      .company = " GSK ", .price = 25.5f, .packCount = 14, .packUnit = " tablet ",
                                      .form = " Film coated tablets ", .concentration = 1000, .concUnit = " mg "},
                                     {.slot = 4, .concentration = 0, .concUnit = "comb"}},
                                    10);
  const PriceRow row = MakePriceRow(table, 3);
  EXPECT_EQ(row.tradeName, "Augmentin");
  EXPECT_EQ(row.genericName, "Amoxicillin");
  EXPECT_EQ(StrengthText(row), "1000 mg");
  EXPECT_EQ(row.form, "Film coated tablets");
  EXPECT_EQ(FamilyOf(table, row), "Oral Solid");
  EXPECT_EQ(row.company, "GSK");
  EXPECT_EQ(PackText(row), "14 tablet");
  EXPECT_EQ(BasisText(row), "per tablet");
  EXPECT_EQ(PriceText(row), "25.50");
  ASSERT_TRUE(row.unitPrice.has_value());
  EXPECT_DOUBLE_EQ(*row.unitPrice, 25.5 / 14);
  EXPECT_EQ(UnitPriceText(row), "1.821");
  EXPECT_EQ(StrengthText(MakePriceRow(table, 4)), "0 comb");
}

// A pack count of zero or below still shows the price but gives no unit price. A price of zero,
// below zero, NaN or infinity blanks the price and names the problem; infinity counts as not a
// number. A unit price exists only when there is no problem: 12.30 / 3 gives 4.100.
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
       Drug("Amoxicillin", 500, "mg", "Film coated tablets"), false},
      {"same form text, case and blank runs", Drug("Valproate", 500, "mg", "Prolonged release  tablets"),
       Drug("Valproate", 500, "mg", " prolonged RELEASE tablets  "), true},
      {"prolonged-release against enteric-coated", Drug("Valproate", 500, "mg", "Prolonged release tablets"),
       Drug("Valproate", 500, "mg", "Enteric coated tablets"), false},
      {"eye drops against eye ointment", Drug("Tobramycin", 0.3f, "%", "Eye drops"),
       Drug("Tobramycin", 0.3f, "%", "Eye ointment"), false},
      {"pearls against ear drops", Drug("Gentamicin", 0.3f, "%", "Soft gelatin pearls"),
       Drug("Gentamicin", 0.3f, "%", "Ear drops"), false},
      {"insulin suspension against vials", Drug("Insulin", 100, "IU/ml", "Suspension for injection"),
       Drug("Insulin", 100, "IU/ml", "Vials"), false},
      {"words run together are other words", Drug("Amoxicillin", 500, "mg", "Film coated"),
       Drug("Amoxicillin", 500, "mg", "Filmcoated"), false},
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
  // The second drug is moved to slot 2 so both share one table. Each pair is checked both ways
  // round, so the rule must be symmetric.
  for (const auto& c : cases) {
    // c.b is copied because cases is const.
    FixtureDrug b = c.b;
    b.slot = 2;
    const DrugTable table = MakeTable({c.a, b}, 3);
    const PriceRow a = MakePriceRow(table, 1);
    const PriceRow other = MakePriceRow(table, 2);
    EXPECT_EQ(AreEquivalents(a, other), c.equivalent) << c.what;
    EXPECT_EQ(AreEquivalents(other, a), c.equivalent) << c.what << " (turned round)";
  }
}

// The order compares the unit price first, then the pack price, then the list position. With no
// pack unit every row shares one basis, so the first row can serve as the reference.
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
  // The table is filled record by record with PutRecord, and Restore is called before any row is
  // made from it.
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
    // Worked example for the first case: the unit prices are 30 / 30 = 1.0, 20 / 10 = 2.0 and 12 /
    // 20 = 0.6, so the positions come out 2, 0, 1. Among rows with no pack count the pack price
    // decides (5 before 9), and rows with no usable price come after those.
    EXPECT_EQ(CheapestFirstOrder(rows, rows.front()), c.order) << c.what;
  }
}

TEST(CheapestFirst, PercentAgainstTheReference) {
  const DrugTable table = MakeTable({{.slot = 1, .price = 20, .packCount = 10},
                                     {.slot = 2, .price = 15, .packCount = 10},
                                     {.slot = 3, .price = 0, .packCount = 10}},
                                    5);
  const PriceRow reference = MakePriceRow(table, 1);
  // The percent is (row - reference) / reference on the unit price: 1.5 against 2.0 is -25 %, 2.0
  // against 1.5 is +33.3 %, and equal prices give "0.0" with no sign. A zero price on either side
  // gives no percent.
  EXPECT_EQ(PercentText(*PercentAgainst(MakePriceRow(table, 2), reference)), "-25.0");
  EXPECT_EQ(PercentText(*PercentAgainst(reference, MakePriceRow(table, 2))), "+33.3");
  EXPECT_EQ(PercentText(*PercentAgainst(reference, reference)), "0.0");
  EXPECT_FALSE(PercentAgainst(MakePriceRow(table, 3), reference).has_value());
  EXPECT_FALSE(PercentAgainst(reference, MakePriceRow(table, 3)).has_value());
}

// FormatFixed never switches to an exponent, prints a tiny negative value without a minus sign,
// and sizes its output to the value: 1e300 needs 301 digits, a point and two decimals, 304
// characters in all. An infinite percent is shown as "+inf".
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
  // Slots 1 to 3 are one drug written with differing case and blanks. Slot 4 differs by form
  // family, slot 5 by generic name, and slots 6 and 7 have no generic name at all.
  const DrugTable table = MakeTable(
      {
          {.slot = 1,
           .trade = "Amoxil",
           .generic = "Amoxicillin",
           .price = 30,
           .packCount = 20,
           .form = "Capsules",
           .concentration = 500,
           .concUnit = "mg"},
          {.slot = 2,
           .trade = "Emox",
           .generic = "amoxicillin ",
           .price = 12,
           .packCount = 12,
           .form = " CAPSULES",
           .concentration = 500,
           .concUnit = "MG"},
          {.slot = 3,
           .trade = "Ospamox",
           .generic = "Amoxicillin",
           .price = 9,
           .packCount = 0,
           .form = "Capsules",
           .concentration = 500,
           .concUnit = "mg"},
          {.slot = 4,
           .trade = "Syrupox",
           .generic = "Amoxicillin",
           .price = 1,
           .packCount = 1,
           .form = "Syrup",
           .concentration = 500,
           .concUnit = "mg"},
          {.slot = 5,
           .trade = "Augmentin",
           .generic = "Amoxicillin+Clavulanic",
           .price = 1,
           .packCount = 1,
           .form = "Tablets",
           .concentration = 500,
           .concUnit = "mg"},
          {.slot = 6,
           .trade = "Nameless",
           .price = 1,
           .packCount = 1,
           .form = "Tablets",
           .concentration = 500,
           .concUnit = "mg"},
          {.slot = 7,
           .trade = "Also nameless",
           .price = 1,
           .packCount = 1,
           .form = "Tablets",
           .concentration = 500,
           .concUnit = "mg"},
      },
      10);
  // Slot 2 costs 1.0 per unit against 1.5 for slot 1, and slot 3 comes last because it has no pack
  // count.
  EXPECT_EQ(SlotsOf(ListEquivalents(table, 2)), (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(SlotsOf(ListEquivalents(table, 4)), (std::vector<int>{4}));
  // A drug with no generic name has no equivalent, not even slot 7, which matches it in every
  // other field.
  EXPECT_EQ(SlotsOf(ListEquivalents(table, 6)), (std::vector<int>{6}));
  // An empty slot still lists itself.
  EXPECT_EQ(SlotsOf(ListEquivalents(table, 0)), (std::vector<int>{0}));
}

TEST(TextRanks, OrderAsTheListWithEqualTextsSharingAPlace) {
  const DrugTable table = MakeTable({{.slot = 1, .company = "beta"},
                                     {.slot = 2, .company = " Alpha "},
                                     {.slot = 3, .company = "BETA"},
                                     {.slot = 4, .company = "\xc7"},  // an Arabic letter comes after Latin ones
                                     {.slot = 5, .company = "alphabet"}},
                                    5);
  // The ranks are indexed by slot. Texts are compared with case folded and outer blanks trimmed,
  // so "beta" and "BETA" share a rank, " Alpha " comes before "alphabet" of which it is a prefix,
  // and the blank slot 0 comes first.
  const std::vector<int> rank = TextRanks(table, Field::Company);
  // Slot 0 is blank: first.
  EXPECT_LT(rank[0], rank[2]);
  EXPECT_LT(rank[2], rank[5]);
  EXPECT_LT(rank[5], rank[1]);
  EXPECT_EQ(rank[1], rank[3]);
  EXPECT_LT(rank[3], rank[4]);
}

// Five tablets of one generic; cheapest per unit first they are 5, 1, 2, then
// 4 (a price but no pack count) and 3 (no price, and a strength that is no number).
class PriceTableOrder : public ::testing::Test {
 protected:
  // All five drugs share the generic "Amox", the form "Tablets" and the unit mg; only the trade
  // name, price, pack count and strength vary.
  static FixtureDrug Tablets(int slot, std::string trade, float price, std::int16_t pack, float strength) {
    return {.slot = slot,
            .trade = std::move(trade),
            .generic = "Amox",
            .price = price,
            .packCount = pack,
            .form = "Tablets",
            .concentration = strength,
            .concUnit = "mg"};
  }
  // Shown lists the slots in the order the table shows its rows now.
  std::vector<int> Shown() const {
    std::vector<int> slots;
    for (int row = 0; row < prices_.Size(); ++row) slots.push_back(prices_.Row(row).slot);
    return slots;
  }

  // Unit prices: slot 5 is 1.0, slot 1 is 2.0 and slot 2 is 3.0; slot 4 has no pack count, and
  // slot 3 has neither a price nor a numeric strength.
  const DrugTable table_ = MakeTable({Tablets(1, "Beta", 20, 10, 500), Tablets(2, "alpha", 30, 10, 250),
                                      Tablets(3, "Gamma", 0, 10, std::numeric_limits<float>::quiet_NaN()),
                                      Tablets(4, "Delta", 12, 0, 500), Tablets(5, "Epsilon", 10, 10, 500)},
                                     10);
  PriceTable prices_{table_};
};

// Rows without a value in the sorted column stay last whether the sort goes up or down: slot 3 in
// Price and Strength, slots 2, 4 and 3 in VsCard. Among rows whose values are equal or missing,
// the cheapest-first order decides.
TEST_F(PriceTableOrder, EveryColumnBothWaysWithRowsWithoutAValueLast) {
  const std::vector<int> list = {1, 2, 3, 4, 5};
  prices_.SetSlots(list);
  EXPECT_EQ(Shown(), (std::vector<int>{5, 1, 2, 4, 3})) << "cheapest per unit first at the start";
  prices_.SetCard(1);  // equivalents of Beta 500 mg: 1 (0%), 5 (-50%), 4 (no price per unit)
  const struct {
    int column;
    std::vector<int> ascending, descending;
  } cases[] = {
      {PriceColumn::TradeName, {2, 1, 4, 5, 3}, {3, 5, 4, 1, 2}},  // letter case ignored
      {PriceColumn::Price, {5, 4, 1, 2, 3}, {2, 1, 4, 5, 3}},
      {PriceColumn::UnitPrice, {5, 1, 2, 4, 3}, {2, 1, 5, 4, 3}},
      {PriceColumn::Strength, {2, 5, 1, 4, 3}, {5, 1, 4, 2, 3}},  // equal strengths: cheapest first both ways
      {PriceColumn::VsCard, {5, 1, 2, 4, 3}, {1, 5, 2, 4, 3}},
  };
  for (const auto& c : cases) {
    prices_.SortBy(c.column, false);
    EXPECT_EQ(Shown(), c.ascending) << "column " << c.column;
    prices_.SortBy(c.column, true);
    EXPECT_EQ(Shown(), c.descending) << "column " << c.column << ", descending";
  }
  // IsEquivalent is asked by shown row after the last sort, and ListIndex must still lead back to
  // the same slot in the list that was given.
  for (int row = 0; row < prices_.Size(); ++row) {
    const int slot = prices_.Row(row).slot;
    EXPECT_EQ(prices_.IsEquivalent(row), slot == 1 || slot == 4 || slot == 5) << slot;
    EXPECT_EQ(list[prices_.ListIndex(row)], slot);
  }
}

// The column Was: the price in the release before, by slot; a slot without
// one (unknown or unchanged) is blank and sorts last either way, and setting
// the prices sorts again by the column in use.
TEST_F(PriceTableOrder, WasShowsTheEarlierPriceBySlot) {
  const std::vector<int> list = {1, 2, 3, 4, 5};
  prices_.SetSlots(list);
  prices_.SortBy(PriceColumn::Was, false);
  EXPECT_EQ(Shown(), (std::vector<int>{5, 1, 2, 4, 3})) << "no earlier prices: cheapest per unit first";
  // Slot 99 is not in the list, so its price is not used; slots 3 and 5 get no earlier price.
  // Setting the prices sorts again: 12.5, 18.0, 33.5, then the blank rows in cheapest-first order.
  prices_.SetEarlierPrices({{1, 18.0}, {2, 33.5}, {4, 12.5}, {99, 1.0}});
  EXPECT_EQ(Shown(), (std::vector<int>{4, 1, 2, 5, 3}));
  prices_.SortBy(PriceColumn::Was, true);
  // Going down, the known prices reverse but the blank rows keep their places at the end.
  EXPECT_EQ(Shown(), (std::vector<int>{2, 1, 4, 5, 3}));
  const std::map<int, std::optional<double>> expected = {
      {1, 18.0}, {2, 33.5}, {3, std::nullopt}, {4, 12.5}, {5, std::nullopt}};
  for (int row = 0; row < prices_.Size(); ++row) EXPECT_EQ(prices_.Was(row), expected.at(prices_.Row(row).slot));
  // An empty map clears every earlier price.
  prices_.SetEarlierPrices({});
  EXPECT_FALSE(prices_.Was(0).has_value());
}

TEST_F(PriceTableOrder, TheCardChangesTheOrderOnlyWhenSortedAgain) {
  const std::vector<int> list = {2, 1, 5};
  prices_.SetSlots(list);
  // With no card there is nothing to measure, so a sort by VsCard falls back to cheapest per unit
  // first.
  prices_.SortBy(PriceColumn::VsCard, false);
  EXPECT_EQ(Shown(), (std::vector<int>{5, 1, 2})) << "no card yet: nothing to measure, so cheapest first";
  // Setting the card alone does not sort again, and row 0 (slot 5, 500 mg) is no equivalent of the
  // 250 mg card, so it has no percent.
  prices_.SetCard(2);
  EXPECT_EQ(Shown(), (std::vector<int>{5, 1, 2}));
  EXPECT_FALSE(prices_.VsCard(0).has_value());
  prices_.SortBy(PriceColumn::VsCard, false);
  EXPECT_EQ(Shown(), (std::vector<int>{2, 5, 1})) << "alpha 250 mg is the only equivalent of itself";
  EXPECT_EQ(PercentText(*prices_.VsCard(0)), "0.0");
  // kCount lies past the last column, so the sort is ignored and the direction stays ascending.
  prices_.SortBy(PriceColumn::kCount, true);  // no such column: nothing changes
  EXPECT_EQ(Shown(), (std::vector<int>{2, 5, 1}));
  EXPECT_FALSE(prices_.SortDescending());
}
