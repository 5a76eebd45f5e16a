// SPDX-License-Identifier: MIT
#include "TextRanks.h"

#include <algorithm>
#include <numeric>
#include <string_view>

#include "../text/Text.h"

namespace qv {

// Slot 0 is ranked too, so the vector can be indexed directly by slot.
std::vector<int> TextRanks(const DrugTable& table, Field field) {
  const int count = table.SlotCount() + 1;
  std::vector<std::string_view> texts(count);
  for (int slot = 0; slot < count; ++slot) texts[slot] = table.Trimmed(slot, field);
  std::vector<int> order(count);
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](int a, int b) { return CompareShown(texts[a], texts[b]) < 0; });
  std::vector<int> rank(count);
  for (int place = 0; place < count; ++place) {
    // In a run of equal texts, each member takes the place of the run's first member, and the next
    // distinct text takes its own place. For example, with slot texts "b", "a", "a" for slots 0,
    // 1, 2, the order is 1, 2, 0 and the ranks are slot1=0, slot2=0, slot0=2.
    const bool same = place > 0 && CompareShown(texts[order[place - 1]], texts[order[place]]) == 0;
    rank[order[place]] = same ? rank[order[place - 1]] : place;
  }
  return rank;
}

}  // namespace qv
