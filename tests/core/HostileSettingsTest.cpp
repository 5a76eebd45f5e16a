// SPDX-License-Identifier: MIT
// The settings file when it cannot be read or written, or is a link, and
// saves that stop at any step: the program carries on, and the file on disk
// is always either the whole previous one or the whole new one.

#include <gtest/gtest.h>

#include "core/data/SettingsStore.h"
#include "core/recent/RecentDrugs.h"
#include "support/HostileFiles.h"
#include "support/TempDir.h"

using namespace qv;
using namespace qv::test;

namespace {

// Where a save is made to stop.
enum class Stop { BeforeFirstByte, HalfWritten, AfterLastByte, AtRename };

// Stops a save at the chosen step, leaving behind what a crash there would.
class StoppingFileSystem : public FileSystem {
 public:
  explicit StoppingFileSystem(Stop stop) : stop_(stop) {}
  std::error_code WriteNewFile(const std::filesystem::path& path, std::string_view bytes) override {
    switch (stop_) {
      case Stop::BeforeFirstByte: return std::make_error_code(std::errc::io_error);
      case Stop::HalfWritten:
        (void)FileSystem::WriteNewFile(path, bytes.substr(0, bytes.size() / 2));
        return std::make_error_code(std::errc::no_space_on_device);
      case Stop::AfterLastByte:
        (void)FileSystem::WriteNewFile(path, bytes);
        return std::make_error_code(std::errc::io_error);  // the flush to disk failed
      case Stop::AtRename: break;
    }
    return FileSystem::WriteNewFile(path, bytes);
  }
  std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    if (stop_ == Stop::AtRename) return std::make_error_code(std::errc::permission_denied);
    return FileSystem::Rename(from, to);
  }

 private:
  Stop stop_;
};

std::size_t FilesIn(const std::filesystem::path& folder) {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

}  // namespace

TEST(HostileSettings, UnreadableFileGivesEmptySlots) {
  TempDir dir;
  std::filesystem::create_directories(dir / "folder");
  for (const auto& path : {dir / "folder", kHasFileThatFailsOnRead ? kFailsOnRead : dir / "missing"}) {
    const auto store = LoadSettings(path);
    for (int n = 1; n <= kSettingsSlots; ++n) EXPECT_EQ(store.Get(n), "") << path << " slot " << n;
  }
}

TEST(HostileSettings, FolderInThePlaceOfTheFileStaysAFolder) {
  TempDir dir;
  const auto path = dir / "QV1408.Naf";
  std::filesystem::create_directories(path / "inside");
  SettingsStore store;
  store.Set(kSkinSlot, "Quartz");
  EXPECT_TRUE(SaveSettings(path, store));
  EXPECT_TRUE(std::filesystem::is_directory(path / "inside"));
  EXPECT_EQ(FilesIn(dir.Path()), 1u) << "temporary file left";
}

TEST(HostileSettings, SaveStoppedAtAnyStepLeavesThePreviousFileWhole) {
  for (const Stop stop : {Stop::BeforeFirstByte, Stop::HalfWritten, Stop::AfterLastByte, Stop::AtRename}) {
    for (const bool hadFile : {true, false}) {
      SCOPED_TRACE(testing::Message() << "stop " << static_cast<int>(stop) << (hadFile ? ", over a file" : ", first save"));
      TempDir dir;
      const auto path = dir / "QV1408.Naf";
      SettingsStore store;
      store.Set(kSkinSlot, "Black");
      if (hadFile) {
        ASSERT_FALSE(SaveSettings(path, store));
      }
      const std::string before = hadFile ? ReadBytes(path) : "";

      StoppingFileSystem fs(stop);
      store.Set(kSkinSlot, "Quartz");
      EXPECT_TRUE(SaveSettings(path, store, fs));
      EXPECT_EQ(std::filesystem::exists(path), hadFile);
      if (hadFile) {
        EXPECT_EQ(ReadBytes(path), before);
      }
      EXPECT_EQ(FilesIn(dir.Path()), hadFile ? 1u : 0u) << "temporary file left";
      EXPECT_EQ(store.Get(kSkinSlot), "Quartz");  // the running program keeps the new skin
    }
  }
}

