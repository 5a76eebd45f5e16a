// SPDX-License-Identifier: MIT
#pragma once
// Putting a release in place of the data folder in use, and back.
//
// Beside the data folder <F> (the per-user Files/DBI) live <F>.previous, the
// release it replaced (one generation), and <F>.lock, which one install or
// rollback at a time holds. A release is written to <F>.new, whose stamp file
// (written first) proves it made by this program, flushed to disk, and
// swapped in: in one step where the system can exchange two names (Linux),
// else by renames, with <F>.old holding the generation being dropped and a
// rollback parking the release in use as <F>.swap. Before the first rename
// <F>.journal names the operation; while it exists, every reader and the next
// install or rollback finish or undo what was interrupted, so no reader ever
// finds <F> missing and silently reads another folder. Only what this program
// made (a stamped <F>.new, what a journal names) is ever moved or removed;
// anything else in the way is refused and left alone. A failure at any step
// undoes the steps before it, so <F> holds the old release or the new one,
// whole, never a mix.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "../os/FileSystem.h"
#include "Release.h"

namespace qv {

struct ReleaseFolders {
  explicit ReleaseFolders(const std::filesystem::path& dataFolder);
  std::filesystem::path current;   // <F>
  std::filesystem::path previous;  // <F>.previous
  std::filesystem::path lock;      // <F>.lock
  std::filesystem::path staging;   // <F>.new
  std::filesystem::path dropped;   // <F>.old
  std::filesystem::path swapping;  // <F>.swap
  std::filesystem::path journal;   // <F>.journal
};

// The stamp file in <F>.new that marks it as made by this program.
inline constexpr const char* kStagingStampName = "qorvanta-install.stamp";

struct ReleaseOutcome {
  std::optional<std::string> error;  // set: nothing changed (or, when undoing failed too, it says where things are)
  std::vector<std::string> notes;    // done, but something is worth saying
  bool unchanged = false;            // the release was in use already: nothing was done
};

// Installs `release` as `dataFolder`, keeping what was there as <F>.previous.
// The release in use already is not installed again (`unchanged`), so
// <F>.previous keeps the real earlier release.
ReleaseOutcome InstallRelease(const Release& release, const std::filesystem::path& dataFolder,
                              FileSystem& fs = RealFileSystem());

// Swaps <F>.previous back in; what was <F> becomes <F>.previous. After the
// first install there is no <F>.previous: <F> is set aside as <F>.previous, so
// the program reads the release it read before (the bundled one), and a
// second rollback brings it back. An error when there is neither.
ReleaseOutcome RollBackRelease(const std::filesystem::path& dataFolder, FileSystem& fs = RealFileSystem());

// True when <F>.previous holds an earlier release (a folder holding QVB.Dll).
bool HasPreviousRelease(const std::filesystem::path& dataFolder);

// The folder a reader of `dataFolder` is to read, and what it should say.
struct FolderToRead {
  std::filesystem::path folder;
  std::string note;  // set when an interrupted install or rollback could not be put right
};

// For every reader, before it reads `dataFolder`: when <F>.journal shows an
// install or rollback that did not finish, finishes or undoes it. When that
// cannot be done now (another process holds the lock, the folder cannot be
// written), the release the journal names as in use is read, and `note` says
// so; never another folder silently.
FolderToRead FinishInterruptedRelease(const std::filesystem::path& dataFolder, FileSystem& fs = RealFileSystem());

}  // namespace qv
