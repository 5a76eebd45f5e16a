// SPDX-License-Identifier: MIT
#include "SuggestionIndex.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "../text/Text.h"
#include "../text/TypingFold.h"

namespace qv {
namespace {

struct Occurrence {
  std::string key;
  std::string_view name;
  int slot;
};

void AddName(std::vector<Occurrence>& into, std::string_view name, int slot) {
  name = Trim(name);
  if (!name.empty()) into.push_back({FoldAsTyped(name), name, slot});
}

// Every name of the field with its slot, in slot order.
std::vector<Occurrence> Occurrences(const DrugTable& table, SuggestField field) {
  std::vector<Occurrence> found;
  for (int slot = 1; slot <= table.SlotCount(); ++slot) {
    switch (field) {
      case SuggestField::TradeName: AddName(found, table.Trimmed(slot, Field::TradeName), slot); break;
      case SuggestField::GenericName: AddName(found, table.Trimmed(slot, Field::GenericName), slot); break;
      case SuggestField::Company:
        AddName(found, table.Trimmed(slot, Field::Company), slot);
        AddName(found, table.Trimmed(slot, Field::SecondCompany), slot);
        break;
      case SuggestField::ClassLevel: {
        std::string_view path = table.Trimmed(slot, Field::PharmClass);
        for (std::size_t dot; (dot = path.find('.')) != std::string_view::npos; path.remove_prefix(dot + 1)) {
          AddName(found, path.substr(0, dot), slot);
        }
        AddName(found, path, slot);
        break;
      }
    }
  }
  return found;
}

std::size_t SharedPrefix(std::string_view a, std::string_view b) {
  return static_cast<std::size_t>(std::mismatch(a.begin(), a.begin() + std::min(a.size(), b.size()), b.begin()).first -
                                  a.begin());
}

}  // namespace

int SuggestionReach(int length) {
  if (length < 3) return -1;
  if (length <= 4) return 1;
  if (length <= 8) return 2;
  return 3;
}

SuggestionIndex::SuggestionIndex(const DrugTable& table, SuggestField field) {
  std::vector<Occurrence> found = Occurrences(table, field);
  // By key, then list order, then slot: each group's first spelling is the one shown.
  std::stable_sort(found.begin(), found.end(), [](const Occurrence& a, const Occurrence& b) {
    if (const int byKey = a.key.compare(b.key)) return byKey < 0;
    return CompareShown(a.name, b.name) < 0;
  });
  for (const Occurrence& occurrence : found) {
    if (entries_.empty() || entries_.back().key != occurrence.key) {
      const int shared = entries_.empty() ? 0 : static_cast<int>(SharedPrefix(entries_.back().key, occurrence.key));
      entries_.push_back({occurrence.key, std::string(occurrence.name), 0, shared, {}});
      longestKey_ = std::max(longestKey_, occurrence.key.size());
    }
    std::vector<int>& inSlots = entries_.back().inSlots;
    if (inSlots.empty() || inSlots.back() != occurrence.slot) inSlots.push_back(occurrence.slot);
  }
  for (Entry& entry : entries_) std::sort(entry.inSlots.begin(), entry.inSlots.end());
  std::vector<int> byList(entries_.size());
  std::iota(byList.begin(), byList.end(), 0);
  std::stable_sort(byList.begin(), byList.end(),
                   [&](int a, int b) { return CompareShown(entries_[a].name, entries_[b].name) < 0; });
  for (std::size_t place = 0; place < byList.size(); ++place)
    entries_[byList[place]].listPlace = static_cast<int>(place);
}

// One walk over the keys in order, as over a trie: the rows of the distance
// table for a key's first bytes serve every following key that shares them,
// and a row from which no cell can come back within reach ends the key and
// every key that shares it.
std::vector<Suggestion> SuggestionIndex::Suggest(std::string_view typed, int limit) const {
  const std::string wanted = FoldAsTyped(typed);
  const int m = static_cast<int>(wanted.size());
  const int reach = SuggestionReach(m);
  if (reach < 0 || limit <= 0 || static_cast<std::size_t>(m) > longestKey_ + static_cast<std::size_t>(reach)) return {};

  const int width = m + 1;
  std::vector<int> cells((longestKey_ + 1) * static_cast<std::size_t>(width));
  std::vector<int> rowMin(longestKey_ + 1);
  std::vector<int> best(longestKey_ + 1);  // best[r]: nearest of the prefixes of 0..r bytes
  for (int c = 0; c <= m; ++c) cells[c] = c;
  rowMin[0] = 0;
  best[0] = m;

  std::vector<std::pair<int, int>> found;  // distance, entry
  int computed = 0;                        // rows 1..computed hold the previous key's
  bool previousEnded = false;              // the previous key ended early, at row `computed`
  for (std::size_t e = 0; e < entries_.size(); ++e) {
    const std::string& key = entries_[e].key;
    const int n = static_cast<int>(key.size());
    const int shared = std::min(entries_[e].sharedPrefix, computed);
    bool ended = previousEnded && shared == computed;
    if (!ended) {
      computed = shared;
      for (int r = shared + 1; r <= n; ++r) {
        int* row = &cells[static_cast<std::size_t>(r) * width];
        const int* up = row - width;
        row[0] = r;
        int least = r;
        for (int c = 1; c <= m; ++c) {
          int d = std::min({up[c] + 1, row[c - 1] + 1, up[c - 1] + (key[r - 1] != wanted[c - 1])});
          if (r > 1 && c > 1 && key[r - 1] == wanted[c - 2] && key[r - 2] == wanted[c - 1]) {
            d = std::min(d, up[c - width - 2] + 1);
          }
          row[c] = d;
          least = std::min(least, d);
        }
        rowMin[r] = least;
        best[r] = std::min(best[r - 1], row[m]);
        computed = r;
        if (least > reach && rowMin[r - 1] > reach) {
          ended = true;
          break;
        }
      }
    }
    previousEnded = ended;
    if (best[computed] <= reach) found.emplace_back(best[computed], static_cast<int>(e));
  }

  std::sort(found.begin(), found.end(), [&](const auto& a, const auto& b) {
    return std::tie(a.first, entries_[a.second].listPlace) < std::tie(b.first, entries_[b.second].listPlace);
  });
  if (found.size() > static_cast<std::size_t>(limit)) found.resize(static_cast<std::size_t>(limit));
  std::vector<Suggestion> suggestions;
  suggestions.reserve(found.size());
  for (const auto& [distance, e] : found) suggestions.push_back({entries_[e].name, distance, entries_[e].inSlots});
  return suggestions;
}

}  // namespace qv
