// SPDX-License-Identifier: MIT
#pragma once
// The release history's dates and releases as the windows show them, in the
// captions' language: "1 Nov 2026" in English, the month's Arabic name and
// Arabic digits in Arabic.

#include <QString>
#include <optional>
#include <string>

#include "history/HistoryStore.h"

namespace qv {

// A date of the history (YYYY-MM-DD); the text as it is when it is none.
QString ShownDate(const std::string& isoDate, bool arabic);
// "release 3, data of 1 Nov 2026".
QString ReleaseText(const RecordedRelease& release, bool arabic);
// The same for the release in use, or "not known: " and why there is none.
QString ReleaseInUseText(const std::optional<RecordedRelease>& release, const QString& whyNot, bool arabic);

}  // namespace qv
