// SPDX-License-Identifier: MIT
// Installing and rolling back releases: the generations kept, the lock, and
// a failure injected at every step, which must leave the old or the new
// release whole, never a mix, and no temporary folder.

#include <gtest/gtest.h>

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
  EXPECT_FALSE(RollBackRelease(dbi_).error->find("nothing to roll back") == std::string::npos);
  EXPECT_FALSE(Exists(dbi_.parent_path()));  // nothing made for nothing

  EXPECT_FALSE(InstallRelease(a_, dbi_).error);
  EXPECT_TRUE(HoldsRelease(dbi_, a_));
  EXPECT_FALSE(Exists(folders_.previous));
  const auto nothing = RollBackRelease(dbi_);
  ASSERT_TRUE(nothing.error);
  EXPECT_EQ(*nothing.error, "nothing to roll back: " + folders_.previous.string() + " holds no earlier release");
  EXPECT_TRUE(HoldsRelease(dbi_, a_));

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

TEST_F(ReleaseInstallTest, AFailureAtAnyStepOfAnInstallChangesNothing) {
  for (int failAt = 1;; ++failAt) {
    const TwoGenerations scene(a_, c_);
    const auto& [dir, dbi, folders] = scene;
    FailingFileSystem fs;
    fs.failAt = failAt;
    const ReleaseOutcome outcome = InstallRelease(b_, dbi, fs);
    if (!fs.failed) {  // every step has been failed once
      EXPECT_GT(failAt, 8);
      break;
    }
    if (outcome.error) {
      EXPECT_NE(outcome.error->find("No space left on device"), std::string::npos) << *outcome.error;
      EXPECT_TRUE(HoldsRelease(dbi, a_)) << "step " << failAt;
      EXPECT_TRUE(HoldsRelease(folders.previous, c_)) << "step " << failAt;
    } else {  // only removing the dropped generation, after the swap, may fail
      EXPECT_TRUE(HoldsRelease(dbi, b_)) << "step " << failAt;
      EXPECT_TRUE(HoldsRelease(folders.previous, a_)) << "step " << failAt;
      ASSERT_EQ(outcome.notes.size(), 1u);
      EXPECT_NE(outcome.notes[0].find("the next install removes it"), std::string::npos);
      continue;
    }
    EXPECT_FALSE(Exists(folders.staging) || Exists(folders.dropped)) << "step " << failAt;
  }
}

TEST_F(ReleaseInstallTest, AFailureAtAnyStepOfARollbackChangesNothing) {
  for (int failAt = 1;; ++failAt) {
    const TwoGenerations scene(b_, a_);
    const auto& [dir, dbi, folders] = scene;
    FailingFileSystem fs;
    fs.failAt = failAt;
    const ReleaseOutcome outcome = RollBackRelease(dbi, fs);
    if (!fs.failed) {
      EXPECT_FALSE(outcome.error);
      EXPECT_TRUE(HoldsRelease(dbi, a_));
      EXPECT_TRUE(HoldsRelease(folders.previous, b_));
      EXPECT_GT(failAt, 4);
      break;
    }
    ASSERT_TRUE(outcome.error) << "step " << failAt;
    EXPECT_TRUE(HoldsRelease(dbi, b_)) << "step " << failAt;
    EXPECT_TRUE(HoldsRelease(folders.previous, a_)) << "step " << failAt;
    EXPECT_FALSE(Exists(folders.swapping)) << "step " << failAt;
  }
}

// A disk that fails for good: even the undoing fails. The release in use
// before stays whole somewhere, and the next install with a working disk
// tidies up and succeeds.
TEST_F(ReleaseInstallTest, WhenUndoingFailsTooTheNextInstallRecovers) {
  for (int failAt = 1;; ++failAt) {
    const TwoGenerations scene(a_, c_);
    const auto& [dir, dbi, folders] = scene;
    FailingFileSystem fs;
    fs.failAt = failAt;
    fs.failFromThenOn = true;
    InstallRelease(b_, dbi, fs);
    if (!fs.failed) break;
    EXPECT_TRUE(!Exists(dbi) || HoldsRelease(dbi, a_) || HoldsRelease(dbi, b_)) << "step " << failAt;
    EXPECT_TRUE(HoldsRelease(dbi, a_) || HoldsRelease(folders.previous, a_)) << "step " << failAt;

    const ReleaseOutcome again = InstallRelease(b_, dbi);
    EXPECT_FALSE(again.error) << "step " << failAt << ": " << again.error.value_or("");
    EXPECT_TRUE(HoldsRelease(dbi, b_)) << "step " << failAt;
    EXPECT_TRUE(HoldsRelease(folders.previous, a_) || HoldsRelease(folders.previous, b_)) << "step " << failAt;
    EXPECT_FALSE(Exists(folders.staging) || Exists(folders.dropped)) << "step " << failAt;
  }
}

// What a killed install or rollback leaves, and what the next one makes of it.
TEST_F(ReleaseInstallTest, LeftoversOfAKilledProcessArePutRight) {
  struct Case {
    const char* what;
    const char *current, *previous, *staging, *dropped, *swapping;  // release names; null: nothing there
    bool rollBack;                                                  // else install C
    const char *expectCurrent, *expectPrevious;
  };
  const Case cases[] = {
      {"install killed while copying", "A", "P", "B", nullptr, nullptr, false, "C", "A"},
      {"install killed after dropping the previous generation", "A", nullptr, "B", "P", nullptr, true, "P", "A"},
      {"install killed between the two renames", nullptr, "A", "B", "P", nullptr, true, "A", nullptr},
      {"rollback killed after parking the release in use", nullptr, "P", nullptr, nullptr, "A", false, "C", "A"},
      {"rollback killed before the last rename", "P", nullptr, nullptr, nullptr, "A", true, "A", "P"},
  };
  for (const Case& c : cases) {
    TempDir fresh;
    const std::filesystem::path dbi = fresh / "DBI";
    const ReleaseFolders folders(dbi);
    const std::pair<const char*, std::filesystem::path> places[] = {{c.current, dbi},
                                                                    {c.previous, folders.previous},
                                                                    {c.staging, folders.staging},
                                                                    {c.dropped, folders.dropped},
                                                                    {c.swapping, folders.swapping}};
    for (const auto& [name, path] : places) {
      if (name) PlaceRelease(path, SmallRelease(name));
    }
    const ReleaseOutcome outcome = c.rollBack ? RollBackRelease(dbi) : InstallRelease(c_, dbi);
    EXPECT_FALSE(outcome.error) << c.what << ": " << outcome.error.value_or("");
    EXPECT_TRUE(HoldsRelease(dbi, SmallRelease(c.expectCurrent))) << c.what;
    if (c.expectPrevious) {
      EXPECT_TRUE(HoldsRelease(folders.previous, SmallRelease(c.expectPrevious))) << c.what;
    } else {
      EXPECT_FALSE(Exists(folders.previous)) << c.what;
    }
    EXPECT_FALSE(Exists(folders.staging) || Exists(folders.dropped) || Exists(folders.swapping)) << c.what;
  }
}

TEST_F(ReleaseInstallTest, TwoInstallsAtOnceDoNotMix) {
  PlaceRelease(dbi_, a_);
  std::string reason;
  auto held = RealReleaseFileSystem().Lock(folders_.lock, reason);
  ASSERT_TRUE(held) << reason;
  const ReleaseOutcome second = InstallRelease(b_, dbi_);
  ASSERT_TRUE(second.error);
  EXPECT_EQ(*second.error, folders_.lock.string() + ": another install or rollback is running");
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
    EXPECT_FALSE(Exists(folders.staging)) << c.what;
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
