// SPDX-License-Identifier: MIT
#pragma once
// The search-box groups as the command line names them: the name of each
// group of kBoxGroups (found by its lead box) and what the help says it
// searches.

#include <algorithm>
#include <array>
#include <string_view>

#include "core/search/BoxSearch.h"

namespace qv::cli {

struct BoxGroupName {
  std::string_view name;
  Box lead;
  std::string_view searches;
};

// In the order the help lists them.
inline constexpr std::array<BoxGroupName, kBoxGroups.size()> kBoxGroupNames = {{
    {"trade", Box::Text1, "trade name; --first-letter for \"First Letter\""},
    {"generic", Box::TTTgeneric, "international name"},
    {"class", Box::Text15, "pharmacological class"},
    {"price", Box::Text3, "exact price"},
    {"info", Box::Text16, "drug information, \"GI\""},
    {"company", Box::Text10, "company or second company"},
    {"trade-form", Box::Text8, "trade name + pharmaceutical shape"},
    {"trade-conc", Box::Text2, "trade name + concentration"},
    {"generic-conc", Box::Text12, "international name + concentration"},
    {"generic-form", Box::Text13, "international name + pharmaceutical shape"},
}};

// The group of kBoxGroups that `lead` leads.
constexpr const BoxGroup& GroupLedBy(Box lead) { return *std::ranges::find(kBoxGroups, lead, &BoxGroup::lead); }

// Every group has a name: the table names each lead box once, and only lead boxes.
static_assert(std::ranges::all_of(kBoxGroups, [](const BoxGroup& group) {
  return std::ranges::count(kBoxGroupNames, group.lead, &BoxGroupName::lead) == 1;
}));

}  // namespace qv::cli
