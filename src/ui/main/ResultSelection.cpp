// SPDX-License-Identifier: MIT
// Picking a name in the result list shows that drug on the card.

#include <QItemSelectionModel>

#include "MainWindow.h"
#include "ResultListModel.h"
#include "ui/widgets/ListBox.h"

namespace qv {

void MainWindow::ConnectResultList() {
  // A click and the arrow keys both change the selection.
  connect(controls_.list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &MainWindow::OnListSelectionChanged);
}

void MainWindow::OnListSelectionChanged() {
  const auto selected = controls_.list->selectionModel()->selectedIndexes();
  if (selected.isEmpty()) return;
  ShowDrug(SlotOfPickedEntry(drugs_, listModel_->List(), selected.first().row()));
}

}  // namespace qv
