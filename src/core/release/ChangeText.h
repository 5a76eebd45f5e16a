// SPDX-License-Identifier: MIT
#pragma once
// How a table of changes between releases names a product and writes a
// change of price, wherever such a table is shown or printed.

#include <string>

#include "ReleaseDiff.h"

namespace qv {

// The trade name, strength, form and pack, which tell apart the products of
// one trade name: "Amoxil, 500mg, Capsule, 20 capsules". Code page 1256.
std::string ProductLabel(const DrugTable& table, int slot);

// The change in percent with its sign and one decimal ("+10.0%"); "no price"
// when the new price is 0; empty when there is no percent (from a price of 0).
std::string PriceChangeText(const PriceChange& change);
// The same from the two prices as shown (PriceValue).
std::string PriceChangeText(double shownBefore, double shownAfter);

}  // namespace qv
