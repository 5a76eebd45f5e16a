// SPDX-License-Identifier: MIT
// diff: what changed between two releases of the drug database.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "CliError.h"
#include "Commands.h"
#include "Console.h"
#include "DataFolder.h"
#include "DiffOutput.h"
#include "DrugCsv.h"
#include "Json.h"
#include "OutputForm.h"
#include "TablePrinter.h"
#include "core/release/ChangeText.h"
#include "core/release/ReleaseDiff.h"
#include "core/text/Cp1256.h"
#include "core/text/Text.h"

namespace qv::cli {
namespace {

// Both tables with the texts the CSV export writes.
struct Sides {
  // Sides holds references, so both tables must outlive it.
  const DrugTable& before;
  const DrugTable& after;

  // An oldSlot of 0 marks a product that exists only in the newer table, as for an added one.
  // Otherwise the older table's name is used.
  std::string Name(int oldSlot, int newSlot) const {
    return oldSlot ? csv::FieldText(before, oldSlot, Info(Field::TradeName))
                   : csv::FieldText(after, newSlot, Info(Field::TradeName));
  }
  // What the table names a product by: its trade name, strength, form and pack.
  std::string Label(int oldSlot, int newSlot) const {
    // The label is built from the table's CP1256 text and converted to UTF-8 for output.
    return Cp1256ToUtf8(oldSlot ? ProductLabel(before, oldSlot) : ProductLabel(after, newSlot));
  }
};

// The change in percent, plain with two decimals ("5.00"); empty when there
// is none. The form is a literal so that the compiler checks it.
std::string Percent(const PriceChange& change) {
  // An empty optional, meaning no percentage could be computed, leaves the CSV cell empty.
  // Otherwise a change of 5 prints as "5.00".
  const auto percent = PriceChangePercent(change);
  if (!percent) return {};
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", *percent);
  return text;
}

// Slot 0 means "not on this side" and becomes an empty cell instead of "0".
std::string Slot(int slot) { return slot ? std::to_string(slot) : std::string(); }

// A value on one line of the table, cut to a readable width; CSV and JSON hold it whole.
std::string Cell(const std::string& utf8) {
  // Carriage returns, line feeds and tabs are written as the two-character escapes, so each value
  // stays on one line of the table.
  std::string text;
  for (char c : utf8) {
    text += c == '\r' ? "\\r" : c == '\n' ? "\\n" : c == '\t' ? "\\t" : std::string(1, c);
  }
  constexpr std::size_t kWidest = 40;
  // Width is counted in characters, not bytes, so Arabic text in UTF-8 is not cut early.
  if (CharacterCount(text) <= kWidest) return text;
  // Cut before the first byte of character kWidest - 2.
  std::size_t end = 0;
  // Only lead bytes are counted: a byte not of the form 10xxxxxx starts a character. The loop
  // stops at the first byte of character 38. This keeps 37 characters plus "...", exactly 40. The
  // loop always breaks before the end, because the text has more than 40 characters here.
  for (std::size_t starts = 0; end < text.size(); ++end) {
    if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80 && ++starts > kWidest - 3) break;
  }
  return text.substr(0, end) + "...";
}

// Four titled tables are built, each starting with a row of column names, and the summary follows
// them.
std::string Readable(const ReleaseDiff& diff, const Sides& sides) {
  std::vector<std::vector<std::string>> added = {{"new slot", "product", "price"}};
  for (int slot : diff.added)
    added.push_back({Slot(slot), sides.Label(0, slot), FormatSingle(sides.after.Price(slot))});
  std::vector<std::vector<std::string>> removed = {{"old slot", "product", "price"}};
  for (int slot : diff.removed) {
    removed.push_back({Slot(slot), sides.Label(slot, 0), FormatSingle(sides.before.Price(slot))});
  }
  std::vector<std::vector<std::string>> prices = {
      {"old slot", "new slot", "product", "old price", "new price", "change"}};
  // The rows keep the order of diff.priceChanges. The title's "largest rise first" relies on
  // DiffReleases having sorted them.
  for (const auto& change : diff.priceChanges) {
    prices.push_back({Slot(change.oldSlot), Slot(change.newSlot), sides.Label(change.oldSlot, change.newSlot),
                      FormatSingle(change.oldPrice), FormatSingle(change.newPrice), PriceChangeText(change)});
  }
  std::vector<std::vector<std::string>> others = {{"old slot", "new slot", "product", "field", "old", "new"}};
  for (const auto& changes : diff.otherChanges) {
    // Each changed field of a product gets its own row. The product is repeated on each row, and
    // both values are cut by Cell.
    for (Field field : changes.fields) {
      others.push_back({Slot(changes.oldSlot), Slot(changes.newSlot), sides.Label(changes.oldSlot, changes.newSlot),
                        std::string(Info(field).name), Cell(csv::FieldText(sides.before, changes.oldSlot, Info(field))),
                        Cell(csv::FieldText(sides.after, changes.newSlot, Info(field)))});
    }
  }
  // The tables are printed in a fixed order: added, removed, price changes, other changes, then
  // the one-line summary.
  return TitledTable("Added", added) + TitledTable("Removed", removed) +
         TitledTable("Price changes, largest rise first", prices) + TitledTable("Other changes", others) +
         "Summary: " + DiffSummary(diff) + "\n";
}

// Written row by row as it is made: the whole table is never held.
void WriteCsv(const ReleaseDiff& diff, const Sides& sides) {
  // Each row gets a fresh writer and is written out at once, so memory holds one row rather than
  // the whole CSV.
  const auto row = [](const std::vector<std::string>& fields) {
    csv::CsvWriter csv;
    csv.AddRow(fields);
    WriteOut(csv.Bytes());
  };
  // Every row has these eight columns. Cells that do not apply to a kind of change are left empty,
  // never left out.
  row({"change", "old_slot", "new_slot", "trade_name", "field", "old", "new", "percent"});
  const std::string price(Info(Field::Price).name);
  for (int slot : diff.added) {
    // Added and removed rows report the price field, with an empty old or new cell on the side
    // where the product is missing.
    row({"added", "", Slot(slot), sides.Name(0, slot), price, "", FormatSingle(sides.after.Price(slot)), ""});
  }
  for (int slot : diff.removed) {
    row({"removed", Slot(slot), "", sides.Name(slot, 0), price, FormatSingle(sides.before.Price(slot)), "", ""});
  }
  for (const auto& change : diff.priceChanges) {
    // Only price rows fill "percent", in the two-decimal text that Percent gives.
    row({"price", Slot(change.oldSlot), Slot(change.newSlot), sides.Name(change.oldSlot, change.newSlot), price,
         FormatSingle(change.oldPrice), FormatSingle(change.newPrice), Percent(change)});
  }
  for (const auto& changes : diff.otherChanges) {
    for (Field field : changes.fields) {
      // Values are written whole, not cut as in the table, in the texts the CSV export uses.
      row({"other", Slot(changes.oldSlot), Slot(changes.newSlot), sides.Name(changes.oldSlot, changes.newSlot),
           std::string(Info(field).name), csv::FieldText(sides.before, changes.oldSlot, Info(field)),
           csv::FieldText(sides.after, changes.newSlot, Info(field)), ""});
    }
  }
}

// A price as a JSON number, as the program shows it; null when it is not a finite number.
Json JsonPrice(float price) { return std::isfinite(price) ? Json(PriceValue(price)) : Json(); }

// Slot 0, meaning absent on that side, becomes a JSON null.
Json JsonSlot(int slot) { return slot ? Json(slot) : Json(); }

// Every entry starts with both slots and the trade name, so consumers can match products the same
// way across the four arrays.
Json Entry(const Sides& sides, int oldSlot, int newSlot) {
  return Json{
      {"oldSlot", JsonSlot(oldSlot)}, {"newSlot", JsonSlot(newSlot)}, {"tradeName", sides.Name(oldSlot, newSlot)}};
}

void WriteJson(const ReleaseDiff& diff, const Sides& sides) {
  Json answer = Json::object();
  // Turns each item into an entry with entryOf, collects the entries in an array and stores it
  // under key. An empty list still yields an empty array, so all four keys are always present.
  const auto array = [&](const char* key, const auto& items, const auto& entryOf) {
    Json entries = Json::array();
    for (const auto& item : items) entries.push_back(entryOf(item));
    answer[key] = std::move(entries);
  };
  array("added", diff.added, [&](int slot) {
    Json entry = Entry(sides, 0, slot);
    entry["price"] = JsonPrice(sides.after.Price(slot));
    return entry;
  });
  array("removed", diff.removed, [&](int slot) {
    Json entry = Entry(sides, slot, 0);
    entry["price"] = JsonPrice(sides.before.Price(slot));
    return entry;
  });
  array("priceChanges", diff.priceChanges, [&](const PriceChange& change) {
    Json entry = Entry(sides, change.oldSlot, change.newSlot);
    entry["oldPrice"] = JsonPrice(change.oldPrice);
    entry["newPrice"] = JsonPrice(change.newPrice);
    const auto percent = PriceChangePercent(change);
    // The percentage is rounded to two decimals to match the CSV. For example, 5.678 becomes
    // round(567.8) / 100 = 5.68; no percentage gives null.
    entry["changePercent"] = percent ? Json(std::round(*percent * 100) / 100) : Json();
    return entry;
  });
  array("otherChanges", diff.otherChanges, [&](const FieldChanges& changes) {
    Json fields = Json::array();
    for (Field field : changes.fields) {
      fields.push_back(Json{{"field", std::string(Info(field).name)},
                            {"old", csv::FieldText(sides.before, changes.oldSlot, Info(field))},
                            {"new", csv::FieldText(sides.after, changes.newSlot, Info(field))}});
    }
    Json entry = Entry(sides, changes.oldSlot, changes.newSlot);
    entry["changes"] = std::move(fields);
    return entry;
  });
  WriteOutJson(std::move(answer));
}

}  // namespace

