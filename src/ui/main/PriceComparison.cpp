// SPDX-License-Identifier: MIT
// F8 and the context menu of List1 open the price comparison; it follows
// List1 and the card while open, and a row picked there is picked in List1.

#include <QAction>

#include "MainWindow.h"
#include "ResultListModel.h"
#include "ui/compare/PriceComparisonWindow.h"
#include "ui/widgets/ListBox.h"

namespace qv {

void MainWindow::ConnectPriceComparison() {
  auto* compare = new QAction(QStringLiteral("Compare prices\tF8"), controls_.list);
  compare->setObjectName(QStringLiteral("ComparePrices"));
  controls_.list->addAction(compare);
  controls_.list->setContextMenuPolicy(Qt::ActionsContextMenu);
  connect(compare, &QAction::triggered, this, &MainWindow::OpenPriceComparison);
  // A hidden window catches up when it is opened again.
  connect(listModel_, &QAbstractItemModel::modelReset, this, [this] {
    if (priceComparison_ != nullptr && priceComparison_->isVisible()) {
      priceComparison_->SetSlots(listModel_->List().Slots());
    }
  });
  connect(this, &MainWindow::CardShown, this, [this](int slot) {
    if (priceComparison_ != nullptr) priceComparison_->SetCard(slot);
  });
}

void MainWindow::OpenPriceComparison() {
  if (priceComparison_ == nullptr) {
    priceComparison_ = new PriceComparisonWindow(drugs_, services_.clipboard, this);
    // Exactly as a click on the entry: List1's selection shows the drug.
    connect(priceComparison_, &PriceComparisonWindow::DrugPicked, this,
            [this](int listIndex) { controls_.list->setCurrentIndex(listModel_->index(listIndex)); });
  }
  priceComparison_->SetCard(xDNI_);
  priceComparison_->SetSlots(listModel_->List().Slots());
  priceComparison_->show();
  priceComparison_->raise();
  priceComparison_->activateWindow();
}

}  // namespace qv
