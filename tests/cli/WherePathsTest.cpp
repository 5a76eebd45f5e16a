// SPDX-License-Identifier: MIT
// where names each place it looked in as the system writes paths: on Windows
// with '\' alone, though the program joins their names itself.

#include <gtest/gtest.h>

#include "core/data/DataFiles.h"
#include "support/TempDir.h"
#include "support/cli/CliRunner.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

#ifdef _WIN32
constexpr char kForeignSeparator = '/';
constexpr const char* kBesideProgram = "Files\\DBI beside the program";
#else
constexpr char kForeignSeparator = '\\';
constexpr const char* kBesideProgram = "Files/DBI beside the program";
#endif

// The program copied to a folder of its own, with the per-user data folder
// and the installed share folder beside it, each filled in turn.
class WherePathsTest : public ::testing::Test {
 protected:
  WherePathsTest() {
    fs::create_directories(work_ / "bin");
    fs::copy_file(QORVANTA_CLI, program_);
  }

  TempDir work_;
  const fs::path program_ = work_ / "bin" / fs::path(QORVANTA_CLI).filename();
  const fs::path perUser_ = work_ / "user" / kUserProgramFolder / "Files" / "DBI";
  const fs::path beside_ = work_ / "bin" / "Files" / "DBI";
  const fs::path installed_ = work_ / "share" / "qorvanta" / "Files" / "DBI";
};

TEST_F(WherePathsTest, EveryPlaceIsNamedWithTheSystemsSeparator) {
  struct Case {
    fs::path filled;  // the one folder that holds the database; empty: none
    fs::path chosen;
    std::string why;
    int exitCode;
  };
  const Case cases[] = {
      {perUser_, perUser_, "the per-user data folder holds QVB.Dll, and it is looked in first", 0},
      {beside_, beside_, std::string("the first place that holds QVB.Dll: ") + kBesideProgram, 0},
      {installed_, installed_, "the first place that holds QVB.Dll: the installed share folder", 0},
      {{}, beside_, "no place holds QVB.Dll; commands name this folder when they cannot read it", 2},
  };
  for (const Case& c : cases) {
    if (!c.filled.empty()) {
      fs::create_directories(c.filled);
      for (const char* file : {kDrugFileName, kClassFileName})
        fs::copy_file(SampleDataFolder() / file, c.filled / file);
    }
    const CliResult where = RunCli({"where"}, program_, {{kUserDataVariable, Utf8Path(work_ / "user")}});
    const std::string shown = c.filled.empty() ? "none" : Utf8Path(c.filled);
    EXPECT_EQ(where.exitCode, c.exitCode) << shown << ": " << where.err;
    const auto lines = Lines(where.out);
    ASSERT_GE(lines.size(), 6u) << where.out;
    EXPECT_EQ(lines[0], Utf8Path(c.chosen)) << shown;
    EXPECT_EQ(lines[1], "why: " + c.why) << shown;
    const auto holds = [&](const fs::path& place) { return place == c.filled ? "  holds QVB.Dll" : "  no QVB.Dll"; };
    EXPECT_EQ(lines[3], "  per-user            " + Utf8Path(perUser_) + holds(perUser_)) << shown;
    EXPECT_EQ(lines[4], "  beside the program  " + Utf8Path(beside_) + holds(beside_)) << shown;
    EXPECT_EQ(lines[5], "  installed           " + Utf8Path(installed_) + holds(installed_)) << shown;
    for (const auto& line : lines) EXPECT_EQ(line.find(kForeignSeparator), std::string::npos) << line;
    if (!c.filled.empty()) fs::remove_all(c.filled);
  }
}

}  // namespace
}  // namespace qv::test
