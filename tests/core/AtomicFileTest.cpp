// SPDX-License-Identifier: MIT
// Writing several files as one: a failure at any step of the commit leaves
// every old file whole (or absent, when there was none) and nothing of ours
// beside them; a link is replaced only when it leads to a file of ours.

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

#include "core/os/AtomicFile.h"
#include "core/os/ReadFilePrefix.h"
#include "support/TempDir.h"

using namespace qv;
using namespace qv::test;

namespace {

// Fails one chosen step of a commit, counting WriteNewFile, KeepCopy and
// Rename calls from 0, and leaves behind what a real failure there could: half
// a new file, or a second name already made. With `failLaterRenames` every
// rename after the failed step fails too, so that nothing can be put back.
class FailingStep : public FileSystem {
 public:
  explicit FailingStep(int step, bool failLaterRenames = false) : step_(step), failLaterRenames_(failLaterRenames) {}
  int Steps() const { return count_; }

  std::error_code WriteNewFile(const std::filesystem::path& path, std::string_view bytes) override {
    if (!Fails()) return FileSystem::WriteNewFile(path, bytes);
    (void)FileSystem::WriteNewFile(path, bytes.substr(0, bytes.size() / 2));
    return std::make_error_code(std::errc::no_space_on_device);
  }
  std::error_code KeepCopy(const std::filesystem::path& path, const std::filesystem::path& copy) override {
    if (!Fails()) return FileSystem::KeepCopy(path, copy);
    (void)FileSystem::KeepCopy(path, copy);
    return std::make_error_code(std::errc::io_error);
  }
  std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    const bool failedBefore = count_ > step_;
    if (Fails() || (failLaterRenames_ && failedBefore)) return std::make_error_code(std::errc::permission_denied);
    return FileSystem::Rename(from, to);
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

std::optional<FileError> WriteBoth(const std::filesystem::path& folder, FileSystem& fs) {
  const FileToWrite files[] = {{folder / "a", "new a, longer than before"}, {folder / "b", "new b"}};
  return WriteFilesAtomically(files, fs);
}

}  // namespace

TEST(WriteFilesAtomically, ReplacesEveryFileAndLeavesNothingElse) {
  for (const auto& start : kStarts) {
    TempDir dir;
    Fill(dir / "out", start.files);
    FileSystem fs;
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
  FileSystem fs;
  ASSERT_FALSE(WriteBoth(dir / "new" / "folder", fs));
  EXPECT_EQ(Contents(dir / "new" / "folder").size(), 2u);

  WriteBytes(dir / "file", "x");
  const auto error = WriteBoth(dir / "file" / "below", fs);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->path, (dir / "file" / "below").string());
  EXPECT_EQ(ReadBytes(dir / "file"), "x");
}

namespace {

// Stands for the process killed at the `step`-th step (0 first): the step
// throws, nothing after it runs, nothing is undone.
struct Killed {};
class KillingStep : public FileSystem {
 public:
  explicit KillingStep(int step) : step_(step) {}
  std::error_code WriteNewFile(const std::filesystem::path& path, std::string_view bytes) override {
    Step();
    return FileSystem::WriteNewFile(path, bytes);
  }
  std::error_code KeepCopy(const std::filesystem::path& path, const std::filesystem::path& copy) override {
    Step();
    return FileSystem::KeepCopy(path, copy);
  }
  std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    Step();
    return FileSystem::Rename(from, to);
  }
  bool killed = false;

 private:
  void Step() {
    if (count_++ == step_) {
      killed = true;
      throw Killed{};
    }
  }
  int step_;
  int count_ = 0;
};

}  // namespace

// Killed between any two steps: there is no journal, so each file is left
// whole, old or new (a pair may be mixed: a data folder, whose pair must
// match, is replaced as a whole folder instead); reading the folder changes
// nothing in it; the next write works.
TEST(WriteFilesAtomically, AKillAtAnyStepLeavesEachFileWholeAndReadingChangesNothing) {
  const Folder written{{"a", "new a, longer than before"}, {"b", "new b"}};
  for (const auto& start : kStarts) {
    for (int step = 0;; ++step) {
      SCOPED_TRACE(testing::Message() << start.what << ", killed at step " << step);
      TempDir dir;
      Fill(dir.Path(), start.files);
      KillingStep fs(step);
      try {
        (void)WriteBoth(dir.Path(), fs);
      } catch (const Killed&) {
      }
      if (!fs.killed) break;
      const Folder after = Contents(dir.Path());
      for (const char* name : {"a", "b"}) {
        const auto old = start.files.find(name);
        const auto now = after.find(name);
        const bool asBefore =
            old == start.files.end() ? now == after.end() : now != after.end() && now->second == old->second;
        EXPECT_TRUE(asBefore || (now != after.end() && now->second == written.at(name))) << name;
        if (now == after.end()) continue;
        std::string bytes(64, '\0');
        std::size_t read = 0;
        EXPECT_FALSE(ReadFilePrefix(dir / name, bytes.data(), bytes.size(), read));
      }
      EXPECT_EQ(Contents(dir.Path()), after) << "reading changed the folder";
      FileSystem real;
      ASSERT_FALSE(WriteBoth(dir.Path(), real));
      const Folder next = Contents(dir.Path());
      EXPECT_EQ(next.at("a"), written.at("a"));
      EXPECT_EQ(next.at("b"), written.at("b"));
    }
  }
}

