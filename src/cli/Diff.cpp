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
#include "DiffOutput.h"
#include "DrugCsv.h"
#include "core/release/ChangeText.h"
#include "core/release/ReleaseDiff.h"
#include "core/text/Cp1256.h"
#include "core/text/Text.h"

namespace qv::cli {
namespace {

// Both tables with the texts the CSV export writes.
struct Sides {
  const DrugTable& before;
  const DrugTable& after;

  std::string Name(int oldSlot, int newSlot) const {
    return oldSlot ? FieldText(before, oldSlot, Info(Field::TradeName)) : FieldText(after, newSlot, Info(Field::TradeName));
  }
  // What the table names a product by: its trade name, strength, form and pack.
  std::string Label(int oldSlot, int newSlot) const {
    return Cp1256ToUtf8(oldSlot ? ProductLabel(before, oldSlot) : ProductLabel(after, newSlot));
  }
};

// The change in percent, plain with two decimals ("5.00"); empty when there
// is none. The form is a literal so that the compiler checks it.
std::string Percent(const PriceChange& change) {
  const auto percent = PriceChangePercent(change);
  if (!percent) return {};
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", *percent);
  return text;
}

std::string Slot(int slot) { return slot ? std::to_string(slot) : std::string(); }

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
  std::vector<std::vector<std::string>> added = {{"new slot", "product", "price"}};
  for (int slot : diff.added)
    added.push_back({Slot(slot), sides.Label(0, slot), FormatSingle(sides.after.Price(slot))});
  std::vector<std::vector<std::string>> removed = {{"old slot", "product", "price"}};
  for (int slot : diff.removed) {
    removed.push_back({Slot(slot), sides.Label(slot, 0), FormatSingle(sides.before.Price(slot))});
  }
  std::vector<std::vector<std::string>> prices = {
      {"old slot", "new slot", "product", "old price", "new price", "change"}};
  for (const auto& change : diff.priceChanges) {
    prices.push_back({Slot(change.oldSlot), Slot(change.newSlot), sides.Label(change.oldSlot, change.newSlot),
                      FormatSingle(change.oldPrice), FormatSingle(change.newPrice), PriceChangeText(change)});
  }
  std::vector<std::vector<std::string>> others = {{"old slot", "new slot", "product", "field", "old", "new"}};
  for (const auto& changes : diff.otherChanges) {
    for (Field field : changes.fields) {
      others.push_back({Slot(changes.oldSlot), Slot(changes.newSlot), sides.Label(changes.oldSlot, changes.newSlot),
                        std::string(Info(field).name), Cell(FieldText(sides.before, changes.oldSlot, Info(field))),
                        Cell(FieldText(sides.after, changes.newSlot, Info(field)))});
    }
  }
  return QString::fromStdString(TitledTable("Added", added) + TitledTable("Removed", removed) +
                                TitledTable("Price changes, largest rise first", prices) +
                                TitledTable("Other changes", others)) +
         QStringLiteral("Summary: %1\n").arg(QString::fromStdString(DiffSummary(diff)));
}

std::string Csv(const ReleaseDiff& diff, const Sides& sides) {
  CsvWriter csv;
  csv.AddRow({"change", "old_slot", "new_slot", "trade_name", "field", "old", "new", "percent"});
  const std::string price(Info(Field::Price).name);
  for (int slot : diff.added) {
    csv.AddRow({"added", "", Slot(slot), sides.Name(0, slot), price, "", FormatSingle(sides.after.Price(slot)), ""});
  }
  for (int slot : diff.removed) {
    csv.AddRow({"removed", Slot(slot), "", sides.Name(slot, 0), price, FormatSingle(sides.before.Price(slot)), "", ""});
  }
  for (const auto& change : diff.priceChanges) {
    csv.AddRow({"price", Slot(change.oldSlot), Slot(change.newSlot), sides.Name(change.oldSlot, change.newSlot), price,
                FormatSingle(change.oldPrice), FormatSingle(change.newPrice), Percent(change)});
  }
  for (const auto& changes : diff.otherChanges) {
    for (Field field : changes.fields) {
      csv.AddRow({"other", Slot(changes.oldSlot), Slot(changes.newSlot), sides.Name(changes.oldSlot, changes.newSlot),
                  std::string(Info(field).name), FieldText(sides.before, changes.oldSlot, Info(field)),
                  FieldText(sides.after, changes.newSlot, Info(field)), ""});
    }
  }
  return csv.Bytes();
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

std::string Json(const ReleaseDiff& diff, const Sides& sides) {
  std::vector<std::string> added;
  for (int slot : diff.added) {
    JsonMembers entry = Entry(sides, 0, slot);
    entry.emplace_back("price", JsonPrice(sides.after.Price(slot)));
    added.push_back(JsonObject(entry));
  }
  std::vector<std::string> removed;
  for (int slot : diff.removed) {
    JsonMembers entry = Entry(sides, slot, 0);
    entry.emplace_back("price", JsonPrice(sides.before.Price(slot)));
    removed.push_back(JsonObject(entry));
  }
  std::vector<std::string> prices;
  for (const auto& change : diff.priceChanges) {
    JsonMembers entry = Entry(sides, change.oldSlot, change.newSlot);
    entry.emplace_back("oldPrice", JsonPrice(change.oldPrice));
    entry.emplace_back("newPrice", JsonPrice(change.newPrice));
    const auto percent = PriceChangePercent(change);
    entry.emplace_back("changePercent", percent ? JsonText(std::round(*percent * 100) / 100) : "null");
    prices.push_back(JsonObject(entry));
  }
  std::vector<std::string> others;
  for (const auto& changes : diff.otherChanges) {
    std::vector<std::string> fields;
    for (Field field : changes.fields) {
      fields.push_back(JsonObject(
          {{"field", JsonText(QString::fromLatin1(Info(field).name.data(), Info(field).name.size()))},
           {"old", JsonText(QString::fromStdString(FieldText(sides.before, changes.oldSlot, Info(field))))},
           {"new", JsonText(QString::fromStdString(FieldText(sides.after, changes.newSlot, Info(field))))}}));
    }
    JsonMembers entry = Entry(sides, changes.oldSlot, changes.newSlot);
    entry.emplace_back("changes", JsonArray(fields));
    others.push_back(JsonObject(entry));
  }
  return JsonObject({{"added", JsonArray(added)},
                     {"removed", JsonArray(removed)},
                     {"priceChanges", JsonArray(prices)},
                     {"otherChanges", JsonArray(others)}}) +
         '\n';
}

}  // namespace

std::string TitledTable(const std::string& title, const std::vector<std::vector<std::string>>& rows) {
  QString text = QStringLiteral("%1 (%2):\n").arg(QString::fromStdString(title)).arg(rows.size() - 1);
  if (rows.size() == 1) return text.toStdString();
  std::vector<qsizetype> widths(rows.front().size(), 0);
  for (const auto& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], QString::fromStdString(row[i]).size());
  }
  for (const auto& row : rows) {
    QString line = QStringLiteral("  ");
    for (std::size_t i = 0; i + 1 < row.size(); ++i)
      line += QString::fromStdString(row[i]).leftJustified(widths[i] + 2);
    text += line + QString::fromStdString(row.back()) + QLatin1Char('\n');
  }
  return text.toStdString();
}

