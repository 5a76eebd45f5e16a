// SPDX-License-Identifier: MIT
#include "PriceHistory.h"

#include <algorithm>

#include "ReleaseChanges.h"
#include "core/release/Release.h"
#include "core/release/ReleaseDiff.h"

namespace qv {

// None for slot 0, for slots from kVersionSlot on, for slots the table lacks, for empty records,
// and for keys the history never recorded. pairIndex counts the earlier product slots with an
// equal key, stopping at the first slot not before `slot`: with equal keys in slots 3, 7 and 9,
// slot 9 gets 2.
std::optional<HistoryProduct> ProductInHistory(HistoryStore& store, const DrugTable& table, int slot) {
  if (slot < 1 || slot >= kVersionSlot || !table.HasSlot(slot) || IsEmptyRecord(table, slot)) return std::nullopt;
  const ProductKey key = KeyOf(table, slot);
  const auto id = store.FindProduct(key);
  if (!id) return std::nullopt;
  HistoryProduct product{*id, 0};
  for (int earlier : ProductSlots(table)) {
    if (earlier >= slot) break;
    if (KeyOf(table, earlier) == key) ++product.pairIndex;
  }
  return product;
}

std::vector<PriceHistoryRow> PriceHistoryOf(HistoryStore& store, const HistoryProduct& product) {
  std::vector<PriceHistoryRow> rows;
  const std::vector<PricePoint> points = store.PricesOf(product.id);
  // The points of one release lie side by side. Each pass takes one such run, from i to end, and
  // picks the product's pairIndex-th point in it.
  for (std::size_t i = 0; i < points.size();) {
    std::size_t end = i;
    while (end < points.size() && points[end].release == points[i].release) ++end;
    // A release with too few points of this identity gives no row: a run of 1 with pairIndex 1 is
    // skipped.
    if (product.pairIndex < end - i) {
      const PricePoint& point = points[i + product.pairIndex];
      std::optional<double> change;
      // The change is against the last row kept, which may be older than the release just before.
      if (!rows.empty()) change = PriceChangePercent(PriceChange{0, 0, rows.back().price, point.price});
      rows.push_back({point.release, point.dataDate, point.slot, point.price, change});
    }
    i = end;
  }
  return rows;
}

std::optional<ProductPlace> ProductAt(HistoryStore& store, std::int64_t release, int slot) {
  const std::vector<RecordedRelease> releases = store.Releases();
  // The release is found first, so an unrecorded release throws HistoryError before its slots are
  // read.
  const RecordedRelease& recorded = releases[PlaceOfRelease(releases, release, store.File())];
  const std::vector<ReleaseSlot> slots = store.SlotsOf(release);
  const auto held = std::find_if(slots.begin(), slots.end(), [&](const ReleaseSlot& s) { return s.slot == slot; });
  if (held == slots.end()) return std::nullopt;
  // Which of the release's products of this identity it is, as the diff pairs them.
  const auto pairIndex = static_cast<std::size_t>(
      std::count_if(slots.begin(), held, [&](const ReleaseSlot& s) { return s.product == held->product; }));
  return ProductPlace{{held->product, pairIndex}, release, recorded.facts.dataDate, slot};
}

std::vector<ProductPlace> NewestPlacesOf(HistoryStore& store, const std::vector<std::int64_t>& products) {
  std::vector<ProductPlace> places;
  for (std::int64_t product : products) {
    const std::vector<PricePoint> points = store.PricesOf(product);
    // A product with no points gives no place, so `places` can be shorter than `products` and need
    // not match it by index.
    if (points.empty()) continue;
    // The points of a release are in slot order: the newest release's first.
    const auto first = std::find_if(points.begin(), points.end(),
                                    [&](const PricePoint& point) { return point.release == points.back().release; });
    places.push_back({{product, 0}, first->release, first->dataDate, first->slot});
  }
  return places;
}

}  // namespace qv
