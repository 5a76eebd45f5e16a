// SPDX-License-Identifier: MIT
#include "CheapestFirst.h"

#include <algorithm>
#include <tuple>

namespace qv {
namespace {

// 0: a price per unit; 1: a price without pack count; 2: no usable price.
int Tier(const PriceRow& row) {
  if (row.unitPrice) return 0;
  return row.HasPrice() ? 1 : 2;
}

}  // namespace

bool ComesBefore(const PriceRow& a, int aPosition, const PriceRow& b, int bPosition) {
  const int aTier = Tier(a);
  const int bTier = Tier(b);
  if (aTier != bTier) return aTier < bTier;
  if (aTier == 0 && *a.unitPrice != *b.unitPrice) return *a.unitPrice < *b.unitPrice;
  if (aTier < 2 && a.price != b.price) return a.price < b.price;
  return aPosition < bPosition;
}

std::vector<int> CheapestFirstOrder(std::span<const PriceRow> rows) {
  // The same order as ComesBefore, on small keys side by side in memory: a
  // window sorts 12000 rows this way.
  struct Key {
    int tier;
    double unitPrice, price;
    int position;
  };
  std::vector<Key> keys(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int tier = Tier(rows[i]);
    keys[i] = {tier, tier == 0 ? *rows[i].unitPrice : 0, tier < 2 ? rows[i].price : 0, static_cast<int>(i)};
  }
  std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
    return std::tie(a.tier, a.unitPrice, a.price, a.position) < std::tie(b.tier, b.unitPrice, b.price, b.position);
  });
  std::vector<int> order(rows.size());
  for (std::size_t i = 0; i < keys.size(); ++i) order[i] = keys[i].position;
  return order;
}

std::optional<double> PercentAgainst(const PriceRow& row, const PriceRow& reference) {
  if (!row.unitPrice || !reference.unitPrice) return std::nullopt;
  return (*row.unitPrice / *reference.unitPrice - 1.0) * 100.0;
}

}  // namespace qv
