// SPDX-License-Identifier: MIT
// A build without the release history (the Windows one): its commands say so
// whatever they are given, install-db installs without recording, and where
// cannot name the release in use.

#include <gtest/gtest.h>

#include "support/TempDir.h"
#include "support/cli/CliRunner.h"

namespace qv::test {
namespace {

// The whole stderr must match this text exactly, trailing newline included, so any change of
// wording fails every case in the next test.
constexpr const char* kLeftOut = "qorvanta-cli: the release history is not part of this build\n";

// The list mixes bare commands with ones carrying options, slots, names and a date, so the refusal
// must come before any argument is checked: each one gets the same text and exit code 2.
TEST(HistoryLeftOut, EveryHistoryCommandSaysSoAndExitsWithTwo) {
  const std::vector<std::vector<std::string>> commands = {
      {"releases"},
      {"releases", "--json"},
      {"changes"},
      {"changes", "1", "2", "--csv"},
      {"price-history", "1664"},
      {"price-history", "--name", "Amoxfort", "--json"},
      {"price-history", "1664", "--release", "2"},
      {"history", "add", "folder", "--date", "2026-11-01"},
      {"history", "remove", "2"},
  };
  for (const auto& arguments : commands) {
    const CliResult result = RunCli(arguments);
    // Streaming the first argument names the failing command in the message.
    EXPECT_EQ(result.exitCode, 2) << arguments.front();
    EXPECT_EQ(result.out, "") << arguments.front();
    EXPECT_EQ(result.err, kLeftOut) << arguments.front();
  }
}

TEST(HistoryLeftOut, InstallDbInstallsWithoutRecordingAndWhereCannotNameTheRelease) {
  TempDir work;
  // Points the user data variable at a temporary folder, so install-db writes and where reads
  // there and not in the real user profile.
  const Environment user = {{kUserDataVariable, (work / "user").string()}};
  const CliResult installed = RunCli({"install-db", SampleDataFolder().string()}, QORVANTA_CLI, user);
  EXPECT_EQ(installed.exitCode, 0) << installed.err;
  EXPECT_EQ(installed.err, "");
  // The database file must land under the program folder while no history.sqlite appears beside
  // it: installing records nothing.
  EXPECT_TRUE(std::filesystem::exists(work / "user" / kUserProgramFolder / "Files" / "DBI" / "QVB.Dll"));
  EXPECT_FALSE(std::filesystem::exists(work / "user" / kUserProgramFolder / "history.sqlite"));

  const CliResult where = RunCli({"where"}, QORVANTA_CLI, user);
  EXPECT_EQ(where.exitCode, 0) << where.err;
  // Only the last line of where's output is checked; the earlier lines are left free.
  EXPECT_EQ(Lines(where.out).back(), "release in use: not known: the release history is not part of this build");
}

}  // namespace
}  // namespace qv::test
