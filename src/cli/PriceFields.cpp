// SPDX-License-Identifier: MIT
#include "PriceFields.h"

#include "core/pricing/PriceText.h"
#include "core/text/Cp1256.h"

namespace qv::cli {

// The text is converted first and the blanks are put in afterwards; this works on the UTF-8
// because multibyte UTF-8 sequences never contain tab, CR or LF bytes.
std::string FieldText(std::string_view cp1256) {
  std::string text = Cp1256ToUtf8(cp1256);
  for (char& c : text) {
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

std::vector<std::string> PriceColumns(const PriceRow& row) {
  // Strength, form and pack pass through FieldText; the price and unit price texts are used as
  // they come.
  return {FieldText(StrengthText(row)), FieldText(row.form), FieldText(PackText(row)), PriceText(row), UnitPriceText(row)};
}

Json PriceObject(const DrugTable& table, const PriceRow& row) {
  // An absent number becomes JSON null, and in that case `value` is ignored.
  const auto optional = [](bool present, double value) { return present ? Json(value) : Json(); };
  return Json{
      {"company", Cp1256ToUtf8(row.company)},
      {"family", Cp1256ToUtf8(FamilyOf(table, row))},
      {"form", Cp1256ToUtf8(row.form)},
      {"generic", Cp1256ToUtf8(row.genericName)},
      {"name", Cp1256ToUtf8(row.tradeName)},
      {"packCount", row.packCount},
      {"packUnit", Cp1256ToUtf8(row.packUnit)},
      {"price", optional(row.HasPrice(), row.price)},
      {"problem", row.unitPrice ? Json() : Json(Cp1256ToUtf8(PriceProblemText(row.problem)))},
      {"slot", row.slot},
      {"strength", Cp1256ToUtf8(StrengthText(row))},
      {"unitPrice", optional(row.unitPrice.has_value(), row.unitPrice.value_or(0))},
  };
}

}  // namespace qv::cli
