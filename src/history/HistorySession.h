// SPDX-License-Identifier: MIT
#pragma once
// The release history as one window reads it from start to end: the file
// opened once (when it is first there), and the release in use known by the
// content hash of the files the window loaded, never by what the data folder
// holds later.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ContentHash.h"
#include "HistoryStore.h"
#include "ReleaseInUse.h"

namespace qv {

class HistorySession {
 public:
  // `contentHash`: ReleaseContentHash of the release loaded; `older` its
  // hash as earlier versions recorded it.
  HistorySession(std::filesystem::path historyFile, std::string contentHash, OlderContentHash older);

  const std::filesystem::path& File() const { return file_; }
  const std::string& ContentHash() const { return contentHash_; }

  // The history, opened on the first call that finds it there. Throws
  // HistoryError when it cannot be read (missing, not a history, ...).
  HistoryStore& Store();
  // Oldest first, as recorded so far.
  std::vector<RecordedRelease> Releases();
  // The id of the release loaded, when it is recorded.
  std::optional<std::int64_t> InUse();
  // The release loaded as the history holds it, or why there is none (no
  // history yet, one that cannot be read, not recorded). Never throws.
  ReleaseInUse FindInUse();

 private:
  std::filesystem::path file_;
  std::string contentHash_;
  OlderContentHash older_;
  std::optional<HistoryStore> store_;
};

}  // namespace qv
