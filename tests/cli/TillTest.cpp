// SPDX-License-Identifier: MIT
// What a till needs of qorvanta-cli: the card as JSON values that agree with
// the card's lines, answers that carry the caller's id, and output that
// cannot be written reported as an error rather than lost.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/cli/CliRunner.h"

namespace qv::test {
namespace {

using Json = nlohmann::json;

std::vector<std::string> OnSample(std::vector<std::string> words) {
  words.insert(words.end(), {"--db-dir", SampleDataFolder().string()});
  return words;
}

std::string Text(const Json& card, const char* key) { return card.at(key).get<std::string>(); }

// The nine lines of `card SLOT` put together again from `card SLOT --json`.
std::vector<std::string> LinesFromJson(const Json& card) {
  const auto pair = [&](const char* name, const char* note) { return Text(card, name) + " , " + Text(card, note); };
  const auto number = [](const Json& value) {
    const double d = value.get<double>();
    char text[64];
    std::snprintf(text, sizeof text, "%.7g", d);
    return std::string(text);
  };
  return {
      Text(card, "tradeName"), Text(card, "genericName"),
      "Reg.No= " + Text(card, "regNo") + "     " + std::to_string(card.at("regDetailNumber").get<int>()) + "     " +
          Text(card, "regDetailText"),
      number(card.at("price")) + "   LE   for   " + std::to_string(card.at("packCount").get<int>()) + " " +
          Text(card, "packUnit"),
      number(card.at("concentration")) + Text(card, "concentrationUnit") + " " + Text(card, "form"),
      pair("company", "companyNote"), pair("secondCompany", "secondCompanyNote"), Text(card, "pharmClass"),
      // The card's last line opens the information sheet, or says there is none.
      Text(card, "information").empty() ? Lines(RunCli(OnSample({"card", "0"})).out).back() : "Show drug information"};
}

TEST(CardJson, EveryFieldAgreesWithTheCardLines) {
  for (int slot : {1664, 1, 2000}) {  // with an information sheet and without
    const CliResult lines = RunCli(OnSample({"card", std::to_string(slot)}));
    const CliResult json = RunCli(OnSample({"card", std::to_string(slot), "--json"}));
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const Json card = Json::parse(json.out);
    EXPECT_EQ(card.at("slot").get<int>(), slot);
    EXPECT_EQ(LinesFromJson(card), Lines(lines.out)) << json.out;
    // The price is a number of LE with at most two decimals.
    const double cents = card.at("price").get<double>() * 100;
    EXPECT_NEAR(cents, std::round(cents), 1e-6) << json.out;
  }
}

TEST(CardJson, LookupPrintsTheCardOfTheSlotItFinds) {
  const CliResult slot = RunCli(OnSample({"lookup", "Qorvamox 1 g"}));
  ASSERT_EQ(slot.exitCode, 0) << slot.err;
  const CliResult card = RunCli(OnSample({"card", Lines(slot.out).at(0), "--json"}));
  const CliResult lookup = RunCli(OnSample({"lookup", "Qorvamox 1 g", "--json"}));
  EXPECT_EQ(lookup.exitCode, 0) << lookup.err;
  EXPECT_EQ(lookup.out, card.out);
  EXPECT_EQ(RunCli(OnSample({"lookup", "no such drug", "--json"})).out, "null\n");
  // Without --json both print as they always did.
  EXPECT_EQ(slot.out, "1664\n");
}

TEST(BatchIds, AnAnswerCarriesTheIdOfItsLine) {
  const CliResult batch = RunCliWithInput(
      OnSample({"batch"}), "id=7 code 1664\nid='till 2' nosuch\ncode 1664\nid= lookup zz\nid=9 card 1664 --json\n");
  ASSERT_EQ(batch.exitCode, 0) << batch.err;
  const auto answers = Lines(batch.out);
  ASSERT_EQ(answers.size(), 5u);
  EXPECT_EQ(answers[0], R"({"id":"7","ok":true,"result":["KQZZN"]})");
  EXPECT_EQ(answers[1],
            R"({"id":"till 2","ok":false,"error":"unknown command \"nosuch\"; see 'qorvanta-cli --help'"})");
  EXPECT_EQ(answers[2], R"({"ok":true,"result":["KQZZN"]})");
  EXPECT_EQ(answers[3], R"({"id":"","ok":true,"result":["0"]})");
  const Json card = Json::parse(answers[4]);
  EXPECT_EQ(card.at("id"), "9");
  EXPECT_EQ(card.at("result").at("tradeName"), "Qorvamox 1 g");
}

TEST(FailedOutput, ExitsWithTwoAndSaysSo) {
  const std::vector<std::vector<std::string>> commands = {
      {"search", "trade", "an"},            // a list
      {"compare", "1664"},                  // a table
      {"search", "trade", "an", "--json"},  // JSON
      {"card", "1664", "--json"},
      {"--help"},
  };
  for (const auto& command : commands) {
    const CliResult result = RunCliWritingTo(OnSample(command), "/dev/full");
    EXPECT_EQ(result.exitCode, 2) << command[0];
    EXPECT_NE(result.err.find("qorvanta-cli: standard output cannot be written: "), std::string::npos) << result.err;
  }
}

}  // namespace
}  // namespace qv::test
