// SPDX-License-Identifier: MIT
#include "ReleaseChanges.h"

#include <cstdlib>

#include "ContentHash.h"
#include "core/os/PathText.h"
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
  throw HistoryError(PathText(file) + ": no release " + std::to_string(id) + " is recorded");
}

std::pair<std::int64_t, std::int64_t> DefaultChangePair(const std::vector<RecordedRelease>& releases,
                                                        std::optional<std::int64_t> inUse,
                                                        const std::filesystem::path& file) {
  if (!inUse) throw HistoryError(PathText(file) + ": the release in use is not recorded; name two releases");
  const std::size_t place = PlaceOfRelease(releases, *inUse, file);
  if (place == 0) throw HistoryError(PathText(file) + ": no release is recorded before the one in use");
  return {releases[place - 1].id, *inUse};
}

std::string ShownDate(const std::string& isoDate) {
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  if (isoDate.size() != 10) return isoDate;
  const int month = std::atoi(isoDate.substr(5, 2).c_str());
  const int day = std::atoi(isoDate.substr(8, 2).c_str());
  if (month < 1 || month > 12 || day < 1) return isoDate;
  return std::to_string(day) + " " + kMonths[month - 1] + " " + isoDate.substr(0, 4);
}

std::string ChangesTitle(const RecordedRelease& from, const RecordedRelease& to) {
  return "Prices of " + ShownDate(to.facts.dataDate) + " against " + ShownDate(from.facts.dataDate);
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
