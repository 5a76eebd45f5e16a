// SPDX-License-Identifier: MIT
// qorvanta-cli with hostile data and arguments: a database that is a folder
// or fails on read, prices that are not numbers or infinite, the longest
// search text and characters outside the code page. Each ends in a clear
// result or a clear message, never a crash.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <iostream>
#include <thread>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

#include "core/data/ClassTable.h"
#include "core/data/DataFiles.h"
#include "core/data/DrugDatabase.h"
#include "core/os/AtomicFile.h"
#include "core/release/SaveDataFiles.h"
#include "support/Fixture.h"
#include "support/ReleaseFixtures.h"
#include "support/TempDir.h"
#include "support/cli/CliRunner.h"

namespace qv::test {
namespace {

TEST(HostileCliData, DatabaseThatIsAFolderOrFailsOnRead) {
  TempDir work;
  const std::filesystem::path folder = work / "folder";
  std::filesystem::create_directories(folder / kDrugFileName);
  std::vector<std::pair<std::filesystem::path, std::string>> cases = {{folder, "is a folder, not a file"}};
#ifdef _WIN32
  std::cout << "[ SKIPPED  ] a file that fails on read: Windows has no /proc/self/mem to link to\n";
#else
  const std::filesystem::path failing = work / "failing";
  std::filesystem::create_directories(failing);
  // The program then reads its own memory from address 0, which fails for root too.
  std::filesystem::create_symlink("/proc/self/mem", failing / kDrugFileName);
  cases.emplace_back(failing, "cannot be read: Input/output error");
#endif
  for (const auto& [dir, reason] : cases) {
    const CliResult result = RunCliInProcess({"card", "1", "--db-dir", dir.string()});
    EXPECT_EQ(result.exitCode, 2) << dir;
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find((dir / kDrugFileName).string() + ": " + reason), std::string::npos) << result.err;
  }
}

#ifndef _WIN32
// Opens the other end of a pipe a few seconds on, so that a reader that
// waits on it (a regression) fails the test instead of hanging it.
class PipeGuard {
 public:
  explicit PipeGuard(std::filesystem::path fifo)
      : fifo_(std::move(fifo)), thread_([this] {
          const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
          while (!done_ && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
          }
          while (!done_) {
            const int fd = ::open(fifo_.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
          }
        }) {}
  ~PipeGuard() {
    done_ = true;
    thread_.join();
  }
  PipeGuard(const PipeGuard&) = delete;
  PipeGuard& operator=(const PipeGuard&) = delete;

 private:
  std::filesystem::path fifo_;
  std::atomic<bool> done_{false};
  std::thread thread_;
};

// A pipe named as a data file: every reader refuses it at once, with the
// message install-db gives, and never waits on it.
TEST(HostileCliData, APipeAsADataFileIsRefusedByEveryReader) {
  TempDir work;
  const std::filesystem::path dir = work / "pipe";
  SaveDataFolder(work / "good", MakeTable({{.slot = 1, .trade = "Alpha", .price = 10}}));
  for (const char* name : {kDrugFileName, kClassFileName}) {
    std::filesystem::create_directories(dir);
    for (const char* file : {kDrugFileName, kClassFileName}) {
      if (std::string(file) != name) std::filesystem::copy_file(work / "good" / file, dir / file);
    }
    ASSERT_EQ(::mkfifo((dir / name).c_str(), 0600), 0);
    const PipeGuard guard(dir / name);
    const std::vector<std::vector<std::string>> readers = {
        {"card", "1", "--db-dir", dir.string()},
        {"classes", "--db-dir", dir.string()},
        {"diff", (work / "good").string(), dir.string()},
        {"export", "--db-dir", dir.string(), "--drugs", (work / "out.csv").string(), "--classes",
         (work / "classes.csv").string()},
    };
    for (const auto& arguments : readers) {
      if (arguments[0] == "diff" && std::string(name) == kClassFileName) continue;  // diff reads the drugs only
      if (arguments[0] == "card" && std::string(name) == kClassFileName) continue;
      if (arguments[0] == "classes" && std::string(name) == kDrugFileName) continue;
      const auto started = std::chrono::steady_clock::now();
      const CliResult result = RunCli(arguments);
      EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(4)) << arguments[0] << " waited";
      EXPECT_EQ(result.exitCode, 2) << arguments[0];
      EXPECT_NE(result.err.find((dir / name).string() + ": is not a regular file"), std::string::npos)
          << arguments[0] << ": " << result.err;
    }
    const auto started = std::chrono::steady_clock::now();
    const CliResult batch = RunCliWithInput({"batch", "--db-dir", dir.string()}, "card 1\nclasses\n");
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(4)) << "batch waited";
    EXPECT_NE(batch.out.find("is not a regular file"), std::string::npos) << batch.out;
    std::filesystem::remove_all(dir);
  }
}

