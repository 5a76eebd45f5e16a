// SPDX-License-Identifier: MIT
#pragma once
// The result list: drug slots whose trimmed trade names the list shows, kept
// in the list's own order (letter case ignored; names that compare equal keep
// the order in which they were added, which for every scan is slot order).
// Duplicates stay: one entry per matching record.

#include <string_view>
#include <vector>

#include "../data/DrugTable.h"

namespace qv {

class ResultList {
 public:
  ResultList() = default;

  // The list after adding `slots` (in scan order, ascending) to an empty list.
  static ResultList FromScan(const DrugTable& table, std::vector<int> slots);

  int Size() const { return static_cast<int>(slots_.size()); }
  bool Empty() const { return slots_.empty(); }
  int Slot(int index) const { return slots_[index]; }
  const std::vector<int>& Slots() const { return slots_; }
  // The entry of `slot`, to show selected the drug put on the card by other
  // means than the list; -1 when the list holds none.
  int IndexOf(int slot) const;
  // The text of entry `index`: the slot's trimmed trade name (code page 1256).
  std::string_view Name(const DrugTable& table, int index) const;

 private:
  std::vector<int> slots_;
};

// The highest slot whose trimmed trade name equals `text` exactly (text not
// trimmed for the comparison); 0 when there is none or when the trimmed text
// has fewer than 2 characters.
int FindDrugByTradeName(const DrugTable& table, std::string_view text);

// The drug that picking entry `index` of `list` puts on the card: the list
// shows names, not slots, so it is the drug FindDrugByTradeName finds for the
// entry's trimmed name (of equal names, the highest slot; 0 for a name of
// fewer than 2 characters).
int SlotOfPickedEntry(const DrugTable& table, const ResultList& list, int index);

}  // namespace qv
