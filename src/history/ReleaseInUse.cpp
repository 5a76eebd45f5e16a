// SPDX-License-Identifier: MIT
#include "ReleaseInUse.h"

#include <system_error>

#include "ContentHash.h"
#include "core/release/Release.h"

namespace qv {

std::optional<std::int64_t> RecordedReleaseIn(HistoryStore& store, const std::filesystem::path& folder) {
  Release release;
  if (ReadRelease(folder, release)) return std::nullopt;
  return store.ReleaseWithContent(ReleaseContentHash(release.drugBytes, release.classBytes),
                                  [&] { return OlderReleaseContentHash(release.drugBytes, release.classBytes); });
}

ReleaseInUse ReleaseInUseOf(const std::vector<RecordedRelease>& releases, std::optional<std::int64_t> inUse) {
  for (const RecordedRelease& release : releases) {
    if (release.id == inUse) return {release, {}};
  }
  return {std::nullopt, "the release history does not hold it"};
}

ReleaseInUse FindReleaseInUse(const std::filesystem::path& historyFile, const std::filesystem::path& dataFolder) {
  std::error_code ec;
  if (historyFile.empty() || !std::filesystem::exists(historyFile, ec)) {
    return {std::nullopt, "no release is recorded yet"};
  }
  try {
    HistoryStore store = HistoryStore::OpenToRead(historyFile);
    return ReleaseInUseOf(store.Releases(), RecordedReleaseIn(store, dataFolder));
  } catch (const HistoryError& error) {
    return {std::nullopt, error.what()};
  }
}

}  // namespace qv
