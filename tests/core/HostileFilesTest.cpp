// SPDX-License-Identifier: MIT
// The drug database, the class list and the settings file when they are
// missing, not files, unreadable, cut short or too long: a load never
// crashes, keeps nothing that could not be read, and the two data files name
// the file and the reason (the settings file is quietly empty instead).

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

#include "core/classes/Classes.h"
#include "core/data/ClassTable.h"
#include "core/data/DrugDatabase.h"
#include "core/data/SettingsStore.h"
#include "support/Fixture.h"
#include "support/HostileFiles.h"
#include "support/TempDir.h"

using namespace qv;
using namespace qv::test;

namespace {

std::string ClassRecord(std::string_view listText5) {
  ClassTable table;
  table.SetListText(1, kClassListText, listText5);
  return std::string(ClassListBytes(table).substr(0, kClassRecordSize));
}

void ExpectError(const std::optional<FileError>& error, const std::filesystem::path& path, std::string_view reason) {
  ASSERT_TRUE(error) << path;
  EXPECT_EQ(error->path, path.string());
  EXPECT_NE(error->reason.find(reason), std::string::npos) << error->reason;
}

}  // namespace

TEST(HostileFiles, DrugDatabaseThatFailsOnReadKeepsNoRecord) {
  if (!kHasFileThatFailsOnRead) GTEST_SKIP() << "no file that fails on read here";
  DrugTable table = MakeTable({{.slot = 1, .trade = "Earlier"}});
  ExpectError(LoadDrugDatabase(kFailsOnRead, table), kFailsOnRead, "cannot be read: Input/output error");
  EXPECT_FALSE(table.DbVersionOk());
  EXPECT_EQ(table.SlotCount(), kFileSlots);
  EXPECT_EQ(table.Trimmed(1, Field::TradeName), "");
}

TEST(HostileFiles, UnreadableClassListNamesThePathAndLeavesNoClass) {
  TempDir dir;
  std::filesystem::create_directories(dir / "folder");
  std::vector<std::pair<std::filesystem::path, std::string>> cases = {
      {dir / "missing", "No such file"},
      {dir / "folder", "is a folder"},
  };
  if (kHasFileThatFailsOnRead) cases.emplace_back(kFailsOnRead, "cannot be read: Input/output error");
  for (const auto& [path, reason] : cases) {
    ClassTable classes;
    classes.MutableRecord(1)[(kClassListText - 1) * kClassTextWidth] = 'X';  // left from before
    ExpectError(LoadClassList(path, classes), path, reason);
    EXPECT_TRUE(ClassBrowserList(classes).empty()) << path;
  }
}

TEST(HostileFiles, ClassListCutShortOrTooLong) {
  TempDir dir;
  const std::string two = ClassRecord("Analgesics") + ClassRecord("Antibiotics.Penicillins");
  std::string tooLong;
  for (int n = 1; n <= kClassSlots + 1; ++n) tooLong += ClassRecord(n > kClassSlots ? "Beyond" : "");
  tooLong.replace(0, kClassRecordSize, ClassRecord("First"));
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> listed;
  };
  const Case cases[] = {
      {"empty", "", {}},
      {"cut at a record boundary", two, {"Analgesics", "Antibiotics.Penicillins"}},
      {"cut in list text 5", two + ClassRecord("Cardiology.Beta blockers").substr(0, 409),
       {"Analgesics", "Antibiotics.Penicillins", "Cardiolog"}},
      {"cut before list text 5", two + ClassRecord("Cardiology").substr(0, 300),
       {"Analgesics", "Antibiotics.Penicillins"}},
      {"longer than 2000 records", tooLong, {"First"}},
  };
  for (const auto& c : cases) {
    WriteBytes(dir / "QorLists.5F100", c.bytes);
    ClassTable classes;
    ASSERT_FALSE(LoadClassList(dir / "QorLists.5F100", classes)) << c.what;
    EXPECT_EQ(ClassBrowserList(classes), c.listed) << c.what;
  }
}

// Permissions stop everyone but root, so this needs an ordinary user.
TEST(HostileFiles, FilesWithoutReadPermission) {
  if (const auto why = PermissionsDoNotBind(); !why.empty()) GTEST_SKIP() << why;
  TempDir dir;
  const auto locked = dir / "locked";
  WriteBytes(locked, std::string(kSettingsRecordSize, '\x05'));
  std::filesystem::permissions(locked, std::filesystem::perms::none);

  DrugTable table;
  ExpectError(LoadDrugDatabase(locked, table), locked, "Permission denied");
  ClassTable classes;
  ExpectError(LoadClassList(locked, classes), locked, "Permission denied");
  EXPECT_EQ(LoadSettings(locked).Get(1), "");
}

#ifndef _WIN32
// A pipe or a device named as a data file is refused before it is opened for
// reading, so no reader waits on it. Should a reader wait all the same, the
// guard opens the pipe's other end after a few seconds: the test then fails
// instead of hanging.
TEST(HostileFiles, PipesAndDevicesAreRefusedWithoutWaiting) {
  TempDir dir;
  const auto fifo = dir / "QVB.Dll";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::atomic<bool> done{false};
  std::thread guard([&] {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    while (!done) {
      const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) ::close(fd);
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  });
  const auto started = std::chrono::steady_clock::now();
  for (const std::filesystem::path& path : {fifo, std::filesystem::path("/dev/zero")}) {
    DrugTable drugs(0);
    ExpectError(LoadDrugDatabase(path, drugs), path, "is not a regular file");
    ClassTable classes;
    ExpectError(LoadClassList(path, classes), path, "is not a regular file");
    EXPECT_EQ(LoadSettings(path).Get(1), "");
  }
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(4)) << "a reader waited on the pipe";
  done = true;
  guard.join();
}
#endif
