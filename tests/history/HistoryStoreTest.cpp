// SPDX-License-Identifier: MIT
// Recording releases and reading back what changed and a product's prices.

#include <gtest/gtest.h>

#include <stdexcept>

#include "HistoryFixtures.h"
#include "history/PriceHistory.h"
#include "history/ReleaseChanges.h"
#include "history/Sqlite.h"
#include "history/StoredRecord.h"
#include "support/TempDir.h"

namespace qv::test {
namespace {

// Each test gets a fresh folder. Open opens the history to record at a fixed path and expects no
// notes, so a new file is created without anything being set aside.
class HistoryStoreTest : public ::testing::Test {
 protected:
  HistoryStore Open() {
    std::vector<std::string> notes;
    HistoryStore store = HistoryStore::OpenToRecord(dir_ / "history.sqlite", notes);
    EXPECT_TRUE(notes.empty());
    return store;
  }

  TempDir dir_;
  // The three fixture tables are built once for each test.
  const DrugTable october_ = October();
  const DrugTable november_ = November();
  const DrugTable december_ = December();
};

// Recorded out of order: October, December, November.
TEST_F(HistoryStoreTest, ListsReleasesByTheDateOfTheirData) {
  HistoryStore store = Open();
  // Ids follow the order of recording (October 1, December 2, November 3), while Releases sorts by
  // data date, giving 1, 3, 2.
  EXPECT_EQ(store.Record(october_, FactsFor("10")).id, 1);
  EXPECT_EQ(store.Record(december_, FactsFor("12")).id, 2);
  EXPECT_EQ(store.Record(november_, FactsFor("11")).id, 3);
  const auto releases = store.Releases();
  ASSERT_EQ(releases.size(), 3u);
  EXPECT_EQ(releases[0].id, 1);
  EXPECT_EQ(releases[1].id, 3);
  EXPECT_EQ(releases[2].id, 2);
  EXPECT_EQ(releases[1].facts.dataDate, "2026-11-01");
  EXPECT_EQ(releases[1].facts.source, "/releases/11");
  // November has five product slots.
  EXPECT_EQ(releases[1].products, 5);
}

TEST_F(HistoryStoreTest, GivesBackEveryReleaseSlotForSlot) {
  HistoryStore store = Open();
  store.Record(october_, FactsFor("10"));
  store.Record(november_, FactsFor("11"));
  // Every slot below kVersionSlot is compared, empty ones included, so LoadRelease must also give
  // back the slots no product uses.
  const DrugTable loaded = store.LoadRelease(2);
  for (int slot = 1; slot < kVersionSlot; ++slot) {
    ASSERT_EQ(loaded.Record(slot), november_.Record(slot)) << slot;
    ASSERT_EQ(loaded.Price(slot), november_.Price(slot)) << slot;
  }
  // No release 7 was recorded, so loading it throws.
  EXPECT_THROW(store.LoadRelease(7), HistoryError);
}

TEST_F(HistoryStoreTest, ChangesAreTheDiffOfTheTwoReleases) {
  HistoryStore store = Open();
  store.Record(october_, FactsFor("10"));
  store.Record(november_, FactsFor("11"));
  const ReleaseChanges changes = ChangesBetween(store, 1, 2);
  const ReleaseDiff& diff = changes.diff;
  // Gamma's pack count differs, so slot 3 holds another product in November. It is therefore both
  // removed and added rather than changed.
  EXPECT_EQ(diff.added, (std::vector<int>{6, 3}));    // Eta, Gamma in packs of 30
  EXPECT_EQ(diff.removed, (std::vector<int>{4, 3}));  // Delta, Gamma in packs of 20
  ASSERT_EQ(diff.priceChanges.size(), 2u);
  EXPECT_EQ(diff.priceChanges[0].oldSlot, 1);  // Alpha, moved: the rise first
  EXPECT_EQ(diff.priceChanges[0].newSlot, 9);
  // Alpha 10 to 12 is (12-10)/10 = +20 %; Beta 20 to 15 is -25 %.
  EXPECT_DOUBLE_EQ(*PriceChangePercent(diff.priceChanges[0]), 20);
  EXPECT_DOUBLE_EQ(*PriceChangePercent(diff.priceChanges[1]), -25);
  ASSERT_EQ(diff.otherChanges.size(), 1u);
  // Zeta's only change is its company.
  EXPECT_EQ(diff.otherChanges[0].fields, std::vector<Field>{Field::Company});
  EXPECT_EQ(changes.from.facts.dataDate, "2026-10-01");
  EXPECT_EQ(changes.to.facts.dataDate, "2026-11-01");
}

TEST_F(HistoryStoreTest, PriceHistoryFollowsTheProductAcrossSlots) {
  HistoryStore store = Open();
  store.Record(october_, FactsFor("10"));
  // Recorded as October, December, November, so those get ids 1, 2 and 3.
  store.Record(december_, FactsFor("12"));
  store.Record(november_, FactsFor("11"));
  const auto alpha = ProductInHistory(store, december_, 9);
  ASSERT_TRUE(alpha);
  const auto rows = PriceHistoryOf(store, *alpha);
  ASSERT_EQ(rows.size(), 3u);
  // Rows come in data-date order: release 1 at 10, release 3 (November) at 12, release 2
  // (December) at 22.
  const std::pair<std::int64_t, float> expected[] = {{1, 10.0f}, {3, 12.0f}, {2, 22.0f}};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].release, expected[i].first) << i;
    EXPECT_FLOAT_EQ(rows[i].price, expected[i].second) << i;
  }
  // The first row has no earlier price, so it has no percentage. 12 to 22 is 10/12, about 83.333
  // %.
  EXPECT_FALSE(rows[0].changePercent);
  EXPECT_DOUBLE_EQ(*rows[1].changePercent, 20);
  EXPECT_NEAR(*rows[2].changePercent, 83.333, 0.001);
  // Gamma in packs of 30 is another product: two releases only.
  EXPECT_EQ(PriceHistoryOf(store, *ProductInHistory(store, november_, 3)).size(), 2u);
  // The name lookup ignores surrounding spaces and letter case, so "  aLPHA " finds Alpha.
  EXPECT_EQ(store.ProductsNamed("  aLPHA "), std::vector<std::int64_t>{alpha->id});
  // Slot 7 is empty in November, so no product is found there.
  EXPECT_FALSE(ProductInHistory(store, november_, 7));  // an empty slot
}

