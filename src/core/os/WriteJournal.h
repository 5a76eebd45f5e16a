// SPDX-License-Identifier: MIT
#pragma once
// The journal of a write of several files as one (WriteFilesAtomically), so
// that a write killed half-way is finished or undone by whoever comes next,
// and a mixed set (one file new, the other old) is never read.
//
// <folder>/qorvanta-write.journal, in the folder of the first file, lists
// every temporary file before it is made (so only what it lists is ever
// removed), then says "renaming" once every new file is whole on disk, or
// "undoing" when a rename failed. Whoever finds it: while "writing", removes
// the temporary files; while "renaming", renames the rest in; while
// "undoing", puts the old files back. The writer holds a lock on it
// (POSIX flock) for as long as it runs, so no one acts on a live write.

#include <filesystem>
#include <optional>
#include <string_view>

#include "FileError.h"
#include "NativeFile.h"

namespace qv {

inline constexpr const char* kWriteJournalName = "qorvanta-write.journal";

class WriteJournal {
 public:
  // Finishes any interrupted write in `folder`, then starts a journal there.
  static std::optional<WriteJournal> Start(const std::filesystem::path& folder, FileError& error);

  // Each appends one line and flushes it to disk; false when that failed.
  bool Target(const std::filesystem::path& target);
  bool Temporary(const std::filesystem::path& path);  // of the last target, made next
  bool Kept(const std::filesystem::path& path);       // the old content of the last target, kept next
  bool NotOurs(const std::filesystem::path& path);    // a name listed but taken by someone else
  bool Renaming();
  bool Undoing();
  // The write is over: the journal goes.
  void Close();

  const std::filesystem::path& Path() const { return path_; }

 private:
  WriteJournal(std::filesystem::path path, FileHandle file) : path_(std::move(path)), file_(std::move(file)) {}
  bool Line(std::string_view word, const std::filesystem::path& path);
  std::filesystem::path path_;
  FileHandle file_;
};

// For every reader of `folder` and every writer into it: finishes or undoes
// a write that was interrupted (see above). An error names the journal when
// that cannot be done, so the files are not to be read.
[[nodiscard]] std::optional<FileError> FinishInterruptedWrite(const std::filesystem::path& folder);

}  // namespace qv
