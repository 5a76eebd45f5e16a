// SPDX-License-Identifier: MIT
#pragma once
// The class list as CSV: columns ListText1..ListText6 (ListText5, the class,
// at least) and an optional Slot column; 2000 slots.

#include <vector>

#include "CsvFields.h"
#include "CsvFile.h"
#include "core/data/ClassTable.h"

namespace qv::csv {

struct ClassImport {
  ClassTable table;
  std::vector<Refusal> refusals;  // the table is to be written only when this is empty
};

// A table of slotCount slots (the file's 2000) takes rows up to its last slot.
ClassImport ClassTableFromCsv(const CsvTable& csv, int slotCount = kClassSlots);

// Every slot with a non-blank text.
CsvWriter ClassTableToCsv(const ClassTable& table);

}  // namespace qv::csv
