// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "core/data/SettingsStore.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"

using namespace qv;
using namespace qv::test;

namespace {

// Builds one raw record: a little-endian length word in the first two bytes, then the text cut to
// the 126 bytes that follow, zero padded to the record size; the length word is written as given,
// so it can disagree with the text, and length 300 gives the bytes 0x2C then 0x01.
std::string Record(std::uint16_t length, std::string_view text) {
  std::string r(kSettingsRecordSize, '\0');
  r[0] = static_cast<char>(length & 0xFF);
  r[1] = static_cast<char>(length >> 8);
  r.replace(2, std::min<std::size_t>(text.size(), 126), text.substr(0, 126));
  return r;
}

// A whole file of kSettingsSlots records, numbered from 1, where only the skin slot holds data.
std::string FileWithSlot20(std::uint16_t length, std::string_view text) {
  std::string bytes;
  for (int n = 1; n <= kSettingsSlots; ++n) bytes += n == kSkinSlot ? Record(length, text) : Record(0, "");
  return bytes;
}

// Fails the chosen step of an atomic save.
class FailingSaveFileSystem : public FileSystem {
 public:
  // Each flag makes one step of the save fail.
  bool failWrite = false, failRename = false;
  // A failing write still leaves half the bytes on disk before reporting a full disk, so the save
  // has a partial file to clear away.
  std::error_code WriteNewFile(const std::filesystem::path& path, std::string_view bytes) override {
    if (failWrite) {
      (void)FileSystem::WriteNewFile(path, bytes.substr(0, bytes.size() / 2));  // leaves half a file behind
      return std::make_error_code(std::errc::no_space_on_device);
    }
    return FileSystem::WriteNewFile(path, bytes);
  }
  std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    // Fails the step that comes after a whole new file was written.
    if (failRename) return std::make_error_code(std::errc::permission_denied);
    return FileSystem::Rename(from, to);
  }
};

}  // namespace

// A missing file is no error: every slot reads empty.
TEST(Settings, MissingFileGivesEmptySlots) {
  TempDir dir;
  const auto store = LoadSettings(dir / "none.Naf");
  for (int n = 1; n <= kSettingsSlots; ++n) EXPECT_EQ(store.Get(n), "");
}

TEST(Settings, SaveCreatesAHundredRecordsAndReadsBack) {
  TempDir dir;
  // The sub folder does not exist yet, so the save has to create it.
  const auto path = dir / "sub" / "QV1408.Naf";
  SettingsStore store;
  store.Set(kSkinSlot, "Quartz");
  store.Set(1, "reserved \xC7");
  // 126 bytes is the most one record holds after its length word.
  store.Set(100, std::string(126, 'z'));
  ASSERT_FALSE(SaveSettings(path, store));
  // A hundred records of 128 bytes each.
  EXPECT_EQ(std::filesystem::file_size(path), 12800u);
  const auto read = LoadSettings(path);
  EXPECT_EQ(read.Get(kSkinSlot), "Quartz");
  EXPECT_EQ(read.Get(1), "reserved \xC7");
  EXPECT_EQ(read.Get(100), std::string(126, 'z'));
  EXPECT_EQ(read.Get(2), "");
  // Nothing of ours is left beside the file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "sub"), {}), 1);
}

TEST(Settings, LengthWords) {
  struct Case {
    std::uint16_t length;
    std::string text;
    std::string expected;
  };
  // The length word decides what is read: 0 reads empty though text follows, and any length past
  // 126 reads empty, whatever the bytes hold.
  const Case cases[] = {
      {0, "Black", ""},
      {5, "Black", "Black"},
      {126, std::string(126, 'a'), std::string(126, 'a')},
      {127, std::string(126, 'a'), ""},  // longer than a record can hold: read as empty
      {500, "Black", ""},
      {65535, "Black", ""},
  };
  for (const auto& c : cases) {
    TempDir dir;
    WriteBytes(dir / "s.Naf", FileWithSlot20(c.length, c.text));
    EXPECT_EQ(LoadSettings(dir / "s.Naf").Get(kSkinSlot), c.expected) << c.length;
  }
}

