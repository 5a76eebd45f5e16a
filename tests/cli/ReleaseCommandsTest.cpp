// SPDX-License-Identifier: MIT
// where, install-db, rollback-db and diff, run as a user runs them: the
// per-user data folder under XDG_DATA_HOME, the program copied to a folder of
// its own so that nothing lies beside it.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "core/data/DataFiles.h"
#include "core/data/DrugDatabase.h"
#include "core/data/SampleData.h"
#include "core/os/OperationStamp.h"
#include "core/release/Release.h"
#include "core/release/ReleaseInstall.h"
#include "support/Fixture.h"
#include "support/ReleaseFixtures.h"
#include "support/TempDir.h"
#include "support/cli/CliRunner.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

// Fixture for release commands run as a separate process, the way a user runs them. The program is
// copied into work_/bin, so no Files/DBI lies beside it unless a test puts one there. Every run
// points the user-data variable at work_/xdg, so installs land under the temporary folder.
class ReleaseCommandsTest : public ::testing::Test {
 protected:
  // The bin folder has to exist first, because copy_file does not create the folders above its
  // target.
  ReleaseCommandsTest() {
    fs::create_directories(work_ / "bin");
    fs::copy_file(QORVANTA_CLI, program_);
  }
  // Runs the copied program rather than QORVANTA_CLI in place. The only variable set is the
  // user-data one, which makes the per-user folder work_/xdg/kUserProgramFolder.
  CliResult Cli(const std::vector<std::string>& arguments) const {
    return RunCli(arguments, program_, {{kUserDataVariable, (work_ / "xdg").string()}});
  }

  // work_ is declared before every path built from it, because members are initialised in
  // declaration order. Moving it below them would build those paths from a TempDir that does not
  // exist yet.
  TempDir work_;
  const fs::path program_ = work_ / "bin" / fs::path(QORVANTA_CLI).filename();
  // dbi_ is where install-db puts the release in use; previous_ (on the next line) is where the
  // release it replaced, or rolled back from, is kept.
  const fs::path dbi_ = work_ / "xdg" / kUserProgramFolder / "Files" / "DBI";
  const fs::path previous_ = work_ / "xdg" / kUserProgramFolder / "Files" / "DBI.previous";
};

// The sample database with one product less and one price up by 1.
fs::path SecondRelease(const fs::path& folder) {
  // Loads the sample afresh on each call, so every caller gets the same second release from the
  // same input.
  DrugTable table = LoadDrugs(SampleDataFolder());
  // The search starts at slot 1 because record 0 is the source that gets copied over the second
  // product further down.
  int first = 1;
  while (IsEmptyRecord(table, first)) ++first;
  int second = first + 1;
  while (IsEmptyRecord(table, second)) ++second;
  // Adds 1 to the first product's price, read as a float at the field's offset. A price of 10
  // would become 11, which the diff counts as "1 up".
  char* record = table.MutableRecord(first);
  WriteNumberField(record, Field::Price, ReadFloat32(record + Info(Field::Price).offset) + 1);
  // Overwrites the second product with record 0. The summary "1 removed" that the first test
  // expects shows this empties that slot.
  std::copy_n(table.Record(0).data(), kRecordSize, table.MutableRecord(second));
  table.Restore();
  // Saves the sample's classes unchanged, so of the two data files only the drug file differs from
  // the sample.
  SaveDataFolder(folder, table, LoadClasses(SampleDataFolder()));
  return folder;
}

