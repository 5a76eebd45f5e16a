// SPDX-License-Identifier: MIT
// Files under a folder whose name has Arabic letters, as a Windows user name
// like محمد gives: on Windows only the wide-character API can open them, so
// this is the test that matters there; it runs on every platform.

#include <gtest/gtest.h>

#include "core/data/ClassTable.h"
#include "core/data/DataFiles.h"
#include "core/data/DrugDatabase.h"
#include "core/data/SettingsStore.h"
#include "core/os/PathText.h"
#include "core/release/DataFolderChoice.h"
#include "core/release/Release.h"
#include "core/release/ReleaseInstall.h"
#include "support/Fixture.h"
#include "support/TempDir.h"

namespace qv {
namespace {

using test::MakeTable;
using test::TempDir;

TEST(WidePaths, DataFolderAndSettingsUnderArabicName) {
  TempDir dir;
  const std::filesystem::path home = dir.Path() / std::filesystem::path(u8"محمد") / u8"دواء";
  const auto data = DataFolderUnder(home);

  ASSERT_FALSE(SaveDrugDatabase(data / kDrugFileName, MakeTable({{.slot = 7, .trade = "Panadol"}})));
  ClassTable classes;
  classes.MutableRecord(1)[(kClassListText - 1) * kClassTextWidth] = 'A';
  ASSERT_FALSE(SaveClassList(data / kClassFileName, classes));

  DrugTable drugs(0);
  ASSERT_FALSE(LoadDrugDatabase(data / kDrugFileName, drugs));
  EXPECT_EQ(drugs.Trimmed(7, Field::TradeName), "Panadol");
  EXPECT_TRUE(drugs.DbVersionOk());
  ClassTable loaded(0);
  ASSERT_FALSE(LoadClassList(data / kClassFileName, loaded));
  EXPECT_EQ(loaded.ClassText(1), "A");
  EXPECT_EQ(DataFolderOfProgram(home), data);

  // Saved twice: the second save replaces the first file in one step.
  const auto settings = home / kSettingsFileName;
  for (const char* skin : {"Black", "Quartz"}) {
    SettingsStore store;
    store.Set(kSkinSlot, skin);
    ASSERT_FALSE(SaveSettings(settings, store)) << skin;
    EXPECT_EQ(LoadSettings(settings).Get(kSkinSlot), skin);
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home), {}), 2) << "temporary file left";
}

TEST(WidePaths, MessagesNameArabicPathsInUtf8) {
  TempDir dir;
  const std::filesystem::path missing = dir.Path() / std::filesystem::path(u8"محمد") / kDrugFileName;
  DrugTable drugs(0);
  const auto error = LoadDrugDatabase(missing, drugs);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->path, PathText(missing));
  EXPECT_NE(error->Message().find("\xD9\x85\xD8\xAD\xD9\x85\xD8\xAF"), std::string::npos) << error->Message();
}

// Every refusal of a release under an Arabic name names its file in UTF-8:
// building a message with path.string() would throw on Windows instead.
TEST(WidePaths, ReleaseMessagesNameArabicPathsInUtf8) {
  TempDir dir;
  const std::filesystem::path folder = dir.Path() / std::filesystem::path(u8"إصدار");
  const std::string arabic = "\xD8\xA5\xD8\xB5\xD8\xAF\xD8\xA7\xD8\xB1";  // the folder's name in UTF-8
  Release release;
  const auto missing = ReadRelease(folder, release);
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->Message(), PathText(folder) + ": no such folder");

  std::filesystem::create_directories(folder);
  test::WriteBytes(folder / kDrugFileName, "short");
  const auto shortFile = ReadRelease(folder, release);
  ASSERT_TRUE(shortFile);
  EXPECT_EQ(shortFile->Message(),
            PathText(folder / kDrugFileName) +
                ": holds 5 bytes; a release holds exactly 26724000 (12000 records of 2227 bytes)");

  const ReleaseOutcome rollback = RollBackRelease(folder / "DBI");
  ASSERT_TRUE(rollback.error);
  EXPECT_EQ(*rollback.error,
            "nothing to roll back: " + PathText(folder / "DBI.previous") + " holds no earlier release");
  for (const std::string& message : {missing->Message(), shortFile->Message(), *rollback.error}) {
    EXPECT_NE(message.find(arabic), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace qv
