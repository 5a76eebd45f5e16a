// SPDX-License-Identifier: MIT
#include "HistorySession.h"

#include <system_error>
#include <utility>

namespace qv {

HistorySession::HistorySession(std::filesystem::path historyFile, std::string contentHash, OlderContentHash older)
    : file_(std::move(historyFile)), contentHash_(std::move(contentHash)), older_(std::move(older)) {}

// The history is opened lazily, once; later calls reuse `store_`, so the file is read as it was
// first opened.
HistoryStore& HistorySession::Store() {
  if (!store_) {
    // An empty path means no per-user folder was found, which is reported as a HistoryError like
    // any unreadable history.
    if (file_.empty()) throw HistoryError("there is no per-user folder to keep the release history in");
    store_.emplace(HistoryStore::OpenToRead(file_));
  }
  return *store_;
}

std::vector<RecordedRelease> HistorySession::Releases() { return Store().Releases(); }

std::optional<std::int64_t> HistorySession::InUse() { return Store().ReleaseWithContent(contentHash_, older_); }

ReleaseInUse HistorySession::FindInUse() {
  std::error_code ec;
  // Before the store is opened, a missing file is a normal state ("no release is recorded yet"),
  // not an error; once opened, the file is not looked for again.
  if (!store_ && (file_.empty() || !std::filesystem::exists(file_, ec))) {
    return {std::nullopt, "no release is recorded yet"};
  }
  try {
    // Any HistoryError from opening or reading becomes the reason, so FindInUse itself does not
    // throw.
    return ReleaseInUseOf(Releases(), InUse());
  } catch (const HistoryError& error) {
    return {std::nullopt, error.what()};
  }
}

}  // namespace qv
