// SPDX-License-Identifier: MIT
#pragma once
// The file operations that installing and rolling back a release is made of,
// behind an interface so that tests can make any step fail. Each returns the
// reason when it failed. The platform calls (flushing a folder, the lock)
// live in the real implementation alone.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// Held for as long as the object lives; released when it is destroyed, and by
// the system when the process ends, so a killed install leaves no stale lock.
class FileLock {
 public:
  virtual ~FileLock() = default;
};

class ReleaseFileSystem {
 public:
  virtual ~ReleaseFileSystem() = default;
  // Creates `path` and the folders above it that are missing.
  virtual std::optional<std::string> MakeFolders(const std::filesystem::path& path);
  // Creates a new, empty folder; fails when anything is at `path`.
  virtual std::optional<std::string> MakeNewFolder(const std::filesystem::path& path);
  // Creates `path` (which must not exist) holding `bytes`, flushed to disk.
  virtual std::optional<std::string> WriteNewFile(const std::filesystem::path& path, std::string_view bytes);
  // Flushes a folder's entries (new names, renames) to disk.
  virtual std::optional<std::string> SyncFolder(const std::filesystem::path& path);
  // Renames a file, folder or link; fails when anything is at `to`.
  virtual std::optional<std::string> Rename(const std::filesystem::path& from, const std::filesystem::path& to);
  // Swaps the names `a` and `b` in one step, so that both always exist
  // (renameat2 with RENAME_EXCHANGE). Sets `unsupported`, and does nothing,
  // where the system or the file system has no such step.
  virtual std::optional<std::string> Exchange(const std::filesystem::path& a, const std::filesystem::path& b,
                                              bool& unsupported);
  // Removes a file, a folder with everything in it, or a link (never what it
  // points to). A folder of its own made read-only (mode 555) is made
  // writable first, as removing it needs.
  virtual std::optional<std::string> RemoveAll(const std::filesystem::path& path);
  // Takes the lock file `path`, creating it when missing, without waiting:
  // null, with the reason, when another process holds it.
  virtual std::unique_ptr<FileLock> Lock(const std::filesystem::path& path, std::string& reason);
};

ReleaseFileSystem& RealReleaseFileSystem();

}  // namespace qv
