// SPDX-License-Identifier: MIT
#pragma once
// Sorting by a text field without comparing texts: each slot's place among
// all slots of the table, as the result list orders texts.

#include <vector>

#include "../data/DrugTable.h"

namespace qv {

// rank[slot] for slots 0..N: the place of the slot's trimmed `field` when all
// are ordered as CompareShown orders them (letter case ignored). Equal texts
// share a place, so a sort by rank leaves their order to a further key.
std::vector<int> TextRanks(const DrugTable& table, Field field);

}  // namespace qv
