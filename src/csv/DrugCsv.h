// SPDX-License-Identifier: MIT
#pragma once
// The drug database as CSV: one column per record field, named as in
// kDrugFields, and an optional Slot column. Texts are UTF-8; Price is the
// price the program shows (the file stores it with the slot's price offset).

#include <vector>

#include "CsvFields.h"
#include "CsvFile.h"
#include "core/data/DrugTable.h"

namespace qv::csv {

inline constexpr int kLastDrugSlot = 11999;  // slot 12000 holds the version record

struct DrugImport {
  DrugTable table;
  std::vector<Refusal> refusals;  // the table is to be written only when this is empty
};

// The table of a CSV file: its rows in their slots, every other slot empty,
// and the version record holding `version`. A table of fewer slots than the
// file's 12000 (slotCount) takes rows up to its last slot and has no version record.
DrugImport DrugTableFromCsv(const CsvTable& csv, float version, int slotCount = kFileSlots);

// One field of a slot as the CSV holds it: texts in UTF-8 without trailing
// blanks, numbers in the shortest form that reads back the same, Price restored.
std::string FieldText(const DrugTable& table, int slot, const FieldInfo& field);

// The CSV of a table: every slot 1..11999 whose record differs from the empty record.
CsvWriter DrugTableToCsv(const DrugTable& table);

}  // namespace qv::csv
