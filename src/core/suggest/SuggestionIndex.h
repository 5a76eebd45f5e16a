// SPDX-License-Identifier: MIT
#pragma once
// "Did you mean": the names of one field of the database nearest to a typed
// text. Nearness is the optimal string alignment distance (insertions,
// deletions, substitutions and transpositions of neighbours) between the
// texts folded as people type them (see FoldAsTyped); a typed text is matched
// against every prefix of a name too, so a text typed short of the whole name
// still finds it. A name is suggested only within reach of the typed text's
// length (SuggestionReach); the nearest come first, then the names in the
// order the result list shows them.

#include <string>
#include <string_view>
#include <vector>

#include "../data/DrugTable.h"

namespace qv {

// What the names come from: the trade name, the international name, the
// company (first or second) or a level of the class path.
enum class SuggestField { TradeName, GenericName, Company, ClassLevel };

inline constexpr int kSuggestionLimit = 5;

struct Suggestion {
  std::string name;          // code page 1256, as the first in list order of those equal when folded spells it
  int distance = 0;          // edits from the typed text
  std::vector<int> inSlots;  // every slot that holds the name, ascending
};

// The most edits a typed text of `length` folded characters may be from a
// name: none below 3, 1 for 3-4, 2 for 5-8, 3 beyond.
int SuggestionReach(int length);

class SuggestionIndex {
 public:
  // Reads every name of `field` in slots 1..N; keeps no reference to the table.
  SuggestionIndex(const DrugTable& table, SuggestField field);

  // Up to `limit` names within reach of `typed` (code page 1256 bytes).
  std::vector<Suggestion> Suggest(std::string_view typed, int limit = kSuggestionLimit) const;

  int NameCount() const { return static_cast<int>(entries_.size()); }

 private:
  struct Entry {
    std::string key;           // the name folded as typed
    std::string name;          // as shown
    std::vector<int> inSlots;  // every slot that holds the name, ascending
    int sharedPrefix = 0;      // bytes of the key shared with the previous key
  };

  std::vector<Entry> entries_;  // ordered by key, so neighbours share prefixes
  std::size_t longestKey_ = 0;
};

}  // namespace qv
