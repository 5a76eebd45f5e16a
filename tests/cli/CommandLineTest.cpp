// SPDX-License-Identifier: MIT
// The command line: options anywhere, "--", arguments exactly as given,
// output forms, help, and the errors that end a command with exit 2.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/data/DataFiles.h"
#include "core/data/DrugDatabase.h"
#include "core/data/DrugRecord.h"
#include "support/Fixture.h"
#include "support/TempDir.h"
#include "support/cli/CliRunner.h"

namespace qv::test {
namespace {

// All tests in the suite share one five-drug folder. It is built once in SetUpTestSuite and
// removed in TearDownTestSuite. Slots 1 and 4 share a trade name so the tests can show how
// duplicates list and look up. Slot 3 has a negative price, which the "--" test uses.
class CommandLineTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new TempDir;
    SaveDataFolder(Db(), MakeTable({
                             {.slot = 1, .trade = "Aspirin 100", .price = 5},
                             {.slot = 2, .trade = "Asprol", .price = 7.5f},
                             {.slot = 3, .trade = "Minus", .price = -2.25f},
                             {.slot = 4, .trade = "Aspirin 100", .price = 6},
                             {.slot = 5, .trade = "\xC7\xE1\xDE\xC7\xE5\xD1\xC9", .price = 9},  // Arabic
                         }));
  }
  static void TearDownTestSuite() { delete folder_; }
  static std::filesystem::path Db() { return folder_->Path() / "db"; }
  static std::string DbDir() { return Db().string(); }

  // This is a raw pointer so the folder outlives each single test and lasts the whole suite. It is
  // null before SetUpTestSuite runs and points to a deleted folder after TearDownTestSuite.
  static TempDir* folder_;
};
TempDir* CommandLineTest::folder_ = nullptr;

TEST_F(CommandLineTest, OptionsMayStandAnywhere) {
  // --db-dir goes before the command, between the command and its box, at the end, and as
  // --db-dir=VALUE between the two words. All four forms must print the same output. Both "Aspirin
  // 100" rows appear, so a repeated name is listed once per slot.
  const std::vector<std::vector<std::string>> spellings = {
      {"--db-dir", DbDir(), "search", "trade", "asp"},
      {"search", "--db-dir", DbDir(), "trade", "asp"},
      {"search", "trade", "asp", "--db-dir", DbDir()},
      {"search", "trade", "--db-dir=" + DbDir(), "asp"},
  };
  for (const auto& arguments : spellings) {
    const CliResult result = RunCli(arguments);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "Aspirin 100\nAspirin 100\nAsprol\n") << arguments[0];
    EXPECT_EQ(result.err, "");
  }
}

