// SPDX-License-Identifier: MIT
#pragma once
// The price comparison's rows as a table model: the rows, their order and
// their measure against the card come from PriceTable; the model shows them.
// Texts are converted only for the visible cells.

#include <QAbstractTableModel>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/data/DrugTable.h"
#include "core/pricing/PriceTable.h"

namespace qv {

class PriceTableModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit PriceTableModel(const DrugTable& table, QObject* parent = nullptr);

  // The entries of the result list, in its order.
  void SetSlots(const std::vector<int>& entries);
  // The drug on the card (a slot of the table).
  void SetCard(int slot);
  const PriceRow& CardRow() const { return prices_.CardRow(); }
  // By slot: the price in the release before the one in use (the column Was).
  void SetEarlierPrices(std::unordered_map<int, double> earlierBySlot);
  // Headers and tips in Arabic (kComparisonCaptions) or English.
  void SetArabic(bool arabic);
  bool Arabic() const { return arabic_; }
  // A caption of the comparison in the language in use.
  QString Caption(std::string_view english) const;

  // For a row of the model, in the order shown: its entry's place in the
  // result list, whether it is an equivalent of the card's drug, a cell's text.
  int ListIndex(int row) const { return prices_.ListIndex(row); }
  int Slot(int row) const { return prices_.Row(row).slot; }
  bool IsEquivalent(int row) const { return prices_.IsEquivalent(row); }
  QString Text(int row, int column) const;

  // Sorts by a column of PriceColumn, in the order PriceTable::SortBy gives.
  void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  // Sorts again, keeping every persistent index (the selection) on its entry.
  void Resort(int column, bool descending);

  PriceTable prices_;
  bool arabic_ = false;
};

}  // namespace qv
