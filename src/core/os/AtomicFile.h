// SPDX-License-Identifier: MIT
#pragma once
// Replacing files so that they are never seen half-written: the new content of
// each goes to a fresh file beside its target and is flushed to disk; only
// when every one is written are they renamed over their targets, one after
// the other. A failure at any step puts back every file already renamed, in
// the same process, and leaves no temporary file behind. There is no journal:
// a kill between two renames is not undone later (a data folder, whose two
// files must match, is replaced as a whole instead: ReleaseInstall.h). The
// steps go through a FileSystem, which tests replace to make any of them fail.

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "FileError.h"
#include "FileSystem.h"

namespace qv {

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
                                                            FileSystem& fs = RealFileSystem());

// For a file the program keeps for itself (the settings, the recent list):
// a `target` that is a link is replaced (the file behind it) only when that
// file is a regular file of at most `limit` bytes that `isOurs` accepts.
// Else the error names the link and what it leads to, and nothing is written.
[[nodiscard]] std::optional<FileError> RefuseLinkToOtherFile(const std::filesystem::path& target,
                                                             const std::function<bool(std::string_view)>& isOurs,
                                                             std::string_view what, std::size_t limit);

// The same for one file.
[[nodiscard]] std::optional<FileError> WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                                                           FileSystem& fs = RealFileSystem());

}  // namespace qv
