// SPDX-License-Identifier: MIT
#pragma once
// What changed between two releases, printed as diff prints it: a table,
// --csv or --json. The commands that show changes share it.

#include <string>
#include <vector>

#include "Command.h"
#include "core/release/ReleaseDiff.h"

namespace qv::cli {

inline const Option kDiffCsvOption{
    "csv", "", "print one CSV table: change, old_slot, new_slot, trade_name, field, old, new, percent"};
inline const Option kDiffJsonOption{
    "json", "", "print one JSON object {\"added\", \"removed\", \"priceChanges\", \"otherChanges\"}"};

// A title with the number of entries, then the rows (the first names the
// columns).
std::string TitledTable(const std::string& title, const std::vector<std::vector<std::string>>& rows);

// Throws CliError when both --csv and --json are given.
void CheckDiffOptions(const Invocation& call);
void WriteDiff(const Invocation& call, const ReleaseDiff& diff, const DrugTable& before, const DrugTable& after);

}  // namespace qv::cli
