// SPDX-License-Identifier: MIT
// compare: the equivalents of a drug, cheapest per unit first, with what each
// costs per unit against it.

#include <algorithm>
#include <utility>

#include "Arguments.h"
#include "CliError.h"
#include "Commands.h"
#include "CommonOptions.h"
#include "Console.h"
#include "CsvFile.h"
#include "DataFolder.h"
#include "Json.h"
#include "OutputForm.h"
#include "PriceFields.h"
#include "TablePrinter.h"
#include "core/pricing/CheapestFirst.h"
#include "core/pricing/Equivalents.h"
#include "core/pricing/PriceText.h"

namespace qv::cli {
namespace {

// Its description names the CSV form: UTF-8, every field quoted, and CR LF line ends.
const Option kCsvOption{"csv", "", "print the table as CSV (UTF-8, every field quoted, CR LF line ends)"};
const Option kCompareJsonOption{
    "json", "",
    "print a JSON array of objects: slot, name, generic, strength, form, family, packCount, packUnit, price, "
    "unitPrice, basis, problem, company and vsPercent (null when there is none)"};

// The last column names the slot compared against, so slot 1664 gives the heading "vs 1664 %".
// There are nine columns, one for each flag in kTableLayout.
std::vector<std::string> Header(int slot) {
  return {"Slot",     "Trade name", "Strength",
          "Form",     "Pack",       "Price",
          "Per unit", "Basis",      "vs " + std::to_string(slot) + " %"};
}

// The cells are built in Header's order: slot, trade name, the price columns, basis and percent.
// PriceColumns must therefore yield exactly the five cells from Strength to Per unit, or the rows
// will not line up with the heading. The percent cell stays empty when PercentAgainst gives no
// value for this row against the reference row.
std::vector<std::string> Fields(const PriceRow& row, const PriceRow& reference) {
  std::vector<std::string> fields = {std::to_string(row.slot), FieldText(row.tradeName)};
  for (auto& column : PriceColumns(row)) fields.push_back(std::move(column));
  fields.push_back(FieldText(BasisText(row)));
  const auto percent = PercentAgainst(row, reference);
  fields.push_back(percent ? PercentText(*percent) : "");
  return fields;
}

// The numbers (slot, price, per unit, percent) stand to the right.
const TableLayout kTableLayout{"", {true, false, false, false, false, true, true, false, true}, true};

// Lists the equivalents of one slot in one of three forms, all built from the same rows and the
// same reference row.
class CompareCommand : public Command {
 public:
  CompareCommand()
      : Command(
            "compare", "Lists the equivalents of SLOT, cheapest per unit first, with their prices.",
            {SlotArgumentHelp()}, {kCsvOption, kCompareJsonOption}, "qorvanta-cli compare 1664",
            std::string("Equivalents have the same international name (letter case and blanks at either end\n"
                        "ignored), the same strength in the same unit, and the same dosage form (the same words,\n"
                        "letter case and runs of blanks ignored). SLOT itself is listed too. The price per unit\n"
                        "is per ml or per g when the pack unit states an amount (\"bottle 500 ml\", \"tube 30 g\"),\n"
                        "else per pack unit; Basis says which. \"vs SLOT %\" is what a row costs per unit more (+)\n"
                        "or less (-) than SLOT, on SLOT's basis only: rows on another basis follow, without it.\n"
                        "Rows without a usable price or pack count come last and say why in the per-unit column.\n"
                        "A SLOT that holds no drug (slot 0, an empty record, the version record) is an error.")) {}

  // The order of steps matters here. The slot is parsed and the output form chosen before the
  // table is loaded. The slot is checked to hold a product before ListEquivalents runs. Only then
  // is the reference row looked up among the rows.
  int Execute(const Invocation& call) const override {
    const int slot = SlotArgument(call.Arguments().at(0));
    const OutputForm form = ChosenOutputForm(call);
    const bool csv = form == OutputForm::AsCsv;
    const bool json = form == OutputForm::AsJson;
    const DrugTable& table = LoadDrugTable(call, TableUse::Search);
    // A slot that holds no drug fails here with its own message, before any equivalents are looked
    // for.
    if (!table.HoldsProduct(slot)) throw CliError{NoDrugText(slot)};
    const std::vector<PriceRow> rows = ListEquivalents(table, slot);
    // This is the row of SLOT itself, and every percentage in all three output forms is taken
    // against it.
    const auto reference = std::find_if(rows.begin(), rows.end(), [&](const PriceRow& row) { return row.slot == slot; });

    // JSON leaves out the Header row. Each object gets "vsPercent", rounded by RoundedPercent, or
    // a JSON null when there is no percentage.
    if (json) {
      Json objects = Json::array();
      for (const auto& row : rows) {
        Json object = PriceObject(table, row);
        const auto percent = PercentAgainst(row, *reference);
        object["vsPercent"] = percent ? Json(RoundedPercent(*percent)) : Json();
        objects.push_back(std::move(object));
      }
      WriteOutJson(std::move(objects));
      return kExitOk;
    }
    // The header row comes first, and both the CSV and the table print these same lines. The CSV
    // heading is therefore the same as the table's, including the "vs SLOT %" text.
    std::vector<std::vector<std::string>> lines = {Header(slot)};
    for (const auto& row : rows) lines.push_back(Fields(row, *reference));
    if (csv) {
      csv::CsvWriter writer;
      for (const auto& line : lines) writer.AddRow(line);
      WriteOut(writer.Bytes());
      return kExitOk;
    }
    // The default form is the aligned table, with the numeric columns set to the right by
    // kTableLayout.
    WriteOut(TableText(lines, kTableLayout));
    return kExitOk;
  }
};

}  // namespace

// Factory for the compare command; each call makes a new instance.
std::unique_ptr<Command> MakeCompareCommand() { return std::make_unique<CompareCommand>(); }

}  // namespace qv::cli
