// SPDX-License-Identifier: MIT
#pragma once
// Small releases and a file system that fails on demand, for the tests of
// installing and rolling back.

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "core/data/DataFiles.h"
#include "core/os/FileSystem.h"
#include "core/release/Release.h"
#include "support/TempDir.h"

namespace qv::test {

// A release whose two files name it; installing does not look inside them.
inline Release SmallRelease(const std::string& name) {
  Release release;
  release.drugBytes = "drugs of release " + name;
  release.classBytes = "classes of release " + name;
  return release;
}

// A folder holding exactly the two files of `release`, byte for byte.
inline bool HoldsRelease(const std::filesystem::path& folder, const Release& release) {
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return false;
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names == std::set<std::string>{kDrugFileName, kClassFileName} &&
         ReadBytes(folder / kDrugFileName) == release.drugBytes &&
         ReadBytes(folder / kClassFileName) == release.classBytes;
}

inline void PlaceRelease(const std::filesystem::path& folder, const Release& release) {
  std::filesystem::create_directories(folder);
  WriteBytes(folder / kDrugFileName, release.drugBytes);
  WriteBytes(folder / kClassFileName, release.classBytes);
}

inline bool Exists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found;
}

// Everything under `root`, by path: a file's bytes, "<folder>", or "-> " and
// where a link leads; so that two trees compare equal only when nothing in
// them was made, removed, renamed or written.
inline std::map<std::string, std::string> TreeOf(const std::filesystem::path& root) {
  std::map<std::string, std::string> tree;
  for (auto it = std::filesystem::recursive_directory_iterator(root);
       it != std::filesystem::recursive_directory_iterator(); ++it) {
    const auto& path = it->path();
    if (it->is_symlink()) {
      tree[path.string()] = "-> " + std::filesystem::read_symlink(path).string();
    } else if (it->is_directory()) {
      tree[path.string()] = "<folder>";
    } else if (it->is_regular_file()) {
      tree[path.string()] = ReadBytes(path);
    } else {
      tree[path.string()] = "<other>";
    }
  }
  return tree;
}

// Thrown by a FailingFileSystem told to kill: stands for the process killed at that step.
struct Killed {};

// Counts every operation and fails the `failAt`-th (1 = the first), or with
// `failFromThenOn` every one from it on, as a full disk would: "No space left
// on device", a file cut half-way. Files are not flushed, to keep tests quick.
class FailingFileSystem : public FileSystem {
 public:
  int failAt = 0;  // 0: never
  bool failFromThenOn = false;
  bool canExchange = true;   // false: a system that cannot exchange two names, so renames are journalled
  bool killInstead = false;  // the `failAt`-th step throws Killed: the process ends there, nothing undone
  int calls = 0;
  bool failed = false;

  std::error_code MakeFolders(const std::filesystem::path& path) override {
    if (Fail()) return kFull;
    return FileSystem::MakeFolders(path);
  }
  std::error_code MakeNewFolder(const std::filesystem::path& path) override {
    if (Fail()) return kFull;
    return FileSystem::MakeNewFolder(path);
  }
  std::error_code WriteNewFile(const std::filesystem::path& path, std::string_view bytes) override {
    if (Exists(path)) return std::make_error_code(std::errc::file_exists);
    const bool fail = Fail();
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(fail ? bytes.size() / 2 : bytes.size()));
    if (fail) return kFull;
    return {};
  }
  std::error_code SyncFolder(const std::filesystem::path&) override {
    if (Fail()) return kFull;
    return {};
  }
  std::error_code RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) override {
    if (Fail()) return kFull;
    return FileSystem::RenameNoReplace(from, to);
  }
  std::error_code Exchange(const std::filesystem::path& a, const std::filesystem::path& b, bool& unsupported) override {
    unsupported = !canExchange;
    if (unsupported) return {};
    if (Fail()) return kFull;
    return FileSystem::Exchange(a, b, unsupported);
  }
  std::error_code RemoveAll(const std::filesystem::path& path) override {
    if (Fail()) return kFull;
    return FileSystem::RemoveAll(path);
  }
  std::unique_ptr<FileLock> Lock(const std::filesystem::path& path, std::error_code& error) override {
    if (Fail()) {
      error = kFull;
      return nullptr;
    }
    return FileSystem::Lock(path, error);
  }

 private:
  const std::error_code kFull = std::make_error_code(std::errc::no_space_on_device);  // "No space left on device"
  bool Fail() {
    ++calls;
    const bool fail = failAt > 0 && (calls == failAt || (failFromThenOn && calls > failAt));
    failed = failed || fail;
    if (fail && killInstead) throw Killed{};
    return fail;
  }
};

}  // namespace qv::test
