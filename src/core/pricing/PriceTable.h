// SPDX-License-Identifier: MIT
#pragma once
// The rows of a price comparison and the order they are shown in: one price
// row for each entry of the result list, measured against the drug on the
// card, sorted by a column. Sort keys are made once per sort (numbers, and
// each text's place among all drugs), so that a sort of 12000 rows compares
// integers and doubles only.

#include <map>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "../data/DrugTable.h"
#include "PriceRow.h"

namespace qv {

// The columns of a price comparison, left to right: the one table of them.
// Basis says what UnitPrice is counted in ("per ml", "per tablets"); Was is
// the price in the release before the one in use, where it differs.
struct PriceColumn {
  enum : int { TradeName, Strength, Form, Pack, Price, Was, UnitPrice, Basis, Company, VsCard, kCount };
};

class PriceTable {
 public:
  // Sorted cheapest per unit first until told otherwise; the card holds the
  // empty row, the equivalent of nothing, until SetCard.
  explicit PriceTable(const DrugTable& table);

  // The entries of the result list, in its order; sorted as before. Entries
  // whose slot holds no drug (DrugTable::HoldsProduct) get no row.
  void SetSlots(std::span<const int> entries);
  // The drug on the card; a slot that holds no drug is the empty row. The
  // card decides which rows are its equivalents and which basis comes first
  // in the cheapest-first order, but the order shown stays as it was: call
  // SortBy again.
  void SetCard(int slot);
  const PriceRow& CardRow() const { return card_; }
  // The price each slot's product had in the release before the one in use,
  // for the slots whose price has changed since (the column Was); the rows
  // are sorted again by the column they were sorted by.
  void SetEarlierPrices(std::unordered_map<int, double> earlierBySlot);

  // Sorts by a column: numbers as numbers, texts as the result list orders
  // them (strength and pack: the number, then the unit; basis: per ml, per g,
  // then the pack unit). UnitPrice sorts cheapest first (CheapestFirstOrder
  // against the card's drug). Rows with nothing to
  // sort by there (no price, no price per unit, not an equivalent, a strength
  // that is no number) stay last either way; ties stay cheapest per unit first.
  void SortBy(int column, bool descending);
  int SortColumn() const { return sortColumn_; }
  bool SortDescending() const { return descending_; }

  int Size() const { return static_cast<int>(order_.size()); }
  // The entries of the result list, rows shown or not.
  int EntryCount() const { return static_cast<int>(rows_.size()); }
  // For a row in the order shown: its entry's place in the result list, its
  // price row, whether it is an equivalent of the card's drug, and then its
  // price per unit against the card's in percent (none when it has none or
  // it is on another basis).
  int ListIndex(int row) const { return order_[row]; }
  const PriceRow& Row(int row) const { return rows_[order_[row]]; }
  bool IsEquivalent(int row) const { return equivalent_[order_[row]] != 0; }
  std::optional<double> VsCard(int row) const { return percent_[order_[row]]; }
  // The row's price in the release before; none when unknown or unchanged.
  std::optional<double> Was(int row) const;

 private:
  struct SortKey {
    bool missing;  // nothing to sort by: last either way
    double number;
    int text;      // the place of its text among all drugs
    int cheapest;  // ties: cheapest per unit first
    int entry;
  };
  void MeasureAgainstCard();
  void RankCheapest();
  void Order();
  SortKey KeyOf(int entry, const std::vector<int>* textKey) const;
  // The place of each slot's text among all slots, for a column sorted by a
  // text (or by a number, then its unit); null for the others.
  const std::vector<int>* TextKey() const;
  const std::vector<int>& Ranks(Field field) const;

  const DrugTable& table_;
  std::vector<PriceRow> rows_;     // by list index
  std::vector<char> holdsDrug_;    // by list index: has a row shown
  std::vector<int> order_;         // row shown -> list index
  std::vector<int> cheapestRank_;  // by list index: place in cheapest-first order
  PriceRow card_;
  std::vector<char> equivalent_;                // by list index: an equivalent of the card's drug
  std::vector<std::optional<double>> percent_;  // by list index: per unit against the card
  std::unordered_map<int, double> earlier_;     // by slot: the price in the release before
  int sortColumn_ = PriceColumn::UnitPrice;
  bool descending_ = false;
  mutable std::map<Field, std::vector<int>> ranks_;  // made on the first sort by that text
};

}  // namespace qv
