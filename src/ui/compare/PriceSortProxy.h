#pragma once
// Sorting and narrowing the price comparison: every column sorts by what it
// means (numbers as numbers, names in the result list's order), rows without
// a value in the sorted column stay last both ways, and "only equivalents"
// hides every row that is not an equivalent of the drug on the card.

#include <QSortFilterProxyModel>

namespace qv {

class PriceTableModel;

class PriceSortProxy : public QSortFilterProxyModel {
  Q_OBJECT
 public:
  explicit PriceSortProxy(PriceTableModel& model, QObject* parent = nullptr);

  void SetOnlyEquivalents(bool only);
  bool OnlyEquivalents() const { return onlyEquivalents_; }

 protected:
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

 private:
  PriceTableModel& model_;
  bool onlyEquivalents_ = false;
};

}  // namespace qv