TEST_F(CommandLineTest, DoubleDashLetsATextBeginWithAMinus) {
  // "--" ends option parsing, so "-2.25" reaches the price box as text and matches slot 3.
  CliResult result = RunCli({"search", "price", "--db-dir", DbDir(), "--", "-2.25"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, "Minus\n");

  // A range from -2.3 to -2.2 brackets slot 3's -2.25 and nothing else. Both bounds need "--" to
  // get past the option parser.
  result = RunCli({"price-range", "--db-dir", DbDir(), "--", "-2.3", "-2.2"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, "Minus\n");

  // After "--" even an option name is text.
  result = RunCli({"lookup", "--db-dir", DbDir(), "--", "--json"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, "0\n");

  // Without "--", the leading minus is read as an option, and the command fails with exit 2 and no
  // output. The error names "--" so the user sees how to pass the text.
  result = RunCli({"search", "price", "--db-dir", DbDir(), "-2.25"});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_NE(result.err.find("\"--\""), std::string::npos) << result.err;
}

TEST_F(CommandLineTest, ArgumentsAreUsedExactlyAsGiven) {
  struct Case {
    std::vector<std::string> arguments;
    std::string out;
  };
  // "Aspirin 100" is at slots 1 and 4, and lookup answers 4. The leading-blank case shows the text
  // is compared as given. The "ASP","ROL" row shows that the second text narrows the first to
  // Asprol. A character outside the code page matches nothing here rather than failing;
  // class-levels refuses the same kind of text below.
  const std::vector<Case> cases = {
      {{"lookup", "Aspirin 100"}, "4\n"},   // the highest slot of that name
      {{"lookup", " Aspirin 100"}, "0\n"},  // not trimmed
      {{"lookup", ""}, "0\n"},
      {{"search", "trade", ""}, ""},                                // an empty box lists nothing
      {{"search", "trade", "100 "}, "Aspirin 100\nAspirin 100\n"},  // the blanks that fill the field
      {{"search", "trade", "100  x"}, ""},
      {{"search", "trade", "ASP", "ROL"}, "Asprol\n"},
      {{"search", "trade", "\xd8\xa7\xd9\x84\xd9\x82"}, "\xd8\xa7\xd9\x84\xd9\x82\xd8\xa7\xd9\x87\xd8\xb1\xd8\xa9\n"},
      {{"search", "trade", "as\xe4\xb8\xad"}, ""},  // a character the code page lacks matches nothing
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = c.arguments;
    // --db-dir goes at the end, after the texts, so each text stays in the argument position the
    // case names.
    arguments.insert(arguments.end(), {"--db-dir", DbDir()});
    const CliResult result = RunCli(arguments);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // The last argument is printed between brackets so that leading or trailing blanks show in a
    // failure message.
    EXPECT_EQ(result.out, c.out) << "[" << c.arguments.back() << "]";
  }
}

// One query in three output forms. Rows are ordered by name, and equal names by slot (1, then 4),
// so slots print as 1, 4, 2. --slots puts the slot and a tab before each name.
TEST_F(CommandLineTest, ListsPrintAsNamesSlotsOrJson) {
  const CliResult plain = RunCli({"search", "trade", "as", "--db-dir", DbDir()});
  const CliResult withSlots = RunCli({"search", "trade", "as", "--slots", "--db-dir", DbDir()});
  const CliResult json = RunCli({"--json", "search", "trade", "as", "--db-dir", DbDir()});
  ASSERT_EQ(plain.exitCode, 0);
  ASSERT_EQ(withSlots.exitCode, 0);
  ASSERT_EQ(json.exitCode, 0);
  EXPECT_EQ(plain.out, "Aspirin 100\nAspirin 100\nAsprol\n");
  EXPECT_EQ(withSlots.out, "1\tAspirin 100\n4\tAspirin 100\n2\tAsprol\n");

  const nlohmann::json entries = nlohmann::json::parse(json.out, nullptr, false);
  ASSERT_TRUE(entries.is_array()) << json.out;
  ASSERT_EQ(entries.size(), 3u);
  const std::vector<std::pair<int, std::string>> expected = {{1, "Aspirin 100"}, {4, "Aspirin 100"}, {2, "Asprol"}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(entries[i].value("slot", 0), expected[i].first);
    EXPECT_EQ(entries[i].value("name", ""), expected[i].second);
    // Without --details, each JSON entry must hold exactly the two keys slot and name.
    EXPECT_EQ(entries[i].size(), 2u);
  }

  const CliResult arabic = RunCli({"search", "trade", "\xd8\xa7\xd9\x84", "--json", "--db-dir", DbDir()});
  EXPECT_EQ(nlohmann::json::parse(arabic.out).at(0).value("name", ""),
            "\xd8\xa7\xd9\x84\xd9\x82\xd8\xa7\xd9\x87\xd8\xb1\xd8\xa9");

  // No match under --json still prints a valid empty array and a line end, not empty output.
  const CliResult empty = RunCli({"search", "trade", "zz", "--json", "--db-dir", DbDir()});
  EXPECT_EQ(empty.exitCode, 0);
  EXPECT_EQ(empty.out, "[]\n");

  // --json and --slots are two output forms that cannot be combined. Asking for both is refused
  // with exit 2 and nothing on standard output.
  const CliResult both = RunCli({"search", "trade", "as", "--json", "--slots", "--db-dir", DbDir()});
  EXPECT_EQ(both.exitCode, 2);
  EXPECT_EQ(both.out, "");
}

TEST_F(CommandLineTest, RefusesASlotOutsideTheTable) {
  // The refused forms are: a negative number, one above 12000, text, empty, a fraction, leading or
  // trailing blanks, a plus sign, and a number too large for a 32-bit integer.
  for (const std::string slot : {"-1", "12001", "abc", "", "1.5", " 5", "5 ", "+5", "99999999999"}) {
    // "--" so that a slot beginning with "-" reaches the command.
    for (const std::vector<std::string>& command :
         std::vector<std::vector<std::string>>{{"card", "--", slot},
                                               {"family", "--", slot},
                                               {"code", "--", slot},
                                               {"alternatives", "similars", "--", slot}}) {
      // --db-dir must come before the command because everything after "--" is taken as argument
      // text.
      std::vector<std::string> arguments = {"--db-dir", DbDir()};
      arguments.insert(arguments.end(), command.begin(), command.end());
      const CliResult result = RunCli(arguments);
      EXPECT_EQ(result.exitCode, 2) << command[0] << " [" << slot << "]";
      EXPECT_EQ(result.out, "");
      EXPECT_NE(result.err.find("SLOT must be a whole number from 0 to 12000"), std::string::npos) << result.err;
    }
  }
  // Both bounds of 0 to 12000 are accepted, so the range is inclusive.
  for (const std::string slot : {"0", "12000"}) {
    EXPECT_EQ(RunCli({"card", slot, "--db-dir", DbDir()}).exitCode, 0) << slot;
  }
}

// Each message is looked for as part of standard error, and every case must end with exit 2.
TEST_F(CommandLineTest, RefusesABadBoxKindOrLevel) {
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  for (const Case& c : std::vector<Case>{
           {{"search", "brand", "asp"}, "unknown box \"brand\""},
           {{"search", "price", "5", "6"}, "the price box has no refinement box"},
           {{"search", "info", "ab", "cd"}, "the info box has no refinement box"},
           {{"alternatives", "similar", "1"}, "unknown KIND \"similar\""},
           {{"class-drugs", "A.B", "4"}, "LEVEL must be a whole number from 1 to 3"},
           {{"class-drugs", "A.B", "0"}, "LEVEL must be a whole number from 1 to 3"},
           {{"class-levels", "\xe4\xb8\xad"}, "holds a character outside code page 1256"},
       }) {
    std::vector<std::string> arguments = c.arguments;
    arguments.insert(arguments.end(), {"--db-dir", DbDir()});
    const CliResult result = RunCli(arguments);
    EXPECT_EQ(result.exitCode, 2) << c.message;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
  }
}

TEST_F(CommandLineTest, AMissingDataFolderOrFileIsNamed) {
  TempDir empty;
  const std::string missing = (empty / "no-such-folder").string();
  // Five different commands given a folder that does not exist must all name that folder in the
  // error.
  for (const std::vector<std::string>& command : std::vector<std::vector<std::string>>{
           {"search", "trade", "asp"}, {"card", "1"}, {"classes"}, {"class-drugs", "A", "1"}, {"lookup", "x"}}) {
    std::vector<std::string> arguments = command;
    arguments.insert(arguments.end(), {"--db-dir", missing});
    const CliResult result = RunCli(arguments);
    EXPECT_EQ(result.exitCode, 2) << command[0];
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find(missing + ": no such folder"), std::string::npos) << result.err;
  }

  // The folder is there, the files are not.
  const CliResult drugs = RunCli({"card", "1", "--db-dir", empty.Path().string()});
  EXPECT_EQ(drugs.exitCode, 2);
  EXPECT_NE(drugs.err.find((empty / kDrugFileName).string()), std::string::npos) << drugs.err;
  const CliResult classes = RunCli({"classes", "--db-dir", empty.Path().string()});
  EXPECT_EQ(classes.exitCode, 2);
  EXPECT_NE(classes.err.find((empty / kClassFileName).string()), std::string::npos) << classes.err;
}

// The program is copied into a bare temporary install and run with no --db-dir. The default folder
// is Files/DBI beside the copied program, not beside the original one.
TEST_F(CommandLineTest, TheDefaultDataFolderIsFilesDbiBesideTheProgram) {
  TempDir install;
  const std::filesystem::path program = install.Path() / std::filesystem::path(QORVANTA_CLI).filename();
  std::filesystem::copy_file(QORVANTA_CLI, program);
  const std::filesystem::path beside = install / "Files" / "DBI";

  const CliResult missing = RunCli({"lookup", "Asprol"}, program);
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_NE(missing.err.find(beside.string() + ": no such folder"), std::string::npos) << missing.err;

  // Copying only the drug file is enough for lookup, which then finds Asprol at slot 2.
  std::filesystem::create_directories(beside);
  std::filesystem::copy_file(Db() / kDrugFileName, beside / kDrugFileName);
  const CliResult found = RunCli({"lookup", "Asprol"}, program);
  EXPECT_EQ(found.exitCode, 0) << found.err;
  EXPECT_EQ(found.out, "2\n");
}

TEST_F(CommandLineTest, RefusesADatabaseOfAnotherVersion) {
  // This builds a one-drug table, writes `version` into the record at kVersionSlot, and returns
  // the drug file's bytes.
  auto withVersion = [](float version) {
    DrugTable table = MakeTable({{.slot = 1, .trade = "Old"}}, 12000, false);
    StampVersion(table.MutableRecord(kVersionSlot), version);
    return DrugDatabaseBytes(table);
  };
  struct Case {
    const char* what;
    std::string bytes;
    std::string reason;
  };
  TempDir work;
  // The 1410 case names both the found and the expected version. 1411.5 shows that a fraction is
  // printed as stored. The short case gives 26724000 as 12000 records of 2227 bytes each.
  for (const Case& c : std::vector<Case>{
           {"1410", withVersion(1410.0f), "database version is 1410; this program reads version 1411"},
           {"1411.5", withVersion(1411.5f), "database version is 1411.5"},
           {"zero", withVersion(0.0f), "database version is 0"},
           {"short", withVersion(1411.0f).substr(0, 5000),
            "holds 5000 bytes, fewer than the 26724000 of 12000 records"},
           {"empty", std::string(), "holds 0 bytes"},
       }) {
    const std::filesystem::path folder = work / c.what;
    std::filesystem::create_directories(folder);
    WriteBytes(folder / kDrugFileName, c.bytes);
    // Reading, searching and exporting are all refused before any output.
    for (const std::vector<std::string>& command : std::vector<std::vector<std::string>>{
             {"card", "1"}, {"search", "trade", "old"}, {"export", "--drugs", (work / "out.csv").string()}}) {
      std::vector<std::string> arguments = command;
      arguments.insert(arguments.end(), {"--db-dir", folder.string()});
      const CliResult result = RunCliInProcess(arguments);
      EXPECT_EQ(result.exitCode, 2) << c.what;
      EXPECT_EQ(result.out, "");
      EXPECT_NE(result.err.find((folder / kDrugFileName).string() + ": " + c.reason), std::string::npos) << result.err;
    }
    // A refused export must leave no CSV file behind.
    EXPECT_FALSE(std::filesystem::exists(work / "out.csv"));
  }
}

// Off Windows, the bytes reach the program raw. The four sets put bad UTF-8 in a search text, a
// lookup text, the --db-dir value (an encoded surrogate), and the command word itself.
TEST_F(CommandLineTest, AnArgumentThatIsNotUtf8IsRefused) {
#ifdef _WIN32
  GTEST_SKIP() << "a Windows program gets its arguments as UTF-16, which these bytes cannot be given as";
#endif
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{"search", "trade", "as\xff\xfe", "--db-dir", DbDir()},
                                             {"lookup", "\xc3\x28", "--db-dir", DbDir()},
                                             {"card", "1", "--db-dir", DbDir() + "\xed\xa0\x80"},  // a surrogate
                                             {"\xc0\xaf"}}) {
    const CliResult result = RunCli(arguments);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("is not valid UTF-8"), std::string::npos) << result.err;
  }
}

