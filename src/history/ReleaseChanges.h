// SPDX-License-Identifier: MIT
#pragma once
// What changed between two recorded releases, found by the one diff of
// releases (ReleaseDiff) over the products that may have changed: those whose
// slots in the two releases do not pair one for one with the same record and
// the same shown price. The others, which the diff would pair and find
// unchanged, are never read back.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "HistoryStore.h"
#include "core/release/ReleaseDiff.h"

namespace qv {

struct ReleaseChanges {
  RecordedRelease from;
  RecordedRelease to;
  // The releases `from` and `to` slot for slot, holding every slot the diff
  // names; no other slot is to be read (they hold the other products that
  // may have changed and empty records).
  DrugTable before;
  DrugTable after;
  ReleaseDiff diff;
};

// The position of release `id` in `releases`; throws HistoryError naming
// `file` when it is not there.
std::size_t PlaceOfRelease(const std::vector<RecordedRelease>& releases, std::int64_t id,
                           const std::filesystem::path& file);

// The pair shown when none is named: the release in use and the one listed
// just before it. Throws HistoryError saying why there is none.
std::pair<std::int64_t, std::int64_t> DefaultChangePair(const std::vector<RecordedRelease>& releases,
                                                        std::optional<std::int64_t> inUse,
                                                        const std::filesystem::path& file);

// The changes from release `from` to release `to`.
ReleaseChanges ChangesBetween(HistoryStore& store, std::int64_t from, std::int64_t to);

}  // namespace qv
