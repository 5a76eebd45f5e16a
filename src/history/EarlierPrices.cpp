// SPDX-License-Identifier: MIT
#include "EarlierPrices.h"

#include "ReleaseChanges.h"

namespace qv {

std::unordered_map<int, double> EarlierPricesOf(HistoryStore& store, const std::vector<RecordedRelease>& releases,
                                                std::optional<std::int64_t> inUse) {
  std::unordered_map<int, double> earlier;
  std::size_t place = 0;
  while (place < releases.size() && releases[place].id != inUse) ++place;
  // Position 0 means the release in use has no release listed before it, and the end means it is
  // not listed (or none is in use): both give an empty map.
  if (place == 0 || place == releases.size()) return earlier;
  // Keys are the slots in the release in use (`newSlot`), so a product that moved slot is still
  // found by where it sits now.
  for (const PriceChange& change : ChangesBetween(store, releases[place - 1].id, *inUse).diff.priceChanges) {
    earlier.emplace(change.newSlot, change.oldPrice);
  }
  return earlier;
}

}  // namespace qv
