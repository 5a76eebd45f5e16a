// SPDX-License-Identifier: MIT
// price-history: a product's price in every release of the release history.

#include <cmath>
#include <utility>

#include "Arguments.h"
#include "CliError.h"
#include "Commands.h"
#include "Console.h"
#include "CsvFile.h"
#include "DataFolder.h"
#include "DiffOutput.h"
#include "HistoryAccess.h"
#include "Json.h"
#include "core/pricing/PriceText.h"
#include "core/release/ChangeText.h"
#include "core/text/Cp1256.h"
#include "core/text/Text.h"
#include "history/PriceHistory.h"

namespace qv::cli {
namespace {

// The product the command is asked about, and how to name it.
struct AskedProduct {
  HistoryProduct product;
  std::string label;
};

AskedProduct Asked(const Invocation& call, HistoryStore& store) {
  if (call.IsSet(kPriceHistoryNameOption.name)) {
    if (!call.Arguments().empty()) StopWith("give a SLOT or --name, not both");
    const std::string name = OptionText(call, kPriceHistoryNameOption);
    const std::vector<std::int64_t> products = store.ProductsNamed(name);
    if (products.empty()) StopWith("no product named '" + name + "' is in the release history");
    if (products.size() > 1) {
      StopWith(std::to_string(products.size()) + " products are named '" + name +
               "' (other strengths, forms or packs); give the slot of one of them");
    }
    return {{products.front(), 0}, name};
  }
  if (call.Arguments().empty()) StopWith("give the SLOT of a product or --name TEXT");
  const int slot = SlotArgument(call.Arguments().at(0));
  const DrugTable& table = LoadDrugTable(call, TableUse::Records);
  if (slot < 1 || slot >= kVersionSlot || IsEmptyRecord(table, slot)) {
    StopWith("slot " + std::to_string(slot) + " of the release in use holds no product");
  }
  const std::string label = Cp1256ToUtf8(ProductLabel(table, slot));
  const auto product = ProductInHistory(store, table, slot);
  if (!product) StopWith(label + " (slot " + std::to_string(slot) + ") is in no release of the release history");
  return {*product, label};
}

std::string ChangeCell(const PriceHistoryRow& row) {
  return row.changePercent ? PercentText(*row.changePercent) + "%" : std::string();
}

class PriceHistoryCommand : public Command {
 public:
  PriceHistoryCommand()
      : Command("price-history", "Lists a product's price in every release of the release history.",
                {{"SLOT", "the product in this slot of the release in use", Argument::Kind::Optional}},
                {kPriceHistoryNameOption, kHistoryJsonOption, kHistoryCsvOption},
                "qorvanta-cli price-history 1664 --json",
                "Oldest first, as 'qorvanta-cli releases' lists the releases; a release without the\n"
                "product is left out. The product is known as diff knows it (trade name, international\n"
                "name, strength, form and pack), whatever its slot in each release. The change is in\n"
                "percent of the price before, one decimal. JSON: [{\"release\", \"dataDate\", \"price\",\n"
                "\"change\"}].") {}

  int Execute(const Invocation& call) const override {
    const RowFormat format = ChosenRowFormat(call);
    HistoryStore store = OpenHistoryToRead();
    std::vector<PriceHistoryRow> rows;
    std::string label;
    try {
      const AskedProduct asked = Asked(call, store);
      label = asked.label;
      rows = PriceHistoryOf(store, asked.product);
    } catch (const HistoryError& error) {
      StopWith(error.what());
    }
    if (format == RowFormat::JsonArray) {
      Json json = Json::array();
      for (const auto& row : rows) {
        const double price = PriceValue(row.price);
        json.push_back({{"release", row.release},
                        {"dataDate", row.dataDate},
                        {"price", std::isfinite(price) ? Json(price) : Json()},
                        {"change", row.changePercent ? Json(std::round(*row.changePercent * 10) / 10) : Json()}});
      }
      WriteOutJson(std::move(json));
      return kExitOk;
    }
    std::vector<std::vector<std::string>> table = {{"release", "data date", "price", "change"}};
    for (const auto& row : rows) {
      table.push_back({std::to_string(row.release), row.dataDate, FormatSingle(row.price), ChangeCell(row)});
    }
    if (format == RowFormat::Csv) {
      csv::CsvWriter csv;
      csv.AddRow({"release", "data_date", "price", "change"});
      for (std::size_t i = 1; i < table.size(); ++i) csv.AddRow(table[i]);
      WriteOut(csv.Bytes());
    } else {
      WriteOut(TitledTable("Price history of " + label, table));
    }
    return kExitOk;
  }
};

}  // namespace

std::unique_ptr<Command> MakePriceHistoryCommand() { return std::make_unique<PriceHistoryCommand>(); }

}  // namespace qv::cli
