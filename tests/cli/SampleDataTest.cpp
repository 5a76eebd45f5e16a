// SPDX-License-Identifier: MIT
// A database imported with --sample says on every run, once, on stderr, that
// it is not for clinical use; what the commands print stays the same. The
// sample database the build makes is marked, and each of its information
// sheets says so in its first line.

#include <gtest/gtest.h>

#include "core/data/SampleData.h"
#include "support/TempDir.h"
#include "support/cli/CliRunner.h"

namespace qv::test {
namespace {

constexpr char kNotice[] = "qorvanta-cli: sample data, not for clinical use\n";

class SampleDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(dir_ / "drugs.csv", "Slot,TradeName,GenericName,Price\r\n1,Alpha,Aspirin,10\r\n2,Alphix,Aspirin,12\r\n");
    for (const auto& [folder, extra] : {std::pair{Plain(), ""}, std::pair{Marked(), "--sample"}}) {
      std::vector<std::string> arguments = {"import", "--drugs", (dir_ / "drugs.csv").string(), "--out", folder.string()};
      if (*extra) arguments.emplace_back(extra);
      const CliResult result = RunCliInProcess(arguments);
      ASSERT_EQ(result.exitCode, 0) << result.err;
      ASSERT_EQ(result.err, "");  // import reads no database, so it has nothing to say
    }
  }
  std::filesystem::path Plain() const { return dir_ / "plain"; }
  std::filesystem::path Marked() const { return dir_ / "marked"; }

  TempDir dir_;
};

TEST_F(SampleDataTest, EveryCommandSaysItOnceOnStderrAndPrintsTheSame) {
  EXPECT_FALSE(IsSampleData(LoadDrugs(Plain())));
  EXPECT_TRUE(IsSampleData(LoadDrugs(Marked())));
  const std::vector<std::vector<std::string>> commands = {
      {"card", "1"}, {"search", "trade", "al"}, {"alternatives", "similars", "1"}, {"classes"},
  };
  for (const auto& command : commands) {
    auto run = [&](const std::filesystem::path& folder) {
      std::vector<std::string> arguments = command;
      arguments.insert(arguments.end(), {"--db-dir", folder.string()});
      // In one process, as a fresh process would: each run says it again.
      return RunCliInProcess(arguments);
    };
    const CliResult plain = run(Plain());
    const CliResult marked = run(Marked());
    EXPECT_EQ(plain.exitCode, 0) << command[0] << ": " << plain.err;
    EXPECT_EQ(marked.exitCode, plain.exitCode) << command[0];
    EXPECT_EQ(marked.out, plain.out) << command[0];
    EXPECT_EQ(plain.err, "") << command[0];
    // The mark is in the drug database: a command that reads only the class list cannot see it.
    EXPECT_EQ(marked.err, command[0] == "classes" ? "" : kNotice) << command[0];
  }
}

TEST_F(SampleDataTest, ABatchOfManyCommandsSaysItOnce) {
  const std::string lines = "card 1\nsearch trade al\ncard 2\n";
  const CliResult plain = RunCliWithInput({"batch", "--db-dir", Plain().string()}, lines);
  const CliResult marked = RunCliWithInput({"batch", "--db-dir", Marked().string()}, lines);
  EXPECT_EQ(plain.exitCode, 0) << plain.err;
  EXPECT_EQ(marked.exitCode, 0) << marked.err;
  EXPECT_EQ(marked.out, plain.out);
  EXPECT_EQ(Lines(marked.out).size(), 3u);
  EXPECT_EQ(plain.err, "");
  EXPECT_EQ(marked.err, kNotice);
}

TEST(SampleDatabase, TheBuiltOneIsMarkedAndEverySheetSaysSoFirst) {
  EXPECT_TRUE(IsSampleData(LoadDrugs(QORVANTA_BUILT_SAMPLE_DIR)));
  const DrugTable table = LoadDrugs(SampleDataFolder());
  int sheets = 0;
  for (int slot = 1; slot < kVersionSlot; ++slot) {
    const std::string_view sheet = table.Trimmed(slot, Field::InfoText);
    if (sheet.empty()) continue;
    ++sheets;
    EXPECT_TRUE(sheet.starts_with("SAMPLE DATA: invented for demonstration, not for clinical use.\r\n")) << slot;
  }
  EXPECT_GT(sheets, 100);
}

}  // namespace
}  // namespace qv::test