// Arabic in the name of the data folder, in a search text and in the files
// of import and export: read and printed as given, the same answers as with
// plain names (on Windows through the UTF-16 command line and file names).
TEST_F(CommandLineTest, ArabicFolderNamesAndTextsAreTakenAndPrintedAsGiven) {
  TempDir work;
  const std::filesystem::path arabic =
      work.Path() / std::filesystem::path(u8"صيدلية القاهرة") / std::filesystem::path(u8"قاعدة");
  std::filesystem::create_directories(arabic);
  for (const char* file : {kDrugFileName, kClassFileName}) std::filesystem::copy_file(Db() / file, arabic / file);
  // Utf8Path gives the path as UTF-8 text, which is the form the command line and the expected
  // output use.
  const std::string folder = Utf8Path(arabic);

  const CliResult card = RunCli({"card", "5", "--db-dir", folder});
  EXPECT_EQ(card.exitCode, 0) << card.err;
  EXPECT_EQ(card.out, RunCli({"card", "5", "--db-dir", DbDir()}).out);
  const CliResult search = RunCli({"search", "trade", "القاه", "--db-dir", folder});
  EXPECT_EQ(search.exitCode, 0) << search.err;
  EXPECT_EQ(search.out, "القاهرة\n");
  // where prints the data folder first, exactly as it was given.
  const CliResult where = RunCli({"where", "--db-dir", folder});
  EXPECT_EQ(where.exitCode, 0) << where.err;
  EXPECT_EQ(Lines(where.out).at(0), folder);

  const std::string csv = Utf8Path(arabic / std::filesystem::path(u8"أدوية.csv"));
  const std::string copy = Utf8Path(arabic.parent_path() / std::filesystem::path(u8"نسخة"));
  // Exporting to a CSV with an Arabic name, then importing it into a sibling folder, must give the
  // same card for slot 5.
  EXPECT_EQ(RunCli({"export", "--db-dir", folder, "--drugs", csv}).exitCode, 0);
  const CliResult imported = RunCli({"import", "--drugs", csv, "--out", copy});
  EXPECT_EQ(imported.exitCode, 0) << imported.err;
  EXPECT_EQ(RunCli({"card", "5", "--db-dir", copy}).out, card.out);
  // The missing-folder error repeats the Arabic folder name unchanged.
  const CliResult missing = RunCli({"card", "5", "--db-dir", folder + "-لا"});
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_NE(missing.err.find(folder + "-لا: no such folder"), std::string::npos) << missing.err;
}

