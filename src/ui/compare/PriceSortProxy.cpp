#include "PriceSortProxy.h"

#include "PriceTableModel.h"

namespace qv {

PriceSortProxy::PriceSortProxy(PriceTableModel& model, QObject* parent) : QSortFilterProxyModel(parent), model_(model) {
  setSourceModel(&model);
}

void PriceSortProxy::SetOnlyEquivalents(bool only) {
  if (only == onlyEquivalents_) return;
  onlyEquivalents_ = only;
  invalidateRowsFilter();
}

bool PriceSortProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
  // A descending sort asks with the rows turned round: what must not turn
  // round with it (empty values last, ties cheapest first) is turned back.
  const bool ascending = sortOrder() == Qt::AscendingOrder;
  const int column = left.column();
  const int l = left.row();
  const int r = right.row();
  const bool leftHas = model_.HasValue(l, column);
  const bool rightHas = model_.HasValue(r, column);
  if (leftHas != rightHas) return ascending ? leftHas : rightHas;
  const int order = leftHas ? model_.CompareRows(l, r, column) : 0;
  if (order != 0) return order < 0;
  return ascending ? model_.CheapestRank(l) < model_.CheapestRank(r) : model_.CheapestRank(r) < model_.CheapestRank(l);
}

bool PriceSortProxy::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
  return !onlyEquivalents_ || model_.IsEquivalent(sourceRow);
}

}  // namespace qv
