// SPDX-License-Identifier: MIT
// diff: what changed between two releases of the drug database.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include <QJsonArray>
#include <QJsonDocument>

#include "CliError.h"
#include "Commands.h"
#include "Console.h"
#include "DataFolder.h"
#include "DrugCsv.h"
#include "core/release/ReleaseDiff.h"
#include "core/text/Text.h"

namespace qv::cli {
namespace {

const Option kCsv{"csv", "", "print one CSV table: change, old_slot, new_slot, trade_name, field, old, new, percent"};
const Option kDiffJson{"json", "",
                       "print one JSON object {\"added\", \"removed\", \"priceChanges\", \"otherChanges\"}"};

// Both tables with the texts the CSV export writes.
struct Sides {
  const DrugTable& before;
  const DrugTable& after;

  std::string Name(int oldSlot, int newSlot) const {
    return oldSlot ? FieldText(before, oldSlot, Info(Field::TradeName)) : FieldText(after, newSlot, Info(Field::TradeName));
  }
};

// The change in percent: signed, one decimal and a percent sign ("+5.0%"),
// or plain with two decimals ("5.00"); empty when there is none. The forms
// are literals so that the compiler checks them.
enum class PercentForm { Signed, Plain };
std::string Percent(const PriceChange& change, PercentForm form) {
  const auto percent = PriceChangePercent(change);
  if (!percent) return {};
  char text[64];
  if (form == PercentForm::Signed) {
    std::snprintf(text, sizeof text, "%+.1f%%", *percent);
  } else {
    std::snprintf(text, sizeof text, "%.2f", *percent);
  }
  return text;
}

std::string Slot(int slot) { return slot ? std::to_string(slot) : std::string(); }

// A title with the number of entries, then the rows (the first names the
// columns), each column as wide as its widest cell in characters.
QString Table(const QString& title, const std::vector<std::vector<std::string>>& rows) {
  QString text = QStringLiteral("%1 (%2):\n").arg(title).arg(rows.size() - 1);
  if (rows.size() == 1) return text;
  std::vector<qsizetype> widths(rows.front().size(), 0);
  for (const auto& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], QString::fromStdString(row[i]).size());
  }
  for (const auto& row : rows) {
    QString line = QStringLiteral("  ");
    for (std::size_t i = 0; i + 1 < row.size(); ++i) line += QString::fromStdString(row[i]).leftJustified(widths[i] + 2);
    text += line + QString::fromStdString(row.back()) + QLatin1Char('\n');
  }
  return text;
}

