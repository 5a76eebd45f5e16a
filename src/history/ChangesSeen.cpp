// SPDX-License-Identifier: MIT
#include "ChangesSeen.h"

namespace qv {

std::optional<std::string> UnseenChangeOf(const std::vector<RecordedRelease>& releases,
                                          std::optional<std::int64_t> inUse, const std::string& lastSeenHash) {
  if (!inUse) return std::nullopt;
  for (std::size_t place = 1; place < releases.size(); ++place) {
    const RecordedRelease& release = releases[place];
    if (release.id != *inUse) continue;
    if (release.facts.contentHash == lastSeenHash) return std::nullopt;
    return release.facts.contentHash;
  }
  return std::nullopt;  // not recorded, or the first release: nothing to compare it with
}

}  // namespace qv
