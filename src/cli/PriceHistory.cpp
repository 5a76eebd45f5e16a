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
#include "core/pricing/PriceRow.h"
#include "core/pricing/PriceText.h"
#include "core/release/ChangeText.h"
#include "core/text/Cp1256.h"
#include "core/text/Text.h"
#include "history/PriceHistory.h"

namespace qv::cli {
namespace {

// The product the command is asked about, and how to name it.
struct AskedProduct {
  // The history's identity for the product, which PriceHistoryOf follows across releases.
  HistoryProduct product;
  // UTF-8 text naming the product in the table title: the name as typed for --name, otherwise the
  // product label.
  std::string label;
};

// The products named, where each was last, as the refusal to choose lists
// them: without the last line end, which the message gets.
std::string NamedProductsTable(HistoryStore& store, const std::string& name,
                               const std::vector<std::int64_t>& products) {
  // The header row comes first; TitledTable ends its text with a line end, which is removed below
  // so the caller's message can supply it.
  std::vector<std::vector<std::string>> rows = {{"slot", "release", "data date", "strength", "form", "pack"}};
  // A scratch table of kFileSlots, filled one slot at a time for each place.
  DrugTable table(kFileSlots);
  for (const ProductPlace& place : NewestPlacesOf(store, products)) {
    // A place whose slot cannot be filled from its release is left out of the table without
    // notice.
    if (!store.FillSlots(place.release, {place.slot}, table)) continue;
    const PriceRow row = MakeProductRow(table, place.slot);
    rows.push_back({std::to_string(place.slot), std::to_string(place.release), place.dataDate,
                    Cp1256ToUtf8(StrengthText(row)), Cp1256ToUtf8(row.form), Cp1256ToUtf8(PackText(row))});
  }
  std::string text = TitledTable("Products named '" + name + "', each where it was last", rows);
  text.pop_back();
  return text;
}

// Used for --name; it refuses a SLOT or --release next to it and goes on only when exactly one
// product carries the name.
AskedProduct ByName(const Invocation& call, HistoryStore& store) {
  if (!call.Arguments().empty()) StopWith("give a SLOT or --name, not both");
  if (call.IsSet(kPriceHistoryReleaseOption.name)) StopWith("--release goes with a SLOT, not with --name");
  const std::string name = OptionText(call, kPriceHistoryNameOption);
  const std::vector<std::int64_t> products = store.ProductsNamed(name);
  if (products.empty()) StopWith("no product named '" + name + "' is in the release history");
  if (products.size() > 1) {
    StopWith(std::to_string(products.size()) + " products are named '" + name +
             "' (other strengths, forms or packs); give one as SLOT --release RELEASE:\n" +
             NamedProductsTable(store, name, products));
  }
  return {{products.front(), 0}, name};
}

AskedProduct InRelease(const Invocation& call, HistoryStore& store, int slot) {
  // The release id is taken from the --release text; the slot is read as it was in that release.
  const std::int64_t release = ReleaseIdArgument(OptionText(call, kPriceHistoryReleaseOption));
  // The range check comes before ProductAt, so a slot outside 1 to kVersionSlot - 1 gets the same
  // "holds no product" message as an empty one.
  const auto place = slot >= 1 && slot < kVersionSlot ? ProductAt(store, release, slot) : std::nullopt;
  DrugTable table(kFileSlots);
  // Both steps must succeed: the place gives the product, and the filled table gives its label.
  if (!place || !store.FillSlots(release, {slot}, table)) {
    StopWith("slot " + std::to_string(slot) + " of release " + std::to_string(release) + " holds no product");
  }
  return {place->product, Cp1256ToUtf8(ProductLabel(table, slot))};
}

// The product is chosen in this order: --name first, then SLOT with --release, then SLOT in the
// release the data folder holds.
AskedProduct Asked(const Invocation& call, HistoryStore& store) {
  if (call.IsSet(kPriceHistoryNameOption.name)) return ByName(call, store);
  if (call.Arguments().empty()) StopWith("give the SLOT of a product or --name TEXT");
  const int slot = SlotArgument(call.Arguments().at(0));
  if (call.IsSet(kPriceHistoryReleaseOption.name)) return InRelease(call, store, slot);
  const DrugTable& table = LoadDrugTable(call, TableUse::Records);
  // Slot 0, negative slots, slots from kVersionSlot upward and empty records are all refused with
  // one message.
  if (slot < 1 || slot >= kVersionSlot || IsEmptyRecord(table, slot)) {
    StopWith("slot " + std::to_string(slot) +
             " of the release in use holds no product; a product withdrawn since is found by --name, or as SLOT "
             "--release RELEASE");
  }
  const std::string label = Cp1256ToUtf8(ProductLabel(table, slot));
  // Finds the history's product that matches this record; empty when no recorded release holds it.
  const auto product = ProductInHistory(store, table, slot);
  if (!product) StopWith(label + " (slot " + std::to_string(slot) + ") is in no release of the release history");
  return {*product, label};
}

// The cell is empty when the row has no change, and otherwise holds the percent text and a '%'.
std::string ChangeCell(const PriceHistoryRow& row) {
  return row.changePercent ? PercentText(*row.changePercent) + "%" : std::string();
}

class PriceHistoryCommand : public Command {
 public:
  PriceHistoryCommand()
      : Command(
            "price-history", "Lists a product's price in every release of the release history.",
            {{"SLOT", "the product in this slot of the release in use (or of --release)", Argument::Kind::Optional}},
            {kPriceHistoryNameOption, kPriceHistoryReleaseOption, kHistoryJsonOption, kHistoryCsvOption},
            "qorvanta-cli price-history 1664 --json",
            "Oldest first, as 'qorvanta-cli releases' lists the releases; a release without the\n"
            "product is left out. The product is known as diff knows it (trade name, international\n"
            "name, strength, form and pack), whatever its slot in each release. The change is in\n"
            "percent of the price before, one decimal. A product withdrawn since is found as SLOT\n"
            "--release RELEASE (the slot as it was in that release) or by --name; when several\n"
            "products have the name, each is listed with its slot in the newest release that holds it\n"
            "(exit 2). JSON: [{\"release\", \"dataDate\", \"price\", \"change\"}].") {}

  // The output format is read first; the product and its rows are then fetched inside a try block,
  // so a HistoryError from any of those steps becomes a StopWith message.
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
        // A price with no finite value is written as JSON null, not as a number.
        const double price = PriceValue(row.price);
        json.push_back({{"release", row.release},
                        {"dataDate", row.dataDate},
                        {"price", std::isfinite(price) ? Json(price) : Json()},
                        {"change", row.changePercent ? Json(std::round(*row.changePercent * 10) / 10) : Json()}});
      }
      WriteOutJson(std::move(json));
      return kExitOk;
    }
    // The same text rows serve the CSV; row 0 is the display header and is skipped there for the
    // CSV's own snake_case header.
    std::vector<std::vector<std::string>> table = {{"release", "data date", "price", "change"}};
    for (const auto& row : rows) {
      table.push_back({std::to_string(row.release), row.dataDate, FormatSingle(row.price), ChangeCell(row)});
    }
    if (format == RowFormat::Csv) {
      csv::CsvWriter csv;
      csv.AddRow({"release", "data_date", "price", "change"});
      for (std::size_t i = 1; i < table.size(); ++i) csv.AddRow(table[i]);
      // The CSV bytes are written as they are, with no title.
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
