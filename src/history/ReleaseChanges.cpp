// SPDX-License-Identifier: MIT
#include "ReleaseChanges.h"

#include "ContentHash.h"
#include "core/release/Release.h"

namespace qv {

std::optional<std::int64_t> RecordedReleaseIn(const std::vector<RecordedRelease>& releases,
                                              const std::filesystem::path& dataFolder) {
  Release release;
  if (releases.empty() || ReadRelease(dataFolder, release)) return std::nullopt;
  const std::string hash = ReleaseContentHash(release.drugBytes, release.classBytes);
  for (const auto& recorded : releases) {
    if (recorded.facts.contentHash == hash) return recorded.id;
  }
  return std::nullopt;
}

std::size_t PlaceOfRelease(const std::vector<RecordedRelease>& releases, std::int64_t id,
                           const std::filesystem::path& file) {
  for (std::size_t i = 0; i < releases.size(); ++i) {
    if (releases[i].id == id) return i;
  }
  throw HistoryError(file.string() + ": no release " + std::to_string(id) + " is recorded");
}

std::pair<std::int64_t, std::int64_t> DefaultChangePair(const std::vector<RecordedRelease>& releases,
                                                        std::optional<std::int64_t> inUse,
                                                        const std::filesystem::path& file) {
  if (!inUse) throw HistoryError(file.string() + ": the release in use is not recorded; name two releases");
  const std::size_t place = PlaceOfRelease(releases, *inUse, file);
  if (place == 0) throw HistoryError(file.string() + ": no release is recorded before the one in use");
  return {releases[place - 1].id, *inUse};
}

ReleaseChanges ChangesBetween(HistoryStore& store, std::int64_t from, std::int64_t to) {
  const std::vector<RecordedRelease> releases = store.Releases();
  ReleaseChanges changes{releases[PlaceOfRelease(releases, from, store.File())],
                         releases[PlaceOfRelease(releases, to, store.File())],
                         store.LoadRelease(from),
                         store.LoadRelease(to),
                         {}};
  changes.diff = DiffReleases(changes.before, changes.after);
  return changes;
}

}  // namespace qv