TEST_F(HistoryStoreTest, RecordsTheSameReleaseOnce) {
  HistoryStore store = Open();
  store.Record(october_, FactsFor("10"));
  // Same content and facts, with only the recorded time changed: the release is matched, keeps id
  // 1, and no second release is added.
  ReleaseFacts again = FactsFor("10");
  again.recorded = "2027-01-01";
  const RecordOutcome outcome = store.Record(october_, again);
  EXPECT_TRUE(outcome.alreadyRecorded);
  EXPECT_EQ(outcome.id, 1);
  EXPECT_EQ(store.Releases().size(), 1u);
}

// A failure at any step leaves the history as it was, and the next recording works.
TEST_F(HistoryStoreTest, RecordingIsAllOrNothing) {
  // Each pass injects a failure at one recording step, through a hook that throws when that step
  // is reached.
  for (RecordStep failing : {RecordStep::Begun, RecordStep::ReleaseRow, RecordStep::FirstProduct,
                             RecordStep::AllProducts, RecordStep::BeforeCommit}) {
    TempDir dir;
    std::vector<std::string> notes;
    HistoryStore store = HistoryStore::OpenToRecord(dir / "history.sqlite", notes);
    store.Record(october_, FactsFor("10"));
    const auto failAt = [failing](RecordStep step) {
      if (step == failing) throw std::runtime_error("injected");
    };
    // The third argument is left at its default, and the fourth is the step hook.
    EXPECT_THROW(store.Record(november_, FactsFor("11"), {}, failAt), std::runtime_error);
    EXPECT_EQ(store.Releases().size(), 1u) << static_cast<int>(failing);
    // Eta appears only in November, so finding no Eta shows that none of November's products
    // stayed behind.
    EXPECT_TRUE(store.ProductsNamed("Eta").empty()) << static_cast<int>(failing);
    // A fresh reader sees the same single release, so nothing from the failed recording was
    // committed.
    HistoryStore reopened = HistoryStore::OpenToRead(dir / "history.sqlite");
    EXPECT_EQ(reopened.Releases().size(), 1u);
    // The store is still usable after the failure, and November takes the next id, 2.
    EXPECT_EQ(store.Record(november_, FactsFor("11")).id, 2);
  }
}

