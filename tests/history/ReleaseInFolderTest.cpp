// SPDX-License-Identifier: MIT
// Knowing the release a data folder holds from its files' stamps: trusted
// while both files are as they were kept, never once either has changed in
// any way; and a history of the version before, which keeps no stamps.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>

#include "HistoryFixtures.h"
#include "core/data/ClassTable.h"
#include "core/data/DataFiles.h"
#include "core/release/Release.h"
#include "history/HistorySchema.h"
#include "history/ReleaseChanges.h"
#include "history/ReleaseInFolder.h"
#include "history/ReleaseRecording.h"
#include "history/Sqlite.h"
#include "support/TempDir.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

// October is release 1, November release 2; the folder `inUse_` holds November.
class ReleaseInFolderTest : public ::testing::Test {
 protected:
  ReleaseInFolderTest() {
    EXPECT_FALSE(SaveDataFiles(inUse_, November(), ClassTable{}));
    HistoryStore store = OpenToRecord();
    store.Record(October(), FactsFor("10"));
    Release release;
    EXPECT_FALSE(ReadRelease(inUse_, release));
    novemberHash_ = FactsOf(release, inUse_, "2026-12-13").contentHash;
    store.Record(release.drugs, {"2026-12-13", "2026-11-01", novemberHash_, "nov"});
  }

  HistoryStore OpenToRecord() {
    std::vector<std::string> notes;
    return HistoryStore::OpenToRecord(history_, notes);
  }

  // The releases as recorded, and the same with November's hash altered:
  // a lookup that hashes the files finds no release among those.
  std::vector<RecordedRelease> Releases() { return HistoryStore::OpenToRead(history_).Releases(); }
  std::vector<RecordedRelease> ReleasesHashingNowhere() {
    std::vector<RecordedRelease> releases = Releases();
    for (RecordedRelease& release : releases) release.facts.contentHash += "-altered";
    return releases;
  }

  TempDir dir_;
  const fs::path inUse_ = dir_ / "DBI";
  const fs::path history_ = dir_ / "history.sqlite";
  std::string novemberHash_;
};

void RewriteInPlace(const fs::path& file, std::streamoff at, char byte) {
  std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
  stream.seekp(at);
  stream.put(byte);
}

TEST_F(ReleaseInFolderTest, StampsAreTrustedOnlyWhileBothFilesAreAsKept) {
  const fs::path drugs = inUse_ / kDrugFileName;
  const fs::path classes = inUse_ / kClassFileName;
  // Slot 2 holds Beta: its first letter as the record stores it.
  const std::streamoff beta = 2 * static_cast<std::streamoff>(kRecordSize) + Info(Field::TradeName).offset;
  const struct {
    const char* change;
    std::function<void()> make;
    std::optional<std::int64_t> heldAfter;  // what hashing the files finds
  } cases[] = {
      {"nothing", [] {}, 2},
      {"same size, other content, content time set back",
       [&] {
         const fs::file_time_type time = fs::last_write_time(drugs);
         RewriteInPlace(drugs, beta, 'Z');
         fs::last_write_time(drugs, time);
       },
       std::nullopt},
      {"same content, other content time",
       [&] { fs::last_write_time(drugs, fs::last_write_time(drugs) - std::chrono::hours(24)); }, 2},
      {"replaced by a copy of itself with its times",
       [&] {
         const fs::file_time_type time = fs::last_write_time(drugs);
         fs::copy_file(drugs, dir_ / "copy");
         fs::rename(dir_ / "copy", drugs);
         fs::last_write_time(drugs, time);
       },
       2},
      {"class list written over with the same bytes", [&] { WriteBytes(classes, ReadBytes(classes)); }, 2},
      {"drug file gone", [&] { fs::remove(drugs); }, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    EXPECT_FALSE(SaveDataFiles(inUse_, November(), ClassTable{}));
    {
      HistoryStore store = OpenToRecord();
      ASSERT_TRUE(KeepReleaseInFolder(store, inUse_, 2, novemberHash_));
    }
    c.make();
    HistoryStore store = HistoryStore::OpenToRead(history_);
    const bool unchanged = std::string_view(c.change) == "nothing";
    EXPECT_EQ(RecordedReleaseIn(store, ReleasesHashingNowhere(), inUse_), unchanged ? c.heldAfter : std::nullopt)
        << "the stamps alone";
    EXPECT_EQ(RecordedReleaseIn(store, Releases(), inUse_), c.heldAfter) << "the stamps, else the hash";
  }
}

TEST_F(ReleaseInFolderTest, KeepsOnlyWhatTheFilesHold) {
  HistoryStore store = OpenToRecord();
  EXPECT_FALSE(KeepReleaseInFolder(store, inUse_, 1, "hash-10")) << "the folder holds November, not October";
  EXPECT_FALSE(KeepReleaseInFolder(store, dir_ / "missing", 2, novemberHash_));
  EXPECT_EQ(RecordedReleaseIn(store, ReleasesHashingNowhere(), inUse_), std::nullopt) << "nothing kept";

  HistoryStore reader = HistoryStore::OpenToRead(history_);
  EXPECT_FALSE(KeepReleaseInFolder(reader, inUse_, 2, novemberHash_)) << "opened to read";

  // Another path to the same folder is the same folder.
  EXPECT_TRUE(KeepReleaseInFolder(store, dir_.Path() / "." / "DBI" / "", 2, novemberHash_));
  EXPECT_EQ(RecordedReleaseIn(store, ReleasesHashingNowhere(), inUse_), 2);
}

TEST_F(ReleaseInFolderTest, AnInstallKeepsTheFolderItInstalledInto) {
  Release release;
  ASSERT_FALSE(ReadRelease(inUse_, release));
  fs::remove(history_);
  const auto notes = RecordInstalledRelease(history_, release, dir_ / "download", std::nullopt, inUse_);
  ASSERT_EQ(notes.size(), 1u);
  HistoryStore store = HistoryStore::OpenToRead(history_);
  EXPECT_EQ(RecordedReleaseIn(store, ReleasesHashingNowhere(), inUse_), 1) << notes.front();
}

// A history written before the stamps were kept: read as it is, and brought
// up to date when a release is next recorded into it.
TEST_F(ReleaseInFolderTest, AHistoryOfTheVersionBeforeIsReadAndBroughtUp) {
  {
    SqliteConnection db(history_, SqliteConnection::Mode::ReadWriteCreate, 0);
    db.Execute("DROP TABLE data_files; DROP TABLE release_changes; PRAGMA user_version = 1");
  }
  {
    HistoryStore store = HistoryStore::OpenToRead(history_);
    const std::vector<RecordedRelease> releases = store.Releases();
    ASSERT_EQ(releases.size(), 2u);
    EXPECT_EQ(RecordedReleaseIn(store, releases, inUse_), 2) << "by its hash";
    EXPECT_EQ(ChangesBetween(store, 1, 2).diff.priceChanges.size(), 2u);
  }
  HistoryStore store = OpenToRecord();
  EXPECT_TRUE(KeepReleaseInFolder(store, inUse_, 2, novemberHash_));
  EXPECT_EQ(store.Record(December(), FactsFor("12")).id, 3);
  EXPECT_EQ(SqliteConnection(history_, SqliteConnection::Mode::ReadOnly, 0).QueryInt("PRAGMA user_version"),
            kHistorySchemaVersion);
  EXPECT_EQ(RecordedReleaseIn(store, ReleasesHashingNowhere(), inUse_), 2);
  EXPECT_EQ(store.Releases().size(), 3u);
}

}  // namespace
}  // namespace qv::test
