// SPDX-License-Identifier: MIT
#pragma once
// The KINDs of the command "alternatives": the name the command line gives
// each alternatives button (by its kind) and each similar-product button (by
// the index of its control, kSimilarButtons).

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "core/alternatives/Alternatives.h"

namespace qv::cli {

struct ButtonKind {
  std::string_view name;
  std::optional<AlternativeKind> alternative;  // none: the similar-product button LLLSimilar(similarIndex)
  int similarIndex;
};

// In the order the help lists them: the alternatives, then the similar-product buttons by index.
inline constexpr std::array<ButtonKind, 3 + kSimilarButtons.size()> kButtonKinds = {{
    {"class", AlternativeKind::SameClass, 0},
    {"concentration", AlternativeKind::SameConcentration, 0},
    {"company", AlternativeKind::SameCompany, 0},
    {"similars", std::nullopt, 0},
    {"oral-solid", std::nullopt, 1},
    {"oral-liquid", std::nullopt, 2},
    {"injection", std::nullopt, 3},
    {"topical", std::nullopt, 4},
    {"granules", std::nullopt, 5},
    {"vaginal", std::nullopt, 7},
    {"rectal", std::nullopt, 8},
    {"ear", std::nullopt, 15},
    {"eye", std::nullopt, 16},
}};

// Every alternatives button has a name.
static_assert(std::ranges::all_of(kAlternativeKinds, [](AlternativeKind kind) {
  return std::ranges::count(kButtonKinds, std::optional(kind), &ButtonKind::alternative) == 1;
}));
// Every similar-product button has a name.
static_assert(std::ranges::all_of(kSimilarButtons, [](const SimilarButton& button) {
  return std::ranges::count_if(kButtonKinds, [&button](const ButtonKind& kind) {
           return !kind.alternative && kind.similarIndex == button.index;
         }) == 1;
}));

}  // namespace qv::cli