// A release removed takes with it the products and records no other release
// holds; its neighbours' changes are then those between them.
TEST_F(HistoryStoreTest, RemovesAReleaseAndWhatOnlyItHeld) {
  // Each case gives the release to remove, the ids expected to remain, names that must vanish and
  // names that must stay.
  const struct {
    std::int64_t removed;
    std::vector<std::int64_t> left;
    std::vector<std::string> gone;  // names no release holds any more
    std::vector<std::string> kept;
  } cases[] = {
      {1, {2, 3}, {"Delta"}, {"Alpha", "Gamma", "Eta"}},  // Gamma's packs of 20 go, those of 30 stay
      {2, {1, 3}, {}, {"Alpha", "Delta", "Eta", "Zeta"}},
      {3, {1, 2}, {}, {"Alpha", "Eta"}},
  };
  // Indexed by id - 1, since ids follow the order of recording.
  const DrugTable* tables[] = {&october_, &november_, &december_};
  const char* months[] = {"10", "11", "12"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.removed);
    TempDir dir;
    std::vector<std::string> notes;
    HistoryStore store = HistoryStore::OpenToRecord(dir / "history.sqlite", notes);
    for (int i = 0; i < 3; ++i) store.Record(*tables[i], FactsFor(months[i]));
    store.Remove(c.removed);
    std::vector<std::int64_t> left;
    for (const RecordedRelease& release : store.Releases()) left.push_back(release.id);
    EXPECT_EQ(left, c.left);
    for (const std::string& name : c.gone) EXPECT_TRUE(store.ProductsNamed(name).empty()) << name;
    for (const std::string& name : c.kept) EXPECT_FALSE(store.ProductsNamed(name).empty()) << name;
    // Gamma is two products (packs of 20 and of 30). Only removing October drops the 20 pack,
    // which leaves one.
    EXPECT_EQ(store.ProductsNamed("Gamma").size(), c.removed == 1 ? 1u : 2u);
    // Removing October leaves November to December, where only Alpha changes. Removing release 2
    // or 3 leaves a pair that starts at October, where Alpha and Beta both change.
    EXPECT_EQ(ChangesBetween(store, c.left[0], c.left[1]).diff.priceChanges.size(), c.removed == 1 ? 1u : 2u)
        << "Alpha, and Beta after October";
    SqliteConnection check(dir / "history.sqlite", SqliteConnection::Mode::ReadOnly, 0);
    // foreign_key_check returns a row for each reference that points nowhere, so a first Step of
    // false means there are none.
    EXPECT_FALSE(SqliteStatement(check, "PRAGMA foreign_key_check").Step()) << "no row left pointing nowhere";
    // What is left reads back whole, and the release removed is recorded anew.
    for (std::int64_t id : c.left) {
      const DrugTable loaded = store.LoadRelease(id);
      // Slots 1 to 9 cover every slot the fixtures use.
      for (int slot = 1; slot <= 9; ++slot) EXPECT_EQ(loaded.Record(slot), tables[id - 1]->Record(slot)) << slot;
    }
    const auto removed = static_cast<std::size_t>(c.removed - 1);
    // The removed release is recorded as new rather than matched, so nothing of it remained to
    // match against.
    EXPECT_FALSE(store.Record(*tables[removed], FactsFor(months[removed])).alreadyRecorded);
  }
}

