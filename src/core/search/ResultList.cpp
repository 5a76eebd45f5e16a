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
  return table.Trimmed(slots_[index], Field::TradeName);
}

int ListFindPrefix(const ResultList& list, const DrugTable& table, std::string_view text) {
  const std::string folded = Fold(text);
  for (int i = 0; i < list.Size(); ++i) {
    const auto name = list.Name(table, i);
    if (name.size() < folded.size()) continue;
    bool same = true;
    for (std::size_t k = 0; k < folded.size() && same; ++k) {
      same = FoldByte(static_cast<unsigned char>(name[k])) == static_cast<unsigned char>(folded[k]);
    }
    if (same) return i;
  }
  return -1;
}

int FindDrugByTradeName(const DrugTable& table, std::string_view text) {
  if (Trim(text).size() < 2) return 0;
  const auto& names = table.LastSlotOfName();
  const auto found = names.find(text);
  return found == names.end() ? 0 : found->second;
}

}  // namespace qv
