// SPDX-License-Identifier: MIT
// The changes between two recorded releases, read from the products that may
// have changed or as kept when a release was recorded, are exactly the diff of
// the two whole releases rebuilt: the same entries in the same order, and the
// same records and prices in every slot the diff names. What is kept and does
// not check is never read as the changes.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "HistoryFixtures.h"
#include "history/ChangeRows.h"
#include "history/ContentHash.h"
#include "history/HistorySchema.h"
#include "history/ReleaseChanges.h"
#include "history/Sqlite.h"
#include "history/StoredChanges.h"
#include "support/TempDir.h"

namespace qv::test {
namespace {

DrugTable TableOf(const std::vector<FixtureDrug>& drugs, const std::function<void(DrugTable&)>& tweak = {}) {
  DrugTable table = MakeTable({});
  for (const FixtureDrug& drug : drugs) PutRecord(table, drug);
  if (tweak) tweak(table);
  table.Restore();
  return table;
}

bool SameBits(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// `older`: what `read` was asked to hold of the older release.
void ExpectSameChanges(const ReleaseChanges& read, const DrugTable& before, const DrugTable& after,
                       OlderRecords older = OlderRecords::Named) {
  const ReleaseDiff whole = DiffReleases(before, after);
  const ReleaseDiff& diff = read.diff;
  EXPECT_EQ(diff.added, whole.added);
  EXPECT_EQ(diff.removed, whole.removed);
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
  std::vector<int> newSlots = diff.added;
  for (const auto& change : diff.priceChanges) oldSlots.push_back(change.oldSlot), newSlots.push_back(change.newSlot);
  for (const auto& change : diff.otherChanges) oldSlots.push_back(change.oldSlot), newSlots.push_back(change.newSlot);
  if (older == OlderRecords::Withdrawn) oldSlots = diff.removed;
  for (int slot : oldSlots) {
    EXPECT_EQ(read.before.Record(slot), before.Record(slot)) << slot;
    EXPECT_TRUE(SameBits(read.before.Price(slot), before.Price(slot))) << slot;
  }
  for (int slot : newSlots) {
    EXPECT_EQ(read.after.Record(slot), after.Record(slot)) << slot;
    EXPECT_TRUE(SameBits(read.after.Price(slot), after.Price(slot))) << slot;
  }
}

FixtureDrug Priced(FixtureDrug drug, float price) {
  drug.price = price;
  return drug;
}

TEST(ChangesBetween, AreTheDiffOfTheWholeReleases) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const FixtureDrug alpha = HistoryProduct(1, "Alpha", 10);
  const FixtureDrug beta = HistoryProduct(2, "Beta", 20);
  const auto at = [](FixtureDrug drug, int slot) {
    drug.slot = slot;
    return drug;
  };
  const auto reserved = [](int slot) {
    return [slot](DrugTable& table) { table.MutableRecord(slot)[Info(Field::Reserved3).offset] = 'R'; };
  };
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
                     FixtureDrug other = beta;
                     other.company = "Delta Pharma";
                     return other;
                   }(),
                   25)},
       {}},
      {"everything new", {alpha}, {HistoryProduct(4, "Delta", 5), HistoryProduct(6, "Eta", 7)}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    std::vector<std::string> notes;
    HistoryStore store = HistoryStore::OpenToRecord(dir / "history.sqlite", notes);
    const DrugTable before = TableOf(c.before);
    const DrugTable after = TableOf(c.after, c.tweakAfter);
    const std::int64_t from = store.Record(before, FactsFor("10")).id;
    const std::int64_t to = store.Record(after, FactsFor("11")).id;
    ASSERT_TRUE(store.KeptChanges(from, to));
    ExpectSameChanges(ChangesBetween(store, from, to), before, after);
    ExpectSameChanges(ChangesBetween(store, from, to, OlderRecords::Withdrawn), before, after, OlderRecords::Withdrawn);
    ExpectSameChanges(ComputedChanges(store, from, to), before, after);
  }
}

// Every column of the window's rows, which holds every field `changes` prints
// of the slots named.
void ExpectSameRows(const ReleaseChanges& read, const ReleaseChanges& computed) {
  const std::vector<ChangeRow> rows = ChangeRowsOf(read);
  const std::vector<ChangeRow> expected = ChangeRowsOf(computed);
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ChangeRow& a = rows[i];
    const ChangeRow& b = expected[i];
    EXPECT_EQ(std::tie(a.kind, a.oldSlot, a.newSlot, a.tradeName, a.strength, a.form, a.pack, a.company, a.pharmClass,
                       a.oldPrice, a.newPrice, a.changeAmount, a.changePercent, a.changeText, a.otherFields),
              std::tie(b.kind, b.oldSlot, b.newSlot, b.tradeName, b.strength, b.form, b.pack, b.company, b.pharmClass,
                       b.oldPrice, b.newPrice, b.changeAmount, b.changePercent, b.changeText, b.otherFields))
        << i;
  }
}

