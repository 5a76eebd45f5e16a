// SPDX-License-Identifier: MIT
#include "PriceFields.h"

#include <QJsonValue>

#include "core/pricing/PriceText.h"
#include "core/text/Cp1256.h"

namespace qv::cli {
namespace {

QString JsonText(std::string_view cp1256) { return QString::fromStdString(Cp1256ToUtf8(cp1256)); }

}  // namespace

std::string FieldText(std::string_view cp1256) {
  std::string text = Cp1256ToUtf8(cp1256);
  for (char& c : text) {
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

std::vector<std::string> PriceColumns(const PriceRow& row) {
  return {FieldText(StrengthText(row)), FieldText(row.form), FieldText(PackText(row)), PriceText(row), UnitPriceText(row)};
}

QJsonObject PriceObject(const DrugTable& table, const PriceRow& row) {
  const auto optional = [](std::optional<double> value) { return value ? QJsonValue(*value) : QJsonValue(); };
  return QJsonObject{
      {QStringLiteral("slot"), row.slot},
      {QStringLiteral("name"), JsonText(row.tradeName)},
      {QStringLiteral("generic"), JsonText(row.genericName)},
      {QStringLiteral("strength"), JsonText(StrengthText(row))},
      {QStringLiteral("form"), JsonText(row.form)},
      {QStringLiteral("family"), JsonText(FamilyOf(table, row))},
      {QStringLiteral("packCount"), row.packCount},
      {QStringLiteral("packUnit"), JsonText(row.packUnit)},
      {QStringLiteral("price"), optional(RoundedPrice(row))},
      {QStringLiteral("unitPrice"), optional(RoundedUnitPrice(row))},
      {QStringLiteral("basis"), JsonText(BasisText(row))},
      {QStringLiteral("problem"), row.unitPrice ? QJsonValue() : QJsonValue(JsonText(PriceProblemText(row.problem)))},
      {QStringLiteral("company"), JsonText(row.company)},
  };
}

}  // namespace qv::cli
