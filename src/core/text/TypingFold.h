// SPDX-License-Identifier: MIT
#pragma once
// The folding of a text as people type it, for spelling suggestions: the
// letter-case folding of the searches (see Fold), and Arabic letters that are
// typed interchangeably made one: alef with hamza above, hamza below or madda
// becomes plain alef, taa marbuta becomes haa, alef maqsura becomes yaa; the
// tatweel and the short-vowel marks are dropped. Code page 1256 bytes in and out.

#include <string>
#include <string_view>

namespace qv {

std::string FoldAsTyped(std::string_view text);

}  // namespace qv
