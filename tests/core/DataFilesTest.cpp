// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "core/data/DataFiles.h"
#include "core/release/DataFolderChoice.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"

using namespace qv;
using namespace qv::test;

namespace {
// The variable that names the per-user data place, and the folder under it.
#ifdef _WIN32
constexpr const char* kUserDataVariable = "LOCALAPPDATA";
// On Windows the per-user folder is named with a capital letter, and on other systems in lower
// case, as the PerUserDataFolder tests expect.
constexpr const char* kUserDataName = "Qorvanta";
#else
constexpr const char* kUserDataVariable = "XDG_DATA_HOME";
constexpr const char* kUserDataName = "qorvanta";
#endif
}  // namespace

// Each step adds a folder and checks that the choice moves to the right place. A per-user folder
// holding QVB.Dll wins first, then the folder beside the program, then the installed share folder.
TEST(DataFolderOfProgram, BesideTheProgramFirstThenTheInstalledShareFolder) {
  TempDir root;
  // Points the per-user variable at a place that does not exist yet, so data in the real user's
  // folders cannot change the outcome.
  const ScopedEnvironment noUserData({{kUserDataVariable, (root / "no-user-data").string()}});
  const auto bin = root / "bin";
  const auto beside = bin / "Files" / "DBI";
  const auto installed = root / "share" / "qorvanta" / "Files" / "DBI";
  std::filesystem::create_directories(bin);
  // When no place holds QVB.Dll, the result is still the folder beside the program, so a message
  // has a path to show.
  EXPECT_EQ(DataFolderOfProgram(bin), beside);  // neither: the place to name in a message

  std::filesystem::create_directories(installed);
  WriteBytes(installed / "QVB.Dll", "x");
  // The installed folder is returned in normal form, so it is compared with the normalised path.
  EXPECT_EQ(DataFolderOfProgram(bin), installed.lexically_normal());

  std::filesystem::create_directories(beside);
  WriteBytes(beside / "QVB.Dll", "x");
  // Once the folder beside the program holds the file, it takes the place of the installed one.
  EXPECT_EQ(DataFolderOfProgram(bin), beside);

  const auto perUser = root / "no-user-data" / kUserDataName / "Files" / "DBI";
  std::filesystem::create_directories(perUser);
  // The per-user folder counts only when QVB.Dll is in it. Being there as an empty folder is not
  // enough.
  EXPECT_EQ(DataFolderOfProgram(bin), beside);  // a per-user folder without QVB.Dll does not count
  WriteBytes(perUser / "QVB.Dll", "x");
  EXPECT_EQ(DataFolderOfProgram(bin), perUser);
  // A given folder is returned as it is, without any check that it exists or holds the file.
  EXPECT_EQ(DataFolderOfProgram(bin, root / "given"), root / "given");  // --db-dir, even where none is
}