// Targets that are not a regular file this program may replace: refused
// before anything is written, naming the path; a link to a regular file is
// followed and stays a link.
TEST(WriteFilesAtomically, UnfitTargetsAreRefusedAndLinksFollowed) {
  struct Case {
    const char* what;
    std::string skip;  // why the case cannot run here, or empty
    void (*setUp)(const std::filesystem::path& dir);
    const char* reason;  // empty: written through
  };
  const auto deviceSkip = [] {
#ifdef _WIN32
    return std::string("Windows has no device nodes");
#else
    return ::geteuid() == 0 ? std::string() : std::string("making a device node needs root");
#endif
  };
#ifdef _WIN32
  const std::string linkSkip = "making a symbolic link needs a privilege on Windows";
#else
  const std::string linkSkip;
#endif
  const Case cases[] = {
      {"a device node", deviceSkip(),
       [](const std::filesystem::path& dir) {
#ifndef _WIN32
         ASSERT_EQ(::mknod((dir / "a").c_str(), S_IFCHR | 0600, makedev(1, 3)), 0);  // as /dev/null
#else
         (void)dir;
#endif
       },
       "is a device, not a regular file to replace; nothing was written"},
      {"a link to a device", deviceSkip(),
       [](const std::filesystem::path& dir) {
#ifndef _WIN32
         ASSERT_EQ(::mknod((dir / "device").c_str(), S_IFCHR | 0600, makedev(1, 3)), 0);
         std::filesystem::create_symlink(dir / "device", dir / "a");
#else
         (void)dir;
#endif
       },
       "is a device"},
#ifndef _WIN32
      {"a pipe", "", [](const std::filesystem::path& dir) { ASSERT_EQ(::mkfifo((dir / "b").c_str(), 0600), 0); },
       "is a pipe (FIFO), not a regular file to replace"},
#endif
      {"a folder", "", [](const std::filesystem::path& dir) { std::filesystem::create_directories(dir / "b" / "x"); },
       "is a folder, not a regular file to replace"},
      {"the same file twice through a link", linkSkip,
       [](const std::filesystem::path& dir) {
         WriteBytes(dir / "elsewhere", "old");
         std::filesystem::create_symlink(dir / "elsewhere", dir / "a");
         std::filesystem::create_symlink(dir / "elsewhere", dir / "b");
       },
       "is given for two outputs; nothing was written"},
      {"a link to a regular file", linkSkip,
       [](const std::filesystem::path& dir) {
         std::filesystem::create_directories(dir / "real");
         WriteBytes(dir / "real" / "a", "old a");
         std::filesystem::create_symlink(dir / "real" / "a", dir / "a");
       },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.skip.empty()) {
      std::cout << "[ SKIPPED  ] " << c.what << ": " << c.skip << "\n";
      continue;
    }
    TempDir dir;
    c.setUp(dir.Path());
    const auto status = [&](const char* name) { return std::filesystem::symlink_status(dir / name).type(); };
    const auto before = std::make_pair(status("a"), status("b"));
    FileSystem fs;
    const auto error = WriteBoth(dir.Path(), fs);
    if (*c.reason) {
      ASSERT_TRUE(error);
      EXPECT_EQ(error->path.find(dir.Path().string()), 0u) << error->Message();
      EXPECT_NE(error->reason.find(c.reason), std::string::npos) << error->Message();
      EXPECT_EQ(std::make_pair(status("a"), status("b")), before);
    } else {
      ASSERT_FALSE(error) << error->Message();
      EXPECT_TRUE(std::filesystem::is_symlink(dir / "a"));
      EXPECT_EQ(ReadBytes(dir / "real" / "a"), "new a, longer than before");
      EXPECT_EQ(Contents(dir / "real").size(), 1u);
    }
  }
}

TEST(RefuseUnfitTargets, TheFileBeingReadIsNeverWrittenOver) {
  TempDir dir;
  WriteBytes(dir / "data", "the data being read");
  std::vector<std::filesystem::path> targets = {dir / "data", dir / "." / "data"};
#ifndef _WIN32  // making a symbolic link needs a privilege on Windows
  std::filesystem::create_symlink(dir / "data", dir / "link");
  targets.push_back(dir / "link");
#endif
  const std::filesystem::path read[] = {dir / "data"};
  for (const auto& target : targets) {
    const FileToWrite files[] = {{target, "csv"}};
    const auto error = RefuseUnfitTargets(files, read);
    ASSERT_TRUE(error) << target;
    EXPECT_EQ(error->Message(), target.string() + ": is the file " + (dir / "data").string() +
                                    " that is being read; nothing was written");
  }
  const FileToWrite other[] = {{dir / "other", "csv"}};
  EXPECT_FALSE(RefuseUnfitTargets(other, read));
}
