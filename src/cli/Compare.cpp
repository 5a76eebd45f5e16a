// SPDX-License-Identifier: MIT
// compare: the equivalents of a drug, cheapest per unit first, with what each
// costs per unit against it.

#include <algorithm>

#include <QJsonArray>
#include <QJsonDocument>

#include "Arguments.h"
#include "CliError.h"
#include "Commands.h"
#include "CommonOptions.h"
#include "Console.h"
#include "CsvFile.h"
#include "DataFolder.h"
#include "PriceFields.h"
#include "core/pricing/CheapestFirst.h"
#include "core/pricing/Equivalents.h"
#include "core/pricing/PriceText.h"

namespace qv::cli {
namespace {

const Option kCsvOption{"csv", "", "print the table as CSV (UTF-8, every field quoted, CR LF line ends)"};
const Option kCompareJsonOption{
    "json", "",
    "print a JSON array of objects: slot, name, generic, strength, form, family, packCount, packUnit, price, "
    "unitPrice, basis, problem, company and vsPercent (null when there is none)"};

std::vector<std::string> Header(int slot) {
  return {"Slot",     "Trade name", "Strength",
          "Form",     "Pack",       "Price",
          "Per unit", "Basis",      "vs " + std::to_string(slot) + " %"};
}

std::vector<std::string> Fields(const PriceRow& row, const PriceRow& reference) {
  std::vector<std::string> fields = {std::to_string(row.slot), FieldText(row.tradeName)};
  for (auto& column : PriceColumns(row)) fields.push_back(std::move(column));
  fields.push_back(FieldText(BasisText(row)));
  const auto percent = PercentAgainst(row, reference);
  fields.push_back(percent ? PercentText(*percent) : "");
  return fields;
}

// Characters, not bytes: UTF-8 continuation bytes do not count.
int Width(const std::string& utf8) {
  int width = 0;
  for (unsigned char c : utf8) width += (c & 0xC0) != 0x80;
  return width;
}

// Columns two blanks apart, each as wide as its widest field; the numbers
// (slot, price, per unit, percent) stand to the right.
void PrintTable(const std::vector<std::vector<std::string>>& lines) {
  constexpr bool kRightAligned[] = {true, false, false, false, false, true, true, false, true};
  std::vector<int> widths(lines.front().size(), 0);
  for (const auto& line : lines) {
    for (std::size_t i = 0; i < line.size(); ++i) widths[i] = std::max(widths[i], Width(line[i]));
  }
  for (const auto& line : lines) {
    std::string text;
    for (std::size_t i = 0; i < line.size(); ++i) {
      const std::string padding(widths[i] - Width(line[i]), ' ');
      if (i > 0) text += "  ";
      text += kRightAligned[i] ? padding + line[i] : line[i] + padding;
    }
    WriteOutLine(text.substr(0, text.find_last_not_of(' ') + 1));
  }
}

class CompareCommand : public Command {
 public:
  CompareCommand()
      : Command(QStringLiteral("compare"),
                QStringLiteral("Lists the equivalents of SLOT, cheapest per unit first, with their prices."),
                {{QStringLiteral("SLOT"), QStringLiteral("drug slot, 0 to 12000")}}, {kCsvOption, kCompareJsonOption},
                QStringLiteral("qorvanta-cli compare 1664"),
                QStringLiteral(
                    "Equivalents have the same international name (letter case and blanks at either end\n"
                    "ignored), the same strength in the same unit, and the same dosage form (the same words,\n"
                    "letter case and runs of blanks ignored). SLOT itself is listed too. The price per unit\n"
                    "is per ml or per g when the pack unit states an amount (\"bottle 500 ml\", \"tube 30 g\"),\n"
                    "else per pack unit; Basis says which. \"vs SLOT %\" is what a row costs per unit more (+)\n"
                    "or less (-) than SLOT, on SLOT's basis only: rows on another basis follow, without it.\n"
                    "Rows without a usable price or pack count come last and say why in the per-unit column.\n"
                    "A SLOT that holds no drug (slot 0, an empty record, the version record) is an error.")) {}

  int Execute(const Invocation& call) const override {
    const int slot = SlotArgument(call.Arguments().at(0));
    const bool csv = call.IsSet(kCsvOption.name);
    const bool json = call.IsSet(kCompareJsonOption.name);
    if (csv && json) throw CliError{QStringLiteral("--csv and --json exclude each other")};
    const DrugTable& table = LoadDrugTable(call, TableUse::Search);
    if (!HoldsDrug(table, slot)) throw CliError{QString::fromStdString(NoDrugText(slot))};
    const std::vector<PriceRow> rows = ListEquivalents(table, slot);
    const auto reference = std::find_if(rows.begin(), rows.end(), [&](const PriceRow& row) { return row.slot == slot; });

    if (json) {
      QJsonArray objects;
      for (const auto& row : rows) {
        QJsonObject object = PriceObject(table, row);
        const auto percent = PercentAgainst(row, *reference);
        object.insert(QStringLiteral("vsPercent"), percent ? QJsonValue(RoundedPercent(*percent)) : QJsonValue());
        objects.append(object);
      }
      WriteOutLine(QJsonDocument(objects).toJson(QJsonDocument::Compact).toStdString());
      return kExitOk;
    }
    std::vector<std::vector<std::string>> lines = {Header(slot)};
    for (const auto& row : rows) lines.push_back(Fields(row, *reference));
    if (csv) {
      CsvWriter writer;
      for (const auto& line : lines) writer.AddRow(line);
      WriteOut(writer.Bytes());
      return kExitOk;
    }
    PrintTable(lines);
    return kExitOk;
  }
};

}  // namespace

std::unique_ptr<Command> MakeCompareCommand() { return std::make_unique<CompareCommand>(); }

}  // namespace qv::cli
