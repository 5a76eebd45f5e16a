// SPDX-License-Identifier: MIT
#include "Equivalence.h"

#include <algorithm>

#include "../text/Text.h"

namespace qv {
namespace {

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return FoldByte(static_cast<unsigned char>(x)) == FoldByte(static_cast<unsigned char>(y));
  });
}

// Takes the next word off the front of `text` (blanks before it skipped).
std::string_view NextWord(std::string_view& text) {
  const std::size_t start = std::min(text.find_first_not_of(' '), text.size());
  const std::size_t end = std::min(text.find(' ', start), text.size());
  const std::string_view word = text.substr(start, end - start);
  text.remove_prefix(end);
  return word;
}

}  // namespace

bool EqualAsWords(std::string_view a, std::string_view b) {
  for (;;) {
    const std::string_view wordA = NextWord(a);
    const std::string_view wordB = NextWord(b);
    if (!EqualIgnoringCase(wordA, wordB)) return false;
    if (wordA.empty()) return true;
  }
}

bool AreEquivalents(const PriceRow& a, const PriceRow& b) {
  // The cheap tests first: most rows differ in their name.
  if (a.genericName.empty() || !EqualIgnoringCase(a.genericName, b.genericName)) return false;
  if (!EqualIgnoringCase(a.concentrationUnit, b.concentrationUnit)) return false;
  if (a.concentration != b.concentration && FormatSingle(a.concentration) != FormatSingle(b.concentration)) return false;
  return EqualAsWords(a.form, b.form);
}

}  // namespace qv
