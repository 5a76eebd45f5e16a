// SPDX-License-Identifier: MIT
#include "HistorySession.h"

#include <utility>

namespace qv {

HistorySession::HistorySession(std::filesystem::path historyFile, std::string contentHash, OlderContentHash older)
    : file_(std::move(historyFile)), contentHash_(std::move(contentHash)), older_(std::move(older)) {}

HistoryStore& HistorySession::Store() {
  if (!store_) {
    if (file_.empty()) throw HistoryError("there is no per-user folder to keep the release history in");
    store_.emplace(HistoryStore::OpenToRead(file_));
  }
  return *store_;
}

std::vector<RecordedRelease> HistorySession::Releases() { return Store().Releases(); }

std::optional<std::int64_t> HistorySession::InUse() { return Store().ReleaseWithContent(contentHash_, older_); }

}  // namespace qv
