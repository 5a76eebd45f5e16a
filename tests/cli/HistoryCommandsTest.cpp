// SPDX-License-Identifier: MIT
// The release history on the command line: three releases installed one
// after another, each raising one drug's price by 10 LE, then listed,
// compared and followed; and what a failure to record leaves (a folder in
// the history's place, another program's write lock, a read-only file or
// folder).

#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "core/data/DataFiles.h"
#include "history/ReleaseRecording.h"
#include "history/Sqlite.h"
#include "support/Fixture.h"
#include "support/HostileFiles.h"
#include "support/TempDir.h"
#include "support/cli/CliRunner.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

// Builds a product that differs from the others only by slot, trade name and price; every other
// field is fixed, so output names such as "Alpha, 500 mg, Tablet, 20 tablets" come from these
// defaults, and two products share a name unless a test changes a field, as alpha30 changes
// packCount.
FixtureDrug Drug(int slot, const std::string& trade, float price) {
  return {.slot = slot,
          .trade = trade,
          .generic = "Amoxicillin",
          .company = "Nile",
          .price = price,
          .packCount = 20,
          .packUnit = "tablets",
          .form = "Tablet",
          .concentration = 500,
          .concUnit = "mg"};
}

// A release whose files were last changed on `date`, with Alpha at
// `alphaPrice` in slot 1 and `others` beside it.
fs::path MonthRelease(const fs::path& folder, float alphaPrice, std::chrono::year_month_day date,
                      const std::vector<FixtureDrug>& others = {Drug(2, "Beta", 20)}) {
  // Alpha always goes in slot 1 first, then each of `others` is put beside it; all records are put
  // before Restore and SaveDataFolder, so the saved files hold every product.
  DrugTable table = MakeTable({Drug(1, "Alpha", alphaPrice)});
  for (const FixtureDrug& drug : others) PutRecord(table, drug);
  table.Restore();
  SaveDataFolder(folder, table);
  // Midnight UTC of `date`, carried from sys_days through sys_seconds into the file clock; for
  // example 2026y / October / 1 gives the data date "2026-10-01" that the listings report with
  // dataDateFrom "files".
  const auto time = std::chrono::file_clock::from_sys(std::chrono::sys_seconds(std::chrono::sys_days(date)));
  // The times are set after SaveDataFolder because writing the files stamps them with the current
  // time; both data files get the same time.
  for (const char* name : {kDrugFileName, kClassFileName}) fs::last_write_time(folder / name, time);
  return folder;
}

// Each test gets a fresh temporary folder holding a copy of the program and, through the user data
// variable, the program's own data (installed release and history) under work_/xdg, so tests
// neither see nor touch each other's state.
class HistoryCommandsTest : public ::testing::Test {
 protected:
  HistoryCommandsTest() {
    // The program is run from work_/bin, not from the path it was built at.
    fs::create_directories(work_ / "bin");
    fs::copy_file(QORVANTA_CLI, program_);
  }
  CliResult Cli(const std::vector<std::string>& arguments) const {
    // Only the user data variable is set for the run; history_ is built from the same work_/xdg
    // root, so a test can read the very file the program writes.
    return RunCli(arguments, program_, {{kUserDataVariable, (work_ / "xdg").string()}});
  }
  void InstallThreeMonths() {
    using namespace std::chrono;
    // Alpha rises 10 LE a month, 84.5 to 94.5 to 104.5, with file dates on the first of October,
    // November and December 2026; Beta stays at 20 in slot 2, so every release holds 2 products.
    const fs::path months[] = {MonthRelease(work_ / "oct", 84.5f, 2026y / October / 1),
                               MonthRelease(work_ / "nov", 94.5f, 2026y / November / 1),
                               MonthRelease(work_ / "dec", 104.5f, 2026y / December / 1)};
    // Installed in date order, so the history gives them ids 1, 2 and 3 and December ends up in
    // use.
    for (int i = 0; i < 3; ++i) {
      const CliResult result = Cli({"install-db", months[i].string()});
      // A failed ASSERT here returns from this helper only; the calling test goes on running.
      ASSERT_EQ(result.exitCode, 0) << result.err;
      EXPECT_NE(result.err.find("Recorded as release " + std::to_string(i + 1)), std::string::npos) << result.err;
    }
  }

  // What install-db says when it installed a release but could not record
  // it: the history's name, then why; then how to record `folder` later.
  static std::string NotRecorded(const fs::path& history) {
    // Tests search stderr for this prefix followed by a reason, since the reason differs by
    // failure (a folder, a lock, an unknown version, a read-only file).
    return "The release is installed, but the release history could not record it: " + history.string() + ": ";
  }
  // The suffix naming the folder to pass to history add.
  static std::string RecordLater(const fs::path& folder) {
    return ". 'qorvanta-cli history add " + folder.string() + "' records it later.";
  }

