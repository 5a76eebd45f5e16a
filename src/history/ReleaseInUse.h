// SPDX-License-Identifier: MIT
#pragma once
// Which prices are these: the recorded release whose files a data folder
// holds, said in words for the places that show it (where, About, the
// headers of the windows of prices).

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "HistoryStore.h"

namespace qv {

struct ReleaseInUse {
  std::optional<RecordedRelease> release;  // none: not recorded, or the history could not say
  std::string text;                        // "release 3, data of 1 Dec 2026" or why there is none
};

// Never throws: a history that cannot be read is said in `text`.
ReleaseInUse FindReleaseInUse(const std::filesystem::path& historyFile, const std::filesystem::path& dataFolder);

// The same from the releases listed and the one found in use among them.
ReleaseInUse ReleaseInUseOf(const std::vector<RecordedRelease>& releases, std::optional<std::int64_t> inUse);

}  // namespace qv
