#include "CheapestFirst.h"

#include <algorithm>
#include <numeric>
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
  std::vector<int> order(rows.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](int a, int b) { return ComesBefore(rows[a], a, rows[b], b); });
  return order;
}

std::optional<double> PercentAgainst(const PriceRow& row, const PriceRow& reference) {
  if (!row.unitPrice || !reference.unitPrice) return std::nullopt;
  return (*row.unitPrice / *reference.unitPrice - 1.0) * 100.0;
}

}  // namespace qv
