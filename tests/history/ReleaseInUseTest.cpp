// SPDX-License-Identifier: MIT
// Which recorded release a data folder or a window holds, known by the
// content hash of its files: the prices of the release before it (the
// comparison's column Was), whether "What changed" is due to open by itself,
// and a window's one session from start to end.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "HistoryFixtures.h"
#include "core/data/ClassTable.h"
#include "core/data/DataFiles.h"
#include "core/data/DrugDatabase.h"
#include "core/release/Release.h"
#include "core/release/SaveDataFiles.h"
#include "history/ChangesSeen.h"
#include "history/ContentHash.h"
#include "history/EarlierPrices.h"
#include "history/HistorySession.h"
#include "history/ReleaseInUse.h"
#include "history/ReleaseRecording.h"
#include "history/Sqlite.h"
#include "support/TempDir.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

// Gives the folder's two data files the modification time of `isoDate`, at noon.
void SetFilesDate(const fs::path& folder, const std::string& isoDate) {
  const std::chrono::year_month_day day{std::chrono::year(std::stoi(isoDate.substr(0, 4))),
                                        std::chrono::month(static_cast<unsigned>(std::stoi(isoDate.substr(5, 2)))),
                                        std::chrono::day(static_cast<unsigned>(std::stoi(isoDate.substr(8, 2))))};
  const auto time =
      std::chrono::file_clock::from_sys(std::chrono::sys_seconds(std::chrono::sys_days(day)) + std::chrono::hours(12));
  for (const char* name : {kDrugFileName, kClassFileName}) fs::last_write_time(folder / name, time);
}

