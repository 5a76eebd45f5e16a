// SPDX-License-Identifier: MIT
#pragma once
// The searches the suite measures: each one as the program runs it, the bytes
// its floor pass reads, and the same question put to SQLite.

#include <functional>
#include <string>
#include <vector>

#include "MemoryFloor.h"
#include "SqliteReference.h"
#include "Targets.h"
#include "core/data/DrugTable.h"

namespace qv::bench {

struct SearchCase {
  std::string name;
  std::function<int(const DrugTable&)> run;  // returns how many entries it listed
  std::function<FloorRanges(const DrugTable&)> floorBytes;
  std::string sql;  // empty: no SQLite reference
  std::vector<SqlParam> params;
  Target target;
};

// Every case on the table of 12000 slots; `table` supplies the reference drug
// of the alternative buttons.
std::vector<SearchCase> SearchCases(const DrugTable& table);

// The subset measured again on 120000 slots.
std::vector<SearchCase> GrowthCases(const DrugTable& table);

}  // namespace qv::bench
