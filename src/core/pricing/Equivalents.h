// SPDX-License-Identifier: MIT
#pragma once
// The equivalents of one drug in the whole table, cheapest first.

#include <vector>

#include "PriceRow.h"

namespace qv {

// Every slot that is an equivalent of `slot` (which must be a slot of the
// table), `slot` itself included, cheapest per unit first (CheapestFirstOrder
// with `slot` as reference); ties in the result list's order. A slot without
// an international name has only itself.
std::vector<PriceRow> ListEquivalents(const DrugTable& table, int slot);

}  // namespace qv
