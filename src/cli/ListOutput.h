// SPDX-License-Identifier: MIT
#pragma once
// Printing a result list: one trimmed trade name a line in list order; with
// --slots the slot, a tab and the name; with --json a JSON array of
// {"slot": N, "name": "..."}; with --details the price columns of each entry.

#include <string>
#include <vector>

#include "Command.h"
#include "core/data/DrugTable.h"
#include "core/search/ResultList.h"

namespace qv::cli {

int PrintResultList(const Invocation& call, const DrugTable& table, const ResultList& list);

// Plain lines of code page 1256 text, printed as UTF-8.
int PrintLines(const std::vector<std::string>& cp1256Lines);

}  // namespace qv::cli
