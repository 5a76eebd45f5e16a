// SPDX-License-Identifier: MIT
// Installing and rolling back releases: the generations kept, the lock, and
// a failure injected at every step, which must leave the old or the new
// release whole, never a mix, and no temporary folder.

#include <gtest/gtest.h>

#include <chrono>

#include "core/os/OperationStamp.h"
#include "core/release/DataFolderChoice.h"
#include "core/release/ReleaseInstall.h"
#include "support/HostileFiles.h"
#include "support/ReleaseFixtures.h"

namespace qv::test {
namespace {

// A fresh data folder holding one release, with another as its previous generation.
struct TwoGenerations {
  TwoGenerations(const Release& current, const Release& previous) {
    PlaceRelease(dbi, current);
    PlaceRelease(folders.previous, previous);
  }
  TempDir dir;
  const std::filesystem::path dbi = dir / "DBI";
  const ReleaseFolders folders{dbi};
};

class ReleaseInstallTest : public ::testing::Test {
 protected:
  TempDir root_;
  const std::filesystem::path dbi_ = root_ / "qorvanta" / "Files" / "DBI";
  const ReleaseFolders folders_{dbi_};
  const Release a_ = SmallRelease("A"), b_ = SmallRelease("B"), c_ = SmallRelease("C");

  bool NoTemporaryFolder() const {
    return !Exists(folders_.staging) && !Exists(folders_.dropped) && !Exists(folders_.swapping);
  }
};

TEST_F(ReleaseInstallTest, InstallsKeepingOneGenerationAndRollsBackBothWays) {
  const ReleaseOutcome nothing = RollBackRelease(dbi_);
  ASSERT_TRUE(nothing.error);
  EXPECT_FALSE(nothing.error->find("nothing to roll back") == std::string::npos);
  EXPECT_FALSE(Exists(dbi_.parent_path()));  // nothing made for nothing

  EXPECT_FALSE(InstallRelease(a_, dbi_).error);
  EXPECT_TRUE(HoldsRelease(dbi_, a_));
  EXPECT_FALSE(Exists(folders_.previous));
  // Back to the release read before the first install: the per-user copy is set aside, not deleted.
  EXPECT_FALSE(RollBackRelease(dbi_).error);
  EXPECT_FALSE(Exists(dbi_));
  EXPECT_TRUE(HoldsRelease(folders_.previous, a_));
  EXPECT_FALSE(RollBackRelease(dbi_).error);
  EXPECT_TRUE(HoldsRelease(dbi_, a_));
  EXPECT_FALSE(Exists(folders_.previous));

  EXPECT_FALSE(InstallRelease(b_, dbi_).error);
  EXPECT_FALSE(InstallRelease(c_, dbi_).error);
  EXPECT_TRUE(HoldsRelease(dbi_, c_));
  EXPECT_TRUE(HoldsRelease(folders_.previous, b_));  // A is dropped: one generation only
  EXPECT_TRUE(NoTemporaryFolder());

  EXPECT_FALSE(RollBackRelease(dbi_).error);
  EXPECT_TRUE(HoldsRelease(dbi_, b_));
  EXPECT_TRUE(HoldsRelease(folders_.previous, c_));
  EXPECT_FALSE(RollBackRelease(dbi_).error);  // a second rollback undoes the first
  EXPECT_TRUE(HoldsRelease(dbi_, c_));
  EXPECT_TRUE(HoldsRelease(folders_.previous, b_));
  EXPECT_TRUE(NoTemporaryFolder());
}

TEST_F(ReleaseInstallTest, InstallingTheReleaseInUseChangesNothing) {
  EXPECT_FALSE(InstallRelease(a_, dbi_).error);
  EXPECT_FALSE(InstallRelease(b_, dbi_).error);
  const ReleaseOutcome again = InstallRelease(b_, dbi_);
  EXPECT_FALSE(again.error);
  EXPECT_TRUE(again.unchanged);
  EXPECT_TRUE(HoldsRelease(dbi_, b_));
  EXPECT_TRUE(HoldsRelease(folders_.previous, a_));  // the real earlier release, not a copy of B
  EXPECT_FALSE(RollBackRelease(dbi_).error);
  EXPECT_TRUE(HoldsRelease(dbi_, a_));
}

TEST_F(ReleaseInstallTest, AFailureAtAnyStepOfAnInstallChangesNothing) {
  for (const bool canExchange : {true, false}) {
    for (int failAt = 1;; ++failAt) {
      const TwoGenerations scene(a_, c_);
      const auto& [dir, dbi, folders] = scene;
      FailingFileSystem fs;
      fs.failAt = failAt;
      fs.canExchange = canExchange;
      const ReleaseOutcome outcome = InstallRelease(b_, dbi, fs);
      if (!fs.failed) {  // every step has been failed once
        EXPECT_GT(failAt, 8);
        break;
      }
      const std::string step = (canExchange ? "exchange, step " : "renames, step ") + std::to_string(failAt);
      if (outcome.error) {
        EXPECT_NE(outcome.error->find("No space left on device"), std::string::npos) << *outcome.error;
        EXPECT_TRUE(HoldsRelease(dbi, a_)) << step;
        EXPECT_TRUE(HoldsRelease(folders.previous, c_)) << step;
      } else {  // only tidying up, after the swap, may fail; the next start finishes it
        ASSERT_EQ(outcome.notes.size(), 1u) << step;
        EXPECT_NE(outcome.notes[0].find("tries again (if it keeps failing, remove it yourself)"), std::string::npos);
        EXPECT_TRUE(MendInterruptedRelease(dbi).notes.empty()) << step;
        EXPECT_EQ(ReleaseToRead(dbi).folder, dbi) << step;
        EXPECT_TRUE(HoldsRelease(dbi, b_)) << step;
        EXPECT_TRUE(HoldsRelease(folders.previous, a_)) << step;
      }
      EXPECT_FALSE(Exists(folders.staging) || Exists(folders.dropped) || Exists(folders.journal)) << step;
    }
  }
}

TEST_F(ReleaseInstallTest, AFailureAtAnyStepOfARollbackChangesNothing) {
  for (const bool canExchange : {true, false}) {
    for (int failAt = 1;; ++failAt) {
      const TwoGenerations scene(b_, a_);
      const auto& [dir, dbi, folders] = scene;
      FailingFileSystem fs;
      fs.failAt = failAt;
      fs.canExchange = canExchange;
      const ReleaseOutcome outcome = RollBackRelease(dbi, fs);
      if (!fs.failed) {
        EXPECT_FALSE(outcome.error);
        EXPECT_TRUE(HoldsRelease(dbi, a_));
        EXPECT_TRUE(HoldsRelease(folders.previous, b_));
        EXPECT_GT(failAt, 4);
        break;
      }
      if (!outcome.error) {  // only removing the journal, after the swap, may fail
        ASSERT_EQ(outcome.notes.size(), 1u) << "step " << failAt;
        EXPECT_TRUE(MendInterruptedRelease(dbi).notes.empty()) << "step " << failAt;
        EXPECT_TRUE(HoldsRelease(dbi, a_)) << "step " << failAt;
        EXPECT_TRUE(HoldsRelease(folders.previous, b_)) << "step " << failAt;
      } else {
        EXPECT_TRUE(HoldsRelease(dbi, b_)) << "step " << failAt;
        EXPECT_TRUE(HoldsRelease(folders.previous, a_)) << "step " << failAt;
      }
      EXPECT_FALSE(Exists(folders.swapping) || Exists(folders.journal)) << "step " << failAt;
    }
  }
}

// A disk that fails for good: even the undoing fails. The release in use
// before stays whole somewhere; the next start puts it right, and the next
// install with a working disk succeeds.
TEST_F(ReleaseInstallTest, WhenUndoingFailsTooTheNextInstallRecovers) {
  for (const bool canExchange : {true, false}) {
    for (int failAt = 1;; ++failAt) {
      const TwoGenerations scene(a_, c_);
      const auto& [dir, dbi, folders] = scene;
      FailingFileSystem fs;
      fs.failAt = failAt;
      fs.failFromThenOn = true;
      fs.canExchange = canExchange;
      InstallRelease(b_, dbi, fs);
      if (!fs.failed) break;
      EXPECT_TRUE(MendInterruptedRelease(dbi).notes.empty()) << "step " << failAt;
      EXPECT_TRUE(HoldsRelease(dbi, a_) || HoldsRelease(dbi, b_)) << "step " << failAt;
      EXPECT_TRUE(HoldsRelease(dbi, a_) || HoldsRelease(folders.previous, a_)) << "step " << failAt;

      const ReleaseOutcome again = InstallRelease(b_, dbi);
      EXPECT_FALSE(again.error) << "step " << failAt << ": " << again.error.value_or("");
      EXPECT_TRUE(HoldsRelease(dbi, b_)) << "step " << failAt;
      EXPECT_TRUE(HoldsRelease(folders.previous, a_) || HoldsRelease(folders.previous, c_)) << "step " << failAt;
      EXPECT_FALSE(Exists(folders.staging) || Exists(folders.dropped) || Exists(folders.journal)) << "step " << failAt;
    }
  }
}

// The process killed at every step of an install or a rollback, with and
// without a system that exchanges two names in one step: a reader (the data
// folder rule every command and the window use) reads the old or the new
// release whole, never another folder, and changes nothing; the next start
// (MendInterruptedRelease) finishes or undoes it, leaving no staged folder
// even after a kill while copying; and the next operation works.
TEST_F(ReleaseInstallTest, AKillAtAnyStepIsPutRightByTheNextStart) {
  struct Case {
    const char* what;
    const char *current, *previous;  // before; null: nothing there
    bool rollBack;                   // else install B
    const char *afterCurrent, *afterPrevious;
  };
  const Case cases[] = {
      {"install over a release", "A", "C", false, "B", "A"},
      {"first install", nullptr, nullptr, false, "B", nullptr},
      {"rollback", "B", "A", true, "A", "B"},
      {"rollback to the release read before the first install", "A", nullptr, true, nullptr, "A"},
      {"rollback from that", nullptr, "A", true, "A", nullptr},
  };
  const auto holds = [](const std::filesystem::path& folder, const char* name) {
    return name ? HoldsRelease(folder, SmallRelease(name)) : !Exists(folder);
  };
  const auto reads = [](const std::filesystem::path& folder, const char* name) {
    return ReadBytes(folder / kDrugFileName) == SmallRelease(name ? name : "bundled").drugBytes;
  };
  for (const Case& c : cases) {
    for (const bool canExchange : {true, false}) {
      for (int killAt = 1;; ++killAt) {
        TempDir fresh;
        const std::filesystem::path dbi = fresh / "Files" / "DBI";
        const ReleaseFolders folders(dbi);
        std::filesystem::create_directories(dbi.parent_path());
        if (c.current) PlaceRelease(dbi, SmallRelease(c.current));
        if (c.previous) PlaceRelease(folders.previous, SmallRelease(c.previous));
        PlaceRelease(fresh / "bundled", SmallRelease("bundled"));
        FailingFileSystem fs;
        fs.failAt = killAt;
        fs.killInstead = true;
        fs.canExchange = canExchange;
        try {
          c.rollBack ? RollBackRelease(dbi, fs) : InstallRelease(b_, dbi, fs);
        } catch (const Killed&) {
        }
        if (!fs.failed) break;
        const std::string what = std::string(c.what) + (canExchange ? ", exchange" : ", renames") +
                                 ", killed at step " + std::to_string(killAt);

        const auto killed = TreeOf(fresh.Path());
        const DataFolderChoice read = ChooseDataFolder({dbi, fresh / "bundled", {}});
        EXPECT_TRUE(reads(read.folder, c.current) || reads(read.folder, c.afterCurrent)) << what;
        EXPECT_EQ(TreeOf(fresh.Path()), killed) << what << ": reading changed something";

        const Mending mending = MendInterruptedRelease(dbi);
        EXPECT_TRUE(mending.notes.empty()) << what << ": " << mending.notes.at(0);
        const DataFolderChoice choice = ChooseDataFolder({dbi, fresh / "bundled", {}});
        EXPECT_EQ(choice.note, "") << what;
        const bool before = holds(dbi, c.current) && holds(folders.previous, c.previous);
        const bool after = holds(dbi, c.afterCurrent) && holds(folders.previous, c.afterPrevious);
        EXPECT_TRUE(before || after) << what;
        EXPECT_TRUE(!mending.finishedInstall || (after && !c.rollBack)) << what;
        EXPECT_EQ(choice.folder, Exists(dbi) ? dbi : fresh / "bundled") << what;
        EXPECT_FALSE(Exists(folders.staging) || Exists(folders.dropped) || Exists(folders.swapping) ||
                     Exists(folders.journal))
            << what;

        const ReleaseOutcome next = InstallRelease(c_, dbi);
        EXPECT_FALSE(next.error) << what << ": " << next.error.value_or("");
        EXPECT_TRUE(HoldsRelease(dbi, c_)) << what;
        EXPECT_FALSE(Exists(folders.staging) || Exists(folders.dropped) || Exists(folders.swapping) ||
                     Exists(folders.journal) || Exists(folders.lock))
            << what;
      }
    }
  }
}

// Killed after the swap and before the journal went: the next start says the
// install was finished, so that it can be recorded; killed while copying,
// the staged folder goes at the next start.
TEST_F(ReleaseInstallTest, TheNextStartSaysWhichInstallItFinished) {
  PlaceRelease(dbi_, a_);
  int finished = 0, copying = 0;
  for (int killAt = 1;; ++killAt) {
    FailingFileSystem fs;
    fs.failAt = killAt;
    fs.killInstead = true;
    bool recorded = false;
    try {
      InstallRelease(b_, dbi_, fs, ReplacedRelease::KeptAsPrevious, [&] { recorded = true; });
    } catch (const Killed&) {
    }
    if (!fs.failed) break;
    const bool staged = Exists(folders_.staging) && !Exists(folders_.journal);
    const Mending mending = MendInterruptedRelease(dbi_);
    EXPECT_TRUE(mending.notes.empty());
    // Finished here only when the install swapped, and always when it did not get to record it.
    EXPECT_TRUE(!mending.finishedInstall || HoldsRelease(dbi_, b_)) << "killed at step " << killAt;
    if (HoldsRelease(dbi_, b_) && !recorded) {
      EXPECT_TRUE(mending.finishedInstall) << "killed at step " << killAt;
    }
    finished += mending.finishedInstall;
    copying += staged;
    EXPECT_FALSE(Exists(folders_.staging)) << "killed at step " << killAt;
    if (HoldsRelease(dbi_, b_)) {
      ASSERT_FALSE(RollBackRelease(dbi_).error);
    }
    ASSERT_TRUE(HoldsRelease(dbi_, a_));
    std::filesystem::remove_all(folders_.previous);
  }
  EXPECT_GT(finished, 0);
  EXPECT_GT(copying, 0);
}

// Killed between the renames where names cannot be exchanged, while another
// process holds the lock: the start does not wait, and a reader reads the
// release the journal names as in use and says so, never another place.
TEST_F(ReleaseInstallTest, AReaderThatCannotPutItRightReadsTheReleaseTheJournalNames) {
  PlaceRelease(dbi_, a_);
  PlaceRelease(root_ / "bundled", SmallRelease("bundled"));
  EXPECT_FALSE(InstallRelease(c_, dbi_).error);
  int killAt = 1;
  for (;; ++killAt) {  // the step that leaves no DBI
    FailingFileSystem fs;
    fs.failAt = killAt;
    fs.killInstead = true;
    fs.canExchange = false;
    try {
      InstallRelease(b_, dbi_, fs);
    } catch (const Killed&) {
    }
    ASSERT_TRUE(fs.failed);
    if (!Exists(dbi_)) break;
    ASSERT_TRUE(MendInterruptedRelease(dbi_).notes.empty());
    ASSERT_TRUE(HoldsRelease(dbi_, c_) || HoldsRelease(dbi_, b_));
    if (HoldsRelease(dbi_, b_)) {
      ASSERT_FALSE(RollBackRelease(dbi_).error);
    }
  }
  std::error_code reason;
  auto held = RealFileSystem().Lock(folders_.lock, reason);
  ASSERT_TRUE(held) << reason.message();
  EXPECT_TRUE(MendInterruptedRelease(dbi_).notes.empty());  // never waits: another process puts it right
  const DataFolderChoice choice = ChooseDataFolder({dbi_, root_ / "bundled", {}});
  EXPECT_EQ(choice.folder, folders_.previous);
  EXPECT_EQ(choice.source, DataFolderSource::PerUser);
  EXPECT_NE(choice.note.find("did not finish"), std::string::npos) << choice.note;
  EXPECT_TRUE(HoldsRelease(folders_.previous, c_));
  held.reset();
  EXPECT_TRUE(MendInterruptedRelease(dbi_).notes.empty());
  EXPECT_EQ(ChooseDataFolder({dbi_, root_ / "bundled", {}}).folder, dbi_);
  EXPECT_TRUE(HoldsRelease(dbi_, b_));
  EXPECT_TRUE(HoldsRelease(folders_.previous, c_));
}

// A held lock is waited for a few seconds, never for ever; then the process
// that holds it, as its lock file records, is named.
TEST_F(ReleaseInstallTest, TwoInstallsAtOnceDoNotMix) {
  PlaceRelease(dbi_, a_);
  std::error_code reason;
  auto held = RealFileSystem().Lock(folders_.lock, reason);
  ASSERT_TRUE(held) << reason.message();
  ASSERT_TRUE(held->Record(LockText(NewSwapToken())));
  const auto start = std::chrono::steady_clock::now();
  const ReleaseOutcome second = InstallRelease(b_, dbi_);
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_GE(waited, kLockWait);
  EXPECT_LT(waited, kLockWait + std::chrono::seconds(5));
  ASSERT_TRUE(second.error);
  EXPECT_EQ(*second.error, folders_.lock.string() + ": another install, rollback or import of " + dbi_.string() +
                               " is running (process " + std::to_string(CurrentProcessId()) +
                               " holds this lock); waited 3 s, nothing changed: try again when it has finished");
  EXPECT_TRUE(RollBackRelease(dbi_).error);
  EXPECT_TRUE(HoldsRelease(dbi_, a_));
  EXPECT_TRUE(NoTemporaryFolder());

  held.reset();
  EXPECT_FALSE(InstallRelease(b_, dbi_).error);
  EXPECT_TRUE(HoldsRelease(dbi_, b_));
}

TEST_F(ReleaseInstallTest, HostileFoldersAreRefusedAndLeftAlone) {
  struct Case {
    const char* what;
    void (*setUp)(const ReleaseFolders&, const std::filesystem::path& outside);
    const char* reason;
  };
  const Case cases[] = {
      {"a file where the data folder should be",
       [](const ReleaseFolders& f, const std::filesystem::path&) { WriteBytes(f.current, "mine"); },
       "is not a folder; move it away first"},
      {"a link to a file where the data folder should be",
       [](const ReleaseFolders& f, const std::filesystem::path& outside) {
         WriteBytes(outside / "file", "mine");
         std::filesystem::create_symlink(outside / "file", f.current);
       },
       "is not a folder; move it away first"},
      {"a file of the user's in the generation to drop",
       [](const ReleaseFolders& f, const std::filesystem::path&) {
         PlaceRelease(f.current, SmallRelease("A"));
         PlaceRelease(f.previous, SmallRelease("P"));
         WriteBytes(f.previous / "notes.txt", "mine");
       },
       "holds notes.txt, which is not a data file; move it away first"},
      {"a file where the previous generation should be",
       [](const ReleaseFolders& f, const std::filesystem::path&) {
         PlaceRelease(f.current, SmallRelease("A"));
         WriteBytes(f.previous, "mine");
       },
       "DBI.previous: is not a folder; move it away first"},
      {"a folder of the user's named like the staging folder",
       [](const ReleaseFolders& f, const std::filesystem::path&) {
         PlaceRelease(f.current, SmallRelease("A"));
         std::filesystem::create_directories(f.staging);
         WriteBytes(f.staging / "notes.txt", "mine");
       },
       "DBI.new: not made by this program (no journal or lock of it speaks of it); it is left as it is: move it away "
       "first"},
      {"a folder of the user's named like the dropped generation",
       [](const ReleaseFolders& f, const std::filesystem::path&) {
         PlaceRelease(f.current, SmallRelease("A"));
         PlaceRelease(f.previous, SmallRelease("P"));
         std::filesystem::create_directories(f.dropped);
         WriteBytes(f.dropped / "notes.txt", "mine");
       },
       "DBI.old: not made by this program"},
      {"a folder of the user's named like a parked release",
       [](const ReleaseFolders& f, const std::filesystem::path&) {
         PlaceRelease(f.current, SmallRelease("A"));
         std::filesystem::create_directories(f.swapping);
         WriteBytes(f.swapping / "notes.txt", "mine");
       },
       "DBI.swap: not made by this program"},
      {"a file of the user's named like the journal",
       [](const ReleaseFolders& f, const std::filesystem::path&) {
         PlaceRelease(f.current, SmallRelease("A"));
         WriteBytes(f.journal, "my journal");
       },
       "DBI.journal: is not in the form of this program's journal, so not a journal of this program; it is left as "
       "it is: move it away first"},
      {"a link in the lock file's place",
       [](const ReleaseFolders& f, const std::filesystem::path& outside) {
         PlaceRelease(f.current, SmallRelease("A"));
         WriteBytes(outside / "file", "mine");
         std::filesystem::create_symlink(outside / "file", f.lock);
       },
       "DBI.lock: Too many levels of symbolic links"},
  };
  for (const Case& c : cases) {
    TempDir fresh, outside;
    const ReleaseFolders folders(fresh / "DBI");
    c.setUp(folders, outside.Path());
    const auto before = [&] {
      std::map<std::string, std::string> files;
      for (const auto& dir : {fresh.Path(), outside.Path()}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
          if (entry.is_regular_file()) files[entry.path().string()] = ReadBytes(entry.path());
        }
      }
      return files;
    };
    const auto filesBefore = before();
    const ReleaseOutcome outcome = InstallRelease(b_, folders.current);
    ASSERT_TRUE(outcome.error) << c.what;
    EXPECT_NE(outcome.error->find(c.reason), std::string::npos) << c.what << ": " << *outcome.error;
    auto filesAfter = before();
    filesAfter.erase(folders.lock.string());  // the lock file may be made
    auto expected = filesBefore;
    expected.erase(folders.lock.string());
    EXPECT_EQ(filesAfter, expected) << c.what;
    EXPECT_FALSE(Exists(folders.staging) && !Exists(folders.staging / "notes.txt")) << c.what;
  }
}

TEST_F(ReleaseInstallTest, LinksAreMovedNeverFollowedIntoWhatTheyPointTo) {
  // The data folder is a link to a folder elsewhere: the link becomes the
  // previous generation and what it points to is never written.
  TempDir outside;
  PlaceRelease(outside / "shared", a_);
  std::filesystem::create_directories(dbi_.parent_path());
  std::filesystem::create_directory_symlink(outside / "shared", dbi_);
  EXPECT_FALSE(InstallRelease(b_, dbi_).error);
  EXPECT_TRUE(HoldsRelease(dbi_, b_));
  EXPECT_FALSE(std::filesystem::is_symlink(dbi_));
  EXPECT_TRUE(std::filesystem::is_symlink(folders_.previous));
  EXPECT_TRUE(HoldsRelease(outside / "shared", a_));

  // Dropping a linked generation removes the link only.
  EXPECT_FALSE(InstallRelease(c_, dbi_).error);
  EXPECT_TRUE(HoldsRelease(folders_.previous, b_));
  EXPECT_TRUE(HoldsRelease(outside / "shared", a_));
}

// A release folder made read-only (mode 555) is dropped all the same: the
// install gives itself the write permission removing it needs. (As root the
// permissions do not bind, and the test shows only that nothing else breaks.)
TEST_F(ReleaseInstallTest, AReadOnlyReleaseIsDroppedWhenItsTurnComes) {
  EXPECT_FALSE(InstallRelease(a_, dbi_).error);
  std::filesystem::permissions(
      dbi_,
      std::filesystem::perms::owner_write | std::filesystem::perms::group_write | std::filesystem::perms::others_write,
      std::filesystem::perm_options::remove);
  const auto b = InstallRelease(b_, dbi_);
  EXPECT_FALSE(b.error);
  EXPECT_TRUE(b.notes.empty());
  const auto c = InstallRelease(c_, dbi_);  // drops A, read-only
  EXPECT_FALSE(c.error) << c.error.value_or("");
  EXPECT_TRUE(c.notes.empty()) << c.notes.at(0);
  EXPECT_TRUE(HoldsRelease(dbi_, c_));
  EXPECT_TRUE(HoldsRelease(folders_.previous, b_));
  EXPECT_TRUE(NoTemporaryFolder());
  EXPECT_FALSE(Exists(folders_.journal) || Exists(folders_.lock));
}

TEST_F(ReleaseInstallTest, ReadOnlyParentFolderIsRefusedWithItsReason) {
  if (const auto why = PermissionsDoNotBind(); !why.empty()) GTEST_SKIP() << why;
  PlaceRelease(dbi_, a_);
  WriteBytes(folders_.lock, "");
  std::filesystem::permissions(dbi_.parent_path(), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  const ReleaseOutcome outcome = InstallRelease(b_, dbi_);
  std::filesystem::permissions(dbi_.parent_path(), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
  ASSERT_TRUE(outcome.error);
  EXPECT_NE(outcome.error->find("Permission denied"), std::string::npos) << *outcome.error;
  EXPECT_TRUE(HoldsRelease(dbi_, a_));
  EXPECT_TRUE(NoTemporaryFolder());
}

}  // namespace
}  // namespace qv::test
