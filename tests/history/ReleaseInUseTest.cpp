// SPDX-License-Identifier: MIT
// What the windows ask of the history about the release in use: the prices
// of the release before it (the comparison's column Was) and whether "What
// changed" is due to open by itself at start.

#include <gtest/gtest.h>

#include <fstream>

#include "HistoryFixtures.h"
#include "core/data/ClassTable.h"
#include "core/data/DataFiles.h"
#include "core/release/Release.h"
#include "history/ChangesSeen.h"
#include "history/EarlierPrices.h"
#include "history/ReleaseRecording.h"
#include "support/TempDir.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

// November is in use in `inUse_`; Record(n) records the first n of October
// and November and gives November's content hash.
class ReleaseInUseTest : public ::testing::Test {
 protected:
  ReleaseInUseTest() { EXPECT_FALSE(SaveDataFiles(inUse_, November(), ClassTable{})); }
  std::string Record(int months) {
    std::vector<std::string> notes;
    HistoryStore store = HistoryStore::OpenToRecord(history_, notes);
    if (months >= 1) store.Record(October(), FactsFor("10"));
    if (months < 2) return {};
    Release release;
    EXPECT_FALSE(ReadRelease(inUse_, release));
    ReleaseFacts facts = FactsOf(release, inUse_, "2026-12-13");
    facts.dataDate = "2026-11-01";
    store.Record(release.drugs, facts);
    return facts.contentHash;
  }

  TempDir dir_;
  const fs::path inUse_ = dir_ / "DBI";
  const fs::path history_ = dir_ / "history.sqlite";
};

TEST_F(ReleaseInUseTest, EarlierPricesAreThoseOfTheReleaseBeforeWhereTheyChanged) {
  EXPECT_TRUE(EarlierPricesOfReleaseInUse(history_, inUse_).empty()) << "no history";
  Record(2);
  // Alpha moved to slot 9 and rose from 10, Beta fell from 20; the others kept their price.
  const std::unordered_map<int, double> expected = {{9, 10.0}, {2, 20.0}};
  EXPECT_EQ(EarlierPricesOfReleaseInUse(history_, inUse_), expected);
  EXPECT_TRUE(EarlierPricesOfReleaseInUse(history_, dir_ / "elsewhere").empty()) << "release in use not recorded";
}

TEST_F(ReleaseInUseTest, WhatChangedOpensOnceAfterTheReleaseInUseChanged) {
  EXPECT_FALSE(UnseenChangeAtStart(history_, inUse_, "")) << "no history";
  Record(1);
  EXPECT_FALSE(UnseenChangeAtStart(history_, inUse_, "")) << "one release";
  fs::remove(history_);
  const std::string november = Record(2);
  EXPECT_EQ(UnseenChangeAtStart(history_, inUse_, ""), november) << "never seen";
  EXPECT_EQ(UnseenChangeAtStart(history_, inUse_, "hash-10"), november) << "the release before seen";
  EXPECT_FALSE(UnseenChangeAtStart(history_, inUse_, november)) << "seen already";
  EXPECT_FALSE(UnseenChangeAtStart(history_, dir_ / "elsewhere", "")) << "the release in use not recorded";

  // The first release in use: nothing before it to compare with.
  std::vector<RecordedRelease> releases(2);
  releases[0] = {1, FactsFor("10"), 5};
  releases[1] = {2, FactsFor("11"), 5};
  EXPECT_FALSE(UnseenChangeOf(releases, 1, ""));
  EXPECT_EQ(UnseenChangeOf(releases, 2, ""), "hash-11");
  EXPECT_FALSE(UnseenChangeOf(releases, std::nullopt, ""));

  // A file that is no history: nothing opens, nothing is written.
  fs::remove(history_);
  std::ofstream(history_) << std::string(4096, 'x');
  EXPECT_FALSE(UnseenChangeAtStart(history_, inUse_, ""));
  EXPECT_EQ(fs::file_size(history_), 4096u);
}

}  // namespace
}  // namespace qv::test
