// SPDX-License-Identifier: MIT
#include "PriceBasis.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "../text/Text.h"

namespace qv {
namespace {

// ASCII letters only, so a noun written in any other letters is never made singular.
bool IsLatinLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// One word that an amount may be written in, with its basis and the factor that turns it into ml
// or g.
struct AmountUnit {
  std::string_view name;  // folded
  PriceBasis basis;
  double factor;
};
// FindUnit compares each folded input byte with these names as written, so the names must be in
// folded form.
constexpr std::array<AmountUnit, 4> kAmountUnits = {{
    {"ml", PriceBasis::Millilitre, 1},
    {"l", PriceBasis::Millilitre, 1000},
    {"g", PriceBasis::Gram, 1},
    {"kg", PriceBasis::Gram, 1000},
}};

// Matches whole words only: the lengths must be equal first, so "ml" matches but "mls" does not.
// Returns a pointer into the constexpr table, or null when no unit matches.
const AmountUnit* FindUnit(std::string_view word) {
  for (const auto& unit : kAmountUnits) {
    if (word.size() != unit.name.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < word.size(); ++i) {
      same = same && FoldByte(static_cast<unsigned char>(word[i])) == static_cast<unsigned char>(unit.name[i]);
    }
    if (same) return &unit;
  }
  return nullptr;
}

// An English plural made singular: "ies" to "y", "es" after ch, sh, ss, x
// and z, else a final "s" (not of "ss", "us" or "is": glass, sinus, cutis stay).
void MakeSingular(std::string& word) {
  // The word must be longer than the tail, so a word that is only "ies" or "s" stays as it is.
  const auto endsWith = [&](std::string_view tail) { return word.size() > tail.size() && word.ends_with(tail); };
  if (endsWith("ies")) {
    // "supplies" becomes "supply".
    word.replace(word.size() - 3, 3, "y");
    return;
  }
  // Drops the "es": "boxes" becomes "box" and "patches" becomes "patch".
  for (const std::string_view tail : {"ches", "shes", "sses", "xes", "zes"}) {
    if (endsWith(tail)) {
      word.resize(word.size() - 2);
      return;
    }
  }
  // "tablets" becomes "tablet"; "glass" keeps its last "s".
  if (endsWith("s") && !endsWith("ss") && !endsWith("us") && !endsWith("is")) word.pop_back();
}

}  // namespace

std::string PackUnitNoun(std::string_view packUnit) {
  std::string folded;
  std::size_t nounEnd = std::string::npos;
  // A run of blanks is kept as one blank, and nounEnd marks the first blank, so the noun is the
  // first word.
  for (char c : Trim(packUnit)) {
    if (c == ' ') {
      if (!folded.empty() && folded.back() == ' ') continue;
      if (nounEnd == std::string::npos) nounEnd = folded.size();
    }
    folded.push_back(static_cast<char>(FoldByte(static_cast<unsigned char>(c))));
  }
  std::string noun = folded.substr(0, nounEnd);
  // The noun is made singular only when it is all Latin letters, so "10ml" keeps its form. "boxes
  // 10" folds to "boxes 10", its noun becomes "box", and the result is "box 10".
  if (std::all_of(noun.begin(), noun.end(), IsLatinLetter)) MakeSingular(noun);
  return noun + (nounEnd == std::string::npos ? std::string() : folded.substr(nounEnd));
}

std::optional<ContainerAmount> AmountPerContainer(std::string_view packUnit) {
  std::size_t at = 0;
  while (at < packUnit.size()) {
    // A number starts at a digit that does not continue another number.
    if (!IsDigit(packUnit[at]) || (at > 0 && (IsDigit(packUnit[at - 1]) || packUnit[at - 1] == '.'))) {
      ++at;
      continue;
    }
    double number = 0;
    // chars_format::fixed reads digits with an optional fraction and no exponent; `at` stands on a
    // digit, so the parse consumes at least one character.
    const auto parsed =
        std::from_chars(packUnit.data() + at, packUnit.data() + packUnit.size(), number, std::chars_format::fixed);
    std::size_t end = static_cast<std::size_t>(parsed.ptr - packUnit.data());
    // The scan goes on after the number whether or not a unit follows, so "2 x 500 ml" tries 2,
    // finds "x", and then takes 500 ml.
    at = end;
    while (end < packUnit.size() && packUnit[end] == ' ') ++end;
    std::size_t wordEnd = end;
    while (wordEnd < packUnit.size() && IsLatinLetter(packUnit[wordEnd])) ++wordEnd;
    // The unit is the whole run of letters, so "500 mlx" gives "mlx" and no match; "bottle 1.5 L"
    // gives 1.5 × 1000 = 1500 ml.
    const AmountUnit* unit = FindUnit(packUnit.substr(end, wordEnd - end));
    if (unit == nullptr) continue;
    const double amount = number * unit->factor;
    // A zero or infinite amount ends the search with none; later numbers are not tried.
    if (!(amount > 0) || !std::isfinite(amount)) return std::nullopt;
    return ContainerAmount{unit->basis, amount};
  }
  return std::nullopt;
}

}  // namespace qv