// Every place export could be told to write that is not a regular file it
// may replace: refused with exit 2, naming the path, nothing written.
TEST(HostileCliData, ExportRefusesTargetsThatAreNotItsToReplace) {
  TempDir work;
  const std::filesystem::path db = work / "db";
  SaveDataFolder(db, MakeTable({{.slot = 1, .trade = "Alpha", .price = 10}}));
  const std::string drugFile = ReadBytes(db / kDrugFileName);
  std::filesystem::create_directories(work / "folder");
  ASSERT_EQ(::mkfifo((work / "fifo").c_str(), 0600), 0);
  std::filesystem::create_symlink(db / kDrugFileName, work / "link-to-data");
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::mknod((work / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    std::filesystem::create_symlink(work / "null", work / "link-to-device");
  }
  struct Case {
    std::vector<std::string> outputs;
    std::string message;
  };
  std::vector<Case> cases = {
      {{"--drugs", (db / kDrugFileName).string()},
       (db / kDrugFileName).string() + ": is the file " + (db / kDrugFileName).string() + " that is being read"},
      {{"--drugs", (work / "link-to-data").string()}, (work / "link-to-data").string() + ": is the file"},
      {{"--drugs", (work / "x.csv").string(), "--classes", (db / kClassFileName).string()},
       (db / kClassFileName).string() + ": is the file"},
      {{"--drugs", (work / "same.csv").string(), "--classes", (work / "same.csv").string()},
       (work / "same.csv").string() + ": is given for two outputs"},
      {{"--drugs", (work / "folder").string()}, (work / "folder").string() + ": is a folder, not a regular file"},
      {{"--drugs", (work / "fifo").string()}, (work / "fifo").string() + ": is a pipe (FIFO), not a regular file"},
  };
  if (root) {
    cases.push_back({{"--drugs", (work / "null").string()}, (work / "null").string() + ": is a device"});
    cases.push_back(
        {{"--drugs", (work / "link-to-device").string()}, (work / "link-to-device").string() + ": is a device"});
  } else {
    std::cout << "[ SKIPPED  ] device nodes: making one needs root\n";
  }
  const PipeGuard guard(work / "fifo");
  for (const Case& c : cases) {
    std::vector<std::string> arguments = {"export", "--db-dir", db.string()};
    arguments.insert(arguments.end(), c.outputs.begin(), c.outputs.end());
    const CliResult result = RunCli(arguments);
    EXPECT_EQ(result.exitCode, 2) << c.message;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("nothing was written"), std::string::npos) << result.err;
  }
  EXPECT_EQ(ReadBytes(db / kDrugFileName), drugFile);
  EXPECT_TRUE(std::filesystem::is_directory(work / "folder"));
  EXPECT_TRUE(std::filesystem::is_fifo(work / "fifo"));
  EXPECT_FALSE(std::filesystem::exists(work / "x.csv") || std::filesystem::exists(work / "same.csv"));
  EXPECT_TRUE(!root || std::filesystem::is_character_file(work / "null"));

  // A link to a regular file is followed, and stays a link; "-" is standard output.
  WriteBytes(work / "real.csv", "old");
  std::filesystem::create_symlink(work / "real.csv", work / "link.csv");
  CliResult result = RunCli({"export", "--db-dir", db.string(), "--drugs", (work / "link.csv").string()});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_TRUE(std::filesystem::is_symlink(work / "link.csv"));
  EXPECT_NE(ReadBytes(work / "real.csv").find("Alpha"), std::string::npos);
  result = RunCli({"export", "--db-dir", db.string(), "--drugs", "-"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, ReadBytes(work / "real.csv"));
  result = RunCli({"export", "--db-dir", db.string(), "--drugs", "-", "--classes", "-"});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.err.find("-: is given for two outputs"), std::string::npos) << result.err;
}
#endif

