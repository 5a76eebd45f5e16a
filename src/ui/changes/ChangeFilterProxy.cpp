// SPDX-License-Identifier: MIT
#include "ChangeFilterProxy.h"

#include "ChangeTableModel.h"

namespace qv {

ChangeFilterProxy::ChangeFilterProxy(QObject* parent) : QSortFilterProxyModel(parent) {
  setSortRole(ChangeTableModel::kSortRole);
  // -1: the text filter matches a row when any column holds the text.
  setFilterKeyColumn(-1);
  setFilterCaseSensitivity(Qt::CaseInsensitive);
}

void ChangeFilterProxy::SetKind(std::optional<ChangeKind> kind) {
  // The same kind again does not refilter.
  if (kind == kind_) return;
  kind_ = kind;
  // Runs filterAcceptsRow again over the rows; the columns stay as they are.
  invalidateRowsFilter();
}

bool ChangeFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
  if (kind_) {
    // The kind is read from column 0; kKindRole gives the same value in every column of a row.
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    if (index.data(ChangeTableModel::kKindRole).toInt() != static_cast<int>(*kind_)) return false;
  }
  // A row of the chosen kind must still hold the filter text.
  return QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent);
}

}  // namespace qv
