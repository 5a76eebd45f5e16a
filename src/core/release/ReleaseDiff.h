// SPDX-License-Identifier: MIT
#pragma once
// What changed between two releases of the drug database. Slots move between
// releases, so a product is known by its trimmed trade name, international
// name, strength (concentration and unit), dosage form and pack (count and
// unit); products with equal keys are paired in slot order. Empty records and
// the version record are no products.

#include <optional>
#include <string>
#include <vector>

#include "../data/DrugTable.h"

namespace qv {

struct PriceChange {
  int oldSlot = 0;
  int newSlot = 0;
  float oldPrice = 0;
  float newPrice = 0;
};

struct FieldChanges {
  int oldSlot = 0;
  int newSlot = 0;
  std::vector<Field> fields;  // in record order; Price and the reserved fields are left out
};

struct ReleaseDiff {
  std::vector<int> added;                 // slots of the new release, in list order of their trade names
  std::vector<int> removed;               // slots of the old release, in list order
  std::vector<PriceChange> priceChanges;  // the largest rise (in %) first, the largest fall last
  std::vector<FieldChanges> otherChanges; // in list order of the old trade names
};

ReleaseDiff DiffReleases(const DrugTable& before, const DrugTable& after);

// The change in percent of the old price; none when the old price is 0 or
// either price is not a finite number.
std::optional<double> PriceChangePercent(const PriceChange& change);
// The same from the two prices as shown (PriceValue), for a caller that has
// them already: each is made by writing the price out and reading it back.
std::optional<double> PriceChangePercent(double shownBefore, double shownAfter);

// "2 added, 1 removed, 3 price changes (2 up, 1 down), 1 with other changes"
std::string DiffSummary(const ReleaseDiff& diff);

}  // namespace qv
