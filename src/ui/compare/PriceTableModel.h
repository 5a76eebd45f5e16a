// SPDX-License-Identifier: MIT
#pragma once
// The rows of the price comparison: one price row for each entry of the
// result list, and the drug on the card they are measured against. The model
// keeps its rows sorted itself, on keys made once per list (numbers, and each
// text's place among all drugs), so that a sort of 12000 rows compares
// integers and doubles only. Texts are converted only for the visible cells.

#include <QAbstractTableModel>
#include <map>
#include <optional>
#include <vector>

#include "core/data/DrugTable.h"
#include "core/pricing/PriceRow.h"

namespace qv {

class PriceTableModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Column { TradeName, Strength, Form, Pack, Price, UnitPrice, Company, VsCard, kColumnCount };

  explicit PriceTableModel(const DrugTable& table, QObject* parent = nullptr);

  // The entries of the result list, in its order.
  void SetSlots(const std::vector<int>& entries);
  // The drug on the card (a slot of the table).
  void SetCard(int slot);
  const PriceRow& CardRow() const { return card_; }

  // For a row of the model, in the order shown: its entry's place in the
  // result list, whether it is an equivalent of the card's drug, a cell's text.
  int ListIndex(int row) const { return order_[row]; }
  bool IsEquivalent(int row) const { return equivalent_[order_[row]] != 0; }
  QString Text(int row, int column) const;

  // Sorts by a column: numbers as numbers, texts as the result list orders
  // them. Rows with nothing to sort by there (no price, no price per unit, not
  // an equivalent) stay last either way; ties stay cheapest per unit first.
  void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  void MeasureAgainstCard();
  void Order();  // order_ from the sort column and order
  void Resort();
  // What a row is sorted by in one column.
  struct SortKey {
    bool missing;  // nothing to sort by: last either way
    double number;
    int text;      // the place of its text among all drugs
    int cheapest;  // ties: cheapest per unit first
    int entry;
  };
  SortKey KeyOf(int entry, int column, const std::vector<int>* textKey) const;
  // The place of each slot's text among all slots, for a column sorted by a
  // text (or by a number, then its unit); null for the others.
  const std::vector<int>* TextKey(int column) const;
  const std::vector<int>& Ranks(Field field) const;

  const DrugTable& table_;
  std::vector<PriceRow> rows_;     // by list index
  std::vector<int> order_;         // row shown -> list index
  std::vector<int> cheapestRank_;  // by list index: place in cheapest-first order
  PriceRow card_;                  // until SetCard: an empty row, the equivalent of nothing
  std::vector<char> equivalent_;   // by list index: an equivalent of the card's drug
  std::vector<std::optional<double>> percent_;  // by list index: per unit against the card
  int sortColumn_ = UnitPrice;
  Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
  mutable std::map<Field, std::vector<int>> ranks_;  // made on the first sort by that text
};

}  // namespace qv
