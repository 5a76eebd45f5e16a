// SPDX-License-Identifier: MIT
#include "Suggester.h"

#include <algorithm>

#include "../text/Text.h"

namespace qv {

// Text11 refines a generic-name lead, but it searches trade names, so it suggests trade names. The
// boxes for dosage form, price and information suggest nothing.
std::optional<SuggestField> SuggestFieldOfBox(Box box) {
  switch (box) {
    case Box::Text1:
    case Box::Text4:
    case Box::Text8:
    case Box::Text2:
    case Box::Text6:
    case Box::Text11: return SuggestField::TradeName;
    case Box::TTTgeneric:
    case Box::Text5:
    case Box::Text12:
    case Box::Text13: return SuggestField::GenericName;
    case Box::Text10: return SuggestField::Company;
    case Box::Text15:
    case Box::Text9: return SuggestField::ClassLevel;
    case Box::Text3:
    case Box::Text16:
    case Box::Text7:
    case Box::Text14: return std::nullopt;
  }
  return std::nullopt;
}

Suggester::Suggester(const DrugTable& table) : table_(table) {}
Suggester::~Suggester() = default;

// The index for a field is built the first time it is asked for and kept in the mutable array. The
// array is indexed by the enum's value, and its four cells match the four SuggestField values.
const SuggestionIndex& Suggester::Index(SuggestField field) const {
  auto& index = indexes_[static_cast<int>(field)];
  if (!index) index = std::make_unique<SuggestionIndex>(table_, field);
  return *index;
}

std::vector<Suggestion> Suggester::Suggest(SuggestField field, std::string_view typed, int limit) const {
  // The text is converted to the code page first, and any character outside it means no
  // suggestions.
  const TypedText text = TypedText::FromUtf8(typed);
  if (!text.representable) return {};
  return Index(field).Suggest(text.bytes, limit);
}

std::vector<Suggestion> Suggester::ForEmptySearch(Box changed, const BoxTexts& texts, SearchMode mode,
                                                  const ResultList& found) const {
  const std::optional<SuggestField> field = SuggestFieldOfBox(changed);
  // Suggestions are given only after an empty search and only for a box that has a suggest field.
  if (!found.Empty() || !field) return {};
  const std::optional<Box> lead = LeadOf(changed);
  if (!lead) return Suggest(*field, texts[changed]);
  // Reruns the lead box's own search on the current texts, so the filter matches what the lead
  // would list now.
  const ResultList leadList = SearchBox(table_, *lead, texts, mode);
  if (leadList.Empty()) return {};
  std::vector<int> leadSlots = leadList.Slots();
  // The result list is in name order, so its slots are sorted here to allow the binary searches
  // below.
  std::sort(leadSlots.begin(), leadSlots.end());
  auto listedByLead = [&](const Suggestion& suggestion) {
    return std::any_of(suggestion.inSlots.begin(), suggestion.inSlots.end(),
                       [&](int slot) { return std::binary_search(leadSlots.begin(), leadSlots.end(), slot); });
  };
  // Every name is requested, not just kSuggestionLimit. Filtering after a capped request could
  // drop names the lead lists that rank beyond the cap.
  std::vector<Suggestion> all = Suggest(*field, texts[changed], static_cast<int>(Index(*field).NameCount()));
  std::vector<Suggestion> kept;
  for (Suggestion& suggestion : all) {
    // Names are kept in the order Suggest returns them (by distance, then shown name) until the
    // limit is reached.
    if (kept.size() == static_cast<std::size_t>(kSuggestionLimit)) break;
    if (listedByLead(suggestion)) kept.push_back(std::move(suggestion));
  }
  return kept;
}

}  // namespace qv
