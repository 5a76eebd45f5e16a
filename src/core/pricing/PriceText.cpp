// SPDX-License-Identifier: MIT
#include "PriceText.h"

#include <charconv>
#include <cmath>

#include "../text/Text.h"

namespace qv {

std::string FormatFixed(double value, int decimals) {
  if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
  const double scale = std::pow(10.0, decimals);
  if (std::round(value * scale) == 0) value = 0;  // no "-0.00"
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
  const std::string text = FormatFixed(percent, 1);
  const bool positive = text != "0.0" && text.front() != '-';
  return positive ? "+" + text : text;
}

}  // namespace qv
