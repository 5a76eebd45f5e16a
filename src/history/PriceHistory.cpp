// SPDX-License-Identifier: MIT
#include "PriceHistory.h"

#include "core/release/Release.h"
#include "core/release/ReleaseDiff.h"

namespace qv {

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
  for (std::size_t i = 0; i < points.size();) {
    std::size_t end = i;
    while (end < points.size() && points[end].release == points[i].release) ++end;
    if (product.pairIndex < end - i) {
      const PricePoint& point = points[i + product.pairIndex];
      std::optional<double> change;
      if (!rows.empty()) change = PriceChangePercent(PriceChange{0, 0, rows.back().price, point.price});
      rows.push_back({point.release, point.dataDate, point.slot, point.price, change});
    }
    i = end;
  }
  return rows;
}

}  // namespace qv
