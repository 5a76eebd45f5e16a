// SPDX-License-Identifier: MIT
// Runs in one process share what they read, as the lines of a batch do, and
// still answer as a fresh process would: a data file that changed in any
// way is read again.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/data/DataFiles.h"
#include "support/Fixture.h"
#include "support/TempDir.h"
#include "support/cli/CliRunner.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

class ReloadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SaveDataFolder(folder_, MakeTable({{.slot = 7, .trade = "Before"}}));
    ASSERT_EQ(Lookup("Before"), "7\n");
  }
  std::string Lookup(const std::string& name) {
    const CliResult result = RunCliInProcess({"lookup", name, "--db-dir", folder_.string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return result.out;
  }
  // Puts a database with `name` in slot 9 in place of the one there, with
  // the same size and the old time of change, as a copy that keeps times does.
  void ReplaceKeepingTheTime(const std::string& name) {
    const auto time = fs::last_write_time(folder_ / kDrugFileName);
    SaveDataFolder(dir_ / "next", MakeTable({{.slot = 9, .trade = name}}));
    fs::last_write_time(dir_ / "next" / kDrugFileName, time);
    fs::rename(dir_ / "next" / kDrugFileName, folder_ / kDrugFileName);
  }

  TempDir dir_;
  fs::path folder_ = dir_ / "db";
};

TEST_F(ReloadTest, AReplacedFileIsReadAgainThoughItsSizeAndTimeAreTheSame) {
  ReplaceKeepingTheTime("After");
  EXPECT_EQ(Lookup("After"), "9\n");
  EXPECT_EQ(Lookup("Before"), "0\n");
}

TEST_F(ReloadTest, AFileThatIsGoneIsNotAnsweredFromMemory) {
  fs::remove(folder_ / kDrugFileName);
  const CliResult result = RunCliInProcess({"lookup", "Before", "--db-dir", folder_.string()});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.err.find((folder_ / kDrugFileName).string()), std::string::npos) << result.err;
}

}  // namespace
}  // namespace qv::test
