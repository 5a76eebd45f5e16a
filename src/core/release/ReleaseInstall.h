// SPDX-License-Identifier: MIT
#pragma once
// Putting a release in place of the data folder in use, and back.
//
// Beside the data folder <F> (the per-user Files/DBI) live <F>.previous, the
// release it replaced (one generation), and <F>.lock, which one install or
// rollback at a time holds. A release is written to <F>.new, flushed to disk,
// and swapped in by renames; <F>.old holds the generation being dropped until
// the swap is done, and a rollback parks the release in use as <F>.swap. A
// killed install or rollback can leave one of these; the next one puts a
// parked release back where it belongs and removes the rest. A failure at any step undoes the steps before it, so <F>
// holds the old release or the new one, whole, never a mix, and no temporary
// folder is left behind.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Release.h"
#include "ReleaseFileSystem.h"

namespace qv {

struct ReleaseFolders {
  explicit ReleaseFolders(const std::filesystem::path& dataFolder);
  std::filesystem::path current;   // <F>
  std::filesystem::path previous;  // <F>.previous
  std::filesystem::path lock;      // <F>.lock
  std::filesystem::path staging;   // <F>.new
  std::filesystem::path dropped;   // <F>.old
  std::filesystem::path swapping;  // <F>.swap
};

struct ReleaseOutcome {
  std::optional<std::string> error;  // set: nothing changed (or, when undoing failed too, it says where things are)
  std::vector<std::string> notes;    // done, but something is worth saying
};

// Installs `release` as `dataFolder`, keeping what was there as <F>.previous.
ReleaseOutcome InstallRelease(const Release& release, const std::filesystem::path& dataFolder,
                              ReleaseFileSystem& fs = RealReleaseFileSystem());

// Swaps <F>.previous back in; what was <F> becomes <F>.previous. An error when
// there is no earlier release to roll back to.
ReleaseOutcome RollBackRelease(const std::filesystem::path& dataFolder, ReleaseFileSystem& fs = RealReleaseFileSystem());

// True when <F>.previous holds an earlier release (a folder holding QVB.Dll).
bool HasPreviousRelease(const std::filesystem::path& dataFolder);

}  // namespace qv