class KeptChangesTest : public ::testing::Test {
 protected:
  // October (1), December (2), then November (3), which sits between them.
  void SetUp() override {
    HistoryStore store = Open();
    store.Record(October(), FactsFor("10"));
    store.Record(December(), FactsFor("12"));
    store.Record(November(), FactsFor("11"));
  }

  HistoryStore Open() {
    std::vector<std::string> notes;
    return HistoryStore::OpenToRecord(file_, notes);
  }

  void Execute(const std::string& sql) {
    SqliteConnection(file_, SqliteConnection::Mode::ReadWriteCreate, 0).Execute(sql);
  }

  // The changes read are those of the two whole releases, entry for entry
  // and in every field shown, whatever is read of the older release.
  void ExpectRightChanges(HistoryStore& store, std::int64_t from, std::int64_t to) {
    SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to));
    for (OlderRecords older : {OlderRecords::Named, OlderRecords::Withdrawn}) {
      const ReleaseChanges read = ChangesBetween(store, from, to, older);
      ExpectSameChanges(read, store.LoadRelease(from), store.LoadRelease(to), older);
      ExpectSameRows(read, ComputedChanges(store, from, to));
    }
  }

  TempDir dir_;
  std::filesystem::path file_ = dir_ / "history.sqlite";
};

// The pairs next to each other are kept, as recorded and after November came
// in between; any other pair is computed.
TEST_F(KeptChangesTest, KeepsThePairsOfNeighboursAndReadsThemAsComputed) {
  HistoryStore store = HistoryStore::OpenToRead(file_);
  const struct {
    std::int64_t from, to;
    bool kept;
  } pairs[] = {{1, 3, true}, {3, 2, true}, {1, 2, true}, {2, 1, false}, {2, 3, false}};
  for (const auto& pair : pairs) {
    EXPECT_EQ(store.KeptChanges(pair.from, pair.to).has_value(), pair.kept) << pair.from << " " << pair.to;
    ExpectRightChanges(store, pair.from, pair.to);
  }
  // October to November: a rise, a cut, new, withdrawn, a pack change, a slot
  // move and another company, all of them read as kept.
  const ReleaseChanges changes = ChangesBetween(store, 1, 3);
  EXPECT_EQ(changes.diff.added, (std::vector<int>{6, 3}));
  EXPECT_EQ(changes.diff.removed, (std::vector<int>{4, 3}));
  ASSERT_EQ(changes.diff.priceChanges.size(), 2u);
  EXPECT_EQ(changes.diff.priceChanges[0].oldSlot, 1);
  EXPECT_EQ(changes.diff.priceChanges[0].newSlot, 9);
  EXPECT_FLOAT_EQ(changes.diff.priceChanges[0].newPrice, 12);
  EXPECT_FLOAT_EQ(changes.diff.priceChanges[1].newPrice, 15);
  ASSERT_EQ(changes.diff.otherChanges.size(), 1u);
  EXPECT_EQ(changes.diff.otherChanges[0].fields, std::vector<Field>{Field::Company});
  EXPECT_EQ(changes.from.facts.dataDate, "2026-10-01");
  EXPECT_EQ(changes.to.facts.dataDate, "2026-11-01");
}

// Kept changes that were damaged or lost are computed again, never read as
// something else.
TEST_F(KeptChangesTest, DamagedOrLostChangesAreComputed) {
  const auto keep = [](const ReleaseDiff& diff) {
    const std::string compact = CompactChanges(diff);
    std::string hex;
    for (unsigned char byte : compact) {
      static const char* const kDigits = "0123456789ABCDEF";
      hex += kDigits[byte >> 4];
      hex += kDigits[byte & 15];
    }
    return "UPDATE release_changes SET changes = X'" + hex +
           "', hash = " + std::to_string(static_cast<std::int64_t>(Fnv1a64(compact))) +
           " WHERE from_id = 1 AND to_id = 3";
  };
  ReleaseDiff otherSlot;  // Beta's price change paired with Alpha's new slot
  otherSlot.priceChanges = {{2, 9, 20, 12}};
  ReleaseDiff emptySlot;  // a product added in a slot that holds none
  emptySlot.added = {7};
  const struct {
    const char* what;
    std::string sql;
    bool keptAfter;
  } cases[] = {
      {"row deleted", "DELETE FROM release_changes WHERE from_id = 1 AND to_id = 3", false},
      {"table dropped", "DROP TABLE release_changes", false},
      {"a byte changed", "UPDATE release_changes SET changes = X'00' || substr(changes, 2) WHERE to_id = 3", false},
      {"cut short", "UPDATE release_changes SET changes = substr(changes, 1, 9) WHERE to_id = 3", false},
      {"a pair of two products", keep(otherSlot), true},
      {"a slot that holds no product", keep(emptySlot), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file_.string() + suffix);
    SetUp();  // a history of its own for each case
    Execute(c.sql);
    HistoryStore store = HistoryStore::OpenToRead(file_);
    EXPECT_EQ(store.KeptChanges(1, 3).has_value(), c.keptAfter);
    ExpectRightChanges(store, 1, 3);
  }
}

