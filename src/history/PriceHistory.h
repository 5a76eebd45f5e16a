// SPDX-License-Identifier: MIT
#pragma once
// A product's price in every recorded release that has it, oldest first.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "HistoryStore.h"

namespace qv {

struct PriceHistoryRow {
  std::int64_t release = 0;
  std::string dataDate;
  int slot = 0;
  float price = 0;                      // restored
  std::optional<double> changePercent;  // against the row before; none for the first or from a price of 0
};

// The product in `slot` of `table` as the history knows it: its id and which
// of the products of equal identity it is (0: the first in slot order), as
// the diff pairs them. None when the slot holds no product or the history
// never recorded one like it.
struct HistoryProduct {
  std::int64_t id = 0;
  std::size_t pairIndex = 0;
};
std::optional<HistoryProduct> ProductInHistory(HistoryStore& store, const DrugTable& table, int slot);

std::vector<PriceHistoryRow> PriceHistoryOf(HistoryStore& store, const HistoryProduct& product);

// A product of the history where it was: a slot of a recorded release.
struct ProductPlace {
  HistoryProduct product;
  std::int64_t release = 0;
  std::string dataDate;
  int slot = 0;
};

// The product in `slot` of recorded release `release`, withdrawn since or
// not; none when the slot held no product in it. Throws HistoryError when
// no such release is recorded.
std::optional<ProductPlace> ProductAt(HistoryStore& store, std::int64_t release, int slot);

// Where each of `products` was last: its first slot in the newest release
// that holds it.
std::vector<ProductPlace> NewestPlacesOf(HistoryStore& store, const std::vector<std::int64_t>& products);

}  // namespace qv
