// SPDX-License-Identifier: MIT
// qorvanta-cli with hostile data and arguments: a database that is a folder
// or fails on read, prices that are not numbers or infinite, the longest
// search text and characters outside the code page. Each ends in a clear
// result or a clear message, never a crash.

#include <gtest/gtest.h>

#include <cmath>

#include "core/data/DataFiles.h"
#include "support/Fixture.h"
#include "support/TempDir.h"
#include "support/cli/CliRunner.h"

namespace qv::test {
namespace {

TEST(HostileCliData, DatabaseThatIsAFolderOrFailsOnRead) {
  TempDir work;
  const std::filesystem::path folder = work / "folder";
  std::filesystem::create_directories(folder / kDrugFileName);
  const std::filesystem::path failing = work / "failing";
  std::filesystem::create_directories(failing);
  // The program then reads its own memory from address 0, which fails for root too.
  std::filesystem::create_symlink("/proc/self/mem", failing / kDrugFileName);

  const std::pair<std::filesystem::path, std::string> cases[] = {
      {folder, "is a folder, not a file"},
      {failing, "cannot be read: Input/output error"},
  };
  for (const auto& [dir, reason] : cases) {
    const CliResult result = RunCliInProcess({"card", "1", "--db-dir", dir.string()});
    EXPECT_EQ(result.exitCode, 2) << dir;
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find((dir / kDrugFileName).string() + ": " + reason), std::string::npos) << result.err;
  }
}

TEST(HostileCliData, PricesThatAreNotNumbersOrInfinite) {
  TempDir work;
  SaveDataFolder(work / "db", MakeTable({{.slot = 1, .trade = "NaN drug", .price = NAN},
                                         {.slot = 2, .trade = "Inf drug", .price = INFINITY}}));
  const std::string db = (work / "db").string();
  const std::pair<const char*, const char*> cards[] = {{"1", "NaN   LE   for   "}, {"2", "Inf   LE   for   "}};
  for (const auto& [slot, priceLine] : cards) {
    const CliResult card = RunCliInProcess({"card", slot, "--db-dir", db});
    EXPECT_EQ(card.exitCode, 0) << card.err;
    EXPECT_NE(card.out.find(priceLine), std::string::npos) << card.out;
  }
  // Up to infinity, from above every finite float: NaN is never in a range.
  const CliResult range = RunCliInProcess({"price-range", "--db-dir", db, "--", "1e38", "1e999"});
  EXPECT_EQ(range.exitCode, 0) << range.err;
  EXPECT_EQ(Lines(range.out), std::vector<std::string>{"Inf drug"});
}

TEST(HostileCliData, LongestSearchTextAndCharactersOutsideTheCodePage) {
  TempDir work;
  SaveDataFolder(work / "db", MakeTable({{.slot = 1, .trade = "Panadol"}}));
  const std::string db = (work / "db").string();

  const CliResult longest = RunCliInProcess({"search", "trade", std::string(32767, 'a'), "--db-dir", db});
  EXPECT_EQ(longest.exitCode, 0) << longest.err;
  EXPECT_EQ(longest.out, "");

  // As in the window: a character that no drug can hold matches nothing.
  const CliResult outside = RunCliInProcess({"search", "trade", "Pa\xE2\x9C\x93", "--db-dir", db});
  EXPECT_EQ(outside.exitCode, 0) << outside.err;
  EXPECT_EQ(outside.out, "");
}

}  // namespace
}  // namespace qv::test
