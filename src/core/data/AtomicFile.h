// SPDX-License-Identifier: MIT
#pragma once
// Replacing files so that they are never seen half-written: the new content of
// each goes to a fresh file beside its target and is flushed to disk; only
// when every one is written are they renamed over their targets. A failure at
// any step leaves every old file whole and no temporary file behind.

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>

#include "FileError.h"

namespace qv {

// The steps, behind an interface so that tests can make any of them fail.
// Each returns the system's error code, empty for success.
class FileSystemOps {
 public:
  virtual ~FileSystemOps() = default;
  // Creates `path` (which must not exist) holding `bytes`, flushed to disk.
  [[nodiscard]] virtual std::error_code WriteNewFile(const std::filesystem::path& path, std::string_view bytes);
  // Makes `copy` (which must not exist) a second name of the file `path`, or,
  // where the file system has no such names, a copy of it.
  [[nodiscard]] virtual std::error_code KeepCopy(const std::filesystem::path& path, const std::filesystem::path& copy);
  [[nodiscard]] virtual std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to);
  virtual void Remove(const std::filesystem::path& path);
};

FileSystemOps& RealFileSystem();

struct FileToWrite {
  std::filesystem::path target;
  std::string_view bytes;
};

// Refuses targets that are not a regular file this program may replace: a
// device, a pipe (FIFO), a socket or a folder, followed through links; a
// target given twice (the same file by two names too); a target that is, or
// through links resolves to, one of `readFiles` (the files the command
// reads). The error names the path and what it is.
[[nodiscard]] std::optional<FileError> RefuseUnfitTargets(std::span<const FileToWrite> files,
                                                          std::span<const std::filesystem::path> readFiles = {});

// Writes every file as the new content of its target, creating folders when
// missing, or writes none of them. Unfit targets are refused first (see
// RefuseUnfitTargets); a link to a regular file stays a link, and the file it
// points to is replaced. Returns the error, naming the file it concerns, when
// it failed; every old file is then as it was.
[[nodiscard]] std::optional<FileError> WriteFilesAtomically(std::span<const FileToWrite> files,
                                                            FileSystemOps& fs = RealFileSystem());

// The same for one file.
[[nodiscard]] std::optional<FileError> WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                                                           FileSystemOps& fs = RealFileSystem());

}  // namespace qv
