// SPDX-License-Identifier: MIT
#include "ReleaseDiff.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <utility>

#include "../text/Text.h"
#include "ProductKey.h"
#include "Release.h"

namespace qv {
namespace {

// Fields are compared exactly as Text returns them, not trimmed, so a change in padding alone
// counts as a change.
std::string_view StoredBytes(const DrugTable& table, int slot, Field field) { return table.Text(slot, field); }

// Prices are compared as shown: a product that moved to a slot of another
// price offset may come back from the file a last binary digit apart.
bool SamePrice(float a, float b) {
  if (a == b) return true;  // the common case, without the cost of the shown form
  const double shownA = PriceValue(a);
  const double shownB = PriceValue(b);
  // NaN never equals itself, so two prices that both show as NaN are treated as the same here
  // rather than as a change.
  return shownA == shownB || (std::isnan(shownA) && std::isnan(shownB));
}

bool Compared(Field field) {
  // Price is left out here because SamePrice compares it separately.
  return field != Field::Price && field != Field::Reserved1 && field != Field::Reserved2 && field != Field::Reserved3;
}

void SortByName(std::vector<int>& slots, const DrugTable& table) {
  // A stable sort keeps equal trade names in their incoming slot order.
  std::stable_sort(slots.begin(), slots.end(), [&](int a, int b) {
    return CompareShown(table.Trimmed(a, Field::TradeName), table.Trimmed(b, Field::TradeName)) < 0;
  });
}

// The rise that orders price changes: in percent, infinite from a price of 0;
// not a number when a price is not one.
double Rise(const PriceChange& change) {
  if (auto percent = PriceChangePercent(change)) return *percent;
  if (std::isnan(change.oldPrice) || std::isnan(change.newPrice)) return std::numeric_limits<double>::quiet_NaN();
  // This is reached only when the old shown price is 0. For example, 0 → 5 gives +infinity and
  // ranks first, while 0 → −5 gives −infinity and ranks last.
  return change.newPrice > change.oldPrice ? std::numeric_limits<double>::infinity()
                                           : -std::numeric_limits<double>::infinity();
}

}  // namespace

std::optional<double> PriceChangePercent(const PriceChange& change) {
  return PriceChangePercent(PriceValue(change.oldPrice), PriceValue(change.newPrice));
}

std::optional<double> PriceChangePercent(double shownBefore, double shownAfter) {
  // Using fabs keeps the sign of the rise for negative prices: −2 → −1 gives (−1 + 2) / 2 × 100 =
  // +50. As another example, 4 → 5 gives 25.
  if (shownBefore == 0 || !std::isfinite(shownBefore) || !std::isfinite(shownAfter)) return std::nullopt;
  return (shownAfter - shownBefore) / std::fabs(shownBefore) * 100.0;
}

ReleaseDiff DiffReleases(const DrugTable& before, const DrugTable& after) {
  // Old slots by key, in slot order; each new product takes the first one not yet taken.
  struct OldSlots {
    std::vector<int> slots;
    std::size_t taken = 0;
  };
  std::unordered_map<ProductKey, OldSlots, ProductKeyHash> oldByKey;
  const std::vector<int> oldProducts = ProductSlots(before);
  oldByKey.reserve(oldProducts.size());
  // Old slots with the same key queue up in ProductSlots order, which is the order they are paired
  // in.
  for (int slot : oldProducts) oldByKey[KeyOf(before, slot)].slots.push_back(slot);

  ReleaseDiff diff;
  // The vector is indexed by slot number, hence SlotCount + 1 entries, so that the last slot is a
  // valid index.
  std::vector<bool> matched(static_cast<std::size_t>(before.SlotCount()) + 1, false);
  for (int newSlot : ProductSlots(after)) {
    auto it = oldByKey.find(KeyOf(after, newSlot));
    // If a key has two old slots and three new ones, the third new slot finds the queue used up
    // and counts as added.
    if (it == oldByKey.end() || it->second.taken >= it->second.slots.size()) {
      diff.added.push_back(newSlot);
      continue;
    }
    const int oldSlot = it->second.slots[it->second.taken++];
    matched[oldSlot] = true;
    if (!SamePrice(before.Price(oldSlot), after.Price(newSlot))) {
      diff.priceChanges.push_back({oldSlot, newSlot, before.Price(oldSlot), after.Price(newSlot)});
    }
    FieldChanges changes{oldSlot, newSlot, {}};
    for (const auto& info : kDrugFields) {
      if (Compared(info.field) && StoredBytes(before, oldSlot, info.field) != StoredBytes(after, newSlot, info.field)) {
        changes.fields.push_back(info.field);
      }
    }
    if (!changes.fields.empty()) diff.otherChanges.push_back(std::move(changes));
  }
  // Any old product that no new product took is reported as removed.
  for (int slot : oldProducts) {
    if (!matched[slot]) diff.removed.push_back(slot);
  }

  SortByName(diff.added, after);
  SortByName(diff.removed, before);
  std::stable_sort(diff.otherChanges.begin(), diff.otherChanges.end(), [&](const auto& a, const auto& b) {
    return CompareShown(before.Trimmed(a.oldSlot, Field::TradeName), before.Trimmed(b.oldSlot, Field::TradeName)) < 0;
  });
  // Each rise worked out once, not at every comparison.
  std::vector<std::pair<double, PriceChange>> ranked;
  ranked.reserve(diff.priceChanges.size());
  for (const auto& change : diff.priceChanges) ranked.emplace_back(Rise(change), change);
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
    // Sorts NaN rises last: the comparison is true only when `a` is a number and `b` is NaN, so
    // two NaNs stay in their original order.
    if (std::isnan(a.first) || std::isnan(b.first)) return !std::isnan(a.first) && std::isnan(b.first);
    // Sorts the largest rise first, with +infinity ahead of every finite rise.
    if (a.first != b.first) return a.first > b.first;
    return a.second.oldSlot < b.second.oldSlot;
  });
  // Writes the ranked order back into the diff's own vector, which has the same length.
  for (std::size_t i = 0; i < ranked.size(); ++i) diff.priceChanges[i] = ranked[i].second;
  return diff;
}

std::string DiffSummary(const ReleaseDiff& diff) {
  std::size_t up = 0;
  std::size_t down = 0;
  for (const auto& change : diff.priceChanges) {
    // Uses the shown values; a NaN compares neither up nor down, so up plus down can be less than
    // the number of price changes.
    up += PriceValue(change.newPrice) > PriceValue(change.oldPrice);
    down += PriceValue(change.newPrice) < PriceValue(change.oldPrice);
  }
  std::string summary = std::to_string(diff.added.size()) + " added, " + std::to_string(diff.removed.size()) +
                        " removed, " + std::to_string(diff.priceChanges.size()) + " price change" +
                        (diff.priceChanges.size() == 1 ? "" : "s") + " (" + std::to_string(up) + " up, " +
                        std::to_string(down) + " down), " + std::to_string(diff.otherChanges.size()) +
                        " with other changes";
  return summary;
}

}  // namespace qv
