// SPDX-License-Identifier: MIT
// Recording releases and reading back what changed and a product's prices.

#include <gtest/gtest.h>

#include <stdexcept>

#include "HistoryFixtures.h"
#include "history/PriceHistory.h"
#include "history/ReleaseChanges.h"
#include "history/StoredRecord.h"
#include "support/TempDir.h"

namespace qv::test {
namespace {

class HistoryStoreTest : public ::testing::Test {
 protected:
  HistoryStore Open() {
    std::vector<std::string> notes;
    HistoryStore store = HistoryStore::OpenToRecord(dir_ / "history.sqlite", notes);
    EXPECT_TRUE(notes.empty());
    return store;
  }

  TempDir dir_;
  const DrugTable october_ = October();
  const DrugTable november_ = November();
  const DrugTable december_ = December();
};

// Recorded out of order: October, December, November.
TEST_F(HistoryStoreTest, ListsReleasesByTheDateOfTheirData) {
  HistoryStore store = Open();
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
  EXPECT_EQ(releases[1].products, 5);
}

TEST_F(HistoryStoreTest, GivesBackEveryReleaseSlotForSlot) {
  HistoryStore store = Open();
  store.Record(october_, FactsFor("10"));
  store.Record(november_, FactsFor("11"));
  const DrugTable loaded = store.LoadRelease(2);
  for (int slot = 1; slot < kVersionSlot; ++slot) {
    ASSERT_EQ(loaded.Record(slot), november_.Record(slot)) << slot;
    ASSERT_EQ(loaded.Price(slot), november_.Price(slot)) << slot;
  }
  EXPECT_THROW(store.LoadRelease(7), HistoryError);
}

TEST_F(HistoryStoreTest, ChangesAreTheDiffOfTheTwoReleases) {
  HistoryStore store = Open();
  store.Record(october_, FactsFor("10"));
  store.Record(november_, FactsFor("11"));
  const ReleaseChanges changes = ChangesBetween(store, 1, 2);
  const ReleaseDiff& diff = changes.diff;
  EXPECT_EQ(diff.added, (std::vector<int>{6, 3}));    // Eta, Gamma in packs of 30
  EXPECT_EQ(diff.removed, (std::vector<int>{4, 3}));  // Delta, Gamma in packs of 20
  ASSERT_EQ(diff.priceChanges.size(), 2u);
  EXPECT_EQ(diff.priceChanges[0].oldSlot, 1);  // Alpha, moved: the rise first
  EXPECT_EQ(diff.priceChanges[0].newSlot, 9);
  EXPECT_DOUBLE_EQ(*PriceChangePercent(diff.priceChanges[0]), 20);
  EXPECT_DOUBLE_EQ(*PriceChangePercent(diff.priceChanges[1]), -25);
  ASSERT_EQ(diff.otherChanges.size(), 1u);
  EXPECT_EQ(diff.otherChanges[0].fields, std::vector<Field>{Field::Company});
  EXPECT_EQ(changes.from.facts.dataDate, "2026-10-01");
  EXPECT_EQ(changes.to.facts.dataDate, "2026-11-01");
}

TEST_F(HistoryStoreTest, PriceHistoryFollowsTheProductAcrossSlots) {
  HistoryStore store = Open();
  store.Record(october_, FactsFor("10"));
  store.Record(december_, FactsFor("12"));
  store.Record(november_, FactsFor("11"));
  const auto alpha = ProductInHistory(store, december_, 9);
  ASSERT_TRUE(alpha);
  const auto rows = PriceHistoryOf(store, *alpha);
  ASSERT_EQ(rows.size(), 3u);
  const std::pair<std::int64_t, float> expected[] = {{1, 10.0f}, {3, 12.0f}, {2, 22.0f}};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].release, expected[i].first) << i;
    EXPECT_FLOAT_EQ(rows[i].price, expected[i].second) << i;
  }
  EXPECT_FALSE(rows[0].changePercent);
  EXPECT_DOUBLE_EQ(*rows[1].changePercent, 20);
  EXPECT_NEAR(*rows[2].changePercent, 83.333, 0.001);
  // Gamma in packs of 30 is another product: two releases only.
  EXPECT_EQ(PriceHistoryOf(store, *ProductInHistory(store, november_, 3)).size(), 2u);
  EXPECT_EQ(store.ProductsNamed("  aLPHA "), std::vector<std::int64_t>{alpha->id});
  EXPECT_FALSE(ProductInHistory(store, november_, 7));  // an empty slot
}

TEST_F(HistoryStoreTest, RecordsTheSameReleaseOnce) {
  HistoryStore store = Open();
  store.Record(october_, FactsFor("10"));
  ReleaseFacts again = FactsFor("10");
  again.recorded = "2027-01-01";
  const RecordOutcome outcome = store.Record(october_, again);
  EXPECT_TRUE(outcome.alreadyRecorded);
  EXPECT_EQ(outcome.id, 1);
  EXPECT_EQ(store.Releases().size(), 1u);
}

// A failure at any step leaves the history as it was, and the next recording works.
TEST_F(HistoryStoreTest, RecordingIsAllOrNothing) {
  for (RecordStep failing : {RecordStep::Begun, RecordStep::ReleaseRow, RecordStep::FirstProduct,
                             RecordStep::AllProducts, RecordStep::BeforeCommit}) {
    TempDir dir;
    std::vector<std::string> notes;
    HistoryStore store = HistoryStore::OpenToRecord(dir / "history.sqlite", notes);
    store.Record(october_, FactsFor("10"));
    const auto failAt = [failing](RecordStep step) {
      if (step == failing) throw std::runtime_error("injected");
    };
    EXPECT_THROW(store.Record(november_, FactsFor("11"), {}, failAt), std::runtime_error);
    EXPECT_EQ(store.Releases().size(), 1u) << static_cast<int>(failing);
    EXPECT_TRUE(store.ProductsNamed("Eta").empty()) << static_cast<int>(failing);
    HistoryStore reopened = HistoryStore::OpenToRead(dir / "history.sqlite");
    EXPECT_EQ(reopened.Releases().size(), 1u);
    EXPECT_EQ(store.Record(november_, FactsFor("11")).id, 2);
  }
}

TEST(StoredRecord, RefusesWhatItDidNotWrite) {
  const DrugTable table = October();
  const std::string compact = CompactRecord(table.Record(1));
  std::string record(kRecordSize, '\0');
  EXPECT_TRUE(ExpandRecord(compact, StoredPriceBits(table.Record(1)), record.data()));
  EXPECT_EQ(record, table.Record(1));
  std::string tooLong = compact;
  tooLong[0] = static_cast<char>(0xFF);  // a trade name longer than its field
  tooLong[1] = static_cast<char>(0xFF);
  for (const std::string& bad : {std::string(), compact.substr(0, compact.size() / 2), compact + "x", tooLong}) {
    EXPECT_FALSE(ExpandRecord(bad, 0, record.data())) << bad.size();
  }
}

}  // namespace
}  // namespace qv::test