TEST_F(HistoryStoreTest, RemovingWhatIsNotThereChangesNothing) {
  {
    HistoryStore store = Open();
    store.Record(october_, FactsFor("10"));
    // Release 2 does not exist, so removing it throws and the one release stays.
    EXPECT_THROW(store.Remove(2), HistoryError);
    EXPECT_EQ(store.Releases().size(), 1u);
  }
  HistoryStore reader = HistoryStore::OpenToRead(dir_ / "history.sqlite");
  // A store opened to read refuses to remove even a release that exists.
  EXPECT_THROW(reader.Remove(1), HistoryError);
  EXPECT_EQ(reader.Releases().size(), 1u);
}

// Delta, withdrawn in November, is reached by its slot in October, and
// Gamma's two packs by the name they share, each where it was last.
TEST_F(HistoryStoreTest, AWithdrawnProductIsReachedByItsSlotInARelease) {
  HistoryStore store = Open();
  store.Record(october_, FactsFor("10"));
  store.Record(november_, FactsFor("11"));
  store.Record(december_, FactsFor("12"));
  // Delta is looked up by release 1, slot 4, although November no longer holds it.
  const auto delta = ProductAt(store, 1, 4);
  ASSERT_TRUE(delta);
  const auto rows = PriceHistoryOf(store, delta->product);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].release, 1);
  EXPECT_FLOAT_EQ(rows[0].price, 5.0f);
  EXPECT_FALSE(ProductAt(store, 2, 4)) << "an empty slot in November";
  // December's slot 9 holds Alpha, whose history spans all three releases.
  EXPECT_EQ(PriceHistoryOf(store, ProductAt(store, 3, 9)->product).size(), 3u) << "Alpha, moved to slot 9";
  // Release 7 does not exist, so the lookup throws rather than returning nothing.
  EXPECT_THROW(ProductAt(store, 7, 1), HistoryError);

  // "gamma" in lower case finds both Gamma products. Each is placed in the newest release that
  // holds it: the 20 pack in October and the 30 pack in December, both at slot 3.
  const auto places = NewestPlacesOf(store, store.ProductsNamed("gamma"));
  ASSERT_EQ(places.size(), 2u);
  const std::pair<std::int64_t, std::string> expected[] = {{1, "2026-10-01"}, {3, "2026-12-01"}};
  for (std::size_t i = 0; i < places.size(); ++i) {
    EXPECT_EQ(places[i].release, expected[i].first) << i;
    EXPECT_EQ(places[i].dataDate, expected[i].second) << i;
    EXPECT_EQ(places[i].slot, 3) << i;
  }
}

TEST(StoredRecord, RefusesWhatItDidNotWrite) {
  const DrugTable table = October();
  const std::string compact = CompactRecord(table.Record(1));
  std::string record(kRecordSize, '\0');
  // Expanding the compact form together with the stored price bits gives back the exact record.
  EXPECT_TRUE(ExpandRecord(compact, StoredPriceBits(table.Record(1)), record.data()));
  EXPECT_EQ(record, table.Record(1));
  std::string tooLong = compact;
  tooLong[0] = static_cast<char>(0xFF);  // a trade name longer than its field
  tooLong[1] = static_cast<char>(0xFF);
  // Empty input, half a record, one byte too many and an overlong name are each refused. The price
  // bits are 0 here, since expansion must fail before they matter.
  for (const std::string& bad : {std::string(), compact.substr(0, compact.size() / 2), compact + "x", tooLong}) {
    EXPECT_FALSE(ExpandRecord(bad, 0, record.data())) << bad.size();
  }
}

}  // namespace
}  // namespace qv::test