// November is in use in `inUse_`, with a class list of two records;
// Record(n) records the first n of October and November and gives
// November's content hash.
class ReleaseInUseTest : public ::testing::Test {
 protected:
  ReleaseInUseTest() {
    ClassTable classes(2);
    classes.SetListText(1, 5, "Penicillins");
    EXPECT_FALSE(SaveDataFiles(inUse_, November(), classes));
  }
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

TEST_F(ReleaseInUseTest, TheFolderIsKnownByTheHashOfItsFiles) {
  const std::string november = Record(2);
  EXPECT_EQ(november.rfind("xxh3-128:", 0), 0u) << november;
  EXPECT_EQ(november.size(), 9u + 32u);
  HistoryStore store = HistoryStore::OpenToRead(history_);
  EXPECT_EQ(RecordedReleaseIn(store, inUse_), 2);
  EXPECT_EQ(RecordedReleaseIn(store, dir_ / "elsewhere"), std::nullopt);
  EXPECT_EQ(FindReleaseInUse(history_, inUse_).release->id, 2);
  EXPECT_EQ(FindReleaseInUse(history_, inUse_).release->facts.dataDate, "2026-11-01");
  EXPECT_EQ(FindReleaseInUse(dir_ / "none.sqlite", inUse_).whyNot, "no release is recorded yet");

  // The same class list written without its blank records is the same release.
  const fs::path classes = inUse_ / kClassFileName;
  WriteBytes(classes, ReadBytes(classes).substr(0, kClassRecordSize));
  EXPECT_EQ(RecordedReleaseIn(store, inUse_), 2);
  // Any other byte is another release.
  EXPECT_FALSE(SaveDataFiles(inUse_, December(), ClassTable(2)));
  EXPECT_EQ(RecordedReleaseIn(store, inUse_), std::nullopt);
  EXPECT_EQ(FindReleaseInUse(history_, inUse_).whyNot, "the release history does not hold it");
}

// The window hashes the tables it loaded: the same hash as the files.
TEST_F(ReleaseInUseTest, TheTablesLoadedHashAsTheirFiles) {
  Release release;
  ASSERT_FALSE(ReadRelease(inUse_, release));
  DrugTable drugs(0);
  ClassTable classes;
  ASSERT_FALSE(LoadDrugDatabase(inUse_ / kDrugFileName, drugs));
  ASSERT_FALSE(LoadClassList(inUse_ / kClassFileName, classes));
  EXPECT_EQ(ReleaseContentHash(drugs, classes), ReleaseContentHash(release.drugBytes, release.classBytes));
}

TEST_F(ReleaseInUseTest, EarlierPricesAreThoseOfTheReleaseBeforeWhereTheyChanged) {
  Record(2);
  HistoryStore store = HistoryStore::OpenToRead(history_);
  const auto releases = store.Releases();
  // Alpha moved to slot 9 and rose from 10, Beta fell from 20; the others kept their price.
  const std::unordered_map<int, double> expected = {{9, 10.0}, {2, 20.0}};
  EXPECT_EQ(EarlierPricesOf(store, releases, 2), expected);
  EXPECT_TRUE(EarlierPricesOf(store, releases, 1).empty()) << "nothing before the first";
  EXPECT_TRUE(EarlierPricesOf(store, releases, std::nullopt).empty()) << "release in use not recorded";
}

TEST_F(ReleaseInUseTest, WhatChangedOpensOnceAfterTheReleaseInUseChanged) {
  std::vector<RecordedRelease> releases(2);
  releases[0] = {1, FactsFor("10"), 5};
  releases[1] = {2, FactsFor("11"), 5};
  EXPECT_FALSE(UnseenChangeOf(releases, 1, "")) << "the first release: nothing before it";
  EXPECT_EQ(UnseenChangeOf(releases, 2, ""), "hash-11") << "never seen";
  EXPECT_EQ(UnseenChangeOf(releases, 2, "hash-10"), "hash-11") << "the release before seen";
  EXPECT_FALSE(UnseenChangeOf(releases, 2, "hash-11")) << "seen already";
  EXPECT_FALSE(UnseenChangeOf(releases, std::nullopt, "")) << "not recorded";
  EXPECT_FALSE(UnseenChangeOf({releases[0]}, 1, "")) << "one release";
}

// A release's data date: the one given, else that of its files.
TEST_F(ReleaseInUseTest, TheDataDateIsTheOneGivenElseThatOfTheFiles) {
  SetFilesDate(inUse_, "2026-11-03");
  Release release;
  ASSERT_FALSE(ReadRelease(inUse_, release));
  const struct {
    std::optional<std::string> given;
    const char* dataDate;
    DataDateFrom from;
  } cases[] = {{std::nullopt, "2026-11-03", DataDateFrom::Files}, {"2026-10-05", "2026-10-05", DataDateFrom::Given}};
  for (const auto& c : cases) {
    const ReleaseFacts facts = FactsOf(release, inUse_, "2026-12-13", c.given);
    EXPECT_EQ(facts.dataDate, c.dataDate);
    EXPECT_EQ(facts.dataDateFrom, c.from);
    EXPECT_EQ(facts.recorded, "2026-12-13");
  }
  EXPECT_EQ(FactsOf(release, dir_ / "gone", "2026-12-13").dataDateFrom, DataDateFrom::Recorded);
}

// November (data of 2026-11-01) is in use; December's folder is installed
// over it: older or not by the date the history holds for it, else by the
// date of its files.
TEST_F(ReleaseInUseTest, AnOlderReleaseIsToldByTheDateOfItsData) {
  Record(2);
  const fs::path december = dir_ / "dec";
  EXPECT_FALSE(SaveDataFiles(december, December(), ClassTable(2)));
  Release release;
  ASSERT_FALSE(ReadRelease(december, release));
  const struct {
    const char* filesDate;
    std::optional<std::string> recordedWith;  // the date given when recorded; none: not recorded
    std::optional<std::string> olderDate;     // none: not older
  } cases[] = {
      {"2026-12-01", std::nullopt, std::nullopt},
      {"2026-11-01", std::nullopt, std::nullopt},  // the same day is not older
      {"2026-10-20", std::nullopt, "2026-10-20"},
      {"2026-10-20", "2026-12-05", std::nullopt},
      {"2026-12-01", "2026-09-15", "2026-09-15"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.filesDate) + " " + c.recordedWith.value_or("-"));
    SetFilesDate(december, c.filesDate);
    std::vector<std::string> notes;
    HistoryStore store = HistoryStore::OpenToRecord(history_, notes);
    if (const auto id = RecordedReleaseIn(store, december)) store.Remove(*id);
    std::optional<std::int64_t> recorded;
    if (c.recordedWith)
      recorded = store.Record(release.drugs, FactsOf(release, december, "2026-12-13", c.recordedWith)).id;
    const auto older = OlderThanInUse(history_, release, december, inUse_);
    ASSERT_EQ(older.has_value(), c.olderDate.has_value());
    if (!older) continue;
    EXPECT_EQ(older->dataDate, *c.olderDate);
    EXPECT_EQ(older->recorded ? std::optional(older->recorded->id) : std::nullopt, recorded);
    EXPECT_EQ(older->inUse.id, 2);
  }
  EXPECT_FALSE(OlderThanInUse(history_, release, december, december)) << "the release in use itself";
  EXPECT_FALSE(OlderThanInUse(dir_ / "none.sqlite", release, december, inUse_)) << "no history";
}