// The count excludes the first row, which holds the column names. rows must therefore hold at
// least that row.
std::string TitledTable(const std::string& title, const std::vector<std::vector<std::string>>& rows) {
  const std::string text = title + " (" + std::to_string(rows.size() - 1) + "):\n";
  // With only the header row, just the title is printed, such as "Added (0):", with no empty table
  // under it.
  if (rows.size() == 1) return text;
  return text + TableText(rows, kIndentedColumns);
}

// ChosenOutputForm is called only for its checks; the form it returns is not needed here.
void CheckDiffOptions(const Invocation& call) { ChosenOutputForm(call); }

// Both Tables must be the ones diff was computed from, since slots are looked up in them. --csv is
// tested before --json, which CheckDiffOptions keeps from being given together.
void WriteDiff(const Invocation& call, const ReleaseDiff& diff, const DrugTable& before, const DrugTable& after) {
  const Sides sides{before, after};
  if (call.IsSet(kDiffCsvOption.name)) {
    WriteCsv(diff, sides);
  } else if (call.IsSet(kDiffJsonOption.name)) {
    WriteJson(diff, sides);
  } else {
    WriteOut(Readable(diff, sides));
  }
}

namespace {

// Compares the drug databases of two folders given as arguments, not the data folder.
class DiffCommand : public Command {
 public:
  DiffCommand()
      : Command(
            "diff", "Lists what changed between two releases of the drug database.",
            {{"OLD", "data folder of the older release"}, {"NEW", "data folder of the newer release"}},
            {kDiffCsvOption, kDiffJsonOption}, "qorvanta-cli diff Files/DBI.previous Files/DBI",
            std::string("Slots move between releases, so products are matched by trimmed trade name, international\n"
                        "name, strength (concentration and unit), dosage form and pack (count and unit); products\n"
                        "with equal keys are paired in slot order. A product whose key changed (a new dosage form,\n"
                        "say) shows as removed and added. Lists products added and removed, price changes (old,\n"
                        "new, change in %, largest rise first), then every other changed field of a product.\n"
                        "Values are written as export writes them. The reserved fields are not compared.\n"
                        "--db-dir does not apply.")) {}

  // --db-dir and the output options are checked before either database is read, so a wrong call
  // fails fast. Both tables are read anew from their folders, not taken from the per-process cache
  // that LoadDrugTable keeps.
  int Execute(const Invocation& call) const override {
    RefuseDbDir(call, "diff compares the two folders it is given");
    CheckDiffOptions(call);
    // The table is held by value here, because both tables must be alive together and
    // LoadDrugTableFrom returns a fresh one.
    const DrugTable before = LoadDrugTableFrom(ToPath(call.Arguments().at(0)));
    const DrugTable after = LoadDrugTableFrom(ToPath(call.Arguments().at(1)));
    WriteDiff(call, DiffReleases(before, after), before, after);
    return kExitOk;
  }
};

}  // namespace

std::unique_ptr<Command> MakeDiffCommand() { return std::make_unique<DiffCommand>(); }

}  // namespace qv::cli
