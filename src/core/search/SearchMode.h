// SPDX-License-Identifier: MIT
#pragma once
// The search mode of the trade-name boxes, switched by the mode button; the
// button's caption says which mode is on.

#include <string_view>

namespace qv {

enum class SearchMode {
  AnyLetter,    // the trade name contains the text
  FirstLetter,  // the trade name begins with the text
};

inline constexpr SearchMode kStartSearchMode = SearchMode::AnyLetter;

// "Any Letter" or "First Letter".
std::string_view ModeCaption(SearchMode mode);
// The mode after a click on the mode button.
SearchMode ToggledMode(SearchMode mode);

}  // namespace qv
