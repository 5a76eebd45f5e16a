// SPDX-License-Identifier: MIT
#pragma once
// Whether "What changed" opens by itself at start: once after the release in
// use has changed, never when the history cannot show a change.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "HistoryStore.h"

namespace qv {

// The content hash of the release in use when it is recorded with a release
// before it and is not `lastSeenHash` (the release in use when the user last
// saw "What changed"); none otherwise.
std::optional<std::string> UnseenChangeOf(const std::vector<RecordedRelease>& releases,
                                          std::optional<std::int64_t> inUse, const std::string& lastSeenHash);

}  // namespace qv
