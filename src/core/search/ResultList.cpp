#include "ResultList.h"

#include <algorithm>

#include "../text/Text.h"

namespace qv {

ResultList ResultList::FromScan(const DrugTable& table, std::vector<int> slots) {
  const auto& index = table.Index();
  ResultList list;
  if (slots.size() * 16 > index.rank.size()) {
    // A large result: mark ranks and read them back in order, linear in the table.
    std::vector<unsigned char> chosen(index.rank.size(), 0);
    for (int slot : slots) ++chosen[index.rank[slot]];
    list.slots_.reserve(slots.size());
    for (std::size_t r = 0; r < chosen.size(); ++r) {
      for (int k = 0; k < chosen[r]; ++k) list.slots_.push_back(index.slotAtRank[r]);
    }
  } else {
    std::sort(slots.begin(), slots.end(), [&](int a, int b) { return index.rank[a] < index.rank[b]; });
    list.slots_ = std::move(slots);
  }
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
  const auto& names = table.Index().lastSlotOfName;
  const auto found = names.find(text);
  return found == names.end() ? 0 : found->second;
}

}  // namespace qv
