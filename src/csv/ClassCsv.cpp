// SPDX-License-Identifier: MIT
#include "ClassCsv.h"

#include <algorithm>
#include <array>
#include <string>

#include "CsvRows.h"

namespace qv::csv {
namespace {

// Index k here is list text k + 1, the numbering SetListText and ListText use.
constexpr std::array<std::string_view, kClassTextsPerRecord> kTextColumns = {
    "ListText1", "ListText2", "ListText3", "ListText4", "ListText5", "ListText6"};
// ClassColumnNames appends the slot column after the six texts, so columns.index[6] is the slot
// column, or -1 when it is absent.
constexpr int kClassSlotIndex = kClassTextsPerRecord;  // after the six texts

std::vector<std::string_view> ClassColumnNames() {
  std::vector<std::string_view> names(kTextColumns.begin(), kTextColumns.end());
  names.push_back(kSlotColumn);
  return names;
}

// Empty text counts as blank too, since find_first_not_of then returns npos.
bool IsBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace

ClassImport ClassTableFromCsv(const CsvTable& csv, int slotCount) {
  ClassImport result{ClassTable(slotCount), {}};
  const ColumnMap columns = MapColumns(csv.header, ClassColumnNames());
  for (const auto& problem : columns.problems) result.refusals.push_back({1, problem});
  // kClassListText is 1-based, so subtracting 1 gives its column position. The refusal is charged
  // to row 1, the header.
  if (columns.index[kClassListText - 1] < 0) {
    result.refusals.push_back({1, "there is no ListText5 column, the column of the classes"});
  }

  using Texts = std::array<std::string, kClassTextsPerRecord>;
  // Only the columns present are parsed; an absent column leaves its text empty. A text that fails
  // ParseText is reported under its column name.
  const auto placed = ImportRows(csv, Texts{}, columns.index[kClassSlotIndex], result.table.SlotCount(),
                                 result.refusals, [&](const CsvRow& row, Texts& texts, const RefuseField& refuse) {
                                   for (int k = 0; k < kClassTextsPerRecord; ++k) {
                                     const int column = columns.index[k];
                                     if (column < 0) continue;
                                     if (auto problem = ParseText(row.fields[column], kClassTextWidth, texts[k],
                                                                  LineBreaks::Kept)) {
                                       refuse(kTextColumns[k], *problem);
                                     }
                                   }
                                 });
  // Every placed row sets all six texts of its slot, writing empty texts for absent columns.
  for (const auto& [texts, slot] : placed) {
    for (int k = 0; k < kClassTextsPerRecord; ++k) result.table.SetListText(slot, k + 1, texts[k]);
  }
  return result;
}

CsvWriter ClassTableToCsv(const ClassTable& table) {
  CsvWriter csv;
  // Slot comes first on export; import matches columns by name, so the order does not matter
  // there.
  std::vector<std::string> header = {std::string(kSlotColumn)};
  for (auto name : kTextColumns) header.emplace_back(name);
  csv.AddRow(header);

  for (int slot = 1; slot <= table.SlotCount(); ++slot) {
    std::vector<std::string> row = {std::to_string(slot)};
    bool blank = true;
    for (int k = 1; k <= kClassTextsPerRecord; ++k) {
      // A slot whose six texts are all blank is left out of the file.
      blank = blank && IsBlank(table.ListText(slot, k));
      row.push_back(ExportText(table.ListText(slot, k)));
    }
    if (!blank) csv.AddRow(row);
  }
  return csv;
}

}  // namespace qv::csv
