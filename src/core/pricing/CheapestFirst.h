// SPDX-License-Identifier: MIT
#pragma once
// The order in which a price comparison lists drugs: cheapest per unit first.

#include <span>
#include <vector>

#include "PriceRow.h"

namespace qv {

// Whether row a (at list position aPosition) comes before row b: by price per
// unit, then by price, then by list position. Rows with a price but no pack
// count follow every row with a price per unit, ordered by price; rows with no
// usable price come last, in list order.
bool ComesBefore(const PriceRow& a, int aPosition, const PriceRow& b, int bPosition);

// The positions of `rows` (their list order), cheapest first.
std::vector<int> CheapestFirstOrder(std::span<const PriceRow> rows);

// How much more (positive) or less (negative) the row costs per unit than
// `reference`, in percent; none when either has no price per unit.
std::optional<double> PercentAgainst(const PriceRow& row, const PriceRow& reference);

}  // namespace qv
