// SPDX-License-Identifier: MIT
#include "Equivalents.h"

#include "../search/ResultList.h"
#include "../search/Scan.h"
#include "CheapestFirst.h"
#include "Equivalence.h"

namespace qv {

std::vector<PriceRow> ListEquivalents(const DrugTable& table, int slot) {
  const PriceRow reference = MakePriceRow(table, slot);
  if (reference.genericName.empty()) return {reference};
  // The folded column finds every name equal ignoring case at memory speed;
  // only those few candidates are tested in full.
  const FieldTest sameName = MakeTest(Field::GenericName, reference.genericName);
  const ResultList list = ResultList::FromScan(table, ScanSlots(table, {&sameName, 1}));
  std::vector<PriceRow> rows = MakePriceRows(table, list.Slots());
  std::erase_if(rows, [&](const PriceRow& row) {
    return row.slot != slot && (!table.HoldsProduct(row.slot) || !AreEquivalents(reference, row));
  });
  std::vector<PriceRow> ordered;
  ordered.reserve(rows.size());
  for (int position : CheapestFirstOrder(rows, reference)) ordered.push_back(rows[position]);
  return ordered;
}

}  // namespace qv
