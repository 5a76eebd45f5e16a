// SPDX-License-Identifier: MIT
#include "LogCategories.h"

namespace qv {

// The quoted names are what QT_LOGGING_RULES entries match, so renaming one changes which rules
// reach that category.
Q_LOGGING_CATEGORY(lcData, "qorvanta.data")
Q_LOGGING_CATEGORY(lcHistory, "qorvanta.history")
Q_LOGGING_CATEGORY(lcSettings, "qorvanta.settings")
Q_LOGGING_CATEGORY(lcRelease, "qorvanta.release")

}  // namespace qv