// A window's session: opened once the file is there, and the release it
// loaded stays the release in use whatever the folder holds afterwards.
TEST_F(ReleaseInUseTest, ASessionKeepsTheReleaseItWasOpenedWith) {
  Release release;
  ASSERT_FALSE(ReadRelease(inUse_, release));
  HistorySession session(history_, ReleaseContentHash(release.drugBytes, release.classBytes), {});
  EXPECT_THROW(session.Releases(), HistoryError) << "no history yet";
  Record(2);
  EXPECT_EQ(session.Releases().size(), 2u);
  EXPECT_EQ(session.InUse(), 2);

  EXPECT_FALSE(SaveDataFiles(inUse_, December(), ClassTable(2)));  // installed beside the window
  std::vector<std::string> notes;
  Release december;
  ASSERT_FALSE(ReadRelease(inUse_, december));
  HistoryStore::OpenToRecord(history_, notes).Record(december.drugs, FactsOf(december, inUse_, "2026-12-13"));
  EXPECT_EQ(session.Releases().size(), 3u) << "what is recorded meanwhile is read";
  EXPECT_EQ(session.InUse(), 2) << "the release loaded, not the one on disk";
}

// Rows an earlier version hashed with FNV-1a are recognised by that hash,
// asked for only while there are such rows, and take the new hash when the
// release is recorded again.
TEST_F(ReleaseInUseTest, ReleasesHashedTheOlderWayAreRecognised) {
  Release release;
  ASSERT_FALSE(ReadRelease(inUse_, release));
  const std::string older = OlderReleaseContentHash(release.drugBytes, release.classBytes);
  EXPECT_EQ(older.rfind("fnv1a64:", 0), 0u);
  std::vector<std::string> notes;
  HistoryStore store = HistoryStore::OpenToRecord(history_, notes);
  store.Record(release.drugs, {"2026-11-02", "2026-11-01", older, "nov"});
  const std::string hash = ReleaseContentHash(release.drugBytes, release.classBytes);
  int asked = 0;
  const OlderContentHash olderHash = [&] {
    ++asked;
    return older;
  };
  EXPECT_EQ(store.ReleaseWithContent(hash), std::nullopt) << "without the older hash";
  EXPECT_EQ(store.ReleaseWithContent(hash, olderHash), 1);
  EXPECT_EQ(RecordedReleaseIn(store, inUse_), 1);

  const RecordOutcome again = store.Record(release.drugs, FactsOf(release, inUse_, "2026-12-13"), olderHash);
  EXPECT_TRUE(again.alreadyRecorded);
  EXPECT_EQ(again.id, 1);
  EXPECT_EQ(store.Releases().front().facts.contentHash, hash);
  asked = 0;
  EXPECT_EQ(store.ReleaseWithContent(hash, olderHash), 1);
  EXPECT_EQ(store.ReleaseWithContent("xxh3-128:other", olderHash), std::nullopt);
  EXPECT_EQ(asked, 0) << "no row of the older hash is left";
}

}  // namespace
}  // namespace qv::test