// A value on one line of the table, cut to a readable width; CSV and JSON hold it whole.
std::string Cell(const std::string& utf8) {
  QString text = QString::fromStdString(utf8);
  text.replace(QLatin1Char('\r'), QStringLiteral("\\r")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
  text.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
  constexpr qsizetype kWidest = 40;
  if (text.size() > kWidest) text = text.left(kWidest - 3) + QStringLiteral("...");
  return text.toStdString();
}

QString Readable(const ReleaseDiff& diff, const Sides& sides) {
  std::vector<std::vector<std::string>> added = {{"new slot", "trade name", "price"}};
  for (int slot : diff.added) added.push_back({Slot(slot), sides.Name(0, slot), FormatSingle(sides.after.Price(slot))});
  std::vector<std::vector<std::string>> removed = {{"old slot", "trade name", "price"}};
  for (int slot : diff.removed) {
    removed.push_back({Slot(slot), sides.Name(slot, 0), FormatSingle(sides.before.Price(slot))});
  }
  std::vector<std::vector<std::string>> prices = {{"old slot", "new slot", "trade name", "old price", "new price", "change"}};
  for (const auto& change : diff.priceChanges) {
    prices.push_back({Slot(change.oldSlot), Slot(change.newSlot), sides.Name(change.oldSlot, change.newSlot),
                      FormatSingle(change.oldPrice), FormatSingle(change.newPrice),
                      Percent(change, PercentForm::Signed)});
  }
  std::vector<std::vector<std::string>> others = {{"old slot", "new slot", "trade name", "field", "old", "new"}};
  for (const auto& changes : diff.otherChanges) {
    for (Field field : changes.fields) {
      others.push_back({Slot(changes.oldSlot), Slot(changes.newSlot), sides.Name(changes.oldSlot, changes.newSlot),
                        std::string(Info(field).name), Cell(FieldText(sides.before, changes.oldSlot, Info(field))),
                        Cell(FieldText(sides.after, changes.newSlot, Info(field)))});
    }
  }
  return Table(QStringLiteral("Added"), added) + Table(QStringLiteral("Removed"), removed) +
         Table(QStringLiteral("Price changes, largest rise first"), prices) + Table(QStringLiteral("Other changes"), others) +
         QStringLiteral("Summary: %1\n").arg(QString::fromStdString(DiffSummary(diff)));
}

// Written row by row as it is made: the whole table is never held.
void WriteCsv(const ReleaseDiff& diff, const Sides& sides) {
  const auto row = [](const std::vector<std::string>& fields) {
    CsvWriter csv;
    csv.AddRow(fields);
    WriteOut(csv.Bytes());
  };
  row({"change", "old_slot", "new_slot", "trade_name", "field", "old", "new", "percent"});
  const std::string price(Info(Field::Price).name);
  for (int slot : diff.added) {
    row({"added", "", Slot(slot), sides.Name(0, slot), price, "", FormatSingle(sides.after.Price(slot)), ""});
  }
  for (int slot : diff.removed) {
    row({"removed", Slot(slot), "", sides.Name(slot, 0), price, FormatSingle(sides.before.Price(slot)), "", ""});
  }
  for (const auto& change : diff.priceChanges) {
    row({"price", Slot(change.oldSlot), Slot(change.newSlot), sides.Name(change.oldSlot, change.newSlot), price,
         FormatSingle(change.oldPrice), FormatSingle(change.newPrice), Percent(change, PercentForm::Plain)});
  }
  for (const auto& changes : diff.otherChanges) {
    for (Field field : changes.fields) {
      row({"other", Slot(changes.oldSlot), Slot(changes.newSlot), sides.Name(changes.oldSlot, changes.newSlot),
           std::string(Info(field).name), FieldText(sides.before, changes.oldSlot, Info(field)),
           FieldText(sides.after, changes.newSlot, Info(field)), ""});
    }
  }
}

// JSON objects are written with their keys in the order given (QJsonObject
// would sort them), values through QJsonDocument.
using JsonMembers = std::vector<std::pair<const char*, std::string>>;

std::string JsonText(const QJsonValue& value) {
  const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
  return text.mid(1, text.size() - 2).toStdString();  // without the array's brackets
}

std::string JsonObject(const JsonMembers& members) {
  std::string text = "{";
  for (const auto& [key, value] : members) {
    if (text.size() > 1) text += ',';
    text += '"' + std::string(key) + "\":" + value;
  }
  return text + '}';
}

std::string JsonArray(const std::vector<std::string>& values) {
  std::string text = "[";
  for (const auto& value : values) text += (text.size() > 1 ? "," : "") + value;
  return text + ']';
}

// A price as a JSON number, as the program shows it; null when it is not a finite number.
std::string JsonPrice(float price) { return std::isfinite(price) ? JsonText(PriceValue(price)) : "null"; }

std::string JsonSlot(int slot) { return slot ? std::to_string(slot) : "null"; }

JsonMembers Entry(const Sides& sides, int oldSlot, int newSlot) {
  return {{"oldSlot", JsonSlot(oldSlot)},
          {"newSlot", JsonSlot(newSlot)},
          {"tradeName", JsonText(QString::fromStdString(sides.Name(oldSlot, newSlot)))}};
}

// Written entry by entry as it is made: the whole answer is never held.
void WriteJson(const ReleaseDiff& diff, const Sides& sides) {
  const auto array = [](const char* key, bool first, const auto& items, const auto& entryOf) {
    WriteOut(first ? "{\"" : ",\"");
    WriteOut(key);
    WriteOut("\":[");
    bool firstItem = true;
    for (const auto& item : items) {
      if (!firstItem) WriteOut(",");
      firstItem = false;
      WriteOut(JsonObject(entryOf(item)));
    }
    WriteOut("]");
  };
  array("added", true, diff.added, [&](int slot) {
    JsonMembers entry = Entry(sides, 0, slot);
    entry.emplace_back("price", JsonPrice(sides.after.Price(slot)));
    return entry;
  });
  array("removed", false, diff.removed, [&](int slot) {
    JsonMembers entry = Entry(sides, slot, 0);
    entry.emplace_back("price", JsonPrice(sides.before.Price(slot)));
    return entry;
  });
  array("priceChanges", false, diff.priceChanges, [&](const PriceChange& change) {
    JsonMembers entry = Entry(sides, change.oldSlot, change.newSlot);
    entry.emplace_back("oldPrice", JsonPrice(change.oldPrice));
    entry.emplace_back("newPrice", JsonPrice(change.newPrice));
    const auto percent = PriceChangePercent(change);
    entry.emplace_back("changePercent", percent ? JsonText(std::round(*percent * 100) / 100) : "null");
    return entry;
  });
  array("otherChanges", false, diff.otherChanges, [&](const FieldChanges& changes) {
    std::vector<std::string> fields;
    for (Field field : changes.fields) {
      fields.push_back(JsonObject(
          {{"field", JsonText(QString::fromLatin1(Info(field).name.data(), Info(field).name.size()))},
           {"old", JsonText(QString::fromStdString(FieldText(sides.before, changes.oldSlot, Info(field))))},
           {"new", JsonText(QString::fromStdString(FieldText(sides.after, changes.newSlot, Info(field))))}}));
    }
    JsonMembers entry = Entry(sides, changes.oldSlot, changes.newSlot);
    entry.emplace_back("changes", JsonArray(fields));
    return entry;
  });
  WriteOut("}\n");
}

class DiffCommand : public Command {
 public:
  DiffCommand()
      : Command(QStringLiteral("diff"), QStringLiteral("Lists what changed between two releases of the drug database."),
                {{QStringLiteral("OLD"), QStringLiteral("data folder of the older release")},
                 {QStringLiteral("NEW"), QStringLiteral("data folder of the newer release")}},
                {kCsv, kDiffJson}, QStringLiteral("qorvanta-cli diff Files/DBI.previous Files/DBI"),
                QStringLiteral(
                    "Slots move between releases, so products are matched by trimmed trade name, international\n"
                    "name, strength (concentration and unit), dosage form and pack (count and unit); products\n"
                    "with equal keys are paired in slot order. A product whose key changed (a new dosage form,\n"
                    "say) shows as removed and added. Lists products added and removed, price changes (old,\n"
                    "new, change in %, largest rise first), then every other changed field of a product.\n"
                    "Values are written as export writes them. The reserved fields are not compared.\n"
                    "--db-dir does not apply.")) {}

  int Execute(const Invocation& call) const override {
    RefuseDbDir(call, QStringLiteral("diff compares the two folders it is given"));
    if (call.IsSet(kCsv.name) && call.IsSet(kDiffJson.name)) throw CliError{QStringLiteral("--csv and --json exclude each other")};
    const DrugTable before = LoadDrugTableFrom(ToPath(call.Arguments().at(0)));
    const DrugTable after = LoadDrugTableFrom(ToPath(call.Arguments().at(1)));
    const ReleaseDiff diff = DiffReleases(before, after);
    const Sides sides{before, after};
    if (call.IsSet(kCsv.name)) {
      WriteCsv(diff, sides);
    } else if (call.IsSet(kDiffJson.name)) {
      WriteJson(diff, sides);
    } else {
      WriteOut(Readable(diff, sides).toUtf8().toStdString());
    }
    return kExitOk;
  }
};

}  // namespace

std::unique_ptr<Command> MakeDiffCommand() { return std::make_unique<DiffCommand>(); }

}  // namespace qv::cli
