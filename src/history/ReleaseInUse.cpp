// SPDX-License-Identifier: MIT
#include "ReleaseInUse.h"

#include <system_error>

#include "ReleaseChanges.h"
#include "ReleaseInFolder.h"

namespace qv {

ReleaseInUse FindReleaseInUse(const std::filesystem::path& historyFile, const std::filesystem::path& dataFolder) {
  std::error_code ec;
  if (historyFile.empty() || !std::filesystem::exists(historyFile, ec)) {
    return {std::nullopt, "not known: no release is recorded yet"};
  }
  try {
    HistoryStore store = HistoryStore::OpenToRead(historyFile);
    const std::vector<RecordedRelease> releases = store.Releases();
    return ReleaseInUseOf(releases, RecordedReleaseIn(store, releases, dataFolder));
  } catch (const HistoryError& error) {
    return {std::nullopt, std::string("not known: ") + error.what()};
  }
}

ReleaseInUse ReleaseInUseOf(const std::vector<RecordedRelease>& releases, std::optional<std::int64_t> inUse) {
  for (const RecordedRelease& release : releases) {
    if (release.id == inUse) {
      return {release, "release " + std::to_string(release.id) + ", data of " + ShownDate(release.facts.dataDate)};
    }
  }
  return {std::nullopt, "not known: the release history does not hold it"};
}

}  // namespace qv