// A save killed half-way leaves its temporary file; neither the next start nor
// the next save trips over it.
TEST(HostileSettings, StrayFileOfAKilledSaveIsHarmless) {
  TempDir dir;
  const auto path = dir / "QV1408.Naf";
  SettingsStore store;
  store.Set(kSkinSlot, "Black");
  ASSERT_FALSE(SaveSettings(path, store));
  auto stray = path;
  stray += ".new-1-0";
  WriteBytes(stray, std::string(700, '\xFF'));

  EXPECT_EQ(LoadSettings(path).Get(kSkinSlot), "Black");
  store.Set(kSkinSlot, "Quartz");
  ASSERT_FALSE(SaveSettings(path, store));
  EXPECT_EQ(LoadSettings(path).Get(kSkinSlot), "Quartz");
  EXPECT_EQ(ReadBytes(stray), std::string(700, '\xFF'));  // never ours to remove
}

// Permissions stop everyone but root, so this needs an ordinary user.
TEST(HostileSettings, ReadOnlyFolderKeepsThePreviousFile) {
  if (const auto why = PermissionsDoNotBind(); !why.empty()) GTEST_SKIP() << why;
  TempDir dir;
  const auto folder = dir / "readonly";
  const auto path = folder / "QV1408.Naf";
  SettingsStore store;
  store.Set(kSkinSlot, "Black");
  ASSERT_FALSE(SaveSettings(path, store));
  const std::string before = ReadBytes(path);
  std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);

  store.Set(kSkinSlot, "Quartz");
  const auto error = SaveSettings(path, store);
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->Message(), path.string() + ": cannot be written: Permission denied");
  EXPECT_EQ(ReadBytes(path), before);
  EXPECT_EQ(LoadSettings(path).Get(kSkinSlot), "Black");
}

// The settings file or the recent list as a link: the file behind it is
// replaced only when it is one of this program's; a link to any other file
// of the user's is refused, named, and that file left byte for byte.
TEST(HostileSettings, ALinkIsFollowedOnlyToAFileOfThisProgram) {
#ifdef _WIN32
  GTEST_SKIP() << "making a symbolic link needs a privilege on Windows";
#endif
  struct Kind {
    const char* what;
    std::optional<FileError> (*save)(const std::filesystem::path&);
  };
  const Kind kinds[] = {
      {"settings",
       [](const std::filesystem::path& path) {
         SettingsStore store;
         store.Set(kSkinSlot, "Green");
         return SaveSettings(path, store);
       }},
      {"recent drugs", [](const std::filesystem::path& path) { return SaveRecentDrugs(path, RecentDrugs()); }},
  };
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.what);
    TempDir dir;
    const auto link = dir / "file";
    // A file of this program's behind the link: replaced through it.
    ASSERT_FALSE(kind.save(dir / "ours"));
    std::filesystem::create_symlink(dir / "ours", link);
    ASSERT_FALSE(kind.save(link));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    for (const std::string& notes : {std::string("my notes\n"), std::string()}) {
      WriteBytes(dir / "notes.txt", notes);
      std::filesystem::remove(link);
      std::filesystem::create_symlink(dir / "notes.txt", link);
      const auto error = kind.save(link);
      ASSERT_TRUE(error);
      EXPECT_EQ(error->path, link.string());
      EXPECT_NE(error->reason.find("is a link to " + (dir / "notes.txt").string()), std::string::npos) << error->reason;
      EXPECT_EQ(ReadBytes(dir / "notes.txt"), notes);
    }
    std::filesystem::remove(link);
    std::filesystem::create_symlink(dir / "missing", link);
    EXPECT_TRUE(kind.save(link));
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
  }
}
