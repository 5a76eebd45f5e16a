// SPDX-License-Identifier: MIT
#pragma once
// How prices are written wherever a comparison is shown or printed: one
// rounding rule (half away from zero, on the decimal value the number
// stands for) and fixed decimals with "." whatever the locale, so that the
// window, a table, a CSV file and JSON agree to the last digit.

#include <optional>
#include <string>

#include "PriceRow.h"

namespace qv {

inline constexpr int kPriceDecimals = 2;      // LE and piasters
inline constexpr int kUnitPriceDecimals = 3;  // a tablet or a ml can cost less than a piaster
inline constexpr int kPercentDecimals = 1;

// `value` rounded to `decimals` decimals, half away from zero (6.25 -> 6.3,
// -6.25 -> -6.3). The value is first taken to 15 significant digits, so that
// the noise of binary fractions does not decide (1.005 -> 1.01, 5.690001f ->
// 5.69). Values that are not finite come back as they are.
double RoundHalfAwayFromZero(double value, int decimals);

// `value` rounded as above, with exactly `decimals` decimals ("-0.00" is written "0.00").
std::string FormatFixed(double value, int decimals);

// The price ("25.50"); empty when there is no usable price.
std::string PriceText(const PriceRow& row);
// The price per unit ("1.821"), or why there is none ("no pack count").
std::string UnitPriceText(const PriceRow& row);
// The pack: count, a blank and unit ("20 tablet").
std::string PackText(const PriceRow& row);
// A difference in percent with its sign and one decimal ("+12.5", "-20.0", "0.0").
std::string PercentText(double percent);

// The numbers those texts show, for JSON: price, price per unit and percent
// rounded as shown; none where the text shows none.
std::optional<double> RoundedPrice(const PriceRow& row);
std::optional<double> RoundedUnitPrice(const PriceRow& row);
double RoundedPercent(double percent);

}  // namespace qv
