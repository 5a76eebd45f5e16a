// SPDX-License-Identifier: MIT
// The price per ml, per g or per pack unit, the order and measure across
// bases, the one rounding rule, and the slots that hold no drug.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/data/DrugRecord.h"
#include "core/pricing/CheapestFirst.h"
#include "core/pricing/ComparisonExport.h"
#include "core/pricing/PriceBasis.h"
#include "core/pricing/PriceTable.h"
#include "core/pricing/PriceText.h"
#include "support/Fixture.h"

using namespace qv;
using namespace qv::test;

namespace {

// Pack builds one drug whose generic, form and 0.9 % strength are the same in every slot, so only
// the price, the pack count and the pack unit text decide the row's basis and unit price; the slot
// number goes into the trade name to tell the rows apart.
FixtureDrug Pack(int slot, float price, std::int16_t count, std::string unit) {
  return {.slot = slot,
          .trade = "Saline " + std::to_string(slot),
          .generic = "Sodium chloride",
          .price = price,
          .packCount = count,
          .packUnit = std::move(unit),
          .form = "Infusion",
          .concentration = 0.9f,
          .concUnit = "%"};
}

}  // namespace

// Each case puts one drug in slot 1 and checks the basis label and the unit price shown to three
// decimals. For example, 4.90 for one 500 ml bottle is 0.0098 per ml, shown as 0.010; "1 L" with
// two in the pack is 9.10 / 2000 = 0.00455, shown as 0.005; "jar 1.5 kg" is 30 / 1500 g = 0.020.
// Without a usable amount the price is per pack unit, as in 20 / 10 tablets = 2.000. A pack count
// of 0 shows the reason instead of a number.
TEST(PriceBasis, AmountsPerContainer) {
  const struct {
    const char* packUnit;
    float price;
    std::int16_t count;
    const char* basis;
    const char* unitPrice;  // as shown
  } cases[] = {
      {"bottle 500 ml", 4.9f, 1, "per ml", "0.010"},
      {"bottle 500ml", 4.9f, 1, "per ml", "0.010"},
      {"Bottle 500 ML", 4.9f, 1, "per ml", "0.010"},
      {"bottle 1000 ml", 9.1f, 1, "per ml", "0.009"},
      {"1 L", 9.1f, 2, "per ml", "0.005"},
      {"bag 1.5l", 15, 1, "per ml", "0.010"},
      {"tube 30 g", 30, 1, "per g", "1.000"},
      {"tube 30g", 30, 2, "per g", "0.500"},
      {"jar 1.5 kg", 30, 1, "per g", "0.020"},
      {"tablets", 20, 10, "per tablet", "2.000"},
      {"Tablet", 20, 10, "per tablet", "2.000"},
      {"vial", 50, 1, "per vial", "50.000"},
      {"", 50, 2, "per pack", "25.000"},
      {"inhaler 200 doses", 60, 1, "per inhaler 200 doses", "60.000"},
      {"ampoules 2 mg", 10, 5, "per ampoule 2 mg", "2.000"},  // mg is not an amount per container
      {"bottle 0 ml", 10, 1, "per bottle 0 ml", "10.000"},    // nothing to divide by
      {"strip 10 mlx", 10, 1, "per strip 10 mlx", "10.000"},  // ml must be a word of its own
      {"bottle 500 ml", 4.9f, 0, "per ml", "no pack count"},
  };
  // A new table is built for each case so no slot is left over from the one before; the pack unit
  // is streamed into each failure message.
  for (const auto& c : cases) {
    const DrugTable table = MakeTable({Pack(1, c.price, c.count, c.packUnit)}, 3);
    const PriceRow row = MakePriceRow(table, 1);
    EXPECT_EQ(BasisText(row), c.basis) << '"' << c.packUnit << '"';
    EXPECT_EQ(UnitPriceText(row), c.unitPrice) << '"' << c.packUnit << '"';
  }
  // AmountPerContainer is also called alone: kilograms are scaled to a gram basis (1.5 kg is 1500
  // g), and a pack unit with no amount yields no value, so the caller falls back to a price per
  // pack unit.
  const auto amount = AmountPerContainer("1.5 kg");
  ASSERT_TRUE(amount.has_value());
  EXPECT_EQ(amount->basis, PriceBasis::Gram);
  EXPECT_DOUBLE_EQ(amount->amount, 1500);
  EXPECT_FALSE(AmountPerContainer("tablets").has_value());
}

