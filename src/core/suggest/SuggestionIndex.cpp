// SPDX-License-Identifier: MIT
#include "SuggestionIndex.h"

#include <algorithm>
#include <cstdint>

#include "../text/KeyWord.h"
#include "../text/Text.h"
#include "../text/TypingFold.h"

namespace qv {
namespace {

// A name of the field in one slot: its key and the name as written lie in
// the texts of all names, copied while the record is at hand, so that the
// build never goes back to the table's records.
struct Occurrence {
  std::uint32_t keyStart, keyLength;
  std::uint32_t nameStart, nameLength;
  int slot;
};

// An occurrence's place in the sort: the first sixteen bytes of its key as
// two numbers and its length, so that most comparisons need not read the
// keys. Keys whose prefixes differ are in the order of their prefixes.
struct SortItem {
  std::uint64_t high, low;
  std::uint32_t keyLength;
  std::uint32_t occurrence;
};

struct Occurrences {
  std::string keys;
  std::string names;
  std::vector<Occurrence> found;

  std::string_view Key(const Occurrence& o) const { return std::string_view(keys).substr(o.keyStart, o.keyLength); }
  std::string_view Name(const Occurrence& o) const { return std::string_view(names).substr(o.nameStart, o.nameLength); }
  void Add(std::string_view name, int slot) {
    name = Trim(name);
    if (name.empty()) return;
    const auto keyStart = static_cast<std::uint32_t>(keys.size());
    AppendFoldedAsTyped(keys, name);
    const auto nameStart = static_cast<std::uint32_t>(names.size());
    names.append(name);
    found.push_back({keyStart, static_cast<std::uint32_t>(keys.size()) - keyStart, nameStart,
                     static_cast<std::uint32_t>(name.size()), slot});
  }
};

// Every name of the field with its slot, in slot order.
Occurrences NamesOf(const DrugTable& table, SuggestField field) {
  Occurrences names;
  names.found.reserve(static_cast<std::size_t>(table.SlotCount()));
  names.keys.reserve(static_cast<std::size_t>(table.SlotCount()) * 24);
  names.names.reserve(static_cast<std::size_t>(table.SlotCount()) * 24);
  for (int slot = 1; slot <= table.SlotCount(); ++slot) {
    switch (field) {
      case SuggestField::TradeName: names.Add(table.Trimmed(slot, Field::TradeName), slot); break;
      case SuggestField::GenericName: names.Add(table.Trimmed(slot, Field::GenericName), slot); break;
      case SuggestField::Company:
        names.Add(table.Trimmed(slot, Field::Company), slot);
        names.Add(table.Trimmed(slot, Field::SecondCompany), slot);
        break;
      case SuggestField::ClassLevel: {
        std::string_view path = table.Trimmed(slot, Field::PharmClass);
        for (std::size_t dot; (dot = path.find('.')) != std::string_view::npos; path.remove_prefix(dot + 1)) {
          names.Add(path.substr(0, dot), slot);
        }
        names.Add(path, slot);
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
  Occurrences names = NamesOf(table, field);
  std::vector<SortItem> order(names.found.size());
  for (std::uint32_t i = 0; i < order.size(); ++i) {
    const std::string_view key = names.Key(names.found[i]);
    order[i] = {KeyWord(key, 0), KeyWord(key, 8), static_cast<std::uint32_t>(key.size()), i};
  }
  constexpr std::uint32_t kPrefixBytes = 16;
  // By key; equal keys stay in slot order.
  std::sort(order.begin(), order.end(), [&](const SortItem& a, const SortItem& b) {
    if (a.high != b.high) return a.high < b.high;
    if (a.low != b.low) return a.low < b.low;
    if (a.keyLength > kPrefixBytes && b.keyLength > kPrefixBytes) {
      if (const int byKey = names.Key(names.found[a.occurrence]).compare(names.Key(names.found[b.occurrence]))) {
        return byKey < 0;
      }
    } else if (a.keyLength != b.keyLength) {
      return a.keyLength < b.keyLength;  // one key is the other and zeros
    }
    return a.occurrence < b.occurrence;
  });
  entries_.reserve(order.size());
  slots_.reserve(order.size());
  names_.reserve(names.names.size());
  std::string_view previousKey;
  std::string_view shownName;
  auto closeEntry = [&] {
    if (entries_.empty()) return;
    Entry& entry = entries_.back();
    entry.nameStart = static_cast<std::uint32_t>(names_.size());
    entry.nameLength = static_cast<std::uint32_t>(shownName.size());
    names_.append(shownName);
    entry.slotsEnd = static_cast<std::uint32_t>(slots_.size());
  };
  const SortItem* previous = nullptr;
  for (const SortItem& item : order) {
    const Occurrence& occurrence = names.found[item.occurrence];
    const std::string_view key = names.Key(occurrence);
    const bool sameKey = previous && previous->high == item.high && previous->low == item.low &&
                         previous->keyLength == item.keyLength &&
                         (item.keyLength <= kPrefixBytes || previousKey == key);
    previous = &item;
    if (!sameKey) {
      closeEntry();
      const int shared = entries_.empty() ? 0 : static_cast<int>(SharedPrefix(previousKey, key));
      entries_.push_back({occurrence.keyStart, occurrence.keyLength, 0, 0, static_cast<std::uint32_t>(slots_.size()),
                          0, shared});
      longestKey_ = std::max(longestKey_, key.size());
      previousKey = key;
      shownName = names.Name(occurrence);
    } else if (CompareShown(names.Name(occurrence), shownName) < 0) {
      shownName = names.Name(occurrence);  // shown as the first in list order spells it
    }
    if (slots_.size() == entries_.back().slotsStart || slots_.back() != occurrence.slot) {
      slots_.push_back(occurrence.slot);
    }
  }
  closeEntry();
  keys_ = std::move(names.keys);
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
    const std::string_view key = Key(entries_[e]);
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
    if (const int shown = CompareShown(Name(left), Name(right))) return shown < 0;
    return slots_[left.slotsStart] < slots_[right.slotsStart];
  });
  if (found.size() > static_cast<std::size_t>(limit)) found.resize(static_cast<std::size_t>(limit));
  std::vector<Suggestion> suggestions;
  suggestions.reserve(found.size());
  for (const auto& [distance, e] : found) {
    const Entry& entry = entries_[e];
    suggestions.push_back({std::string(Name(entry)), distance,
                           std::vector<int>(slots_.begin() + entry.slotsStart, slots_.begin() + entry.slotsEnd)});
  }
  return suggestions;
}

}  // namespace qv
