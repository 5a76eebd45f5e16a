// SPDX-License-Identifier: MIT
// qorvanta-cli batch: every line answered with one line of JSON, in order,
// the same as the command alone would print or say; the batch outlives bad
// lines and ends cleanly at the end of its input or when its reader goes.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/TempDir.h"
#include "support/cli/CliRunner.h"
#include "support/cli/DrivenCli.h"

namespace qv::test {
namespace {

std::vector<std::string> DbDir() { return {"--db-dir", SampleDataFolder().string()}; }

using Json = nlohmann::json;

Json ParseAnswer(const std::string& line) {
  const Json answer = Json::parse(line, nullptr, false);
  EXPECT_TRUE(answer.is_object()) << line;
  return answer.is_object() ? answer : Json::object();
}

// What the command alone prints (its lines) or says (its error), for comparison.
struct Alone {
  bool ok;
  Json result;
  std::string error;
};

Alone RunAlone(std::vector<std::string> words, bool json = false) {
  const auto dbDir = DbDir();
  words.insert(words.begin(), dbDir.begin(), dbDir.end());
  const CliResult result = RunCli(words);
  if (result.exitCode != 0) {
    std::string error = result.err.substr(std::string("qorvanta-cli: ").size());
    error.pop_back();  // its line end
    return {false, {}, error};
  }
  if (json) return {true, Json::parse(result.out), ""};
  Json lines = Json::array();
  for (const auto& line : Lines(result.out)) lines.push_back(line);
  return {true, lines, ""};
}

struct LineCase {
  std::string line;
  std::vector<std::string> alone;  // the same command as separate words; empty: `error` is expected
  std::string error;
  bool json = false;
};

TEST(Batch, AnswersEveryLineInOrderAsTheCommandAloneWould) {
  const LineCase cases[] = {
      {"card 1664", {"card", "1664"}, ""},
      {"search trade am --slots", {"search", "trade", "am", "--slots"}, ""},
      {"search trade an --json", {"search", "trade", "an", "--json"}, "", true},
      {R"(search 'trade' "a\"m" --first-letter)", {"search", "trade", "a\"m", "--first-letter"}, ""},
      {R"(lookup 'A name  with blanks')", {"lookup", "A name  with blanks"}, ""},
      {"family 1664\r", {"family", "1664"}, ""},
      {"  code   1664  ", {"code", "1664"}, ""},
      {"frobnicate", {"frobnicate"}, ""},
      {"card 99999", {"card", "99999"}, ""},
      {"search trade \"an", {}, "a double quote is not closed"},
      {"search trade 'an", {}, "a single quote is not closed"},
      {"card 1664 \\", {}, "the line ends with a backslash"},
      {"", {}, "no command given; see 'qorvanta-cli --help'"},
      {std::string(70000, 'a'), {}, "the line is longer than 65536 bytes"},
      {"card 1664 --db-dir /", {}, "--db-dir is given to batch itself, not on a line"},
      {"batch", {}, "a batch cannot start another batch"},
      {"search trade \xC3", {}, "the line is not valid UTF-8"},
      {"classes", {"classes"}, ""},
  };
  std::string input;
  for (const auto& c : cases) input += c.line + "\n";
  const CliResult batch = RunCliWithInput({"batch", "--db-dir", SampleDataFolder().string()}, input);
  EXPECT_EQ(batch.exitCode, 0) << batch.err;
  EXPECT_EQ(batch.err, "");
  const auto answers = Lines(batch.out);
  ASSERT_EQ(answers.size(), std::size(cases));
  for (std::size_t k = 0; k < answers.size(); ++k) {
    const LineCase& c = cases[k];
    const Json answer = ParseAnswer(answers[k]);
    const Alone expected = c.alone.empty() ? Alone{false, {}, c.error} : RunAlone(c.alone, c.json);
    const std::string shown = c.line.substr(0, 40);
    ASSERT_EQ(answer.value("ok", false), expected.ok) << shown << ": " << answers[k];
    if (expected.ok) {
      EXPECT_EQ(answer.value("result", Json()), expected.result) << shown;
      EXPECT_FALSE(answer.contains("error")) << shown;
    } else {
      EXPECT_EQ(answer.value("error", ""), expected.error) << shown;
      EXPECT_FALSE(answer.contains("result")) << shown;
    }
  }
}

