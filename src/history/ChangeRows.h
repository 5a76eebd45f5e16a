// SPDX-License-Identifier: MIT
#pragma once
// The changes between two releases as the rows of one table, each of one
// kind, with the columns the window "What changed" shows: a product that
// changed price and another field is a row of both kinds.

#include <optional>
#include <string>
#include <vector>

#include "ReleaseChanges.h"

namespace qv {

enum class ChangeKind { New, Withdrawn, PriceRise, PriceCut, Other };

struct ChangeRow {
  ChangeKind kind = ChangeKind::Other;
  int oldSlot = 0;  // 0: not in the older release
  int newSlot = 0;  // 0: not in the newer release
  // UTF-8 texts.
  std::string tradeName, strength, form, pack, company, pharmClass;
  std::optional<double> oldPrice, newPrice;  // as shown; none where the release has no such product
  std::optional<double> changeAmount;        // in LE
  std::optional<double> changePercent;       // none from a price of 0
  std::string changeText;                    // "+10.0%", "no price", as tables write it
  std::string otherFields;                   // for Other: the names of the changed fields
};

// The price changes first, in the diff's order (the largest rise first, the
// largest cut last), then the new, the withdrawn and the other changes.
std::vector<ChangeRow> ChangeRowsOf(const ReleaseChanges& changes);

}  // namespace qv
