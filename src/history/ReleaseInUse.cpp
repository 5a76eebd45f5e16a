// SPDX-License-Identifier: MIT
#include "ReleaseInUse.h"

#include <system_error>

#include "ContentHash.h"
#include "ReleaseRecording.h"

namespace qv {

// Reads and hashes the folder's files. The older hash is passed as a callable, so it is worked out
// only if the store calls it.
std::optional<std::int64_t> RecordedReleaseIn(HistoryStore& store, const std::filesystem::path& folder) {
  Release release;
  if (ReadRelease(folder, release)) return std::nullopt;
  return store.ReleaseWithContent(ReleaseContentHash(release.drugBytes, release.classBytes),
                                  [&] { return OlderReleaseContentHash(release.drugBytes, release.classBytes); });
}

ReleaseInUse ReleaseInUseOf(const std::vector<RecordedRelease>& releases, std::optional<std::int64_t> inUse) {
  for (const RecordedRelease& release : releases) {
    // An absent `inUse` matches no release, so it gets the same reason as an id the list lacks.
    if (release.id == inUse) return {release, {}};
  }
  return {std::nullopt, "the release history does not hold it"};
}

ReleaseInUse FindReleaseInUse(const std::filesystem::path& historyFile, const std::filesystem::path& dataFolder) {
  std::error_code ec;
  // An empty path, a missing file, or one whose existence cannot be checked means there is no
  // history, and nothing is opened. Any HistoryError after that becomes `whyNot`.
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

std::optional<OlderInstall> OlderThanInUse(const std::filesystem::path& historyFile, const Release& release,
                                           const std::filesystem::path& source,
                                           const std::filesystem::path& inUseFolder) {
  std::error_code ec;
  if (historyFile.empty() || !std::filesystem::exists(historyFile, ec)) return std::nullopt;
  try {
    HistoryStore store = HistoryStore::OpenToRead(historyFile);
    const std::vector<RecordedRelease> releases = store.Releases();
    const ReleaseInUse inUse = ReleaseInUseOf(releases, RecordedReleaseIn(store, inUseFolder));
    // With no recorded release in use there is no date to compare with.
    if (!inUse.release) return std::nullopt;
    OlderInstall older{std::nullopt, {}, *inUse.release};
    const auto id =
        store.ReleaseWithContent(ReleaseContentHash(release.drugBytes, release.classBytes), OlderHashOf(release));
    // A recorded release takes its recorded data date. If it is the release in use itself, or is
    // missing from the list, there is no warning.
    if (id) {
      older.recorded = ReleaseInUseOf(releases, id).release;
      if (!older.recorded || *id == inUse.release->id) return std::nullopt;
      older.dataDate = older.recorded->facts.dataDate;
    } else {
      // An unrecorded release goes by its files' date. There is none when neither file's time can
      // be read.
      const auto files = DataDateOf(source);
      if (!files) return std::nullopt;
      older.dataDate = *files;
    }
    // Both dates are YYYY-MM-DD, so text order is date order. An equal date does not count as
    // older.
    if (older.dataDate >= inUse.release->facts.dataDate) return std::nullopt;
    return older;
  } catch (const HistoryError&) {
    return std::nullopt;  // an install is not held up by a history that cannot be read
  }
}

}  // namespace qv