  // work_ must stay declared before program_ and history_: members are built in declaration order
  // and both paths are built from it.
  TempDir work_;
  const fs::path program_ = work_ / "bin" / "qorvanta-cli";
  // Where the program keeps its release history under the user data root; tests compare its bytes
  // to prove a refusal wrote nothing.
  const fs::path history_ = work_ / "xdg" / kUserProgramFolder / "history.sqlite";
};

TEST_F(HistoryCommandsTest, ThreeReleasesListedComparedAndFollowed) {
  InstallThreeMonths();
  // Taken once, as the "recorded" date of all three releases, which are recorded during
  // InstallThreeMonths.
  const std::string today = Today();
  CliResult result = Cli({"releases", "--json"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  std::string expected = "[";
  const char* months[][2] = {{"2026-10-01", "oct"}, {"2026-11-01", "nov"}, {"2026-12-01", "dec"}};
  for (int i = 0; i < 3; ++i) {
    // One object per release: ids 1 to 3, data dates from the file times, products 2, inUse true
    // only for i == 2 (December); the source path goes through the JSON library so its quotes and
    // any backslashes are escaped as the program must write them.
    expected += std::string(i ? "," : "") + "{\"id\":" + std::to_string(i + 1) + ",\"dataDate\":\"" + months[i][0] +
                "\",\"dataDateFrom\":\"files\",\"recorded\":\"" + today +
                "\",\"products\":2,\"inUse\":" + (i == 2 ? "true" : "false") +
                ",\"source\":" + nlohmann::json((work_ / months[i][1]).string()).dump() + "}";
  }
  EXPECT_EQ(result.out, expected + "]\n");
  result = Cli({"releases", "--csv"});
  // The CSV header quotes every field and ends its line with CR LF; Lines leaves the CR on the
  // line, hence the trailing "\r".
  EXPECT_EQ(Lines(result.out).at(0),
            "\"id\",\"data_date\",\"data_date_from\",\"recorded\",\"products\",\"in_use\",\"source\"\r");
  // A header and three releases.
  EXPECT_EQ(Lines(result.out).size(), 4u);

  result = Cli({"price-history", "1", "--json"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // change is the percent rise over the previous release, to one decimal: 94.5 / 84.5 = 1.1183
  // gives 11.8, 104.5 / 94.5 = 1.1058 gives 10.6; the first release has nothing to compare with,
  // so null.
  EXPECT_EQ(result.out, R"([{"release":1,"dataDate":"2026-10-01","price":84.5,"change":null},)"
                        R"({"release":2,"dataDate":"2026-11-01","price":94.5,"change":11.8},)"
                        R"({"release":3,"dataDate":"2026-12-01","price":104.5,"change":10.6}])"
                        "\n");
  // A name finds the same product as its slot, whatever its case: "alpha" matches Alpha.
  EXPECT_EQ(Cli({"price-history", "--name", "alpha", "--json"}).out, result.out);
  // In the text table the first release's change column is left blank and rises carry a "+" and
  // "%".
  result = Cli({"price-history", "1"});
  EXPECT_EQ(result.out,
            "Price history of Alpha, 500 mg, Tablet, 20 tablets (3):\n"
            "  release  data date   price  change\n"
            "  1        2026-10-01  84.5   \n"
            "  2        2026-11-01  94.5   +11.8%\n"
            "  3        2026-12-01  104.5  +10.6%\n");

  // With no ids, changes compares the release in use (3) with the one before it (2).
  result = Cli({"changes"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out,
            "Prices of 1 Dec 2026 against 1 Nov 2026 (release 3 against release 2)\n"
            "Added (0):\n"
            "Removed (0):\n"
            "Price changes, largest rise first (1):\n"
            "  old slot  new slot  product                            old price  new price  change\n"
            "  1         1         Alpha, 500 mg, Tablet, 20 tablets  94.5       104.5      +10.6%\n"
            "Other changes (0):\n"
            "Summary: 0 added, 0 removed, 1 price change (1 up, 0 down), 0 with other changes\n");
  // JSON gives the percent to two decimals: 104.5 / 84.5 = 1.23669 gives 23.67.
  result = Cli({"changes", "1", "3", "--json"});
  EXPECT_EQ(result.out, R"({"added":[],"removed":[],"priceChanges":[{"oldSlot":1,"newSlot":1,"tradeName":"Alpha",)"
                        R"("oldPrice":84.5,"newPrice":104.5,"changePercent":23.67}],"otherChanges":[]})"
                        "\n");
  // With one id, changes compares it with the release in use, so "1" matches "1 3".
  EXPECT_EQ(Cli({"changes", "1", "--csv"}).out, Cli({"changes", "1", "3", "--csv"}).out);

  result = Cli({"where"});
  EXPECT_EQ(Lines(result.out).back(), "release in use: release 3, data of 1 Dec 2026");

  // Adding a folder already recorded succeeds (exit 0) and leaves the history as it was.
  result = Cli({"history", "add", (work_ / "nov").string()});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, "Already recorded as release 2; nothing recorded.\n");
}

// history add records a release without installing it: no Files folder is made under the user data
// root.
TEST_F(HistoryCommandsTest, HistoryAddRecordsWithoutInstalling) {
  using namespace std::chrono;
  const fs::path folder = MonthRelease(work_ / "sep", 80, 2026y / September / 1);
  CliResult result = Cli({"history", "add", folder.string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, "Recorded " + folder.string() + " as release 1 (data of 2026-09-01, 2 products) in " +
                            history_.string() + ".\n");
  // Files is where install-db puts the release in use; it must not appear.
  EXPECT_FALSE(fs::exists(work_ / "xdg" / kUserProgramFolder / "Files"));
  result = Cli({"releases"});
  // The releases table row: id, data date, where the date came from, recorded date, products.
  EXPECT_NE(result.out.find("  1   2026-09-01  files      " + Today() + "  2         "), std::string::npos)
      << result.out;
}

// November's files, copied today, are added late with the date of their
// data: the history places them between October and December, and Alpha's
// price rises twice, not up, down and up again.
TEST_F(HistoryCommandsTest, AMonthAddedLateIsPlacedByTheDateOfItsData) {
  using namespace std::chrono;
  // Today's date as November's file time would place it after December if the file date were used;
  // only --date puts it in November.
  const year_month_day today{floor<days>(system_clock::now())};
  const fs::path october = MonthRelease(work_ / "oct", 84.5f, 2026y / October / 1);
  const fs::path december = MonthRelease(work_ / "dec", 104.5f, 2026y / December / 1);
  const fs::path november = MonthRelease(work_ / "nov", 94.5f, today);
  ASSERT_EQ(Cli({"install-db", october.string()}).exitCode, 0);
  ASSERT_EQ(Cli({"install-db", december.string()}).exitCode, 0);
  // Ids follow the order of recording (3 for the late one), while the listing and comparisons
  // follow the data date.
  CliResult result = Cli({"history", "add", november.string(), "--date", "2026-11-01"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, "Recorded " + november.string() + " as release 3 (data of 2026-11-01, 2 products) in " +
                            history_.string() + ".\n");

  // Expected listing order is by data date, so id 3 sits between 1 and 2; its dataDateFrom is
  // "given" because the date came from --date.
  const struct {
    int id;
    const char* dataDate;
    const char* from;
    bool inUse;
    fs::path source;
  } releases[] = {{1, "2026-10-01", "files", false, october},
                  {3, "2026-11-01", "given", false, november},
                  {2, "2026-12-01", "files", true, december}};
  std::string expected = "[";
  for (const auto& r : releases) {
    // A comma goes before every object but the first: expected is just "[" until the first is
    // added.
    expected += std::string(expected.size() > 1 ? "," : "") + "{\"id\":" + std::to_string(r.id) + ",\"dataDate\":\"" +
                r.dataDate + "\",\"dataDateFrom\":\"" + r.from + "\",\"recorded\":\"" + Today() +
                "\",\"products\":2,\"inUse\":" + (r.inUse ? "true" : "false") +
                ",\"source\":" + nlohmann::json(r.source.string()).dump() + "}";
  }
  EXPECT_EQ(Cli({"releases", "--json"}).out, expected + "]\n");

  result = Cli({"price-history", "1"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // The price history follows data-date order too: 84.5, 94.5, 104.5, two rises, not a rise, a
  // fall and a rise.
  EXPECT_EQ(result.out,
            "Price history of Alpha, 500 mg, Tablet, 20 tablets (3):\n"
            "  release  data date   price  change\n"
            "  1        2026-10-01  84.5   \n"
            "  3        2026-11-01  94.5   +11.8%\n"
            "  2        2026-12-01  104.5  +10.6%\n");
  // The release before the one in use is chosen by data date: release 2 (December) is compared
  // with release 3 (November).
  EXPECT_EQ(Lines(Cli({"changes"}).out).at(0), "Prices of 1 Dec 2026 against 1 Nov 2026 (release 2 against release 3)");

  // Added again with another date: kept as it is, and told how to change it.
  result = Cli({"history", "add", november.string(), "--date", "2026-11-02"});
  // A different --date on a recorded folder is not applied; the message names the remove-then-add
  // steps instead.
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out,
            "Already recorded as release 3; nothing recorded.\nIts data date is 2026-11-01; 'qorvanta-cli history "
            "remove 3', then this again, records it with 2026-11-02.\n");
  // The same date as recorded gives only the first line, with no hint.
  EXPECT_EQ(Cli({"history", "add", november.string(), "--date", "2026-11-01"}).out,
            "Already recorded as release 3; nothing recorded.\n");
}

// history remove: the release in use and what is not a recorded release are
// refused and nothing changes; November, recorded by mistake, goes, and
// October and December become neighbours.
TEST_F(HistoryCommandsTest, HistoryRemoveTakesOutAReleaseRecordedByMistake) {
  // Release 3 (December) ends up in use, which is the one remove must refuse.
  InstallThreeMonths();
  // The folder of the release in use, named in the refusal of "remove 3".
  const fs::path dbi = work_ / "xdg" / kUserProgramFolder / "Files" / "DBI";
  const struct {
    std::vector<std::string> arguments;
    std::string err;
  } refusals[] = {
      {{"history", "remove", "3"},
       "release 3 (data of 2026-12-01) is the release in use (" + dbi.string() +
           "): it cannot be removed; nothing removed"},
      {{"history", "remove", "9"}, history_.string() + ": no release 9 is recorded; nothing removed"},
      {{"history", "remove", "two"}, "'two' is no release id (the ids 'qorvanta-cli releases' lists)"},
      {{"history", "remove", "2", "--date", "2026-11-01"}, "--date applies to history add, not to history remove"},
      {{"history", "remove", "2", "--db-dir", dbi.string()}, "--db-dir does not apply"},
  };
  // Bytes before the refusals; compared after them to prove no refused command wrote to the
  // history.
  const std::string before = ReadBytes(history_);
  for (const auto& c : refusals) {
    const CliResult result = Cli(c.arguments);
    // Every refusal exits with 2, and its message starts stderr (found at position 0) after the
    // program's name.
    EXPECT_EQ(result.exitCode, 2) << c.arguments[2];
    EXPECT_EQ(result.err.find("qorvanta-cli: " + c.err), 0u) << result.err;
  }
  EXPECT_EQ(ReadBytes(history_), before);

  // November is not in use, so it can go.
  CliResult result = Cli({"history", "remove", "2"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, "Removed release 2 (data of 2026-11-01, " + (work_ / "nov").string() + ") from " +
                            history_.string() + ".\n");
  // With November gone the listing has October and December only.
  EXPECT_EQ(Lines(Cli({"releases"}).out).size(), 4u) << "a title, a header, October and December";
  result = Cli({"changes"});
  // The previous release is now October, so the comparison jumps from 84.5 to 104.5: 104.5 / 84.5
  // = 1.2367, shown as +23.7%.
  EXPECT_EQ(Lines(result.out).at(0), "Prices of 1 Dec 2026 against 1 Oct 2026 (release 3 against release 1)");
  EXPECT_NE(result.out.find("  1         1         Alpha, 500 mg, Tablet, 20 tablets  84.5       104.5      +23.7%"),
            std::string::npos)
      << result.out;
  // The CSV price history has two rows now, with an empty change field for the first and CR LF
  // line ends.
  EXPECT_EQ(Cli({"price-history", "1", "--csv"}).out,
            "\"release\",\"data_date\",\"price\",\"change\"\r\n\"1\",\"2026-10-01\",\"84.5\",\"\"\r\n"
            "\"3\",\"2026-12-01\",\"104.5\",\"+23.7%\"\r\n");
  // A removed folder can be recorded again.
  EXPECT_EQ(Cli({"history", "add", (work_ / "nov").string()}).out.find("Recorded "), 0u) << "and back again";
}

// install-db of a release whose data is older than that of the release in
// use says what it would replace and asks for --older; with it, it installs.
TEST_F(HistoryCommandsTest, AnOlderReleaseIsInstalledOnlyWhenAskedFor) {
  using namespace std::chrono;
  // December (release 3) is in use before each case.
  InstallThreeMonths();
  const fs::path dbi = work_ / "xdg" / kUserProgramFolder / "Files" / "DBI";
  const fs::path september = MonthRelease(work_ / "sep", 74.5f, 2026y / September / 1);
  // October is recorded, so its date comes from the history; September is not, so its date comes
  // from its files, and installing it records it as release 4.
  const struct {
    fs::path folder;
    std::string dataOf;
    int inUseAfter;
  } cases[] = {
      {work_ / "oct", "2026-10-01 (release 1 of the release history)", 1},
      {september, "2026-09-01 (not recorded yet; the date of its files)", 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder.string());
    // The installed drug file before the refused install, to prove the refusal changed nothing.
    const std::string inUse = ReadBytes(dbi / kDrugFileName);
    CliResult result = Cli({"install-db", c.folder.string()});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "qorvanta-cli: refused, nothing changed: " + c.folder.string() + " holds data of " +
                              c.dataOf + ", older than the release in use, release 3 with data of 2026-12-01 (" +
                              dbi.string() +
                              "); installing it would replace the newer release with the older one. Give --older to "
                              "install it all the same\n");
    EXPECT_EQ(ReadBytes(dbi / kDrugFileName), inUse);

    // With --older the same folder installs; the drug file in use then matches the folder's.
    result = Cli({"install-db", c.folder.string(), "--older"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out.find("Installed into " + dbi.string()), 0u) << result.out;
    EXPECT_EQ(ReadBytes(dbi / kDrugFileName), ReadBytes(c.folder / kDrugFileName));
    // Reinstalling October does not record it again: the release in use is the recorded release 1.
    EXPECT_NE(Lines(Cli({"where"}).out).back().find("release " + std::to_string(c.inUseAfter)), std::string::npos);
    // December goes back in use, so the next case again meets release 3 as the newer one; going
    // forward needs no --older.
    ASSERT_EQ(Cli({"install-db", (work_ / "dec").string()}).exitCode, 0) << "newer again: no question";
  }
}

// Beta is withdrawn in December and so is Alpha in packs of 30, which
// November had beside Alpha in packs of 20: each is reached by its slot in
// a release, and by a name only when no other product has it.
TEST_F(HistoryCommandsTest, WithdrawnProductsAreReachedBySlotAndReleaseOrName) {
  using namespace std::chrono;
  // Same trade name, strength and form as Alpha in slot 1, only a pack of 30, so the name "alpha"
  // fits two products.
  FixtureDrug alpha30 = Drug(3, "Alpha", 150);
  alpha30.packCount = 30;
  // December holds Alpha alone, so Beta and Alpha in packs of 30 are both withdrawn in the release
  // in use.
  const fs::path months[] = {MonthRelease(work_ / "oct", 84.5f, 2026y / October / 1, {Drug(2, "Beta", 20)}),
                             MonthRelease(work_ / "nov", 94.5f, 2026y / November / 1, {Drug(2, "Beta", 25), alpha30}),
                             MonthRelease(work_ / "dec", 104.5f, 2026y / December / 1, {})};
  for (const fs::path& month : months) ASSERT_EQ(Cli({"install-db", month.string()}).exitCode, 0);
  // Beta's two prices, 20 then 25: 25 / 20 = 1.25, shown as +25.0%.
  const std::string betaRows =
      " (2):\n"
      "  release  data date   price  change\n"
      "  1        2026-10-01  20     \n"
      "  2        2026-11-01  25     +25.0%\n";
  // Found by slot, the title names the product in full; found by --name (as for "BETA") it repeats
  // the name as typed.
  const std::string beta = "Price history of Beta, 500 mg, Tablet, 20 tablets" + betaRows;
  // Slot 2 in release 1 and in release 2 reach the same Beta; slot 2 of the release in use is
  // empty and is refused; "alpha" alone is ambiguous and gets a list of each product where it was
  // last.
  const struct {
    std::vector<std::string> arguments;
    int exitCode;
    std::string out;
    std::string err;
  } cases[] = {
      {{"price-history", "2", "--release", "2"}, 0, beta, ""},
      {{"price-history", "2", "--release", "1"}, 0, beta, ""},
      {{"price-history", "--name", "BETA"}, 0, "Price history of BETA" + betaRows, ""},
      {{"price-history", "3", "--release", "2"},
       0,
       "Price history of Alpha, 500 mg, Tablet, 30 tablets (1):\n"
       "  release  data date   price  change\n"
       "  2        2026-11-01  150    \n",
       ""},
      {{"price-history", "--name", "alpha"},
       2,
       "",
       "qorvanta-cli: 2 products are named 'alpha' (other strengths, forms or packs); give one as SLOT --release "
       "RELEASE:\n"
       "Products named 'alpha', each where it was last (2):\n"
       "  slot  release  data date   strength  form    pack\n"
       "  1     3        2026-12-01  500 mg    Tablet  20 tablets\n"
       "  3     2        2026-11-01  500 mg    Tablet  30 tablets\n"},
      {{"price-history", "2"},
       2,
       "",
       "qorvanta-cli: slot 2 of the release in use holds no product; a product withdrawn since is found by --name, "
       "or as SLOT --release RELEASE\n"},
      {{"price-history", "5", "--release", "2"}, 2, "", "qorvanta-cli: slot 5 of release 2 holds no product\n"},
      {{"price-history", "1", "--release", "9"},
       2,
       "",
       "qorvanta-cli: " + history_.string() + ": no release 9 is recorded\n"},
      {{"price-history", "1", "--release", "x"},
       2,
       "",
       "qorvanta-cli: 'x' is no release id (the ids 'qorvanta-cli releases' lists)\n"},
      {{"price-history", "--name", "alpha", "--release", "2"},
       2,
       "",
       "qorvanta-cli: --release goes with a SLOT, not with --name\n"},
  };
  for (const auto& c : cases) {
    const CliResult result = Cli(c.arguments);
    // On failure, the arguments' second and last words tell which case it was.
    EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments[1] << " " << c.arguments.back();
    EXPECT_EQ(result.out, c.out) << c.arguments[1] << " " << c.arguments.back();
    EXPECT_EQ(result.err, c.err) << c.arguments[1] << " " << c.arguments.back();
  }
}

TEST_F(HistoryCommandsTest, RefusalsNameWhatIsWrong) {
  struct Case {
    std::vector<std::string> arguments;
    std::string err;
  };
  // Before any install no history file exists, and each reader or remove says so.
  const std::string missing = history_.string() + ": no release is recorded yet (the file does not exist)";
  const Case cases[] = {
      {{"releases"}, missing},
      {{"changes"}, missing},
      {{"price-history", "1"}, missing},
      {{"history", "remove", "1"}, missing},
      {{"releases", "--csv", "--json"}, "--csv and --json exclude each other"},
      {{"history", "add", (work_ / "none").string()}, "refused, nothing recorded: " + (work_ / "none").string()},
      {{"history", "drop", "x"}, "unknown action 'drop'; the actions are add and remove"},
      {{"history", "add", "x", "--date", "2026-02-30"}, "--date takes a date written YYYY-MM-DD, not '2026-02-30'"},
  };
  // Only a part of stderr is checked, since some messages go on after it.
  for (const Case& c : cases) {
    const CliResult result = Cli(c.arguments);
    EXPECT_EQ(result.exitCode, 2) << c.arguments[0];
    EXPECT_NE(result.err.find(c.err), std::string::npos) << result.err;
  }
  // None of these refusals creates the history file.
  EXPECT_FALSE(fs::exists(history_)) << "no history begun by a refusal";
  // Once there is a history, an unknown id is named in full.
  InstallThreeMonths();
  const CliResult result = Cli({"changes", "9", "3"});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.err, "qorvanta-cli: " + history_.string() + ": no release 9 is recorded\n");
}

// The history cannot be written: the release is installed all the same, and
// the user is told how to record it later.
TEST_F(HistoryCommandsTest, AnInstallWhoseRecordingFailsStillInstalls) {
  using namespace std::chrono;
  // A folder stands where the history file should be, so recording fails with "is not a regular
  // file".
  fs::create_directories(history_);  // a folder where the file should be
  const fs::path folder = MonthRelease(work_ / "oct", 84.5f, 2026y / October / 1);
  const CliResult result = Cli({"install-db", folder.string()});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(
      result.err.find("The release is installed, but the release history could not record it: " + history_.string() +
                      ": is not a regular file. 'qorvanta-cli history add " + folder.string() + "' records it later."),
      std::string::npos)
      << result.err;
  // The install itself went through.
  EXPECT_EQ(ReadBytes(work_ / "xdg" / kUserProgramFolder / "Files" / "DBI" / kDrugFileName),
            ReadBytes(folder / kDrugFileName));
}

// Another program holds the history's write lock: the install goes through,
// says why it was not recorded and how to record it once the lock is gone.
TEST_F(HistoryCommandsTest, ALockedHistoryLeavesTheInstallDoneAndSaysHowToRecordIt) {
  using namespace std::chrono;
  // Installing October creates the history with release 1.
  ASSERT_EQ(Cli({"install-db", MonthRelease(work_ / "oct", 84.5f, 2026y / October / 1).string()}).exitCode, 0);
  const fs::path november = MonthRelease(work_ / "nov", 94.5f, 2026y / November / 1);
  {
    // A second connection holds an exclusive transaction, so the program cannot write the history
    // while install-db runs.
    SqliteConnection other(history_, SqliteConnection::Mode::ReadWriteCreate, 0);
    other.Execute("BEGIN EXCLUSIVE");
    const CliResult result = Cli({"install-db", november.string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // The reason given names another program.
    EXPECT_NE(result.err.find(NotRecorded(history_) + "another program"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find(RecordLater(november)), std::string::npos) << result.err;
    EXPECT_EQ(ReadBytes(work_ / "xdg" / kUserProgramFolder / "Files" / "DBI" / kDrugFileName),
              ReadBytes(november / kDrugFileName));
    // The lock is released inside the block, before the connection is closed at its end and before
    // the history is read again.
    other.Execute("ROLLBACK");
  }
  // November was installed but not recorded: only October is listed.
  EXPECT_EQ(Lines(Cli({"releases"}).out).size(), 3u) << "a title, a header and October";
  // With the lock gone, history add records November, which then counts as release 2.
  const CliResult result = Cli({"history", "add", november.string()});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  // where shows the release in use by its recorded id once it is recorded.
  EXPECT_EQ(Lines(Cli({"where"}).out).back(), "release in use: release 2, data of 1 Nov 2026");
}

// A history of a version this program does not know (below 0, or newer) is
// refused before anything else is done with it and left byte for byte:
// history add and the readers exit with 2; install-db installs and says the
// release was not recorded.
TEST_F(HistoryCommandsTest, AHistoryOfAnUnknownVersionIsRefusedAndLeft) {
  using namespace std::chrono;
  // For each version case: remove the user data, install October so a fresh history exists, then
  // set its user_version to a value the program does not accept.
  const fs::path october = MonthRelease(work_ / "oct", 84.5f, 2026y / October / 1);
  const fs::path november = MonthRelease(work_ / "nov", 94.5f, 2026y / November / 1);
  const struct {
    const char* version;
    std::string refusal;
  } cases[] = {
      {"-1000", "history version -1000 is not one this program knows; left as it is"},
      {"-1", "history version -1 is not one this program knows; left as it is"},
      {"99", "was written by a newer version of Qorvanta (history version 99"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    // Each case starts from nothing, so one case's history cannot affect the next.
    fs::remove_all(work_ / "xdg");
    ASSERT_EQ(Cli({"install-db", october.string()}).exitCode, 0);
    // user_version is the SQLite header field the program reads as the history's version.
    SqliteConnection(history_, SqliteConnection::Mode::ReadWriteCreate, 0)
        .Execute(std::string("PRAGMA user_version = ") + c.version);
    // Bytes after the version is set; nothing the program does afterwards may change them.
    const std::string before = ReadBytes(history_);
    // The writer (history add) and both readers are refused alike, with exit 2 and the history's
    // path before the reason.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"history", "add", november.string()}, {"releases"}, {"changes"}}) {
      const CliResult result = Cli(arguments);
      EXPECT_EQ(result.exitCode, 2) << arguments[0];
      EXPECT_NE(result.err.find(history_.string() + ": " + c.refusal), std::string::npos) << result.err;
    }
    // install-db still installs November and prints the same reason after the not-recorded prefix.
    const CliResult install = Cli({"install-db", november.string()});
    EXPECT_EQ(install.exitCode, 0) << install.err;
    EXPECT_NE(install.err.find(NotRecorded(history_) + c.refusal), std::string::npos) << install.err;
    EXPECT_NE(install.err.find(RecordLater(november)), std::string::npos) << install.err;
    EXPECT_EQ(ReadBytes(work_ / "xdg" / kUserProgramFolder / "Files" / "DBI" / kDrugFileName),
              ReadBytes(november / kDrugFileName));
    EXPECT_EQ(ReadBytes(history_), before);
  }
}

// A history that cannot be written (the file, or the folder its journal goes
// in): the install goes through and the history is left as it was; in a
// folder that cannot be written it is still read.
TEST_F(HistoryCommandsTest, AReadOnlyHistoryLeavesTheInstallDoneAndTheFileAsItWas) {
  // PermissionsDoNotBind gives a non-empty reason when permission bits would not stop writes here;
  // the test is then skipped.
  if (const std::string why = PermissionsDoNotBind(); !why.empty()) GTEST_SKIP() << why;
  using namespace std::chrono;
  // The history's folder, which also holds Files/DBI.
  const fs::path folder = history_.parent_path();
  const struct {
    const char* name;
    fs::path readOnly;
    fs::perms perms;
  } cases[] = {{"file", history_, fs::perms::owner_read},
               {"folder", folder, fs::perms::owner_read | fs::perms::owner_exec}};
  int month = 0;
  for (const auto& c : cases) {
    // Each case starts from a fresh history holding only October.
    fs::remove_all(work_ / "xdg");
    ASSERT_EQ(Cli({"install-db", MonthRelease(work_ / "oct", 84.5f, 2026y / October / 1).string()}).exitCode, 0);
    const std::string before = ReadBytes(history_);
    ++month;
    // Each case gets its own folder and price (91, then 92), dated November.
    const fs::path next = MonthRelease(work_ / ("next" + std::to_string(month)), 90.0f + month, 2026y / November / 1);
    // Write access is taken away only for the install and the listing, then given back before any
    // check, so the next case's remove_all and the folder's cleanup can delete everything.
    fs::permissions(c.readOnly, c.perms);
    const CliResult result = Cli({"install-db", next.string()});
    const CliResult listed = Cli({"releases"});
    fs::permissions(c.readOnly, fs::perms::owner_all);
    EXPECT_EQ(listed.exitCode, 0) << c.name << ": " << listed.err;
    // The history can still be read: a title, a header and October.
    EXPECT_EQ(Lines(listed.out).size(), 3u) << c.name << ": a title, a header and October";
    EXPECT_EQ(result.exitCode, 0) << c.name << ": " << result.err;
    EXPECT_NE(result.err.find(NotRecorded(history_)), std::string::npos) << c.name << ": " << result.err;
    EXPECT_NE(result.err.find(RecordLater(next)), std::string::npos) << c.name << ": " << result.err;
    EXPECT_EQ(ReadBytes(folder / "Files" / "DBI" / kDrugFileName), ReadBytes(next / kDrugFileName)) << c.name;
    // The failed recording left the history byte for byte as it was.
    EXPECT_EQ(ReadBytes(history_), before) << c.name;
  }
}

// Three releases installed one after another, each raising Alpha by 10 LE:
// listed with their dates, Alpha's three prices, the last rise; the same
// release installed twice and a rollback keep the earlier one; export then
// import gives the sample back byte for byte.
TEST_F(HistoryCommandsTest, PricesOverTimeFromInstallToRollback) {
  // Three releases, December in use.
  InstallThreeMonths();
  CliResult result = Cli({"releases"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::vector<std::string> releases = Lines(result.out);
  // Rows 2 to 4 of the listing are the releases, after a title and a header.
  ASSERT_EQ(releases.size(), 5u) << result.out;  // a title, a header, three releases
  for (int i = 0; i < 3; ++i) {
    // "012"[i] picks the month's last digit: 2026-10-01, 2026-11-01, 2026-12-01.
    EXPECT_NE(releases[i + 2].find(std::string("2026-1") + "012"[i] + "-01"), std::string::npos) << releases[i + 2];
  }
  EXPECT_NE(releases[4].find("yes"), std::string::npos) << "December is in use: " << releases[4];

  result = Cli({"price-history", "--name", "Alpha"});
  EXPECT_NE(result.out.find("84.5"), std::string::npos);
  EXPECT_NE(result.out.find("94.5"), std::string::npos);
  EXPECT_NE(result.out.find("104.5"), std::string::npos);
  EXPECT_NE(Cli({"changes"}).out.find("Alpha, 500 mg, Tablet, 20 tablets  94.5       104.5      +10.6%"),
            std::string::npos);

  const fs::path dbi = work_ / "xdg" / kUserProgramFolder / "Files" / "DBI";
  const fs::path previous = dbi.parent_path() / "DBI.previous";
  // December is already in use, so nothing is installed and DBI.previous keeps November, set aside
  // when December was installed.
  result = Cli({"install-db", (work_ / "dec").string()});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, dbi.string() + " holds this release already: nothing changed.\n");
  EXPECT_EQ(ReadBytes(previous / kDrugFileName), ReadBytes(work_ / "nov" / kDrugFileName));
  // rollback-db puts November back in use from DBI.previous.
  ASSERT_EQ(Cli({"rollback-db"}).exitCode, 0);
  EXPECT_EQ(ReadBytes(dbi / kDrugFileName), ReadBytes(work_ / "nov" / kDrugFileName));
  EXPECT_EQ(Lines(Cli({"where"}).out).back(), "release in use: release 2, data of 1 Nov 2026");
  // Still a title, a header and three releases.
  EXPECT_EQ(Lines(Cli({"releases"}).out).size(), 5u) << "a rollback records nothing";

  // The sample data is exported to two CSV files, imported into a new folder, and the files
  // compared with the sample's.
  const fs::path sample = QORVANTA_BUILT_SAMPLE_DIR;
  const std::string drugs = (work_ / "drugs.csv").string(), classes = (work_ / "classes.csv").string();
  ASSERT_EQ(Cli({"export", "--db-dir", sample.string(), "--drugs", drugs, "--classes", classes}).exitCode, 0);
  ASSERT_EQ(Cli({"import", "--drugs", drugs, "--classes", classes, "--out", (work_ / "again").string()}).exitCode, 0);
  for (const char* name : {kDrugFileName, kClassFileName}) {
    EXPECT_TRUE(ReadBytes(work_ / "again" / name) == ReadBytes(sample / name)) << name;
  }
}

}  // namespace
}  // namespace qv::test
