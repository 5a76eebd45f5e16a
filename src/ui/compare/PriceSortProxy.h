// SPDX-License-Identifier: MIT
#pragma once
// Between the price table and its model: the filter "only equivalents",
// which hides every row that is not an equivalent of the drug on the card.
// A click on a column header sorts the model itself (it keeps keys that make
// a sort of 12000 rows a few milliseconds); the proxy keeps its order.

#include <QSortFilterProxyModel>

namespace qv {

class PriceTableModel;

class PriceSortProxy : public QSortFilterProxyModel {
  Q_OBJECT
 public:
  explicit PriceSortProxy(PriceTableModel& model, QObject* parent = nullptr);

  void SetOnlyEquivalents(bool only);
  bool OnlyEquivalents() const { return onlyEquivalents_; }

  void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

 protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

 private:
  PriceTableModel& model_;
  bool onlyEquivalents_ = false;
};

}  // namespace qv
