// SPDX-License-Identifier: MIT
#include "ListBox.h"

#include <QItemSelectionModel>

#include "ListRowDelegate.h"

namespace qv {

ListBox::ListBox(QWidget* parent) : QListView(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Every entry is one line of the same font: the view never measures rows,
  // so a list of twelve thousand entries shows at once.
  setUniformItemSizes(true);
  setLayoutMode(QListView::SinglePass);
  setItemDelegate(new ListRowDelegate(this));
}

void ListBox::focusInEvent(QFocusEvent* event) {
  QListView::focusInEvent(event);
  if (selectionModel() != nullptr && !selectionModel()->hasSelection()) {
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  }
}

}  // namespace qv
