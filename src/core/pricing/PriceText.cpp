// SPDX-License-Identifier: MIT
#include "PriceText.h"

#include <charconv>
#include <cmath>

#include "../text/Text.h"

namespace qv {

double RoundHalfAwayFromZero(double value, int decimals) {
  if (!std::isfinite(value)) return value;
  const double scale = std::pow(10.0, decimals);
  double scaled = value * scale;
  if (!std::isfinite(scaled) || std::fabs(scaled) >= 1e15) return value;  // nothing after the point to round
  // 15 significant digits: what the number stands for, without the last
  // bits that binary fractions and the multiplication add.
  char buffer[32];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, scaled, std::chars_format::scientific, 14);
  std::from_chars(buffer, written.ptr, scaled);
  return std::round(scaled) / scale;  // std::round: half away from zero
}

std::string FormatFixed(double value, int decimals) {
  if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
  value = RoundHalfAwayFromZero(value, decimals);
  if (value == 0) value = 0;  // no "-0.00"
  char buffer[400];  // the largest double has 309 digits before the point
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  if (result.ec != std::errc()) return "?";
  return std::string(buffer, result.ptr);
}

std::string PriceText(const PriceRow& row) { return row.HasPrice() ? FormatFixed(row.price, kPriceDecimals) : ""; }

std::string UnitPriceText(const PriceRow& row) {
  if (row.unitPrice) return FormatFixed(*row.unitPrice, kUnitPriceDecimals);
  return std::string(PriceProblemText(row.problem));
}

std::string PackText(const PriceRow& row) {
  return FormatInt16(row.packCount).append(" ").append(row.packUnit);
}

std::string PercentText(double percent) {
  const std::string text = FormatFixed(percent, kPercentDecimals);
  const bool positive = text != "0.0" && text.front() != '-';
  return positive ? "+" + text : text;
}

std::optional<double> RoundedPrice(const PriceRow& row) {
  if (!row.HasPrice()) return std::nullopt;
  return RoundHalfAwayFromZero(row.price, kPriceDecimals);
}

std::optional<double> RoundedUnitPrice(const PriceRow& row) {
  if (!row.unitPrice) return std::nullopt;
  return RoundHalfAwayFromZero(*row.unitPrice, kUnitPriceDecimals);
}

double RoundedPercent(double percent) {
  const double rounded = RoundHalfAwayFromZero(percent, kPercentDecimals);
  return rounded == 0 ? 0 : rounded;  // no -0 in JSON
}

}  // namespace qv
