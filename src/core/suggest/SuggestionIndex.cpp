// SPDX-License-Identifier: MIT
#include "SuggestionIndex.h"

#include <algorithm>

#include "../text/Text.h"
#include "../text/TypingFold.h"

namespace qv {
namespace {

// A name of the field in one slot.
struct Occurrence {
  std::string key;  // folded as typed
  std::string_view name;
  int slot;
};

// Every name of the field with its slot, in slot order.
std::vector<Occurrence> NamesOf(const DrugTable& table, SuggestField field) {
  std::vector<Occurrence> names;
  auto add = [&](std::string_view name, int slot) {
    name = Trim(name);
    if (!name.empty()) names.push_back({FoldAsTyped(name), name, slot});
  };
  for (int slot = 1; slot <= table.SlotCount(); ++slot) {
    switch (field) {
      case SuggestField::TradeName: add(table.Trimmed(slot, Field::TradeName), slot); break;
      case SuggestField::GenericName: add(table.Trimmed(slot, Field::GenericName), slot); break;
      case SuggestField::Company:
        add(table.Trimmed(slot, Field::Company), slot);
        add(table.Trimmed(slot, Field::SecondCompany), slot);
        break;
      case SuggestField::ClassLevel: {
        std::string_view path = table.Trimmed(slot, Field::PharmClass);
        for (std::size_t dot; (dot = path.find('.')) != std::string_view::npos; path.remove_prefix(dot + 1)) {
          add(path.substr(0, dot), slot);
        }
        add(path, slot);
        break;
      }
    }
  }
  return names;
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
  std::vector<Occurrence> names = NamesOf(table, field);
  // By key; equal keys stay in slot order.
  std::stable_sort(names.begin(), names.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
  for (Occurrence& occurrence : names) {
    if (entries_.empty() || entries_.back().key != occurrence.key) {
      const int shared = entries_.empty() ? 0 : static_cast<int>(SharedPrefix(entries_.back().key, occurrence.key));
      longestKey_ = std::max(longestKey_, occurrence.key.size());
      entries_.push_back({std::move(occurrence.key), std::string(occurrence.name), {}, shared});
    } else if (CompareShown(occurrence.name, entries_.back().name) < 0) {
      entries_.back().name = occurrence.name;  // shown as the first in list order spells it
    }
    std::vector<int>& inSlots = entries_.back().inSlots;
    if (inSlots.empty() || inSlots.back() != occurrence.slot) inSlots.push_back(occurrence.slot);
  }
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
    const std::string_view key = entries_[e].key;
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

  // The few found are put in list order here rather than every name at build time.
  std::sort(found.begin(), found.end(), [&](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first < b.first;
    const Entry& left = entries_[a.second];
    const Entry& right = entries_[b.second];
    if (const int shown = CompareShown(left.name, right.name)) return shown < 0;
    return left.inSlots.front() < right.inSlots.front();
  });
  if (found.size() > static_cast<std::size_t>(limit)) found.resize(static_cast<std::size_t>(limit));
  std::vector<Suggestion> suggestions;
  suggestions.reserve(found.size());
  for (const auto& [distance, e] : found) {
    const Entry& entry = entries_[e];
    suggestions.push_back({entry.name, distance, entry.inSlots});
  }
  return suggestions;
}

}  // namespace qv