// Pack units as data spells them: one basis per noun, whatever its case,
// blanks or number.
TEST(PriceBasis, PackUnitNounsInTheSingular) {
  // The expected nouns drop "es" after x and ch, turn "ies" into "y" and drop a single final "s",
  // but keep "glass" and a lone "s". Case is folded, runs of blanks shrink to one, outer blanks
  // go, and any words after the noun stay as they are.
  const std::pair<const char*, const char*> cases[] = {
      {"tablets", "tablet"},
      {"Tablet", "tablet"},
      {"TABLETS", "tablet"},
      {"capsules", "capsule"},
      {"ampoules", "ampoule"},
      {"ampoule", "ampoule"},
      {"sachets", "sachet"},
      {"vials", "vial"},
      {"suppositories", "suppository"},
      {"boxes", "box"},
      {"patches", "patch"},
      {"glass", "glass"},
      {"  tablets   20 ", "tablet 20"},
      {"inhaler 200 doses", "inhaler 200 doses"},
      {"s", "s"},
      {"", ""},
  };
  for (const auto& [given, noun] : cases) EXPECT_EQ(PackUnitNoun(given), noun) << '"' << given << '"';
}

// A cheaper equivalent in "tablet" beside a card in "tablets" is on the card's
// basis: ranked by its price per tablet and compared with the card.
TEST(PriceBasis, SingularAndPluralAreOneBasis) {
  // Slot 1 costs 3.000 per tablet and slot 2 costs 2.000 per "Tablet"; both must fall on one basis
  // so that the cheaper one can be ranked and measured against the other.
  const DrugTable table = MakeTable({Pack(1, 30, 10, "tablets"), Pack(2, 20, 10, "Tablet")}, 3);
  EXPECT_TRUE(SameBasis(MakePriceRow(table, 1), MakePriceRow(table, 2)));
}

