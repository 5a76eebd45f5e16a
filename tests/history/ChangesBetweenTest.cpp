// SPDX-License-Identifier: MIT
// The changes between two recorded releases, read from the products that may
// have changed, are exactly the diff of the two whole releases rebuilt: the
// same entries in the same order, and the same records and prices in every
// slot the diff names.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "HistoryFixtures.h"
#include "history/ReleaseChanges.h"
#include "support/TempDir.h"

namespace qv::test {
namespace {

// Builds the table from an empty MakeTable, puts each fixture drug into its own slot, runs the
// optional tweak on the filled table, and only then calls Restore. The tweak therefore acts on
// records that are already in place, and Restore runs after any raw byte it wrote.
DrugTable TableOf(const std::vector<FixtureDrug>& drugs, const std::function<void(DrugTable&)>& tweak = {}) {
  DrugTable table = MakeTable({});
  for (const FixtureDrug& drug : drugs) PutRecord(table, drug);
  if (tweak) tweak(table);
  table.Restore();
  return table;
}

// Plain == treats NaN as unequal to itself. Two NaN prices therefore count as the same here, so a
// case whose price is NaN on both sides does not fail on every comparison.
bool SameBits(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

void ExpectSameChanges(const ReleaseChanges& read, const DrugTable& before, const DrugTable& after) {
  // The reference diff is taken straight from the two full tables. The changes read from the store
  // must match it field by field and in the same order.
  const ReleaseDiff whole = DiffReleases(before, after);
  const ReleaseDiff& diff = read.diff;
  EXPECT_EQ(diff.added, whole.added);
  EXPECT_EQ(diff.removed, whole.removed);
  // Asserting the sizes first stops the index loop below from reading past the end of the shorter
  // vector.
  ASSERT_EQ(diff.priceChanges.size(), whole.priceChanges.size());
  for (std::size_t i = 0; i < diff.priceChanges.size(); ++i) {
    EXPECT_EQ(diff.priceChanges[i].oldSlot, whole.priceChanges[i].oldSlot) << i;
    EXPECT_EQ(diff.priceChanges[i].newSlot, whole.priceChanges[i].newSlot) << i;
    EXPECT_TRUE(SameBits(diff.priceChanges[i].oldPrice, whole.priceChanges[i].oldPrice)) << i;
    EXPECT_TRUE(SameBits(diff.priceChanges[i].newPrice, whole.priceChanges[i].newPrice)) << i;
  }
  ASSERT_EQ(diff.otherChanges.size(), whole.otherChanges.size());
  for (std::size_t i = 0; i < diff.otherChanges.size(); ++i) {
    EXPECT_EQ(diff.otherChanges[i].oldSlot, whole.otherChanges[i].oldSlot) << i;
    EXPECT_EQ(diff.otherChanges[i].newSlot, whole.otherChanges[i].newSlot) << i;
    EXPECT_EQ(diff.otherChanges[i].fields, whole.otherChanges[i].fields) << i;
  }
  // What the tables and the command line read of the slots named.
  std::vector<int> oldSlots = diff.removed;
  // The removed slots and each change's oldSlot belong to the earlier release; the added slots and
  // each newSlot belong to the later one. In "moved and repriced", old slot 1 is read from before
  // and new slot 7000 from after.
  std::vector<int> newSlots = diff.added;
  for (const auto& change : diff.priceChanges) oldSlots.push_back(change.oldSlot), newSlots.push_back(change.newSlot);
  for (const auto& change : diff.otherChanges) oldSlots.push_back(change.oldSlot), newSlots.push_back(change.newSlot);
  // Only the slots the diff names are compared, so read.before and read.after are checked just
  // where the diff points into them.
  for (int slot : oldSlots) {
    EXPECT_EQ(read.before.Record(slot), before.Record(slot)) << slot;
    EXPECT_TRUE(SameBits(read.before.Price(slot), before.Price(slot))) << slot;
  }
  for (int slot : newSlots) {
    EXPECT_EQ(read.after.Record(slot), after.Record(slot)) << slot;
    EXPECT_TRUE(SameBits(read.after.Price(slot), after.Price(slot))) << slot;
  }
}

// Takes the drug by value, so the fixture passed in keeps its own price.
FixtureDrug Priced(FixtureDrug drug, float price) {
  drug.price = price;
  return drug;
}

TEST(ChangesBetween, AreTheDiffOfTheWholeReleases) {
  // These prices are not finite. NaN never equals itself, so they test both SameBits and the way
  // the diff treats such prices.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const FixtureDrug alpha = HistoryProduct(1, "Alpha", 10);
  const FixtureDrug beta = HistoryProduct(2, "Beta", 20);
  // Returns a copy of the drug at another slot with every other field kept. This is how one
  // product key is made to sit in several slots.
  const auto at = [](FixtureDrug drug, int slot) {
    drug.slot = slot;
    return drug;
  };
  // Gives a tweak that writes 'R' into the Reserved3 bytes of one slot's record. The record
  // changes without any fixture field changing.
  const auto reserved = [](int slot) {
    return [slot](DrugTable& table) { table.MutableRecord(slot)[Info(Field::Reserved3).offset] = 'R'; };
  };
  // Each case has a name for SCOPED_TRACE, the drugs before and after, and an optional tweak that
  // is applied only to the later table.
  const struct {
    const char* what;
    std::vector<FixtureDrug> before, after;
    std::function<void(DrugTable&)> tweakAfter;
  } cases[] = {
      {"nothing changed", {alpha, beta}, {alpha, beta}, {}},
      {"moved, same price", {alpha, beta}, {at(alpha, 7), beta}, {}},
      {"moved and repriced", {alpha, beta}, {at(Priced(alpha, 11), 7000), beta}, {}},
      {"same key in three slots, the middle one repriced",
       {alpha, at(alpha, 5), at(alpha, 9)},
       {alpha, at(Priced(alpha, 12), 5), at(alpha, 9)},
       {}},
      {"same key: one slot of three gone", {alpha, at(alpha, 5), at(alpha, 9)}, {alpha, at(alpha, 9)}, {}},
      {"same key: a slot more, before the others",
       {at(alpha, 5), at(alpha, 9)},
       {at(alpha, 3), at(alpha, 5), at(alpha, 9)},
       {}},
      {"no price, either way",
       {Priced(alpha, nan), beta, Priced(HistoryProduct(3, "Gamma", 5), inf)},
       {Priced(alpha, nan), Priced(beta, nan), Priced(HistoryProduct(3, "Gamma", 5), nan)},
       {}},
      {"only a reserved field", {alpha, beta}, {alpha, beta}, reserved(2)},
      {"another company and price",
       {alpha, beta},
       {alpha, Priced(
                   [&] {
                     // A copy of Beta with another company, which Priced then sets to 25. The same
                     // slot 2 thus carries both a price change and a change in another field.
                     FixtureDrug other = beta;
                     other.company = "Delta Pharma";
                     return other;
                   }(),
                   25)},
       {}},
      {"everything new", {alpha}, {HistoryProduct(4, "Delta", 5), HistoryProduct(6, "Eta", 7)}, {}},
  };
  // Each case gets its own folder and store, so the two recordings always receive fresh ids.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    std::vector<std::string> notes;
    // Notes from opening are collected here but not checked in this test.
    HistoryStore store = HistoryStore::OpenToRecord(dir / "history.sqlite", notes);
    const DrugTable before = TableOf(c.before);
    const DrugTable after = TableOf(c.after, c.tweakAfter);
    // The earlier table is recorded first with month "10" and the later one with "11". Their
    // returned ids are passed to ChangesBetween as from and to.
    const std::int64_t from = store.Record(before, FactsFor("10")).id;
    const std::int64_t to = store.Record(after, FactsFor("11")).id;
    ExpectSameChanges(ChangesBetween(store, from, to), before, after);
  }
}

}  // namespace
}  // namespace qv::test
