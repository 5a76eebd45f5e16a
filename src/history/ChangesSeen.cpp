// SPDX-License-Identifier: MIT
#include "ChangesSeen.h"

#include <system_error>

#include "ReleaseInFolder.h"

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

std::optional<std::string> UnseenChangeAtStart(const std::filesystem::path& historyFile,
                                               const std::filesystem::path& dataFolder,
                                               const std::string& lastSeenHash) {
  std::error_code ec;
  if (historyFile.empty() || !std::filesystem::is_regular_file(historyFile, ec)) return std::nullopt;
  try {
    HistoryStore store = HistoryStore::OpenToRead(historyFile);
    const std::vector<RecordedRelease> releases = store.Releases();
    if (releases.size() < 2) return std::nullopt;
    return UnseenChangeOf(releases, RecordedReleaseIn(store, releases, dataFolder), lastSeenHash);
  } catch (const HistoryError&) {
    return std::nullopt;  // the history's commands and windows say what is wrong when asked
  }
}

}  // namespace qv
