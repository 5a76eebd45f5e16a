// SPDX-License-Identifier: MIT
#pragma once
// The order in which a price comparison lists drugs: cheapest per unit first.
// Prices per unit are compared only on the same basis (per ml, per g, per
// tablet...): the rows priced on the reference drug's basis come first.

#include <optional>
#include <span>
#include <vector>

#include "PriceRow.h"

namespace qv {

// The positions of `rows` (their list order), cheapest first: the rows with a
// price per unit on the basis of `reference`, by price per unit, then by
// price; then the rows with a price per unit on another basis, basis by basis
// (per ml, per g, then per pack unit as the result list orders texts), each
// by price per unit, then by price; then the rows with a price but no pack
// count, by price; then the rows without a usable price. Ties keep list order.
std::vector<int> CheapestFirstOrder(std::span<const PriceRow> rows, const PriceRow& reference);

// How much more (positive) or less (negative) the row costs per unit than
// `reference`, in percent; none when either has no price per unit or their
// prices per unit are on different bases.
std::optional<double> PercentAgainst(const PriceRow& row, const PriceRow& reference);

}  // namespace qv
