// SPDX-License-Identifier: MIT
#pragma once
// What changed between two recorded releases: both rebuilt slot for slot
// from the history and compared by the one diff of releases (ReleaseDiff).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "HistoryStore.h"
#include "core/release/ReleaseDiff.h"

namespace qv {

struct ReleaseChanges {
  RecordedRelease from;
  RecordedRelease to;
  DrugTable before;  // the release `from`, slot for slot
  DrugTable after;   // the release `to`
  ReleaseDiff diff;
};

// The recorded release whose files `dataFolder` holds; none when its files
// cannot be read or are of no recorded release.
std::optional<std::int64_t> RecordedReleaseIn(const std::vector<RecordedRelease>& releases,
                                              const std::filesystem::path& dataFolder);

// The position of release `id` in `releases`; throws HistoryError naming
// `file` when it is not there.
std::size_t PlaceOfRelease(const std::vector<RecordedRelease>& releases, std::int64_t id,
                           const std::filesystem::path& file);

// The pair shown when none is named: the release in use and the one listed
// just before it. Throws HistoryError saying why there is none.
std::pair<std::int64_t, std::int64_t> DefaultChangePair(const std::vector<RecordedRelease>& releases,
                                                        std::optional<std::int64_t> inUse,
                                                        const std::filesystem::path& file);

// A date of the history as people read it: "2026-12-01" is "1 Dec 2026".
std::string ShownDate(const std::string& isoDate);
// "Prices of 1 Dec 2026 against 1 Nov 2026": the dates of the two releases' data.
std::string ChangesTitle(const RecordedRelease& from, const RecordedRelease& to);

ReleaseChanges ChangesBetween(HistoryStore& store, std::int64_t from, std::int64_t to);

}  // namespace qv
