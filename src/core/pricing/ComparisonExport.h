// SPDX-License-Identifier: MIT
#pragma once
// What a price comparison exported for a spreadsheet says about itself: the
// drug its prices are measured against and the data release they come from,
// so that a file found later still tells what it compares.

#include <filesystem>
#include <string>

#include "../data/DrugTable.h"
#include "PriceRow.h"

namespace qv {

// The data release a table was read from: the drug file's path and the time
// of its last change in UTC ("/x/QVB.Dll of 2026-12-01 09:30 UTC"), and the
// sample notice when the table is marked as sample data. The path alone when
// the file cannot be asked for its time.
std::string DataReleaseText(const DrugTable& table, const std::filesystem::path& drugFile);

// The first line of an exported comparison, UTF-8, without line end:
// "# Prices against Tacore 1g, 1 g, Tablets (slot 123); data: <release>".
// Line breaks inside the texts become blanks.
std::string ComparisonCommentLine(const PriceRow& card, std::string_view releaseUtf8);

// The Equivalent column of an exported row: "yes" or empty.
std::string EquivalentText(bool equivalent);

}  // namespace qv
