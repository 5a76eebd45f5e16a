// SPDX-License-Identifier: MIT
#include "DrugCsv.h"

#include <algorithm>
#include <optional>
#include <string>

#include "CsvRows.h"
#include "core/data/DrugRecord.h"

namespace qv::csv {
namespace {

// MapColumns returns indexes parallel to the names asked for, so this is where the Slot column's
// index sits in ColumnMap::index.
constexpr int kDrugSlotIndex = static_cast<int>(kDrugFields.size());  // after the record fields

std::vector<std::string_view> DrugColumnNames() {
  std::vector<std::string_view> names;
  for (const auto& field : kDrugFields) names.push_back(field.name);
  names.push_back(kSlotColumn);
  return names;
}

// One CSV row turned into record bytes; the price waits for the slot, whose
// offset it is stored with.
struct PendingRecord {
  std::string bytes;
  float price = 0;
};

// The value is written into record.bytes at the field's place; when a problem is returned, the
// bytes for that field stay as they were.
std::optional<std::string> ParseField(const FieldInfo& field, std::string_view text, PendingRecord& record) {
  char* at = record.bytes.data();
  switch (field.type) {
    case FieldType::Text: {
      std::string bytes;
      const LineBreaks lineBreaks = field.field == Field::InfoText ? LineBreaks::Kept : LineBreaks::Refused;
      if (auto problem = ParseText(text, field.width, bytes, lineBreaks)) return problem;
      WriteTextField(at, field.field, bytes);
      return std::nullopt;
    }
    case FieldType::Int16: {
      std::int16_t value = 0;
      if (auto problem = ParseInt16(text, value)) return problem;
      WriteNumberField(at, field.field, value);
      return std::nullopt;
    }
    case FieldType::Raw64: {
      std::int64_t value = 0;
      if (auto problem = ParseInt64(text, value)) return problem;
      WriteNumberField(at, field.field, value);
      return std::nullopt;
    }
    case FieldType::Float32: {
      float value = 0;
      if (auto problem = ParseFloat32(text, value)) return problem;
      // The stored price depends on the slot's offset, and a row gets its slot only after every
      // row has been read, so the value is kept aside until then.
      if (field.field == Field::Price) {
        record.price = value;
      } else {
        WriteNumberField(at, field.field, value);
      }
      return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace

std::string FieldText(const DrugTable& table, int slot, const FieldInfo& field) {
  switch (field.type) {
    case FieldType::Text:
      return ExportText(table.Text(slot, field.field));
    case FieldType::Int16:
      return std::to_string(table.Int16(slot, field.field));
    case FieldType::Raw64:
      return std::to_string(table.Raw64(slot, field.field));
    case FieldType::Float32:
      if (field.field == Field::Price) {
        // Price is read from the record bytes as stored, offset included, and PriceFieldText gives
        // the shortest text that imports back to those bytes in this slot.
        return PriceFieldText(ReadFloat32(table.Record(slot).data() + field.offset), slot);
      }
      return FormatFloat32(table.Concentration(slot));
  }
  return {};
}

DrugImport DrugTableFromCsv(const CsvTable& csv, std::optional<float> version, int slotCount) {
  DrugImport result{DrugTable(slotCount), {}};
  // A table of 500 slots takes rows up to slot 500; a full-size table stops at 11999.
  const int lastSlot = std::min(kLastDrugSlot, result.table.SlotCount());
  const ColumnMap columns = MapColumns(csv.header, DrugColumnNames());
  // Header problems are reported against row 1, but the data rows are still read, so their
  // problems are reported in the same run.
  for (const auto& problem : columns.problems) result.refusals.push_back({1, problem});
  if (csv.rows.empty()) result.refusals.push_back({1, "there is no data row; a drug database needs at least one drug"});

  // The version record's row (Slot 12000, as export writes it) goes to its own slot.
  const int slotColumn = columns.index[kDrugSlotIndex];
  CsvTable drugRows{csv.header, {}};
  CsvTable versionRows{csv.header, {}};
  for (const auto& row : csv.rows) {
    std::optional<int> slot;
    // The width check is needed here because ImportRows refuses rows of the wrong width only
    // later. A successful ParseSlot returns no problem, hence the negation. A row naming 12000 in
    // a table without that slot goes with the drug rows, where ParseSlot refuses it.
    const bool versionRow = result.table.HasSlot(kVersionSlot) && slotColumn >= 0 &&
                            slotColumn < static_cast<int>(row.fields.size()) &&
                            !ParseSlot(row.fields[slotColumn], kVersionSlot, slot) && slot == kVersionSlot;
    (versionRow ? versionRows : drugRows).rows.push_back(row);
  }

  // Every record starts as the empty record, so a field whose column the header lacks keeps its
  // empty value.
  const DrugTable blank(0);
  const PendingRecord blankRecord{std::string(blank.Record(0)), 0};
  const auto parse = [&](const CsvRow& row, PendingRecord& record, const RefuseField& refuse) {
    for (const auto& field : kDrugFields) {
      // This relies on each field's Field value being the same as its position in the names from
      // DrugColumnNames.
      const int column = columns.index[static_cast<int>(field.field)];
      if (column < 0) continue;
      if (auto problem = ParseField(field, row.fields[column], record)) refuse(field.name, *problem);
    }
  };
  // The two kinds of row are imported separately, so rows that ask for no slot are never given
  // 12000. Two rows naming 12000 are refused as a slot named twice.
  auto placed = ImportRows(drugRows, blankRecord, slotColumn, lastSlot, result.refusals, parse);
  const auto versionPlaced = ImportRows(versionRows, blankRecord, slotColumn, kVersionSlot, result.refusals, parse);
  placed.insert(placed.end(), versionPlaced.begin(), versionPlaced.end());
  for (const auto& [record, slot] : placed) {
    char* target = result.table.MutableRecord(slot);
    record.bytes.copy(target, kRecordSize);
    // This overwrites the Price that was copied with the record bytes; it now holds the price
    // together with this slot's offset.
    WriteNumberField(target, Field::Price, StoredPrice(record.price, slot));
  }
  // An imported version row keeps its own version unless a version is given; with no such row, the
  // version record holds the given version or kDatabaseVersion.
  if (result.table.HasSlot(kVersionSlot) && (version || versionPlaced.empty())) {
    StampVersion(result.table.MutableRecord(kVersionSlot), version.value_or(kDatabaseVersion));
  }
  // The table holds its prices restored, as a loaded one does, so that it can be exported as it is.
  result.table.Restore();
  return result;
}

CsvWriter DrugTableToCsv(const DrugTable& table) {
  CsvWriter csv;
  // Export writes Slot as the first column, but import finds every column by its name, so the
  // column order does not matter there.
  std::vector<std::string> header = {std::string(kSlotColumn)};
  for (const auto& field : kDrugFields) header.emplace_back(field.name);
  csv.AddRow(header);

  const DrugTable blank(0);
  // The loop stops at 12000 or at the table's last slot, whichever comes first, and slots whose
  // record equals the empty record are skipped.
  for (int slot = 1; slot <= kVersionSlot && slot <= table.SlotCount(); ++slot) {
    if (table.Record(slot) == blank.Record(0)) continue;
    std::vector<std::string> row = {std::to_string(slot)};
    for (const auto& field : kDrugFields) row.push_back(FieldText(table, slot, field));
    csv.AddRow(row);
  }
  return csv;
}

}  // namespace qv::csv