void CheckDiffOptions(const Invocation& call) {
  if (call.IsSet(kDiffCsvOption.name) && call.IsSet(kDiffJsonOption.name)) {
    throw CliError{QStringLiteral("--csv and --json exclude each other")};
  }
}

void WriteDiff(const Invocation& call, const ReleaseDiff& diff, const DrugTable& before, const DrugTable& after) {
  const Sides sides{before, after};
  if (call.IsSet(kDiffCsvOption.name)) {
    WriteOut(Csv(diff, sides));
  } else if (call.IsSet(kDiffJsonOption.name)) {
    WriteOut(Json(diff, sides));
  } else {
    WriteOut(Readable(diff, sides).toUtf8().toStdString());
  }
}

namespace {

class DiffCommand : public Command {
 public:
  DiffCommand()
      : Command(
            QStringLiteral("diff"), QStringLiteral("Lists what changed between two releases of the drug database."),
            {{QStringLiteral("OLD"), QStringLiteral("data folder of the older release")},
             {QStringLiteral("NEW"), QStringLiteral("data folder of the newer release")}},
            {kDiffCsvOption, kDiffJsonOption}, QStringLiteral("qorvanta-cli diff Files/DBI.previous Files/DBI"),
            QStringLiteral("Slots move between releases, so products are matched by trimmed trade name, international\n"
                           "name, strength (concentration and unit), dosage form and pack (count and unit); products\n"
                           "with equal keys are paired in slot order. A product whose key changed (a new dosage form,\n"
                           "say) shows as removed and added. Lists products added and removed, price changes (old,\n"
                           "new, change in %, largest rise first), then every other changed field of a product.\n"
                           "Values are written as export writes them. The reserved fields are not compared.\n"
                           "--db-dir does not apply.")) {}

  int Execute(const Invocation& call) const override {
    RefuseDbDir(call, QStringLiteral("diff compares the two folders it is given"));
    CheckDiffOptions(call);
    const DrugTable before = LoadDrugTableFrom(ToPath(call.Arguments().at(0)));
    const DrugTable after = LoadDrugTableFrom(ToPath(call.Arguments().at(1)));
    WriteDiff(call, DiffReleases(before, after), before, after);
    return kExitOk;
  }
};

}  // namespace

std::unique_ptr<Command> MakeDiffCommand() { return std::make_unique<DiffCommand>(); }

}  // namespace qv::cli
