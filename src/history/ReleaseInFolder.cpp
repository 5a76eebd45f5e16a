// SPDX-License-Identifier: MIT
#include "ReleaseInFolder.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <system_error>
#include <thread>

#include "ContentHash.h"
#include "core/data/DataFiles.h"
#include "core/os/NativeFile.h"
#include "core/os/PathText.h"
#include "core/release/Release.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

using Stamps = std::array<FileStamp, 2>;

std::optional<Stamps> StampsOf(const fs::path& folder) {
  const std::array<const char*, 2> names = {kDrugFileName, kClassFileName};
  Stamps stamps;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const auto stamp = StampOf(folder / names[i]);
    if (!stamp) return std::nullopt;
    stamps[i] = *stamp;
  }
  return stamps;
}

std::string IdentityText(const Stamps& stamps) {
  std::string text;
  for (const FileStamp& stamp : stamps) {
    if (!text.empty()) text += ' ';
    text += std::to_string(stamp.volume) + ':' + std::to_string(stamp.file) + ':' + std::to_string(stamp.size) + ':' +
            std::to_string(stamp.changedNs) + ':' + std::to_string(stamp.statusNs);
  }
  return text;
}

// The folder as the history knows it: absolute, lexically normal, no
// trailing separator.
std::string FolderKey(const fs::path& folder) {
  std::error_code ec;
  const fs::path absolute = fs::absolute(folder, ec);
  fs::path key = ec ? folder : absolute.lexically_normal();
  if (!key.has_filename() && key.has_relative_path()) key = key.parent_path();
  return PathText(key);
}

// Waits until the clock the files' times come from has surely moved past
// their last change, so that any write from now on gives them other times.
// Its tick: whole seconds (two on FAT) where the times have no fraction of a
// second, else at most the kernel's tick of a few milliseconds.
void WaitPastLastChange(const Stamps& stamps) {
  constexpr std::int64_t kSecond = 1'000'000'000;
  std::int64_t latest = 0;
  std::int64_t tick = 2 * kSecond;
  for (const FileStamp& stamp : stamps) {
    latest = std::max({latest, stamp.changedNs, stamp.statusNs});
    if (stamp.changedNs % kSecond != 0 || stamp.statusNs % kSecond != 0) tick = 10'000'000;
  }
  const std::int64_t now =
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  // Times ahead of the clock (a file from a machine whose clock runs ahead)
  // are not waited for: a write now gives an earlier time than theirs.
  const std::int64_t wait = std::min(latest + 2 * tick - now, 2 * tick);
  if (wait > 0) std::this_thread::sleep_for(std::chrono::nanoseconds(wait));
}

}  // namespace

std::optional<std::string> DataFilesIdentity(const fs::path& folder) {
  const auto stamps = StampsOf(folder);
  if (!stamps) return std::nullopt;
  return IdentityText(*stamps);
}

std::optional<std::int64_t> RecordedReleaseIn(HistoryStore& store, const std::vector<RecordedRelease>& releases,
                                              const fs::path& folder) {
  if (releases.empty()) return std::nullopt;
  const auto recorded = [&](std::int64_t id) {
    return std::any_of(releases.begin(), releases.end(),
                       [&](const RecordedRelease& release) { return release.id == id; });
  };
  if (const auto identity = DataFilesIdentity(folder)) {
    const auto seen = store.ReleaseSeenIn(FolderKey(folder), *identity);
    if (seen && recorded(*seen)) return seen;
  }
  Release release;
  if (ReadRelease(folder, release)) return std::nullopt;
  const std::string hash = ReleaseContentHash(release.drugBytes, release.classBytes);
  for (const auto& candidate : releases) {
    if (candidate.facts.contentHash == hash) return candidate.id;
  }
  return std::nullopt;
}

bool KeepReleaseInFolder(HistoryStore& store, const fs::path& folder, std::int64_t id, const std::string& contentHash) {
  const auto before = StampsOf(folder);
  if (!before) return false;
  Release release;
  if (ReadRelease(folder, release) || ReleaseContentHash(release.drugBytes, release.classBytes) != contentHash) {
    return false;
  }
  WaitPastLastChange(*before);
  if (StampsOf(folder) != before) return false;
  try {
    store.KeepReleaseSeenIn(FolderKey(folder), IdentityText(*before), id);
  } catch (const HistoryError&) {
    return false;
  }
  return true;
}

}  // namespace qv