// A history of the version before: read as it is, its changes computed and
// the file left unwritten; brought up when a release is next recorded, which
// keeps the changes next to that release.
TEST_F(KeptChangesTest, AHistoryOfTheVersionBeforeIsComputedThenBroughtUp) {
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file_.string() + suffix);
  {
    HistoryStore store = Open();
    store.Record(October(), FactsFor("10"));
    store.Record(November(), FactsFor("11"));
  }
  Execute("DROP TABLE release_changes; PRAGMA user_version = 2");
  const auto version = [&] {
    return SqliteConnection(file_, SqliteConnection::Mode::ReadOnly, 0).QueryInt("PRAGMA user_version");
  };
  {
    HistoryStore store = HistoryStore::OpenToRead(file_);
    EXPECT_FALSE(store.KeptChanges(1, 2));
    ExpectRightChanges(store, 1, 2);
  }
  EXPECT_EQ(version(), 2);
  HistoryStore store = Open();
  EXPECT_EQ(version(), kHistorySchemaVersion);
  EXPECT_FALSE(store.KeptChanges(1, 2)) << "what an older program recorded is not kept";
  store.Record(December(), FactsFor("12"));
  EXPECT_TRUE(store.KeptChanges(2, 3));
  ExpectRightChanges(store, 1, 2);
  ExpectRightChanges(store, 2, 3);
}

TEST(StoredChanges, GivesBackWhatItWroteAndRefusesTheRest) {
  ReleaseDiff diff;
  diff.added = {6, 3};
  diff.removed = {11999};
  diff.priceChanges = {{1, 9, 10, 12}, {2, 2, 20, 15}};
  diff.otherChanges = {{5, 5, {Field::Company}}, {7, 8, {Field::TradeName, Field::PackUnit}}};
  const std::string compact = CompactChanges(diff);
  const std::optional<ReleaseDiff> back = ExpandChanges(compact);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->added, diff.added);
  EXPECT_EQ(back->removed, diff.removed);
  ASSERT_EQ(back->priceChanges.size(), 2u);
  EXPECT_EQ(std::pair(back->priceChanges[0].oldSlot, back->priceChanges[0].newSlot), std::pair(1, 9));
  EXPECT_EQ(std::pair(back->priceChanges[1].oldSlot, back->priceChanges[1].newSlot), std::pair(2, 2));
  ASSERT_EQ(back->otherChanges.size(), 2u);
  EXPECT_EQ(back->otherChanges[1].oldSlot, 7);
  EXPECT_EQ(back->otherChanges[1].newSlot, 8);
  EXPECT_EQ(back->otherChanges[1].fields, diff.otherChanges[1].fields);
  EXPECT_TRUE(ExpandChanges(CompactChanges(ReleaseDiff{})));

  const auto with = [](const std::function<void(ReleaseDiff&)>& change) {
    ReleaseDiff bad;
    change(bad);
    return CompactChanges(bad);
  };
  const std::string header = compact.substr(0, 16);
  const struct {
    const char* what;
    std::string bytes;
  } refused[] = {
      {"empty", ""},
      {"cut short", compact.substr(0, compact.size() - 1)},
      {"a byte more", compact + "x"},
      {"counts with no entries", header},
      {"a count of four thousand million", std::string(4, '\xFF') + compact.substr(4)},
      {"slot 0", with([](ReleaseDiff& d) { d.added = {0}; })},
      {"the version slot", with([](ReleaseDiff& d) { d.removed = {kVersionSlot}; })},
      {"no field", with([](ReleaseDiff& d) {
         d.otherChanges = {{1, 1, {}}};
       })},
      {"a field out of range", with([](ReleaseDiff& d) {
         d.otherChanges = {{1, 1, {static_cast<Field>(20)}}};
       })},
      {"fields out of order", with([](ReleaseDiff& d) {
         d.otherChanges = {{1, 1, {Field::PackUnit, Field::TradeName}}};
       })},
      {"a field twice", with([](ReleaseDiff& d) {
         d.otherChanges = {{1, 1, {Field::Company, Field::Company}}};
       })},
  };
  for (const auto& c : refused) EXPECT_FALSE(ExpandChanges(c.bytes)) << c.what;
}

}  // namespace
}  // namespace qv::test
