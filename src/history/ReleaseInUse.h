// SPDX-License-Identifier: MIT
#pragma once
// Which prices are these: the recorded release whose files a data folder
// holds, known by the content hash of those files.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "HistoryStore.h"
#include "core/release/Release.h"

namespace qv {

struct ReleaseInUse {
  std::optional<RecordedRelease> release;  // none: not recorded, or the history could not say
  std::string whyNot;                      // when none: why, in words
};

// The recorded release of the files `folder` holds, read and hashed here;
// none when they cannot be read or are of no recorded release.
std::optional<std::int64_t> RecordedReleaseIn(HistoryStore& store, const std::filesystem::path& folder);

// The release in use among the releases listed and the one found in use.
ReleaseInUse ReleaseInUseOf(const std::vector<RecordedRelease>& releases, std::optional<std::int64_t> inUse);

// The same from the history file and the folder. Never throws: a history
// that cannot be read is said in `whyNot`.
ReleaseInUse FindReleaseInUse(const std::filesystem::path& historyFile, const std::filesystem::path& dataFolder);

// What installing a release in place of the release in use would do when
// its data is older than that of the release in use.
struct OlderInstall {
  std::optional<RecordedRelease> recorded;  // the release as the history holds it, when it does
  std::string dataDate;                     // its data date: as recorded, else that of its files
  RecordedRelease inUse;                    // the newer release it would replace
};

// Whether `release`, read from `source`, is older by the date of its data
// than the recorded release whose files `inUseFolder` holds. None when it is
// not, or when the history cannot tell (no history, one that cannot be
// read, the release in use not recorded). Never throws.
std::optional<OlderInstall> OlderThanInUse(const std::filesystem::path& historyFile, const Release& release,
                                           const std::filesystem::path& source,
                                           const std::filesystem::path& inUseFolder);

}  // namespace qv
