// SPDX-License-Identifier: MIT
#pragma once
// The file operations that writing files atomically and installing a release
// are made of, behind one interface so that tests can make any step fail.
// Each returns the system's error code (or a FileRefusal), empty for
// success; the platform calls live in the real implementation alone.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

namespace qv {

// What the program itself refuses, in the same vocabulary as the system's errors.
enum class FileRefusal {
  AlreadyExists = 1,  // "already exists": something is at a name that must be free
  HeldByAnother,      // "is held by another process": a lock taken elsewhere
};
std::error_code make_error_code(FileRefusal refusal);

// Held for as long as the object lives; released when it is destroyed, and by
// the system when the process ends, so a killed process leaves no stale lock.
// The lock file records who holds it (Record), which the next holder reads
// (Recorded) and a process kept waiting names.
class FileLock {
 public:
  virtual ~FileLock() = default;
  // What the lock file holds (at most 4096 bytes): what its holder before wrote.
  [[nodiscard]] virtual std::string Recorded() const = 0;
  // Replaces what the lock file holds, flushed to disk; false when that failed.
  virtual bool Record(std::string_view text) = 0;
  // Removes the lock file while it is still held, so that nothing is left
  // behind; a process that took the removed file takes the next one
  // (FileSystem::Lock). Where an open file cannot be removed (Windows) the
  // file stays, emptied.
  virtual void Discard() = 0;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Creates `path` and the folders above it that are missing.
  [[nodiscard]] virtual std::error_code MakeFolders(const std::filesystem::path& path);
  // Creates a new, empty folder; AlreadyExists when anything is at `path`.
  [[nodiscard]] virtual std::error_code MakeNewFolder(const std::filesystem::path& path);
  // Creates `path` (which must not exist) holding `bytes`, flushed to disk.
  [[nodiscard]] virtual std::error_code WriteNewFile(const std::filesystem::path& path, std::string_view bytes);
  // Makes `copy` (which must not exist) a second name of the file `path`, or,
  // where the file system has no such names, a copy of it.
  [[nodiscard]] virtual std::error_code KeepCopy(const std::filesystem::path& path, const std::filesystem::path& copy);
  // Flushes a folder's entries (new names, renames) to disk (FlushFolder).
  [[nodiscard]] virtual std::error_code SyncFolder(const std::filesystem::path& path);
  // Renames `from` to `to`, replacing a file at `to` in one step, and puts
  // the renaming on disk (RenameOver).
  [[nodiscard]] virtual std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to);
  // Renames a file, folder or link; AlreadyExists when anything is at `to`.
  [[nodiscard]] virtual std::error_code RenameNoReplace(const std::filesystem::path& from,
                                                        const std::filesystem::path& to);
  // Swaps the names `a` and `b` in one step, so that both always exist
  // (renameat2 with RENAME_EXCHANGE). Sets `unsupported`, and does nothing,
  // where the system or the file system has no such step.
  [[nodiscard]] virtual std::error_code Exchange(const std::filesystem::path& a, const std::filesystem::path& b,
                                                 bool& unsupported);
  // Removes a file; a failure is left for whoever comes next.
  virtual void Remove(const std::filesystem::path& path);
  // Removes a file, a folder with everything in it, or a link (never what it
  // points to). A folder of its own made read-only (mode 555) is made
  // writable first, as removing it needs.
  [[nodiscard]] virtual std::error_code RemoveAll(const std::filesystem::path& path);
  // Takes the lock file `path`, creating it when missing (a link in its
  // place is refused), without waiting: null, with `error` set, when it
  // cannot; HeldByAnother when another process holds it. A lock file removed
  // by its holder meanwhile is never the one taken.
  [[nodiscard]] virtual std::unique_ptr<FileLock> Lock(const std::filesystem::path& path, std::error_code& error);
};

FileSystem& RealFileSystem();

// Whether anything is at `path`: a file, a folder, a device or a link, even
// one that leads nowhere.
bool SomethingAt(const std::filesystem::path& path);

}  // namespace qv

template <>
struct std::is_error_code_enum<qv::FileRefusal> : std::true_type {};
