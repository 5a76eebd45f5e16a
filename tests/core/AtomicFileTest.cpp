// SPDX-License-Identifier: MIT
// Writing several files as one: a failure at any step of the commit leaves
// every old file whole (or absent, when there was none) and nothing of ours
// beside them.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/data/AtomicFile.h"
#include "support/TempDir.h"

using namespace qv;
using namespace qv::test;

namespace {

// Fails one chosen step of a commit, counting WriteNewFile, KeepCopy and
// Rename calls from 0, and leaves behind what a real failure there could: half
// a new file, or a second name already made. With `failLaterRenames` every
// rename after the failed step fails too, so that nothing can be put back.
class FailingStep : public FileSystemOps {
 public:
  explicit FailingStep(int step, bool failLaterRenames = false) : step_(step), failLaterRenames_(failLaterRenames) {}
  int Steps() const { return count_; }

  std::error_code WriteNewFile(const std::filesystem::path& path, std::string_view bytes) override {
    if (!Fails()) return FileSystemOps::WriteNewFile(path, bytes);
    (void)FileSystemOps::WriteNewFile(path, bytes.substr(0, bytes.size() / 2));
    return std::make_error_code(std::errc::no_space_on_device);
  }
  std::error_code KeepCopy(const std::filesystem::path& path, const std::filesystem::path& copy) override {
    if (!Fails()) return FileSystemOps::KeepCopy(path, copy);
    (void)FileSystemOps::KeepCopy(path, copy);
    return std::make_error_code(std::errc::io_error);
  }
  std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    const bool failedBefore = count_ > step_;
    if (Fails() || (failLaterRenames_ && failedBefore)) return std::make_error_code(std::errc::permission_denied);
    return FileSystemOps::Rename(from, to);
  }

 private:
  bool Fails() { return count_++ == step_; }
  int step_;
  bool failLaterRenames_;
  int count_ = 0;
};

using Folder = std::map<std::string, std::string>;  // file name -> bytes

Folder Contents(const std::filesystem::path& folder) {
  Folder files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    files[entry.path().filename().string()] = ReadBytes(entry.path());
  }
  return files;
}

void Fill(const std::filesystem::path& folder, const Folder& files) {
  std::filesystem::create_directories(folder);
  for (const auto& [name, bytes] : files) WriteBytes(folder / name, bytes);
}

struct Start {
  const char* what;
  Folder files;
};

const Start kStarts[] = {
    {"both files there", {{"a", "old a"}, {"b", "old b"}}},
    {"neither file there", {}},
    {"only the first there", {{"a", "old a"}}},
    {"only the second there", {{"b", "old b"}}},
};

std::optional<FileError> WriteBoth(const std::filesystem::path& folder, FileSystemOps& fs) {
  const FileToWrite files[] = {{folder / "a", "new a, longer than before"}, {folder / "b", "new b"}};
  return WriteFilesAtomically(files, fs);
}

}  // namespace

TEST(WriteFilesAtomically, ReplacesEveryFileAndLeavesNothingElse) {
  for (const auto& start : kStarts) {
    TempDir dir;
    Fill(dir / "out", start.files);
    FileSystemOps fs;
    ASSERT_FALSE(WriteBoth(dir / "out", fs)) << start.what;
    EXPECT_EQ(Contents(dir / "out"), (Folder{{"a", "new a, longer than before"}, {"b", "new b"}})) << start.what;
  }
}

TEST(WriteFilesAtomically, FailureAtAnyStepLeavesEveryOldFileWhole) {
  for (const auto& start : kStarts) {
    TempDir counting;
    Fill(counting.Path(), start.files);
    FailingStep none(-1);
    ASSERT_FALSE(WriteBoth(counting.Path(), none));
    ASSERT_GE(none.Steps(), 4) << "two writes and two renames at least";

    for (int step = 0; step < none.Steps(); ++step) {
      SCOPED_TRACE(testing::Message() << start.what << ", step " << step << " fails");
      TempDir dir;
      Fill(dir.Path(), start.files);
      FailingStep fs(step);
      const auto error = WriteBoth(dir.Path(), fs);
      ASSERT_TRUE(error);
      EXPECT_TRUE(error->path == (dir / "a").string() || error->path == (dir / "b").string()) << error->path;
      EXPECT_EQ(error->Message().find(dir.Path().string()), 0u);
      EXPECT_EQ(error->Message().rfind(dir.Path().string()), 0u) << "the path once: " << error->Message();
      EXPECT_EQ(Contents(dir.Path()), start.files);
    }
  }
}

// When a target cannot be put back either, its old content is not lost: it
// stays under its second name, and the message says where.
TEST(WriteFilesAtomically, OldContentThatCannotBePutBackIsKeptAndNamed) {
  TempDir dir;
  Fill(dir.Path(), {{"a", "old a"}, {"b", "old b"}});
  FailingStep fs(4, true);  // writes 0 and 1, keeping a 2, renaming a 3; renaming b fails
  const auto error = WriteBoth(dir.Path(), fs);
  ASSERT_TRUE(error);
  const Folder after = Contents(dir.Path());
  ASSERT_EQ(after.size(), 3u);
  EXPECT_EQ(after.at("b"), "old b");
  EXPECT_EQ(after.at("a"), "new a, longer than before");
  const auto kept = std::find_if(after.begin(), after.end(), [](const auto& file) { return file.second == "old a"; });
  ASSERT_NE(kept, after.end());
  EXPECT_NE(error->reason.find("its old content is in " + (dir / kept->first).string()), std::string::npos)
      << error->reason;
}

TEST(WriteFilesAtomically, CreatesTheFolderOrNamesIt) {
  TempDir dir;
  FileSystemOps fs;
  ASSERT_FALSE(WriteBoth(dir / "new" / "folder", fs));
  EXPECT_EQ(Contents(dir / "new" / "folder").size(), 2u);

  WriteBytes(dir / "file", "x");
  const auto error = WriteBoth(dir / "file" / "below", fs);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->path, (dir / "file" / "below").string());
  EXPECT_EQ(ReadBytes(dir / "file"), "x");
}
