// SPDX-License-Identifier: MIT
#include "CheapestFirst.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

#include "../text/Text.h"
#include "PriceBasis.h"

namespace qv {
namespace {

// 0: a price per unit on the reference's basis; 1: on another basis; 2: a
// price without pack count; 3: no usable price.
int Tier(const PriceRow& row, const PriceRow& reference) {
  if (row.unitPrice) return SameBasis(row, reference) ? 0 : 1;
  return row.HasPrice() ? 2 : 3;
}

// The place of each row's basis among the other bases: per ml, per g, then
// the pack units in the order of their folded texts. Only tier 1 is asked.
std::vector<int> BasisGroups(std::span<const PriceRow> rows, const std::vector<int>& tiers) {
  std::map<std::string, int> packUnits;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (tiers[i] == 1 && rows[i].basis == PriceBasis::PackUnit) packUnits.emplace(PackUnitNoun(rows[i].packUnit), 0);
  }
  int place = 2;
  for (auto& [unit, group] : packUnits) group = place++;
  std::vector<int> groups(rows.size(), 0);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (tiers[i] != 1) continue;
    switch (rows[i].basis) {
      case PriceBasis::Millilitre: groups[i] = 0; break;
      case PriceBasis::Gram: groups[i] = 1; break;
      case PriceBasis::PackUnit: groups[i] = packUnits.at(PackUnitNoun(rows[i].packUnit)); break;
    }
  }
  return groups;
}

}  // namespace

std::vector<int> CheapestFirstOrder(std::span<const PriceRow> rows, const PriceRow& reference) {
  // Small keys side by side in memory: a window sorts 12000 rows this way.
  struct Key {
    int tier, group;
    double unitPrice, price;
    int position;
  };
  std::vector<int> tiers(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) tiers[i] = Tier(rows[i], reference);
  const std::vector<int> groups = BasisGroups(rows, tiers);
  std::vector<Key> keys(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int tier = tiers[i];
    keys[i] = {tier, groups[i], tier < 2 ? *rows[i].unitPrice : 0, tier < 3 ? rows[i].price : 0, static_cast<int>(i)};
  }
  std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
    return std::tie(a.tier, a.group, a.unitPrice, a.price, a.position) <
           std::tie(b.tier, b.group, b.unitPrice, b.price, b.position);
  });
  std::vector<int> order(rows.size());
  for (std::size_t i = 0; i < keys.size(); ++i) order[i] = keys[i].position;
  return order;
}

std::optional<double> PercentAgainst(const PriceRow& row, const PriceRow& reference) {
  if (!row.unitPrice || !reference.unitPrice || !SameBasis(row, reference)) return std::nullopt;
  return (*row.unitPrice / *reference.unitPrice - 1.0) * 100.0;
}

}  // namespace qv
