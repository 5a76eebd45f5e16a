// SPDX-License-Identifier: MIT
#pragma once
// The end-to-end rows: a key typed into Text1 until the result list's model
// holds the new result.

#include <array>
#include <string>
#include <string_view>

#include "Targets.h"

namespace qv::bench {

inline constexpr const char* kTypedKeyRare = "End to end/Key typed into Text1, rare text";
inline constexpr const char* kTypedKeyAll = "End to end/Key typed into Text1, all 12000 listed";

inline void SetEndToEndTarget(const char* name) {
  const bool all = std::string_view(name) == kTypedKeyAll;
  SetTarget(name, {Target::Kind::Within, kFrame, all ? "a full list on screen" : "", ""});
}

// The price comparison on a result list of every drug: opening it, and a
// click on each column header, each until the table has been painted.
inline constexpr const char* kCompareOpen = "End to end/Price comparison opened on 12000 entries";
// Its columns, left to right.
inline constexpr std::array<const char*, 10> kCompareColumns = {
    "trade name", "strength", "form", "pack", "price", "was", "per unit", "basis", "company", "vs card"};

inline std::string CompareSortName(const char* column) {
  return std::string("End to end/Price comparison of 12000 sorted by ") + column;
}

inline void SetCompareTarget(const std::string& name) {
  SetTarget(name, {Target::Kind::Within, kWindowOpened, "", ""});
}

// The window "What changed" on the changes between the full database and its
// next release (1200 price changes and a withdrawn product): opened, and
// every change listed again after another tab.
inline constexpr const char* kChangesOpen = "End to end/What changed opened on 1200 changes";
inline constexpr const char* kChangesListed = "End to end/What changed: tab All, 1200 changes listed";

inline void SetChangesTarget(const char* name) {
  const bool open = std::string_view(name) == kChangesOpen;
  SetTarget(name, {Target::Kind::Within, kWindowOpened,
                   open ? "history read, release in use found, changes computed, listed and painted"
                        : "the rows made, sorted and painted",
                   ""});
}

// "Price history" (F6) of the drug on the card over 24 monthly releases, and
// "Recent and favourites" (F2): each opened until painted.
inline constexpr const char* kPriceHistoryOpen = "End to end/Price history opened, 24 releases";
inline constexpr const char* kRecentOpen = "End to end/Recent and favourites opened";

inline void SetOtherWindowTarget(const char* name) { SetTarget(name, {Target::Kind::Within, kWindowOpened, "", ""}); }

}  // namespace qv::bench
