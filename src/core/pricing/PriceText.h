// SPDX-License-Identifier: MIT
#pragma once
// How prices are written wherever a comparison is shown or printed: fixed
// decimals with "." whatever the locale, so a table, a CSV file and JSON agree.

#include <string>

#include "PriceRow.h"

namespace qv {

inline constexpr int kPriceDecimals = 2;      // LE and piasters
inline constexpr int kUnitPriceDecimals = 3;  // a tablet can cost less than a piaster

// `value` with exactly `decimals` decimals ("-0.00" is written "0.00").
std::string FormatFixed(double value, int decimals);

// The price ("25.50"); empty when there is no usable price.
std::string PriceText(const PriceRow& row);
// The price per unit ("1.821"), or why there is none ("no pack count").
std::string UnitPriceText(const PriceRow& row);
// The pack: count, a blank and unit ("20 tablet").
std::string PackText(const PriceRow& row);
// A difference in percent with its sign and one decimal ("+12.5", "-20.0", "0.0").
std::string PercentText(double percent);

}  // namespace qv
