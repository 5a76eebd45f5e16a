// SPDX-License-Identifier: MIT
#include "SearchMode.h"

namespace qv {

// Any mode other than FirstLetter gets the "Any Letter" caption.
std::string_view ModeCaption(SearchMode mode) {
  return mode == SearchMode::FirstLetter ? "First Letter" : "Any Letter";
}

// With only two modes, toggling twice gives back the starting mode.
SearchMode ToggledMode(SearchMode mode) {
  return mode == SearchMode::FirstLetter ? SearchMode::AnyLetter : SearchMode::FirstLetter;
}

}  // namespace qv
