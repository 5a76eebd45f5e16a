// SPDX-License-Identifier: MIT
// The diff of two releases: products matched by their key whatever their
// slots, duplicates paired in slot order, and the order of each list.

#include <gtest/gtest.h>

#include <cmath>

#include "core/release/ReleaseDiff.h"
#include "support/Fixture.h"

namespace qv::test {
namespace {

FixtureDrug Product(int slot, const std::string& trade, float price) {
  return {.slot = slot, .trade = trade, .generic = "Amoxicillin", .company = "Nile", .price = price, .packCount = 20,
          .packUnit = "tablets", .form = "Tablet", .concentration = 500, .concUnit = "mg"};
}

FixtureDrug With(FixtureDrug drug, void (*change)(FixtureDrug&)) {
  change(drug);
  return drug;
}

TEST(ReleaseDiff, MatchesProductsByKeyWhereverTheirSlots) {
  const DrugTable before = MakeTable({
      Product(1, "Alpha", 10),
      Product(2, "Beta", 20),
      Product(3, "Gamma", 30),
      Product(4, "Dup", 5),
      Product(5, "Dup", 6),
      Product(6, "Gone", 1),
      Product(7, "Formy", 8),
      Product(8, "Still", 9),
  });
  const DrugTable after = MakeTable({
      Product(9, "Alpha", 12),                                                     // moved, +20 %
      Product(2, "Beta", 15),                                                      // -25 %
      With(Product(3, "Gamma", 30), [](FixtureDrug& d) { d.company = "Delta"; }),  // another company
      Product(10, "Dup", 5),                                                       // pairs with slot 4
      Product(11, "Dup", 7),                                                       // pairs with slot 5: +16.67 %
      With(Product(7, "Formy", 8), [](FixtureDrug& d) { d.form = "Syrup"; }),      // another key
      Product(12, "New", 3),
      Product(8, "  Still  ", 9),  // the key is trimmed; the blanks are a change of TradeName
  });
  const ReleaseDiff diff = DiffReleases(before, after);

  EXPECT_EQ(diff.added, (std::vector<int>{7, 12}));    // Formy, New: in list order
  EXPECT_EQ(diff.removed, (std::vector<int>{7, 6}));   // Formy, Gone
  ASSERT_EQ(diff.priceChanges.size(), 3u);
  const std::pair<int, int> slots[] = {{1, 9}, {5, 11}, {2, 2}};  // the largest rise first
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(diff.priceChanges[i].oldSlot, slots[i].first) << i;
    EXPECT_EQ(diff.priceChanges[i].newSlot, slots[i].second) << i;
  }
  EXPECT_DOUBLE_EQ(*PriceChangePercent(diff.priceChanges[0]), 20);
  EXPECT_DOUBLE_EQ(*PriceChangePercent(diff.priceChanges[2]), -25);
  ASSERT_EQ(diff.otherChanges.size(), 2u);
  EXPECT_EQ(diff.otherChanges[0].oldSlot, 3);
  EXPECT_EQ(diff.otherChanges[0].fields, std::vector<Field>{Field::Company});
  EXPECT_EQ(diff.otherChanges[1].oldSlot, 8);
  EXPECT_EQ(diff.otherChanges[1].fields, std::vector<Field>{Field::TradeName});
  EXPECT_EQ(DiffSummary(diff), "2 added, 2 removed, 3 price changes (2 up, 1 down), 2 with other changes");
}

TEST(ReleaseDiff, EveryKeyFieldSeparatesProducts) {
  const FixtureDrug base = Product(1, "Alpha", 10);
  void (*changes[])(FixtureDrug&) = {
      [](FixtureDrug& d) { d.trade = "Alphb"; },      [](FixtureDrug& d) { d.generic = "Ampicillin"; },
      [](FixtureDrug& d) { d.concentration = 250; }, [](FixtureDrug& d) { d.concUnit = "g"; },
      [](FixtureDrug& d) { d.form = "Capsule"; },    [](FixtureDrug& d) { d.packCount = 10; },
      [](FixtureDrug& d) { d.packUnit = "caps"; },
  };
  for (std::size_t i = 0; i < std::size(changes); ++i) {
    const ReleaseDiff diff = DiffReleases(MakeTable({base}), MakeTable({With(base, changes[i])}));
    EXPECT_EQ(diff.added.size(), 1u) << i;
    EXPECT_EQ(diff.removed.size(), 1u) << i;
  }
}

TEST(ReleaseDiff, PricesAreComparedAsShown) {
  // The same price at slots of other price offsets comes back a last digit
  // apart in binary; it is the same price on the card.
  DrugTable before = MakeTable({Product(989, "Xazil", 11.37f)});
  DrugTable after = MakeTable({Product(990, "Xazil", 11.37f), Product(5, "Free", 0)});
  EXPECT_TRUE(DiffReleases(before, after).priceChanges.empty());

  // From a price of 0 there is no percentage; it still ranks as a rise.
  const ReleaseDiff fromZero =
      DiffReleases(MakeTable({Product(5, "Free", 0), Product(6, "Alpha", 10)}),
                   MakeTable({Product(5, "Free", 2), Product(6, "Alpha", 50)}));
  ASSERT_EQ(fromZero.priceChanges.size(), 2u);
  EXPECT_EQ(fromZero.priceChanges[0].oldSlot, 5);
  EXPECT_FALSE(PriceChangePercent(fromZero.priceChanges[0]));
  EXPECT_DOUBLE_EQ(*PriceChangePercent(fromZero.priceChanges[1]), 400);

  // Not a number: the same on both sides is no change; a change to it comes last.
  const ReleaseDiff nan = DiffReleases(MakeTable({Product(5, "NaN", NAN), Product(6, "Down", 10), Product(7, "To NaN", 3)}),
                                       MakeTable({Product(5, "NaN", NAN), Product(6, "Down", 1), Product(7, "To NaN", NAN)}));
  ASSERT_EQ(nan.priceChanges.size(), 2u);
  EXPECT_EQ(nan.priceChanges[0].oldSlot, 6);
  EXPECT_EQ(nan.priceChanges[1].oldSlot, 7);
}

TEST(ReleaseDiff, EmptyRecordsAndTheVersionRecordAreNoProducts) {
  const ReleaseDiff diff = DiffReleases(MakeTable({}), MakeTable({}, 12000, false));
  EXPECT_TRUE(diff.added.empty() && diff.removed.empty() && diff.priceChanges.empty() && diff.otherChanges.empty());
  EXPECT_EQ(DiffSummary(diff), "0 added, 0 removed, 0 price changes (0 up, 0 down), 0 with other changes");
}

}  // namespace
}  // namespace qv::test