// A 1000 ml bottle at 9.10 is cheaper per ml than a 500 ml one at 4.90, and
// tablets or packs without a stated amount are on a basis of their own.
TEST(PriceBasis, OrderAndMeasureOnlyOnTheCardsBasis) {
  // The seven slots cover two per-ml bottles, a vial, an ampoule, a per-g tube, a bottle with pack
  // count 0, and "Vial " with a capital and a trailing blank.
  const DrugTable table = MakeTable({Pack(1, 4.9f, 1, "bottle 500 ml"), Pack(2, 9.1f, 1, "bottle 1000 ml"),
                                     Pack(3, 2, 1, "vial"), Pack(4, 1, 1, "ampoule"), Pack(5, 30, 1, "tube 30 g"),
                                     Pack(6, 3, 0, "bottle 500 ml"), Pack(7, 0.5f, 1, "Vial ")},
                                    10);
  // The rows are made in list order, so rows[i] holds slot i + 1 and the positions
  // CheapestFirstOrder returns index into this vector.
  const std::vector<PriceRow> rows = MakePriceRows(table, std::vector<int>{1, 2, 3, 4, 5, 6, 7});
  // The lambda turns the positions returned for a reference row back into slot numbers.
  const auto slotsInOrder = [&](const PriceRow& reference) {
    std::vector<int> slots;
    for (int position : CheapestFirstOrder(rows, reference)) slots.push_back(rows[position].slot);
    return slots;
  };
  // Per ml first; then per g, then the pack units in text order (ampoule, vial).
  EXPECT_EQ(slotsInOrder(rows[0]), (std::vector<int>{2, 1, 5, 4, 7, 3, 6}));
  // With the vial as reference, the vials lead, slot 7 at 0.50 before slot 3 at 2.00. The per-ml,
  // per-g and ampoule rows follow, and slot 6, with no pack count, stays last under either
  // reference.
  EXPECT_EQ(slotsInOrder(rows[2]), (std::vector<int>{7, 3, 2, 1, 5, 4, 6})) << "vial and \"Vial \" are one basis";
  // The percent is taken from the unrounded unit prices: 9.10 / 1000 = 0.0091 against 4.90 / 500 =
  // 0.0098 gives -7.14 %, shown as -7.1. The rounded 0.009 and 0.010 would give -10.
  EXPECT_EQ(PercentText(*PercentAgainst(rows[1], rows[0])), "-7.1");
  // A vial has no percent against a per-ml bottle: a percent is only given within one basis.
  EXPECT_FALSE(PercentAgainst(rows[2], rows[0]).has_value());
  EXPECT_FALSE(PercentAgainst(rows[4], rows[0]).has_value()) << "per g against per ml";
  // 0.50 against 2.00 per vial is (0.5 - 2) / 2 = -75 %.
  EXPECT_EQ(PercentText(*PercentAgainst(rows[6], rows[2])), "-75.0");

  // The table shown in the window must sort by unit price exactly as CheapestFirstOrder does with
  // the card as reference.
  PriceTable prices(table);
  prices.SetSlots(std::vector<int>{1, 2, 3, 4, 5, 6, 7});
  prices.SetCard(1);
  prices.SortBy(PriceColumn::UnitPrice, false);
  std::vector<int> shown;
  for (int row = 0; row < prices.Size(); ++row) shown.push_back(prices.Row(row).slot);
  EXPECT_EQ(shown, (std::vector<int>{2, 1, 5, 4, 7, 3, 6}));
  // VsCard takes a shown row, not a slot: row 0 here is slot 2, measured against the card in slot
  // 1.
  EXPECT_EQ(PercentText(*prices.VsCard(0)), "-7.1");
  EXPECT_FALSE(prices.VsCard(2).has_value()) << "per g: on another basis than the card";
  // Sorting by basis keeps each basis together, so slot 6 moves from the end to the per-ml group,
  // after the per-ml rows that have a unit price. The groups keep the order they have in the
  // cheapest-first order.
  prices.SortBy(PriceColumn::Basis, false);
  shown.clear();
  for (int row = 0; row < prices.Size(); ++row) shown.push_back(prices.Row(row).slot);
  EXPECT_EQ(shown, (std::vector<int>{2, 1, 6, 5, 4, 7, 3}));
}

