// SPDX-License-Identifier: MIT
#pragma once
// Putting a release in place of a data folder, and back: the one way this
// program replaces a data folder (install-db, rollback-db, import --out).
//
// Beside the data folder <F> live only these fixed names: <F>.new, the
// complete folder being staged; <F>.previous, the release an install
// replaced (one generation); <F>.old, a generation being dropped; <F>.swap,
// the release in use parked by a rollback; <F>.journal; and <F>.lock, which
// one operation at a time holds and which records its process and token.
//
// Every operation draws a random token and writes it into the lock file,
// into the stamp file of the folder it stages (or, for a rollback by renames,
// parks), and into the journal, which it writes before its first rename. The
// staged folder is flushed to disk and swapped in: by one exchange of two
// names where the system has one (Linux), else by the renames the journal
// names. A failure at any step undoes the steps before it, in the same
// process, so <F> holds the old release or the new one, whole, never a mix.
//
// A kill is put right only at named points: at the start of an operation on
// <F>, and by MendInterruptedRelease, which the window and every command call
// for the per-user folder alone. Never by a reader: readers
// (ReleaseToRead) look and change nothing. What a kill left is believed only
// when it is provably this program's: the journal says one of its fixed
// operations and its token is in a stamp of a folder it speaks of; a staged
// folder without a journal holds the token the lock file records. Anything
// else (a forged journal, a copied stamp, a user's folder named like ours) is
// refused, named with what to move away, and left exactly as it is.

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../os/FileSystem.h"
#include "Release.h"
#include "SwapRecords.h"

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

// How long an operation waits for another one's lock before it gives up.
inline constexpr std::chrono::seconds kLockWait{3};

struct ReleaseOutcome {
  std::optional<std::string> error;  // set: nothing changed (or, when undoing failed too, it says where things are)
  std::vector<std::string> notes;    // done, but something is worth saying
  bool unchanged = false;            // the release was in use already: nothing was done
};

// What becomes of the folder an install replaces.
enum class ReplacedRelease {
  KeptAsPrevious,  // <F>.previous (install-db)
  Dropped,         // removed once the new folder is in place (import --out)
};

// Installs `release` as `dataFolder`; the release in use already is not
// installed again (`unchanged`), so <F>.previous keeps the real earlier
// release. A folder that is dropped (the generation before <F>.previous, or
// <F> itself with ReplacedRelease::Dropped) must hold nothing but data files.
// `swapped`, when given, is called once the new release is in place and
// before the journal goes, so that a kill while it runs leaves the install
// for MendInterruptedRelease to finish.
ReleaseOutcome InstallRelease(const Release& release, const std::filesystem::path& dataFolder,
                              FileSystem& fs = RealFileSystem(),
                              ReplacedRelease replaced = ReplacedRelease::KeptAsPrevious,
                              const std::function<void()>& swapped = {});

// Swaps <F>.previous back in; what was <F> becomes <F>.previous. After the
// first install there is no <F>.previous: <F> is set aside as <F>.previous, so
// the program reads the release it read before (the bundled one), and a
// second rollback brings it back. An error when there is neither.
ReleaseOutcome RollBackRelease(const std::filesystem::path& dataFolder, FileSystem& fs = RealFileSystem());

// True when <F>.previous holds an earlier release (a folder holding QVB.Dll).
bool HasPreviousRelease(const std::filesystem::path& dataFolder);

struct Mending {
  std::vector<std::string> notes;  // what was refused and left, with what to move away
  bool finishedInstall = false;    // an install killed after its swap was finished: <F> holds what it installed
};

// Finishes or undoes what a killed install, rollback or import left beside
// `dataFolder`, and removes a staged folder a kill left while it was copied,
// when the journal and tokens prove them this program's. Never waits: when
// another process holds the lock, nothing is done. Nothing is made or taken
// when nothing is there to put right.
Mending MendInterruptedRelease(const std::filesystem::path& dataFolder, FileSystem& fs = RealFileSystem());

// The folder a reader of `dataFolder` is to read, and what it should say.
struct FolderToRead {
  std::filesystem::path folder;
  std::string note;  // set when a swap did not finish and another folder holds the release in use
};

// For every reader: <F>, or, when <F> holds no drug file because a swap was
// killed between its renames, the folder its journal (believed as above)
// says holds the release in use. Reads, and changes nothing.
FolderToRead ReleaseToRead(const std::filesystem::path& dataFolder);

}  // namespace qv
