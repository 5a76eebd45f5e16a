// SPDX-License-Identifier: MIT
// A file's stamp tells a file that changed from one that did not, even when
// the new one has the same size and time of change (data files always have
// the same size, and copies that keep times are common).

#include <gtest/gtest.h>

#include <filesystem>

#include "core/os/NativeFile.h"
#include "support/TempDir.h"

using namespace qv;
using namespace qv::test;

namespace {

namespace fs = std::filesystem;

class FileStampTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(file_, "version one");
    before_ = StampOf(file_);
    ASSERT_TRUE(before_.has_value());
    time_ = fs::last_write_time(file_);
  }

  const TempDir dir_;
  const fs::path file_ = dir_ / "QVB.Dll";
  std::optional<FileStamp> before_;
  fs::file_time_type time_;
};

TEST_F(FileStampTest, TheSameWhileNothingHappens) {
  EXPECT_EQ(StampOf(file_), before_);
  EXPECT_EQ(before_->size, 11u);
  (void)ReadBytes(file_);
  EXPECT_EQ(StampOf(file_), before_) << "reading changes nothing";
}

TEST_F(FileStampTest, ReplacedBySameSizeAndTimeIsSeen) {
  WriteBytes(dir_ / "new", "version two");
  fs::last_write_time(dir_ / "new", time_);
  fs::rename(dir_ / "new", file_);
  ASSERT_EQ(fs::last_write_time(file_), time_);
  EXPECT_NE(StampOf(file_), before_);
}

TEST_F(FileStampTest, RewrittenInPlaceWithItsTimePutBackIsSeen) {
  WriteBytes(file_, "version two");
  fs::last_write_time(file_, time_);
  EXPECT_NE(StampOf(file_), before_);
}

TEST_F(FileStampTest, NoneWithoutAFile) {
  EXPECT_FALSE(StampOf(dir_ / "missing").has_value());
  fs::remove(file_);
  EXPECT_FALSE(StampOf(file_).has_value());
}

}  // namespace
