// SPDX-License-Identifier: MIT
#include "PriceTable.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "../search/TextRanks.h"
#include "CheapestFirst.h"
#include "Equivalence.h"

namespace qv {

// Keeps a reference, so the table must outlive this object and every row made from it.
PriceTable::PriceTable(const DrugTable& table) : table_(table) {}

// rows_, holdsDrug_, cheapestRank_, equivalent_ and percent_ are all indexed by entry position in
// `entries`. This order is needed: ranks and measures depend on rows_, and Order reads holdsDrug_
// and the ranks.
void PriceTable::SetSlots(std::span<const int> entries) {
  rows_ = MakePriceRows(table_, entries);
  holdsDrug_.resize(rows_.size());
  for (std::size_t entry = 0; entry < rows_.size(); ++entry) holdsDrug_[entry] = table_.HoldsProduct(entries[entry]);
  RankCheapest();
  MeasureAgainstCard();
  Order();
}

// A slot that holds no drug becomes the row of slot 0. order_ is rebuilt only by SetSlots,
// SetEarlierPrices and SortBy.
void PriceTable::SetCard(int slot) {
  card_ = MakePriceRow(table_, table_.HoldsProduct(slot) ? slot : 0);
  RankCheapest();
  MeasureAgainstCard();
}

// Keyed by slot; Order runs again because the Was column's keys come from this map.
void PriceTable::SetEarlierPrices(std::unordered_map<int, double> earlierBySlot) {
  earlier_ = std::move(earlierBySlot);
  Order();
}

// Looks the earlier price up by the slot of the shown row; none when that slot has no earlier
// price.
std::optional<double> PriceTable::Was(int row) const {
  const auto found = earlier_.find(Row(row).slot);
  if (found == earlier_.end()) return std::nullopt;
  return found->second;
}

// Inverts CheapestFirstOrder: an order of {2, 0, 1} gives entry 2 rank 0, entry 0 rank 1 and entry
// 1 rank 2.
void PriceTable::RankCheapest() {
  cheapestRank_.assign(rows_.size(), 0);
  const std::vector<int> cheapest = CheapestFirstOrder(rows_, card_);
  for (std::size_t place = 0; place < cheapest.size(); ++place)
    cheapestRank_[cheapest[place]] = static_cast<int>(place);
}

// A column outside 0 to kCount − 1 is ignored and the previous sort stays.
void PriceTable::SortBy(int column, bool descending) {
  if (column < 0 || column >= PriceColumn::kCount) return;
  sortColumn_ = column;
  descending_ = descending;
  Order();
}

// Only entries that hold a drug and are equivalents of the card are flagged; their percent can
// still be none when their bases differ.
void PriceTable::MeasureAgainstCard() {
  equivalent_.assign(rows_.size(), 0);
  percent_.assign(rows_.size(), std::nullopt);
  for (std::size_t entry = 0; entry < rows_.size(); ++entry) {
    if (!holdsDrug_[entry] || !AreEquivalents(card_, rows_[entry])) continue;
    equivalent_[entry] = 1;
    percent_[entry] = PercentAgainst(rows_[entry], card_);
  }
}

// Each field's ranks are made once and kept in ranks_; the method is const, so ranks_ must be a
// mutable member.
const std::vector<int>& PriceTable::Ranks(Field field) const {
  auto found = ranks_.find(field);
  if (found == ranks_.end()) found = ranks_.emplace(field, TextRanks(table_, field)).first;
  return found->second;
}

// Strength gets its unit as text, Pack and Basis share the pack unit's ranks, and numeric columns
// get null (no text key).
const std::vector<int>* PriceTable::TextKey() const {
  switch (sortColumn_) {
    case PriceColumn::TradeName: return &table_.Index().rank;
    case PriceColumn::Strength: return &Ranks(Field::ConcUnit);
    case PriceColumn::Form: return &Ranks(Field::DosageForm);
    case PriceColumn::Pack:
    case PriceColumn::Basis: return &Ranks(Field::PackUnit);
    case PriceColumn::Company: return &Ranks(Field::Company);
    default: return nullptr;
  }
}

PriceTable::SortKey PriceTable::KeyOf(int entry, const std::vector<int>* textKey) const {
  const PriceRow& row = rows_[entry];
  // Every column starts from the same fallback: not missing, number and text 0, and the cheapest
  // rank as the last tie-break.
  SortKey key{false, 0, 0, cheapestRank_[entry], entry};
  switch (sortColumn_) {
    case PriceColumn::Strength: key.number = row.concentration; break;
    case PriceColumn::Pack: key.number = row.packCount; break;
    case PriceColumn::Price:
      key.missing = !row.HasPrice();
      key.number = row.price;
      break;
    case PriceColumn::Was: {
      const auto found = earlier_.find(row.slot);
      key.missing = found == earlier_.end();
      key.number = key.missing ? 0 : found->second;
      break;
    }
    case PriceColumn::UnitPrice:
      key.missing = !row.unitPrice;
      // The key is the rank, not the unit price, so rows on other bases keep CheapestFirstOrder's
      // grouping by basis.
      key.number = cheapestRank_[entry];
      break;
    case PriceColumn::Basis:
      // Per ml, per g, then per pack unit by its text (the text only counts there).
      key.number = row.basis == PriceBasis::Millilitre ? 0 : row.basis == PriceBasis::Gram ? 1 : 2;
      break;
    case PriceColumn::VsCard:
      key.missing = !percent_[entry];
      key.number = percent_[entry].value_or(0);
      break;
    default: break;
  }
  // A number that is no number (a damaged strength) has no place: last.
  key.missing = key.missing || std::isnan(key.number);
  // The ranks are indexed by slot, not by entry.
  if (textKey != nullptr) key.text = (*textKey)[row.slot];
  // For per ml and per g, only the number counts.
  if (sortColumn_ == PriceColumn::Basis && row.basis != PriceBasis::PackUnit) key.text = 0;
  return key;
}

void PriceTable::Order() {
  // Small keys side by side in memory: a sort of 12000 rows takes about a
  // millisecond, where comparing the rows themselves would wait on memory.
  const std::vector<int>* textKey = TextKey();
  std::vector<SortKey> keys;
  keys.reserve(rows_.size());
  for (std::size_t entry = 0; entry < rows_.size(); ++entry) {
    if (holdsDrug_[entry]) keys.push_back(KeyOf(static_cast<int>(entry), textKey));
  }
  // The flag is copied into a local so the comparator can capture it by value.
  const bool descending = descending_;
  std::sort(keys.begin(), keys.end(), [descending](const SortKey& a, const SortKey& b) {
    // Missing keys come last whether the sort is ascending or descending.
    if (a.missing != b.missing) return b.missing;
    if (!a.missing) {
      // The number first, then the text (the unit after the number of strength and pack).
      if (a.number != b.number) return descending ? a.number > b.number : a.number < b.number;
      if (a.text != b.text) return descending ? a.text > b.text : a.text < b.text;
    }
    // Ranks are all different, so ties always end in one fixed order, which ignores `descending`.
    return a.cheapest < b.cheapest;
  });
  // Entries that hold no drug are left out, so order_ can be shorter than rows_.
  order_.resize(keys.size());
  for (std::size_t row = 0; row < keys.size(); ++row) order_[row] = keys[row].entry;
}

}  // namespace qv
