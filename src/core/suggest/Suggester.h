// SPDX-License-Identifier: MIT
#pragma once
// The suggestions of one loaded drug table: an index per field, each built on
// first use and then kept, and which field a search box suggests from.

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "../search/BoxSearch.h"
#include "SuggestionIndex.h"

namespace qv {

// The field whose names a box suggests: the boxes that search a trade name,
// an international name, a company or a class; nothing for the others.
std::optional<SuggestField> SuggestFieldOfBox(Box box);

class Suggester {
 public:
  // Keeps a reference: the table must outlive the suggester and stay unchanged.
  explicit Suggester(const DrugTable& table);
  ~Suggester();

  const SuggestionIndex& Index(SuggestField field) const;

  // Up to `limit` names for `typed` (UTF-8) in `field`; nothing when the text
  // has a character outside the code page.
  std::vector<Suggestion> Suggest(SuggestField field, std::string_view typed, int limit = kSuggestionLimit) const;

  // The suggestions for the box `changed` when its search found nothing
  // (`found` is empty; otherwise none). A refinement box suggests only names
  // that its lead box's search lists, so the chosen name finds entries.
  std::vector<Suggestion> ForEmptySearch(Box changed, const BoxTexts& texts, SearchMode mode,
                                         const ResultList& found) const;

 private:
  const DrugTable& table_;
  mutable std::array<std::unique_ptr<SuggestionIndex>, 4> indexes_;
};

}  // namespace qv
