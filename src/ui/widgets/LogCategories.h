// SPDX-License-Identifier: MIT
#pragma once
// The window's logging categories, one per area, so that a failure the
// window shows in words is also in the log (QT_LOGGING_RULES turns them on
// and off): qorvanta.data (the data files), qorvanta.history (the release
// history), qorvanta.settings (settings and the recent list) and
// qorvanta.release (the release in use changing on disk).

#include <QLoggingCategory>

namespace qv {

Q_DECLARE_LOGGING_CATEGORY(lcData)
Q_DECLARE_LOGGING_CATEGORY(lcHistory)
Q_DECLARE_LOGGING_CATEGORY(lcSettings)
Q_DECLARE_LOGGING_CATEGORY(lcRelease)

}  // namespace qv
