// SPDX-License-Identifier: MIT
// Picking a name in the result list shows that drug on the card; a drug
// put on the card from another window shows its entry selected.

#include <QItemSelectionModel>
#include <QSignalBlocker>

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

void MainWindow::SelectListEntry(int index) {
  QItemSelectionModel& selection = *controls_.list->selectionModel();
  const QModelIndex entry = listModel_->index(index);
  {
    const QSignalBlocker quiet(selection);
    if (entry.isValid()) {
      selection.setCurrentIndex(entry, QItemSelectionModel::ClearAndSelect);
    } else {
      selection.clear();
    }
  }
  if (entry.isValid()) controls_.list->scrollTo(entry);
  controls_.list->viewport()->update();
}

void MainWindow::ShowPickedDrug(int slot) {
  ShowDrug(slot);
  SelectListEntry(listModel_->List().IndexOf(slot));
}

}  // namespace qv
