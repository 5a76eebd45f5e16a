// SPDX-License-Identifier: MIT
#pragma once
// The walk over the data rows that both importers share: each row of the
// right width is turned into a record, every field it cannot store is refused
// with its row and column, and the rows that pass get their slots.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "CsvFields.h"
#include "CsvFile.h"

namespace qv::csv {

// Refuses the row being read: the column's name and the reason.
using RefuseField = std::function<void(std::string_view column, const std::string& reason)>;

// A record from every acceptable row, paired with its slot from 1 to
// `lastSlot`. `parse(row, record, refuse)` fills a record that starts as
// `blank`; `slotColumn` is the index of the Slot column in the row, -1 for none.
template <typename Record, typename Parse>
std::vector<std::pair<Record, int>> ImportRows(const CsvTable& csv, const Record& blank, int slotColumn, int lastSlot,
                                               std::vector<Refusal>& refusals, Parse parse) {
  std::vector<Record> records;
  std::vector<SlotRequest> requests;
  for (const auto& row : csv.rows) {
    if (row.fields.size() != csv.header.size()) {
      refusals.push_back({row.number, "has " + std::to_string(row.fields.size()) + " fields; the header names " +
                                          std::to_string(csv.header.size()) + " columns"});
      continue;
    }
    Record record = blank;
    bool accepted = true;
    const RefuseField refuse = [&](std::string_view column, const std::string& problem) {
      refusals.push_back({row.number, std::string(column) + ": " + problem});
      accepted = false;
    };
    parse(row, record, refuse);
    SlotRequest request{row.number, std::nullopt};
    if (slotColumn >= 0) {
      if (auto problem = ParseSlot(row.fields[slotColumn], lastSlot, request.slot)) refuse(kSlotColumn, *problem);
    }
    if (!accepted) continue;
    records.push_back(std::move(record));
    requests.push_back(request);
  }

  const std::vector<int> assigned = AssignSlots(requests, lastSlot, refusals);
  std::vector<std::pair<Record, int>> placed;
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (assigned[i] != 0) placed.emplace_back(std::move(records[i]), assigned[i]);
  }
  return placed;
}

}  // namespace qv::csv
