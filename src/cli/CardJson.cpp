// SPDX-License-Identifier: MIT
#include "CardJson.h"

#include <cmath>

#include "core/text/Cp1256.h"
#include "core/text/Text.h"

namespace qv::cli {
namespace {

// A number as the card prints it (seven significant digits) read back, so
// that 12.3 is 12.3 and not the float nearest it; null when not finite.
Json ShownNumber(float value) { return std::isfinite(value) ? Json(PriceValue(value)) : Json(); }

}  // namespace

Json CardObject(const DrugTable& table, int slot) {
  const auto text = [&](Field field) { return Cp1256ToUtf8(table.Trimmed(slot, field)); };
  const float price = table.Price(slot);
  return Json{
      {"slot", slot},
      {"tradeName", text(Field::TradeName)},
      {"genericName", text(Field::GenericName)},
      {"regNo", text(Field::RegNo)},
      {"regDetailNumber", table.Int16(slot, Field::RegDetailNumber)},
      {"regDetailText", text(Field::RegDetailText)},
      {"price", std::isfinite(price) ? Json(std::round(PriceValue(price) * 100) / 100) : Json()},
      {"packCount", table.Int16(slot, Field::PackCount)},
      {"packUnit", text(Field::PackUnit)},
      {"concentration", ShownNumber(table.Concentration(slot))},
      {"concentrationUnit", text(Field::ConcUnit)},
      {"form", text(Field::DosageForm)},
      {"company", text(Field::Company)},
      {"companyNote", text(Field::CompanyNote)},
      {"secondCompany", text(Field::SecondCompany)},
      {"secondCompanyNote", text(Field::SecondCompanyNote)},
      {"pharmClass", text(Field::PharmClass)},
      {"information", text(Field::InfoText)},
  };
}

}  // namespace qv::cli
