// SPDX-License-Identifier: MIT
#include "PriceTableView.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace qv {

PriceTableView::PriceTableView(QWidget* parent) : QTableView(parent) {
  setObjectName(QStringLiteral("PriceTable"));
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setWordWrap(false);
  // Tab leaves the table for the controls after it; the arrows move in it.
  setTabKeyNavigation(false);
  setTextElideMode(Qt::ElideRight);
  setAlternatingRowColors(true);
  // Every row one line high: the view never measures 12000 rows.
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  verticalHeader()->hide();
  horizontalHeader()->setSectionsMovable(false);
  horizontalHeader()->setStretchLastSection(false);
  connect(this, &QAbstractItemView::doubleClicked, this, &PriceTableView::RowPicked);
}

void PriceTableView::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid()) {
    emit RowPicked(currentIndex());
    event->accept();
    return;
  }
  if (event->matches(QKeySequence::Copy)) {
    emit CopyRequested();
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

}  // namespace qv
