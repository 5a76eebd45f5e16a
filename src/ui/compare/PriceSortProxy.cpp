// SPDX-License-Identifier: MIT
#include "PriceSortProxy.h"

#include "PriceTableModel.h"

namespace qv {

// Hides the rows that are not equivalents of the card when asked, and passes every sort to the
// model, so the proxy only keeps the model's order.
PriceSortProxy::PriceSortProxy(PriceTableModel& model, QObject* parent) : QSortFilterProxyModel(parent), model_(model) {
  setSourceModel(&model);
}

void PriceSortProxy::SetOnlyEquivalents(bool only) {
  // An unchanged flag skips the refilter.
  if (only == onlyEquivalents_) return;
  onlyEquivalents_ = only;
  invalidateRowsFilter();
}

void PriceSortProxy::sort(int column, Qt::SortOrder order) { model_.sort(column, order); }

bool PriceSortProxy::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
  return !onlyEquivalents_ || model_.IsEquivalent(sourceRow);
}

}  // namespace qv
