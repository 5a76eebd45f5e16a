// SPDX-License-Identifier: MIT
// qorvanta-cli suggest: the names nearest to a misspelt text, as a table and
// as JSON, alone and in a batch, on the sample database.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/cli/CliRunner.h"

namespace qv::test {
namespace {

// Puts "suggest" in front and --db-dir with the sample folder at the end, so cases give only the
// text and options.
CliResult Suggest(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "suggest");
  arguments.insert(arguments.end(), {"--db-dir", SampleDataFolder().string()});
  return RunCliInProcess(arguments);
}

TEST(SuggestCommand, TableNearestFirst) {
  struct Case {
    std::vector<std::string> arguments;
    std::string firstName;
  };
  // The search ignores letter case, and --field generic searches generic names instead of trade
  // names.
  const Case cases[] = {
      {{"amoxfrot"}, "Amoxfort"},
      {{"AMOXFROT"}, "Amoxfort"},
      {{"paracetanol", "--field", "generic"}, "Paracetamol"},
      {{"amoxicilin", "--field", "generic"}, "Amoxicillin"},
  };
  for (const Case& c : cases) {
    const CliResult result = Suggest(c.arguments);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto lines = Lines(result.out);
    ASSERT_FALSE(lines.empty()) << c.arguments[0];
    // Table rows are tab-separated and begin with the name.
    EXPECT_EQ(lines[0].substr(0, lines[0].find('\t')), c.firstName) << c.arguments[0];
    // At most five rows come back by default.
    EXPECT_LE(lines.size(), 5u);
  }
  const auto amoxfort = Lines(Suggest({"amoxfrot"}).out);
  // The row reads name, distance 1, then slot 83.
  EXPECT_TRUE(amoxfort[0].starts_with("Amoxfort\t1\t83")) << amoxfort[0];
  // --limit 1 leaves only the nearest row.
  EXPECT_EQ(Lines(Suggest({"amoxfrot", "--limit", "1"}).out).size(), 1u);
}

TEST(SuggestCommand, JsonHoldsNameDistanceAndSlots) {
  const CliResult result = Suggest({"amoxfrot", "--json"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const auto answer = nlohmann::json::parse(result.out);
  ASSERT_TRUE(answer.is_array());
  ASSERT_FALSE(answer.empty());
  EXPECT_EQ(answer[0]["name"], "Amoxfort");
  EXPECT_EQ(answer[0]["distance"], 1);
  EXPECT_EQ(answer[0]["slots"][0], 83);
  // With no name in reach, --json prints an empty array.
  EXPECT_EQ(Suggest({"qzxqzxqzx", "--json"}).out, "[]\n");
}

TEST(SuggestCommand, NothingOutOfReachAndBadOptionsRefused) {
  // A two-letter text and a text far from every name both print nothing.
  EXPECT_EQ(Suggest({"am"}).out, "");
  EXPECT_EQ(Suggest({"qzxqzxqzx"}).out, "");
  struct RefusedSuggestion {
    std::vector<std::string> arguments;
    std::string error;
  };
  const RefusedSuggestion refused[] = {
      {{"amoxfrot", "--field", "price"}, "--field must be trade, generic, company or class"},
      {{"amoxfrot", "--limit", "0"}, "--limit"},
      {{"amoxfrot", "--limit", "x"}, "--limit"},
  };
  for (const RefusedSuggestion& r : refused) {
    const CliResult result = Suggest(r.arguments);
    // Bad options exit with 2. The value at index 2 names the failing case.
    EXPECT_EQ(result.exitCode, 2) << r.arguments[2];
    EXPECT_NE(result.err.find(r.error), std::string::npos) << result.err;
  }
}

// In a batch, each line gets one JSON answer with "ok" and "result", even without --json.
TEST(SuggestCommand, AnsweredInABatch) {
  const CliResult batch = RunCliWithInput({"batch", "--db-dir", SampleDataFolder().string()},
                                          "suggest amoxfrot --json\nsuggest amoxfrot\n");
  ASSERT_EQ(batch.exitCode, 0) << batch.err;
  const auto answers = Lines(batch.out);
  ASSERT_EQ(answers.size(), 2u);
  for (const auto& line : answers) {
    const auto answer = nlohmann::json::parse(line);
    EXPECT_EQ(answer["ok"], true) << line;
    EXPECT_NE(answer["result"].dump().find("Amoxfort"), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace qv::test