TEST(Settings, ShortFileKeepsWhatIsWhole) {
  TempDir dir;
  const std::string full = FileWithSlot20(5, "Black");
  // Nineteen whole records, then 4 bytes of slot 20: its 2-byte length word and 2 of its 5 text
  // bytes, so the record is not whole and reads empty.
  WriteBytes(dir / "cut.Naf", full.substr(0, 19 * kSettingsRecordSize + 4));  // slot 20 cut after 2 of 5 bytes
  EXPECT_EQ(LoadSettings(dir / "cut.Naf").Get(kSkinSlot), "");
  WriteBytes(dir / "whole.Naf", full.substr(0, 20 * kSettingsRecordSize));
  // Exactly twenty whole records: slot 20 reads back although every later record is missing.
  EXPECT_EQ(LoadSettings(dir / "whole.Naf").Get(kSkinSlot), "Black");
}

TEST(Settings, TooLongSlotKeepsTheFormerRecord) {
  TempDir dir;
  const auto path = dir / "s.Naf";
  SettingsStore store;
  store.Set(kSkinSlot, "Japan");
  store.Set(3, "kept");
  ASSERT_FALSE(SaveSettings(path, store));
  // 127 bytes cannot fit a record; the save still succeeds, writing slot 3's new value while slot
  // 20 keeps its record from the file.
  store.Set(kSkinSlot, std::string(127, 'x'));
  store.Set(3, "changed");
  ASSERT_FALSE(SaveSettings(path, store));
  const auto read = LoadSettings(path);
  EXPECT_EQ(read.Get(kSkinSlot), "Japan");
  EXPECT_EQ(read.Get(3), "changed");
}

TEST(Settings, FailedSaveLeavesThePreviousFileWhole) {
  // Runs once with the write failing and once with the rename failing after a whole write.
  for (bool failWrite : {true, false}) {
    TempDir dir;
    const auto path = dir / "s.Naf";
    SettingsStore store;
    store.Set(kSkinSlot, "Black");
    ASSERT_FALSE(SaveSettings(path, store));
    const std::string before = ReadBytes(path);

    FailingSaveFileSystem fs;
    fs.failWrite = failWrite;
    fs.failRename = !failWrite;
    store.Set(kSkinSlot, "Quartz");
    const auto error = SaveSettings(path, store, fs);
    // An error comes back, and the checks below require the former bytes in the file and nothing
    // left beside it.
    ASSERT_TRUE(error);
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(store.Get(kSkinSlot), "Quartz");  // the store keeps the new value
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1) << "temporary file left";
  }
}

TEST(Settings, UnwritableFolderReportsAndDoesNotThrow) {
  TempDir dir;
  WriteBytes(dir / "file", "x");
  SettingsStore store;
  // A file sits where the folder should be, and an empty path names no file; both report an error.
  EXPECT_TRUE(SaveSettings(dir / "file" / "s.Naf", store));  // a file where the folder should be
  EXPECT_TRUE(SaveSettings({}, store));
}

#ifdef _WIN32
// Written where the user's settings roam, which an ordinary user can write
// (C:\ is not); read from there alone once it was written.
TEST(Settings, DefaultPathIsInTheRoamingAppData) {
  TempDir dir;
  // APPDATA points at the temporary folder for this test only.
  const ScopedEnvironment environment({{"APPDATA", std::optional<std::string>(dir.Path().string())}});
  EXPECT_EQ(DefaultSettingsPath(), dir / "Qorvanta" / "QV1408.Naf");
  WriteBytes(dir / "written.Naf", "x");
  // A path that exists is read as given; an empty path gives an empty path.
  EXPECT_EQ(SettingsPathToRead(dir / "written.Naf"), dir / "written.Naf");
  EXPECT_EQ(SettingsPathToRead({}), std::filesystem::path());
}
#else
TEST(Settings, DefaultPathFollowsXdgConfigHome) {
  // The old value is kept because setenv changes the environment of the whole process, and it is
  // put back at the end.
  const char* old = std::getenv("XDG_CONFIG_HOME");
  const std::string saved = old ? old : "";
  setenv("XDG_CONFIG_HOME", "/tmp/xdg-test", 1);
  EXPECT_EQ(DefaultSettingsPath(), std::filesystem::path("/tmp/xdg-test/qorvanta/QV1408.Naf"));
  setenv("XDG_CONFIG_HOME", "relative", 1);  // not absolute: ignored
  // With a relative value, the default falls back to a .config folder.
  EXPECT_NE(DefaultSettingsPath().string().find(".config/qorvanta/QV1408.Naf"), std::string::npos);
  if (old)
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_CONFIG_HOME");
}
#endif