TEST_F(CommandLineTest, RefusesUnknownCommandsOptionsAndArgumentCounts) {
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  // For card with no argument, the message continues on the next line with that command's usage
  // line.
  for (const Case& c : std::vector<Case>{
           {{}, "no command given"},
           {{"nope"}, "unknown command \"nope\""},
           {{"search", "trade", "x", "--out", "y"}, "search has no option --out"},
           {{"card", "1", "--slots"}, "card has no option --slots"},
           {{"card", "1", "--colour"}, "Unknown option 'colour'"},
           {{"card"}, "card takes 1 argument(s), 0 given\nUsage: qorvanta-cli card [options] SLOT"},
           {{"card", "1", "2"}, "card takes 1 argument(s), 2 given"},
           {{"search", "trade"}, "search takes 2 to 3 argument(s), 1 given"},
           {{"classes", "x"}, "classes takes 0 argument(s), 1 given"},
           {{"card", "1", "--db-dir"}, "Missing value after '--db-dir'"},
           {{"card", "1", "--db-dir", ""}, "--db-dir needs the name of a folder"},
       }) {
    const CliResult result = RunCli(c.arguments);
    EXPECT_EQ(result.exitCode, 2) << c.message;
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
  }
}

TEST_F(CommandLineTest, HelpDescribesEveryCommandWithAnExample) {
  const std::vector<std::string> commands = {"search",       "price-range", "lookup",  "card",
                                             "alternatives", "family",      "classes", "class-levels",
                                             "class-drugs",  "code",        "import",  "export"};
  // All four ways of asking for the program help must list each command on its own line, indented
  // by two blanks. They must also give an example line that starts with "qorvanta-cli" and the
  // command name.
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{"--help"}, {"-h"}, {"help"}, {"--db-dir", "x", "--help"}}) {
    const CliResult program = RunCli(arguments);
    ASSERT_EQ(program.exitCode, 0);
    EXPECT_EQ(program.err, "");
    for (const auto& command : commands) {
      EXPECT_NE(program.out.find("\n  " + command + " "), std::string::npos) << command;
      EXPECT_NE(program.out.find("\n  qorvanta-cli " + command + " "), std::string::npos) << "example of " << command;
    }
  }
  for (const auto& command : commands) {
    const CliResult byHelp = RunCli({"help", command});
    const CliResult byOption = RunCli({command, "--help"});
    ASSERT_EQ(byHelp.exitCode, 0);
    // "help CMD" and "CMD --help" must give the same text.
    EXPECT_EQ(byHelp.out, byOption.out);
    EXPECT_TRUE(byHelp.out.starts_with("Usage: qorvanta-cli " + command + " [options]")) << byHelp.out;
    EXPECT_NE(byHelp.out.find("--db-dir DIR"), std::string::npos);
    const std::size_t example = byHelp.out.find("Example:\n  qorvanta-cli " + command + " ");
    ASSERT_NE(example, std::string::npos) << byHelp.out;
    // The program help shows the same example.
    const std::string line = byHelp.out.substr(example + 9, byHelp.out.find('\n', example + 9) - example - 9);
    EXPECT_NE(RunCli({"--help"}).out.find(line), std::string::npos) << line;
  }
  // Help for an unknown command ends with exit 2.
  EXPECT_EQ(RunCli({"help", "nope"}).exitCode, 2);
}

TEST_F(CommandLineTest, VersionAloneNamesTheProgramAndImportKeepsItsOption) {
  const CliResult version = RunCli({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_TRUE(version.out.starts_with("qorvanta-cli ")) << version.out;
  EXPECT_EQ(version.out.back(), '\n');
  // After import, --version is not the program's --version. Given without its value, it fails with
  // exit 2.
  EXPECT_EQ(RunCli({"import", "--version"}).exitCode, 2);  // there it needs the database version
}

}  // namespace
}  // namespace qv::test
