// SPDX-License-Identifier: MIT
#include "ResultList.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "../text/Text.h"

namespace qv {

ResultList ResultList::FromScan(const DrugTable& table, std::vector<int> slots) {
  const auto& index = table.Index();
  ResultList list;
  if (slots.size() * 16 > index.rank.size()) {
    // A large result: mark ranks in a bitmap and read them back in order,
    // linear in the table and without a branch per rank.
    std::vector<std::uint64_t> chosen((index.rank.size() + 63) / 64, 0);
    bool repeated = false;
    for (int slot : slots) {
      const auto rank = static_cast<std::size_t>(index.rank[slot]);
      const std::uint64_t bit = std::uint64_t{1} << (rank % 64);
      repeated |= (chosen[rank / 64] & bit) != 0;
      chosen[rank / 64] |= bit;
    }
    if (!repeated) {
      list.slots_.reserve(slots.size());
      for (std::size_t word = 0; word < chosen.size(); ++word) {
        for (std::uint64_t bits = chosen[word]; bits != 0; bits &= bits - 1) {
          list.slots_.push_back(index.slotAtRank[word * 64 + std::countr_zero(bits)]);
        }
      }
      return list;
    }
  }
  std::sort(slots.begin(), slots.end(), [&](int a, int b) { return index.rank[a] < index.rank[b]; });
  list.slots_ = std::move(slots);
  return list;
}

std::string_view ResultList::Name(const DrugTable& table, int index) const {
  return table.Index().TradeName(slots_[index]);
}

int FindDrugByTradeName(const DrugTable& table, std::string_view text) {
  if (Trim(text).size() < 2) return 0;
  const auto& names = table.LastSlotOfName();
  const auto found = names.find(text);
  return found == names.end() ? 0 : found->second;
}

int SlotOfPickedEntry(const DrugTable& table, const ResultList& list, int index) {
  return FindDrugByTradeName(table, list.Name(table, index));
}

}  // namespace qv
