// SPDX-License-Identifier: MIT
#pragma once
// Which recorded release a data folder holds, known without reading its files
// when they are still those the history last saw there.
//
// The history keeps, for a folder whose files it read and hashed, each file's
// stamp (volume, file number, size, times of content and status change) with
// the release they hold, and trusts it while both stamps stay the same. That
// is safe because every way of changing a file changes its stamp: an install
// replaces both files, so they become other files; a write in place moves
// both times to the present, and the status time cannot be set back (a
// program that sets the content time back moves the status time forward). A
// stamp is kept only once the file system's clock has moved past the files'
// last change, so that no later write can leave both times as they were.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "HistoryStore.h"

namespace qv {

// The stamps of both data files of `folder`, as text; none when either
// cannot be examined.
std::optional<std::string> DataFilesIdentity(const std::filesystem::path& folder);

// The recorded release whose files `folder` holds: the one kept with the
// files' stamps when they are unchanged, else the one of the same content
// hash; none when the files cannot be read or are of no recorded release.
std::optional<std::int64_t> RecordedReleaseIn(HistoryStore& store, const std::vector<RecordedRelease>& releases,
                                              const std::filesystem::path& folder);

// Keeps, in a history opened to record, that the files of `folder` hold the
// release `id` of `contentHash`: they are read and hashed between two looks
// at their stamps, and kept only when the stamps agree and the hash is the
// release's. False when nothing was kept; never throws, as the history reads
// the files when it has no stamps to go by.
bool KeepReleaseInFolder(HistoryStore& store, const std::filesystem::path& folder, std::int64_t id,
                         const std::string& contentHash);

}  // namespace qv