TEST(Batch, CsvLinesComeWithoutTheirCarriageReturn) {
  const CliResult alone = RunCli({"--db-dir", SampleDataFolder().string(), "compare", "1664", "--csv"});
  ASSERT_EQ(alone.exitCode, 0) << alone.err;
  ASSERT_NE(alone.out.find("\r\n"), std::string::npos);
  const CliResult batch = RunCliWithInput({"batch", "--db-dir", SampleDataFolder().string()}, "compare 1664 --csv\n");
  const Json answer = ParseAnswer(Lines(batch.out).at(0));
  const Json rows = answer.value("result", Json::array());
  ASSERT_FALSE(rows.empty()) << batch.out;
  for (const auto& row : rows) EXPECT_FALSE(row.get<std::string>().ends_with('\r')) << row.get<std::string>();
  EXPECT_EQ(rows.at(0).get<std::string>(), alone.out.substr(0, alone.out.find("\r\n")));
}

TEST(Batch, HelpNamesItAndAnEmptyInputEndsAtOnce) {
  const CliResult help = RunCli({"--help"});
  EXPECT_NE(help.out.find("qorvanta-cli batch"), std::string::npos);
  const CliResult own = RunCli({"batch", "--help"});
  EXPECT_NE(own.out.find("{\"ok\":true,\"result\":"), std::string::npos);
  const CliResult empty = RunCliWithInput({"batch", "--db-dir", SampleDataFolder().string()}, "");
  EXPECT_EQ(empty.exitCode, 0);
  EXPECT_EQ(empty.out, "");
  const CliResult argument = RunCliWithInput({"batch", "card"}, "");
  EXPECT_EQ(argument.exitCode, 2);
}

// A batch on the sample database, to be driven line by line.
std::vector<std::string> DrivenArguments() {
  std::vector<std::string> arguments = {"batch"};
  for (const auto& word : DbDir()) arguments.push_back(word);
  return arguments;
}

constexpr const char* kNoSlot = R"({"ok":true,"result":["0"]})";

TEST(Batch, EachAnswerComesBeforeTheNextQuestion) {
  DrivenCli batch(DrivenArguments());
  EXPECT_EQ(batch.Ask("lookup zz"), kNoSlot);
  EXPECT_EQ(ParseAnswer(batch.Ask("card")).value("ok", true), false);
  EXPECT_EQ(batch.Ask("code 1664"), "{\"ok\":true,\"result\":[\"" + Lines(RunCli({"code", "1664"}).out).at(0) + "\"]}");
  EXPECT_TRUE(batch.CloseInput());
  EXPECT_EQ(batch.Wait(), 0);
}

// More questions at once than a pipe holds, and more answers: the batch
// answers while its input is still coming, each in its turn. Long ids fill
// the pipes with few questions (each costs milliseconds under an emulator).
TEST(Batch, AnswersWhileItsInputKeepsComing) {
  constexpr int kQuestions = 1000;
  const auto id = [](int k) { return std::to_string(k) + std::string(200, '.'); };
  std::string questions;
  for (int k = 0; k < kQuestions; ++k) questions += "id=" + id(k) + " lookup zz\n";
  ASSERT_GT(questions.size(), 150'000u);  // twice what a pipe holds, and more
  DrivenCli batch(DrivenArguments());
  batch.Send(questions);
  for (int k = 0; k < kQuestions; ++k) {
    ASSERT_EQ(batch.ReadLine(), R"({"id":")" + id(k) + R"(","ok":true,"result":["0"]})");
  }
  EXPECT_TRUE(batch.CloseInput());
  EXPECT_EQ(batch.Wait(), 0);
}

TEST(Batch, AReaderThatGoesAwayEndsItCleanly) {
  DrivenCli batch(DrivenArguments());
  EXPECT_EQ(batch.Ask("lookup zz"), kNoSlot);
  batch.CloseOutput();
  batch.Send("lookup zz\n");
  EXPECT_EQ(batch.Wait(), 2);  // no signal, no hang: the failed answer ends it
  EXPECT_TRUE(batch.CloseInput());
}

}  // namespace
}  // namespace qv::test