TEST_F(ReleaseCommandsTest, InstallWhereRollBackFromAFreshInstall) {
  // The record count is taken from the sample itself, so the expected messages follow whatever the
  // sample holds.
  const std::string records = std::to_string(RecordsInUse(LoadDrugs(SampleDataFolder())));

  // Before any install, where exits 2. Its first line still names Files/DBI beside the program,
  // the folder it would read, although that folder does not exist.
  CliResult result = Cli({"where"});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(Lines(result.out).at(0), (work_ / "bin" / "Files" / "DBI").string());
  EXPECT_EQ(result.err, "qorvanta-cli: no data folder holds QVB.Dll\n");
  result = Cli({"rollback-db"});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.err, "qorvanta-cli: nothing to roll back: " + previous_.string() + " holds no earlier release\n");
  // Neither failed command may create the per-user folder.
  EXPECT_FALSE(fs::exists(work_ / "xdg"));

  result = Cli({"install-db", SampleDataFolder().string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // On the first install there is nothing to compare against, so the second line says no release
  // was in use.
  EXPECT_EQ(result.out, "Installed into " + dbi_.string() + ": " + records +
                            " records in use, database version 1411.\nNo release was in use before.\n");
  EXPECT_EQ(ReadBytes(dbi_ / kDrugFileName), ReadBytes(SampleDataFolder() / kDrugFileName));
  EXPECT_EQ(ReadBytes(dbi_ / kClassFileName), ReadBytes(SampleDataFolder() / kClassFileName));

  result = Cli({"where"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  const auto lines = Lines(result.out);
  EXPECT_EQ(lines.at(0), dbi_.string());
  EXPECT_EQ(lines.at(1), "why: the per-user data folder holds QVB.Dll, and it is looked in first");
  EXPECT_EQ(lines.at(3), "  per-user            " + dbi_.string() + "  holds QVB.Dll");
  result = Cli({"classes"});  // every command reads it now
  EXPECT_EQ(result.exitCode, 0) << result.err;

  // The second release differs from the sample by one emptied product and one price raised by 1.
  // That is exactly the summary expected on the next lines: 0 added, 1 removed, 1 price change up.
  const fs::path second = SecondRelease(work_ / "second");
  result = Cli({"install-db", second.string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(Lines(result.out).at(1), "Against the release in use before (" + dbi_.string() +
                                         "): 0 added, 1 removed, 1 price change (1 up, 0 down), 0 with other changes.");
  EXPECT_EQ(Lines(result.out).at(2),
            "The release it replaced is kept as " + previous_.string() + "; 'qorvanta-cli rollback-db' puts it back.");
  EXPECT_EQ(ReadBytes(dbi_ / kDrugFileName), ReadBytes(second / kDrugFileName));
  // The replaced release is kept byte for byte in previous_.
  EXPECT_EQ(ReadBytes(previous_ / kDrugFileName), ReadBytes(SampleDataFolder() / kDrugFileName));

  // Rolling back exchanges the two folders instead of discarding one. dbi_ gets the sample back,
  // and previous_ now holds the second release (checked at the end of the test).
  result = Cli({"rollback-db"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, "Rolled back " + dbi_.string() + " to the release before: " + records +
                            " records in use, database version 1411.\nThe release rolled back from is kept as " +
                            previous_.string() + ".\n");
  EXPECT_EQ(ReadBytes(dbi_ / kDrugFileName), ReadBytes(SampleDataFolder() / kDrugFileName));
  EXPECT_EQ(ReadBytes(previous_ / kDrugFileName), ReadBytes(second / kDrugFileName));
}

// The release in use installed again changes nothing, so DBI.previous keeps
// the real earlier release; after the first install, rollback-db goes back
// to the bundled release beside the program, and forward again.
TEST_F(ReleaseCommandsTest, ReleasesAreNeverLost) {
  // A bundled release beside the program is the one in use before the first install. Rolling back
  // past that install should make where report it again.
  const fs::path bundled = work_ / "bin" / "Files" / "DBI";
  fs::create_directories(bundled);
  fs::copy(SampleDataFolder(), bundled);
  const fs::path second = SecondRelease(work_ / "second");

  ASSERT_EQ(Cli({"install-db", second.string()}).exitCode, 0);
  CliResult result = Cli({"install-db", second.string()});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, dbi_.string() + " holds this release already: nothing changed.\n");
  // Reinstalling the release already in use must not create previous_. If it did, it would
  // overwrite the real earlier release there.
  EXPECT_FALSE(fs::exists(previous_));

  result = Cli({"rollback-db"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, "Rolled back " + dbi_.string() + " to the release in use before the first install: " +
                            bundled.string() + " is read again.\nThe release rolled back from is kept as " +
                            previous_.string() + "; 'qorvanta-cli rollback-db' puts it back.\n");
  // After the first rollback, dbi_ no longer holds the library, so where falls back to the bundled
  // folder. The installed release is now in previous_.
  EXPECT_EQ(Lines(Cli({"where"}).out).at(0), bundled.string());
  EXPECT_EQ(ReadBytes(previous_ / kDrugFileName), ReadBytes(second / kDrugFileName));

  // A second rollback goes forward again, to the release that was rolled back from.
  ASSERT_EQ(Cli({"rollback-db"}).exitCode, 0);
  EXPECT_EQ(Lines(Cli({"where"}).out).at(0), dbi_.string());
  EXPECT_EQ(ReadBytes(dbi_ / kDrugFileName), ReadBytes(second / kDrugFileName));

  ASSERT_EQ(Cli({"install-db", SampleDataFolder().string()}).exitCode, 0);
  // The repeat install is a no-op, so previous_ still holds the second release rather than a copy
  // of the sample.
  ASSERT_EQ(Cli({"install-db", SampleDataFolder().string()}).exitCode, 0);  // the same again
  EXPECT_EQ(ReadBytes(previous_ / kDrugFileName), ReadBytes(second / kDrugFileName));
  ASSERT_EQ(Cli({"rollback-db"}).exitCode, 0);
  EXPECT_EQ(ReadBytes(dbi_ / kDrugFileName), ReadBytes(second / kDrugFileName));
}

// An install killed at every step after its swap, with and without a system
// that exchanges two names in one step (the window "strace -e
// inject=rename:signal=KILL:when=3" showed): the next command finishes it,
// reads the new release, never the bundled one, and records the release in
// the history as install-db would have.
TEST_F(ReleaseCommandsTest, AKilledInstallIsFinishedAndRecordedByTheNextCommand) {
  const fs::path bundled = work_ / "bin" / "Files" / "DBI";
  fs::create_directories(bundled);
  fs::copy(SampleDataFolder(), bundled);
  const fs::path second = SecondRelease(work_ / "second");
  // Its data date, which the release is recorded with.
  const std::chrono::sys_seconds noon =
      std::chrono::sys_seconds{std::chrono::sys_days{std::chrono::year{2020} / 6 / 1}} + std::chrono::hours(12);
  const auto june = std::chrono::file_clock::from_sys(noon);
  // Both files get the time before ReadRelease, so the release read from the folder carries it.
  for (const char* name : {kDrugFileName, kClassFileName}) fs::last_write_time(second / name, june);
  Release sample, release;
  // A false result from ReadRelease means the folder was read.
  ASSERT_FALSE(ReadRelease(SampleDataFolder(), sample));
  ASSERT_FALSE(ReadRelease(second, release));
  int finished = 0;
  // Each kill step is tried twice: once with a file system that can exchange two names in one
  // step, and once with one that has to use separate renames.
  for (const bool canExchange : {true, false}) {
    // The loop has no bound of its own. It ends at the first step the install never reaches, which
    // means that install ran to completion (the check on fs.failed below).
    for (int killAt = 1;; ++killAt) {
      const std::string what =
          (canExchange ? "exchange, killed at step " : "renames, killed at step ") + std::to_string(killAt);
      // Every step starts from a fresh per-user folder holding the sample, installed through the
      // real file system.
      fs::remove_all(work_ / "xdg");
      ASSERT_FALSE(InstallRelease(sample, dbi_).error);
      FailingFileSystem fs;
      fs.failAt = killAt;
      // With killInstead set, reaching step failAt throws Killed instead of returning an error.
      // The catch below swallows it, so the test goes on as the next process would after a kill.
      fs.killInstead = true;
      fs.canExchange = canExchange;
      try {
        InstallRelease(release, dbi_, fs);
      } catch (const Killed&) {
      }
      if (!fs.failed) break;
      // Swapped, and the journal still there: the install did not get to record it.
      const bool swapped =
          fs::exists(ReleaseFolders(dbi_).journal) && (fs::exists(dbi_ / kStagingStampName) || !fs::exists(dbi_));
      const CliResult where = Cli({"where"});
      EXPECT_EQ(where.exitCode, 0) << what << ": " << where.err;
      EXPECT_EQ(Lines(where.out).at(0), dbi_.string()) << what;
      // The folder listing is taken before the swapped check, but only compared in the swapped
      // case. After a finished install only DBI and DBI.previous may remain, with no journal, lock
      // or staging folder.
      std::vector<std::string> names;
      for (const auto& entry : fs::directory_iterator(dbi_.parent_path()))
        names.push_back(entry.path().filename().string());
      std::sort(names.begin(), names.end());
      if (!swapped) continue;
      // Counts the kills that the next command had to finish. More than 2 across both passes must
      // occur for the test to have exercised that path.
      ++finished;
      EXPECT_EQ(ReadBytes(dbi_ / kDrugFileName), ReadBytes(second / kDrugFileName)) << what;
      EXPECT_EQ(ReadBytes(previous_ / kDrugFileName), ReadBytes(SampleDataFolder() / kDrugFileName)) << what;
      EXPECT_EQ(names, (std::vector<std::string>{"DBI", "DBI.previous"})) << what;
      EXPECT_NE(where.err.find("An interrupted install into " + dbi_.string() + " was finished."), std::string::npos)
          << what << ": " << where.err;
      EXPECT_NE(where.out.find("release in use: release "), std::string::npos) << what << ": " << where.out;
      EXPECT_NE(Cli({"releases", "--csv"}).out.find("2020-06-01"), std::string::npos) << what;
    }
  }
  EXPECT_GT(finished, 2);
}

// Another install holding the lock (an install stopped with Ctrl+Z): the
// next one waits a few seconds, never for ever, then names the process and
// changes nothing.
TEST_F(ReleaseCommandsTest, AHeldLockIsWaitedForBrieflyAndNamed) {
  // The first install makes dbi_ exist, so the lock path and the release that must stay unchanged
  // are both in place.
  ASSERT_EQ(Cli({"install-db", SampleDataFolder().string()}).exitCode, 0);
  const fs::path second = SecondRelease(work_ / "second");
  std::error_code reason;
  // The test process takes the lock itself and records its own details in it. The refused
  // install's message must therefore name this test's process id.
  auto held = RealFileSystem().Lock(ReleaseFolders(dbi_).lock, reason);
  ASSERT_TRUE(held) << reason.message();
  ASSERT_TRUE(held->Record(LockText(NewSwapToken())));
  const CliResult result = Cli({"install-db", second.string()});
  EXPECT_EQ(result.exitCode, 2);
  // The expected message says the install gave up after waiting 3 s, rather than blocking.
  EXPECT_NE(result.err.find("(process " + std::to_string(CurrentProcessId()) + " holds this lock); waited 3 s"),
            std::string::npos)
      << result.err;
  EXPECT_EQ(ReadBytes(dbi_ / kDrugFileName), ReadBytes(SampleDataFolder() / kDrugFileName));
  const CliResult where = Cli({"where"});  // a reader never waits
  EXPECT_EQ(where.exitCode, 0) << where.err;
}

// Export writes the version record too, so importing what it wrote gives
// both files back byte for byte: a sample stays marked as invented data.
TEST(ExportImportTest, TheSampleComesBackByteForByteStillMarked) {
  // Uses the built sample, which carries its sample marking. The check on the next line guards
  // that premise.
  const fs::path sample = QORVANTA_BUILT_SAMPLE_DIR;  // the sample as shipped, marked
  ASSERT_TRUE(IsSampleData(LoadDrugs(sample)));
  TempDir work;
  CliResult result = RunCliInProcess({"export", "--db-dir", sample.string(), "--drugs", (work / "d.csv").string(),
                                      "--classes", (work / "c.csv").string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  result = RunCliInProcess({"import", "--drugs", (work / "d.csv").string(), "--classes", (work / "c.csv").string(),
                            "--out", (work / "again").string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_TRUE(ReadBytes(work / "again" / kDrugFileName) == ReadBytes(sample / kDrugFileName));
  EXPECT_TRUE(ReadBytes(work / "again" / kClassFileName) == ReadBytes(sample / kClassFileName));
  EXPECT_TRUE(IsSampleData(LoadDrugs(work / "again")));

  // --version stamps its number (the one version the program reads) into the
  // version record the CSV brings, and keeps the rest.
  result = RunCliInProcess({"import", "--drugs", (work / "d.csv").string(), "--version",
                            std::to_string(static_cast<int>(kDatabaseVersion)), "--out", (work / "other").string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const DrugTable other = LoadDrugs(work / "other");
  EXPECT_EQ(other.Concentration(kVersionSlot), kDatabaseVersion);
  EXPECT_TRUE(IsSampleData(other));
}

TEST_F(ReleaseCommandsTest, ABrokenReleaseIsRefusedAndNothingChanges) {
  ASSERT_EQ(Cli({"install-db", SampleDataFolder().string()}).exitCode, 0);
  const std::string inUse = ReadBytes(dbi_ / kDrugFileName);
  const fs::path broken = work_ / "broken";
  fs::create_directories(broken);
  // A drug file cut to its first 5000 bytes, beside a complete class file. Only the size of the
  // drug file can be the reason for the refusal.
  WriteBytes(broken / kDrugFileName, inUse.substr(0, 5000));
  fs::copy_file(SampleDataFolder() / kClassFileName, broken / kClassFileName);

  const CliResult result = Cli({"install-db", broken.string()});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "qorvanta-cli: refused, nothing changed: " + (broken / kDrugFileName).string() +
                            ": holds 5000 bytes; a release holds exactly 26724000 (12000 records of 2227 bytes)\n");
  EXPECT_EQ(ReadBytes(dbi_ / kDrugFileName), inUse);
  // A refused install neither moves the release in use aside nor leaves a previous_ folder.
  EXPECT_FALSE(fs::exists(previous_));
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dbi_.parent_path()))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"DBI"})) << "not even the lock file is left";
}

// install-db, rollback-db and diff work on folders of their own, so each refuses --db-dir with
// exit 2 and creates no per-user folder.
TEST_F(ReleaseCommandsTest, CommandsOnFoldersOfTheirOwnRefuseDbDir) {
  const std::vector<std::vector<std::string>> commands = {
      {"install-db", SampleDataFolder().string()}, {"rollback-db"}, {"diff", "a", "b"}};
  for (auto arguments : commands) {
    arguments.insert(arguments.end(), {"--db-dir", SampleDataFolder().string()});
    const CliResult result = Cli(arguments);
    EXPECT_EQ(result.exitCode, 2) << arguments[0];
    EXPECT_NE(result.err.find("--db-dir does not apply"), std::string::npos) << result.err;
  }
  EXPECT_FALSE(fs::exists(dbi_));

  // where, by contrast, accepts --db-dir and reports it as the folder chosen, ahead of every other
  // place.
  const CliResult where = Cli({"where", "--db-dir", SampleDataFolder().string()});
  EXPECT_EQ(where.exitCode, 0);
  EXPECT_EQ(Lines(where.out).at(0), SampleDataFolder().string());
  EXPECT_EQ(Lines(where.out).at(1), "why: given with --db-dir, which overrides every other place");
}

TEST_F(ReleaseCommandsTest, HelpOfBothKindsSaysWhereTheDataIsLookedFor) {
#ifdef _WIN32
  // The list of places differs by platform in path form and in the per-user location. Both forms
  // must appear in the general help and in the help for where.
  const std::string places =
      "%LOCALAPPDATA%\\Qorvanta\\Files\\DBI, Files\\DBI beside the program, ..\\share\\qorvanta\\Files\\DBI";
#else
  const std::string places =
      "$XDG_DATA_HOME/qorvanta/Files/DBI (else ~/.local/share/qorvanta/Files/DBI), Files/DBI beside the program, "
      "../share/qorvanta/Files/DBI";
#endif
  for (const auto& arguments : std::vector<std::vector<std::string>>{{"--help"}, {"where", "--help"}}) {
    const CliResult result = Cli(arguments);
    EXPECT_NE(result.out.find(places), std::string::npos) << result.out;
  }
}

// Builds one old/new pair of data folders for the whole suite. The TempDir is created in
// SetUpTestSuite and deleted in TearDownTestSuite, so all tests read the same folders. Products
// are matched by trade name across slots: Alpha moves from slot 1 to 4 with price 10 to 12, Beta
// keeps slot 2 but changes company, Gone is removed and Fresh is added.
class DiffCommandTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new TempDir;
    SaveDataFolder(*folder_ / "old", MakeTable({{.slot = 1, .trade = "Alpha", .price = 10},
                                                {.slot = 2, .trade = "Beta", .company = "Nile", .price = 20},
                                                {.slot = 3, .trade = "Gone", .price = 5}}));
    SaveDataFolder(*folder_ / "new", MakeTable({{.slot = 4, .trade = "Alpha", .price = 12},
                                                {.slot = 2, .trade = "Beta", .company = "Delta", .price = 20},
                                                {.slot = 5, .trade = "Fresh", .price = 7.5f}}));
  }
  static void TearDownTestSuite() { delete folder_; }
  // An empty option gives the readable table; otherwise the one option is appended after the two
  // folders.
  static CliResult Diff(const std::string& option = {}) {
    std::vector<std::string> arguments = {"diff", (*folder_ / "old").string(), (*folder_ / "new").string()};
    if (!option.empty()) arguments.push_back(option);
    return RunCliInProcess(arguments);
  }
  static TempDir* folder_;
};
TempDir* DiffCommandTest::folder_ = nullptr;

TEST_F(DiffCommandTest, ReadableTable) {
  const CliResult result = Diff();
  EXPECT_EQ(result.exitCode, 0) << result.err;
  // The change column is (12 − 10) / 10 = +20.0%. The same value appears as 20.00 in CSV and as 20
  // in JSON.
  EXPECT_EQ(result.out,
            "Added (1):\n"
            "  new slot  product  price\n"
            "  5         Fresh    7.5\n"
            "Removed (1):\n"
            "  old slot  product  price\n"
            "  3         Gone     5\n"
            "Price changes, largest rise first (1):\n"
            "  old slot  new slot  product  old price  new price  change\n"
            "  1         4         Alpha    10         12         +20.0%\n"
            "Other changes (1):\n"
            "  old slot  new slot  product  field    old   new\n"
            "  2         2         Beta     Company  Nile  Delta\n"
            "Summary: 1 added, 1 removed, 1 price change (1 up, 0 down), 1 with other changes\n");
}

TEST_F(DiffCommandTest, CsvAndJson) {
  CliResult result = Diff("--csv");
  EXPECT_EQ(result.exitCode, 0) << result.err;
  // Each CSV row carries the Price field for added and removed products. Cells with no value are
  // empty quoted strings, and every line ends in CRLF.
  EXPECT_EQ(result.out,
            "\"change\",\"old_slot\",\"new_slot\",\"trade_name\",\"field\",\"old\",\"new\",\"percent\"\r\n"
            "\"added\",\"\",\"5\",\"Fresh\",\"Price\",\"\",\"7.5\",\"\"\r\n"
            "\"removed\",\"3\",\"\",\"Gone\",\"Price\",\"5\",\"\",\"\"\r\n"
            "\"price\",\"1\",\"4\",\"Alpha\",\"Price\",\"10\",\"12\",\"20.00\"\r\n"
            "\"other\",\"2\",\"2\",\"Beta\",\"Company\",\"Nile\",\"Delta\",\"\"\r\n");

  result = Diff("--json");
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(
      result.out,
      R"({"added":[{"oldSlot":null,"newSlot":5,"tradeName":"Fresh","price":7.5}],)"
      R"("removed":[{"oldSlot":3,"newSlot":null,"tradeName":"Gone","price":5}],)"
      R"("priceChanges":[{"oldSlot":1,"newSlot":4,"tradeName":"Alpha","oldPrice":10,"newPrice":12,"changePercent":20}],)"
      R"("otherChanges":[{"oldSlot":2,"newSlot":2,"tradeName":"Beta","changes":[{"field":"Company","old":"Nile","new":"Delta"}]}]})"
      "\n");
}

// A folder that does not exist is named as "no such folder". An existing but empty folder fails on
// its missing drug file with the system's message. Clashing options are reported before the
// folders "a" and "b" are read, since the expected error names only the options.
TEST_F(DiffCommandTest, UnreadableFoldersAndClashingOptionsAreRefused) {
  TempDir empty;
  struct Case {
    std::vector<std::string> arguments;
    std::string err;
  };
  const Case cases[] = {
      {{"diff", (empty / "none").string(), (*folder_ / "new").string()},
       "qorvanta-cli: " + (empty / "none").string() + ": no such folder\n"},
      {{"diff", (*folder_ / "old").string(), empty.Path().string()},
       "qorvanta-cli: " + (empty / kDrugFileName).string() + ": No such file or directory\n"},
      {{"diff", "--csv", "--json", "a", "b"}, "qorvanta-cli: --csv and --json exclude each other\n"},
  };
  for (const Case& c : cases) {
    const CliResult result = RunCliInProcess(c.arguments);
    // Every refusal exits 2 and writes nothing to standard output.
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, c.err);
  }
}

}  // namespace
}  // namespace qv::test
