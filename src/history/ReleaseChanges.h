// SPDX-License-Identifier: MIT
#pragma once
// What changed between two recorded releases: as the history kept them when
// either release was recorded, else found by the one diff of releases
// (ReleaseDiff) over the products that may have changed: those whose slots
// in the two releases do not pair one for one with the same record and the
// same shown price. The others, which the diff would pair and find
// unchanged, are never read back.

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
  // The releases `from` and `to` slot for slot, holding every slot the diff
  // names (of `before`, with OlderRecords::Withdrawn, only its withdrawn
  // products); no other slot is to be read (when computed they hold the other
  // products that may have changed and empty records, when kept zero bytes).
  DrugTable before;
  DrugTable after;
  ReleaseDiff diff;
};

// What the older release's table is to hold of changes as kept: the record
// of every slot the diff names, or only of the withdrawn products, for a
// reader that describes the others by the newer release and needs of the
// older only its prices, which the diff gives.
enum class OlderRecords { Named, Withdrawn };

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

// The changes as kept, or computed when they were not or what is kept does
// not agree with the releases.
ReleaseChanges ChangesBetween(HistoryStore& store, std::int64_t from, std::int64_t to, OlderRecords older);
ReleaseChanges ChangesBetween(HistoryStore& store, std::int64_t from, std::int64_t to);
// The changes computed, whether kept or not.
ReleaseChanges ComputedChanges(HistoryStore& store, std::int64_t from, std::int64_t to);

}  // namespace qv
