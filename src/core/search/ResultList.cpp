// SPDX-License-Identifier: MIT
#include "ResultList.h"

#include <algorithm>

#include "../text/Text.h"

namespace qv {

// Sorts by the precomputed rank of each slot's trade name, so only integers are compared and no
// name text is read during the sort.
ResultList ResultList::FromScan(const DrugTable& table, std::vector<int> slots) {
  const auto& index = table.Index();
  std::sort(slots.begin(), slots.end(), [&](int a, int b) { return index.rank[a] < index.rank[b]; });
  ResultList list;
  list.slots_ = std::move(slots);
  return list;
}

std::string_view ResultList::Name(const DrugTable& table, int index) const {
  return table.Trimmed(slots_[index], Field::TradeName);
}

// A linear search that returns the first position holding `slot`.
int ResultList::IndexOf(int slot) const {
  const auto found = std::ranges::find(slots_, slot);
  return found == slots_.end() ? -1 : static_cast<int>(found - slots_.begin());
}

int FindDrugByTradeName(const DrugTable& table, std::string_view text) {
  // The length check uses the trimmed text, but the map lookup below uses the text exactly as
  // given.
  if (Trim(text).size() < 2) return 0;
  const auto& names = table.LastSlotOfName();
  const auto found = names.find(text);
  return found == names.end() ? 0 : found->second;
}

// This goes back through the name, so with duplicate names the result may be a higher slot than
// list.Slot(index).
int SlotOfPickedEntry(const DrugTable& table, const ResultList& list, int index) {
  return FindDrugByTradeName(table, list.Name(table, index));
}

}  // namespace qv