// Several of these values lie just below the half in binary (1.005, 2.675, 12.345), so plain
// printf-style rounding would go down, yet the expected texts round the half away from zero. A
// negative value that rounds to zero, such as -0.04, is shown without a minus sign.
TEST(PriceText, OneRoundingRuleHalfAwayFromZero) {
  const struct {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      {6.25, 1, "6.3"},   {-6.25, 1, "-6.3"},   {6.249, 1, "6.2"}, {0.05, 1, "0.1"},       {1.005, 2, "1.01"},
      {2.675, 2, "2.68"}, {0.0125, 3, "0.013"}, {-0.04, 1, "0.0"}, {5.690001f, 2, "5.69"}, {12.345, 2, "12.35"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value;
    // Rounding first and then formatting must give the same text as formatting alone, so both
    // paths keep one rule.
    EXPECT_EQ(FormatFixed(RoundHalfAwayFromZero(c.value, c.decimals), c.decimals), c.text) << c.value;
  }
  // PercentText gives positive values a plus sign.
  EXPECT_EQ(PercentText(6.25), "+6.3");
  EXPECT_EQ(RoundedPercent(6.25), 6.3);
  EXPECT_EQ(RoundedPercent(-0.04), 0.0);
  // The rounded -0.04 must be positive zero; the equality above cannot show this, because -0.0 ==
  // 0.0, so the sign bit is checked.
  EXPECT_FALSE(std::signbit(RoundedPercent(-0.04)));
  // 1e300 has no fractional digits, so rounding must return it unchanged.
  EXPECT_EQ(RoundHalfAwayFromZero(1e300, 2), 1e300);

  // The float price 5.690001 rounds to 5.69, and 5.690001 / 3 = 1.8966... gives 1.897 per unit.
  const DrugTable table = MakeTable({{.slot = 1, .price = 5.690001f, .packCount = 3}}, 3);
  const PriceRow row = MakePriceRow(table, 1);
  EXPECT_EQ(*RoundedPrice(row), 5.69);
  EXPECT_EQ(PriceText(row), "5.69");
  EXPECT_EQ(*RoundedUnitPrice(row), 1.897);
}

// The strength text trims blanks around the unit but keeps its case, prints 0.9 with no float
// noise or trailing zeros, and leaves no blank after the number when the unit is empty.
TEST(PriceRow, StrengthAsStored) {
  const DrugTable table = MakeTable({{.slot = 1, .concentration = 250, .concUnit = " COMB "},
                                     {.slot = 2, .concentration = 100, .concUnit = "comb"},
                                     {.slot = 3, .concentration = 0.9f, .concUnit = "%"},
                                     {.slot = 4, .concentration = 500, .concUnit = "mg"},
                                     {.slot = 5, .concentration = 12.5f, .concUnit = ""}},
                                    6);
  const char* const expected[] = {"250 COMB", "100 comb", "0.9 %", "500 mg", "12.5"};
  for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(StrengthText(MakePriceRow(table, slot)), expected[slot - 1]);
}

TEST(PriceRow, SlotsThatHoldNoDrug) {
  const DrugTable table = MakeTable({{.slot = 1, .trade = "Amoxil", .price = 5, .packCount = 1},
                                     {.slot = 3, .trade = "Brufen", .price = 4, .packCount = 1}});
  // Only slots that were filled hold a product. Slot 0, an unfilled slot, the version record and
  // indices out of range on either side are all refused.
  EXPECT_TRUE(table.HoldsProduct(1));
  EXPECT_TRUE(table.HoldsProduct(3));
  for (int slot : {0, 2, kVersionSlot, -1, kVersionSlot + 1}) EXPECT_FALSE(table.HoldsProduct(slot)) << slot;
  EXPECT_EQ(NoDrugText(12000), "slot 12000 holds no drug");

  // The window's table lists none of them, whatever the result list holds.
  PriceTable prices(table);
  // Of the five list entries only slots 1 and 3 become rows. Size counts the rows and EntryCount
  // counts the list entries. ListIndex maps a row back to its list position: slot 3, which comes
  // first at 4 per pack against 5, sits at list position 4, and slot 1 at position 1.
  prices.SetSlots(std::vector<int>{2, 1, 0, kVersionSlot, 3});
  ASSERT_EQ(prices.Size(), 2);
  EXPECT_EQ(prices.EntryCount(), 5);
  EXPECT_EQ(prices.Row(0).slot, 3);
  EXPECT_EQ(prices.ListIndex(0), 4);
  EXPECT_EQ(prices.Row(1).slot, 1);
  EXPECT_EQ(prices.ListIndex(1), 1);
  // Setting the version slot as the card gives a card row with slot 0, the row for no drug.
  prices.SetCard(kVersionSlot);
  EXPECT_EQ(prices.CardRow().slot, 0) << "the version record is no card drug";
}

TEST(ComparisonExport, TheCommentLineNamesTheDrugAndTheRelease) {
  const DrugTable table = MakeTable({{.slot = 7,
                                      .trade = "Tacore 1g",
                                      .generic = "Amoxicillin",
                                      .form = "Tablets\n",
                                      .concentration = 1,
                                      .concUnit = "g"}},
                                    10);
  // The form's trailing newline must not break the comment line; the expected text has two blanks
  // before "(slot 7)".
  EXPECT_EQ(ComparisonCommentLine(MakePriceRow(table, 7), "/data/QVB.Dll of 2026-12-01 09:30 UTC"),
            "# Prices against Tacore 1g, 1 g, Tablets  (slot 7); data: /data/QVB.Dll of 2026-12-01 09:30 UTC");
  // A row for slot 0 is named "no drug" and has no strength or slot part.
  EXPECT_EQ(ComparisonCommentLine(MakePriceRow(table, 0), "x"), "# Prices against no drug; data: x");
  // For a folder that does not exist, the release text is the path alone.
  EXPECT_EQ(DataReleaseText(table, "/no/such/folder/QVB.Dll"), "/no/such/folder/QVB.Dll");
  EXPECT_EQ(EquivalentText(true), "yes");
  EXPECT_EQ(EquivalentText(false), "");
}
