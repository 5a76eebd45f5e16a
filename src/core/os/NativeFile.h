// SPDX-License-Identifier: MIT
#pragma once
// Opening, flushing and replacing files by paths that may hold any letters.
// On Windows a narrow (char) path can name only the letters of the system's
// code page, so a folder named محمد could not be opened; there every file goes
// through the wide-character API. The loaders, the settings and the atomic
// writer open files only through here.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

namespace qv {

using FileHandle = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Like fopen with `mode` ("rb", ...); null when it cannot be opened, errno saying why.
FileHandle OpenFile(const std::filesystem::path& path, const char* mode);

// Like OpenFile(path, "rb"), but only a regular file (links followed) is
// opened: a folder, a pipe, a socket or a device is refused before anything
// waits on it (opened without blocking, then looked at), with `reason` "is a
// folder, not a file" or "is not a regular file"; otherwise null with errno.
FileHandle OpenRegularFileForReading(const std::filesystem::path& path, std::string& reason);

// A new file for writing in binary mode, refused when `path` exists already
// (errno EEXIST); null when it cannot be made, errno saying why.
FileHandle CreateNewFile(const std::filesystem::path& path);

// Flushes the stream and has the system put its bytes on disk (fsync, or
// _commit on Windows); false with errno when either fails.
bool FlushToDisk(std::FILE* file);

// Has the system put a folder's entries (new, renamed and removed names) on
// disk: fsync of the folder. Windows journals its folder entries and offers
// ordinary users no flush of a folder, so there it does nothing.
std::error_code FlushFolder(const std::filesystem::path& folder);

// Renames `from` to `to`, replacing a file there in one step (on Windows
// MoveFileExW with MOVEFILE_REPLACE_EXISTING, which a plain rename is not),
// and has the system put the renaming on disk, so that a power cut after it
// cannot bring the old file back: MOVEFILE_WRITE_THROUGH on Windows,
// FlushFolder elsewhere. The rename stands even when that flush fails, so its
// failure is not reported.
std::error_code RenameOver(const std::filesystem::path& from, const std::filesystem::path& to);

// One version of a file as the system describes it: which file it is (its
// volume and number there) and its size and times of change. Of two stamps
// of one path, taken before and after, they differ when the file was
// replaced (even by one of the same size and time of change, as a copy that
// keeps times makes), written, or its permissions changed.
struct FileStamp {
  std::uint64_t volume = 0;
  std::uint64_t file = 0;
  std::uint64_t size = 0;
  std::int64_t changedNs = 0;  // content, in nanoseconds since 1970
  std::int64_t statusNs = 0;   // content, name or permissions, the same
  bool operator==(const FileStamp&) const = default;
};

// The stamp of the file `path` names (links followed); none when there is none.
std::optional<FileStamp> StampOf(const std::filesystem::path& path);

}  // namespace qv