TEST(ChooseDataFolder, FirstPlaceHoldingTheDrugFileUnlessDbDirSays) {
  // Each place: absent, a folder without QVB.Dll, or a folder holding it.
  enum Place { kAbsent, kEmpty, kHolds };
  struct Case {
    const char* what;
    Place perUser, beside, installed;
    bool dbDir;
    DataFolderSource expected;
  };
  // Each row sets the state of the per-user, beside and installed places, says whether --db-dir is
  // given, and names the source expected.
  const Case cases[] = {
      {"nothing anywhere", kAbsent, kAbsent, kAbsent, false, DataFolderSource::NoneFound},
      {"empty folders only", kEmpty, kEmpty, kEmpty, false, DataFolderSource::NoneFound},
      {"installed only", kAbsent, kAbsent, kHolds, false, DataFolderSource::Installed},
      {"beside before installed", kAbsent, kHolds, kHolds, false, DataFolderSource::BesideProgram},
      {"per-user before everything", kHolds, kHolds, kHolds, false, DataFolderSource::PerUser},
      {"per-user alone", kHolds, kAbsent, kAbsent, false, DataFolderSource::PerUser},
      {"per-user without QVB.Dll is passed over", kEmpty, kAbsent, kHolds, false, DataFolderSource::Installed},
      {"--db-dir over a per-user database", kHolds, kHolds, kHolds, true, DataFolderSource::DbDirOption},
      {"--db-dir need not hold QVB.Dll", kAbsent, kAbsent, kAbsent, true, DataFolderSource::DbDirOption},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh root, so no folder or file carries over from the case before.
    TempDir root;
    const DataFolderPlaces places{root / "user", root / "bin", root / "share"};
    const Place states[] = {c.perUser, c.beside, c.installed};
    const std::filesystem::path folders[] = {places.perUser, places.beside, places.installed};
    for (int i = 0; i < 3; ++i) {
      if (states[i] != kAbsent) std::filesystem::create_directories(folders[i]);
      if (states[i] == kHolds) WriteBytes(folders[i] / "QVB.Dll", "x");
    }
    const auto dbDir = c.dbDir ? std::optional(root / "given") : std::nullopt;
    const DataFolderChoice choice = ChooseDataFolder(places, dbDir);
    EXPECT_EQ(choice.source, c.expected) << c.what;
    // The folder expected follows from the source: the given folder, the per-user folder or the
    // installed folder. Otherwise, including NoneFound, it is the folder beside the program.
    const std::filesystem::path expectedFolder = c.dbDir                                          ? root / "given"
                                                 : c.expected == DataFolderSource::PerUser        ? places.perUser
                                                 : c.expected == DataFolderSource::Installed      ? places.installed
                                                                                                  : places.beside;
    EXPECT_EQ(choice.folder, expectedFolder) << c.what;
  }

  // No home folder: there is no per-user place to look in.
  TempDir root;
  std::filesystem::create_directories(root / "bin");
  WriteBytes(root / "bin" / "QVB.Dll", "x");
  // An empty per-user path stands for a home folder that cannot be found. The search then starts
  // at the folder beside the program.
  EXPECT_EQ(ChooseDataFolder({{}, root / "bin", root / "share"}).source, DataFolderSource::BesideProgram);
}

#ifdef _WIN32
TEST(PerUserDataFolder, UnderLocalAppData) {
  {
    const ScopedEnvironment environment({{"LOCALAPPDATA", std::optional<std::string>("C:\\Users\\u\\AppData\\Local")}});
    EXPECT_EQ(PerUserDataFolder(), std::filesystem::path("C:\\Users\\u\\AppData\\Local\\Qorvanta\\Files\\DBI"));
  }
  // With LOCALAPPDATA unset, no per-user folder exists, and the result is an empty path.
  const ScopedEnvironment environment({{"LOCALAPPDATA", std::optional<std::string>()}});
  EXPECT_EQ(PerUserDataFolder(), std::filesystem::path());
}
#else
TEST(PerUserDataFolder, XdgDataHomeWhenAbsoluteElseTheHomeFolder) {
  struct Case {
    std::optional<std::string> xdg, home;
    std::filesystem::path expected;
  };
  // XDG_DATA_HOME is used only when it is set, not empty and absolute. Otherwise HOME with
  // .local/share is used. With neither usable, including a relative HOME, the result is an empty
  // path.
  const Case cases[] = {
      {"/data", "/home/u", "/data/qorvanta/Files/DBI"},
      {std::nullopt, "/home/u", "/home/u/.local/share/qorvanta/Files/DBI"},
      {"", "/home/u", "/home/u/.local/share/qorvanta/Files/DBI"},
      {"relative/data", "/home/u", "/home/u/.local/share/qorvanta/Files/DBI"},  // a relative one is ignored
      {"/data", std::nullopt, "/data/qorvanta/Files/DBI"},
      {std::nullopt, std::nullopt, ""},
      {"relative", "also-relative", ""},
  };
  for (const Case& c : cases) {
    // The variables are set, or unset for nullopt, only for this iteration's scope.
    const ScopedEnvironment environment({{"XDG_DATA_HOME", c.xdg}, {"HOME", c.home}});
    EXPECT_EQ(PerUserDataFolder(), c.expected) << c.xdg.value_or("(unset)") << " " << c.home.value_or("(unset)");
  }
}
#endif
