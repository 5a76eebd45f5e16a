// SPDX-License-Identifier: MIT
// Files under a folder whose name has Arabic letters, as a Windows user name
// like محمد gives: on Windows only the wide-character API can open them, so
// this is the test that matters there; it runs on every platform.

#include <gtest/gtest.h>

#include "core/data/ClassTable.h"
#include "core/data/DataFiles.h"
#include "core/data/DrugDatabase.h"
#include "core/data/NativeFile.h"
#include "core/data/SettingsStore.h"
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

}  // namespace
}  // namespace qv