// An import killed at any step, with and without a system that exchanges
// two names in one step: a command reading the folder with --db-dir reads
// the old pair or the new one, never a mix, and changes nothing; the next
// import into it finishes or undoes the killed one and leaves nothing beside.
TEST(HostileCliData, AnImportKilledAtAnyStepIsNeverReadMixed) {
  ClassTable oldClasses, newClasses;
  oldClasses.SetListText(1, kClassListText, "Old class");
  newClasses.SetListText(1, kClassListText, "New class");
  const DrugTable oldDrugs = MakeTable({{.slot = 1, .trade = "Old", .price = 10}});
  const DrugTable newDrugs = MakeTable({{.slot = 1, .trade = "New", .price = 10}});
  for (const bool canExchange : {true, false}) {
    for (int killAt = 1;; ++killAt) {
      const std::string what =
          (canExchange ? "exchange, killed at step " : "renames, killed at step ") + std::to_string(killAt);
      TempDir work;
      const std::filesystem::path db = work / "db";
      SaveDataFolder(db, oldDrugs, oldClasses);
      FailingFileSystem killing;
      killing.failAt = killAt;
      killing.killInstead = true;
      killing.canExchange = canExchange;
      try {
        (void)SaveDataFiles(db, newDrugs, newClasses, killing);
      } catch (const Killed&) {
      }
      if (!killing.failed) break;
      const auto killed = TreeOf(work.Path());
      const CliResult result = RunCliInProcess({"classes", "--db-dir", db.string()});
      EXPECT_EQ(result.exitCode, 0) << what << ": " << result.err;
      const bool oldRead = result.out.find("Old class") != std::string::npos;
      const bool newRead = result.out.find("New class") != std::string::npos;
      EXPECT_TRUE(oldRead != newRead) << what << ": " << result.out;
      const CliResult card = RunCliInProcess({"card", "1", "--db-dir", db.string()});
      EXPECT_NE(card.out.find(oldRead ? "Old" : "New"), std::string::npos) << what << ": " << card.out;
      EXPECT_EQ(TreeOf(work.Path()), killed) << what << ": reading changed something";

      ASSERT_FALSE(SaveDataFiles(db, newDrugs, oldClasses)) << what;
      EXPECT_EQ(ReadBytes(db / kDrugFileName), DrugDatabaseBytes(newDrugs)) << what;
      std::vector<std::string> names;
      for (const auto& entry : std::filesystem::directory_iterator(work.Path())) {
#ifdef _WIN32
        // An open file cannot be removed on Windows: the lock file stays, empty.
        if (entry.path().filename() == "db.lock" && ReadBytes(entry.path()).empty()) continue;
#endif
        names.push_back(entry.path().filename().string());
      }
      EXPECT_EQ(names, std::vector<std::string>{"db"}) << what;
      std::size_t files = 0;
      for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(db)) ++files;
      EXPECT_EQ(files, 2u) << what;
    }
  }
}

// Where a folder is wanted and a file given, or the folder holds no
// database, or an option is given twice: exit 2 and a message that says so.
TEST(HostileCliData, FoldersThatAreNoneAndRepeatedOptions) {
  TempDir work;
  WriteBytes(work / "file", "x");
  std::filesystem::create_directories(work / "empty");
  SaveDataFolder(work / "db", MakeTable({{.slot = 1, .trade = "Alpha", .price = 10}}));
  struct Case {
    std::vector<std::string> arguments;
    std::string err;
  };
  const Case cases[] = {
      {{"where", "--db-dir", (work / "empty").string()},
       "qorvanta-cli: " + (work / "empty").string() + " holds no QVB.Dll\n"},
      {{"diff", (work / "file").string(), (work / "db").string()},
       "qorvanta-cli: " + (work / "file").string() + ": is not a folder\n"},
      {{"card", "1", "--db-dir", (work / "db").string(), "--db-dir", (work / "empty").string()},
       "qorvanta-cli: --db-dir is given more than once; give it once\n"},
  };
  for (const Case& c : cases) {
    const CliResult result = RunCliInProcess(c.arguments);
    EXPECT_EQ(result.exitCode, 2) << c.arguments[0];
    EXPECT_EQ(result.err, c.err);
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
