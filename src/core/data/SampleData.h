// SPDX-License-Identifier: MIT
#pragma once
// A database made up for demonstration says so in its version record: the
// eight bytes of its Reserved2, which nothing else reads, hold kSampleMark.
// The program still works on it as on any other database; it only tells the
// user, in the window title and on the command line, that the data is invented.

#include <string_view>

#include "DrugTable.h"

namespace qv {

inline constexpr std::string_view kSampleMark = "QVSAMPLE";
// What the window title and qorvanta-cli say about a database marked as sample.
inline constexpr std::string_view kSampleNotice = "sample data, not for clinical use";

// True when the table has a version record and it carries the sample mark.
bool IsSampleData(const DrugTable& table);

// Writes the sample mark into the version record. The table must have one.
void MarkAsSampleData(DrugTable& table);

}  // namespace qv
