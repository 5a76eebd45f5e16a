// SPDX-License-Identifier: MIT
// The price range panel: opened by "Price" or F7, Enter steps From -> To -> OK.

#include <QFrame>
#include <QLineEdit>

#include "MainWindow.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/ListBox.h"

namespace qv {

void MainWindow::ConnectPricePanel() {
  connect(controls_.priceButton, &ClickLabel::clicked, this, &MainWindow::OpenPricePanel);
  connect(controls_.priceOk, &ClickLabel::clicked, this, &MainWindow::RunPriceRange);
  QLineEdit* to = controls_.priceTo;
  connect(controls_.priceFrom, &QLineEdit::returnPressed, this, [to] { to->setFocus(Qt::OtherFocusReason); });
  connect(to, &QLineEdit::returnPressed, this, &MainWindow::RunPriceRange);
}

void MainWindow::OpenPricePanel() {
  controls_.pricePanel->show();
  controls_.priceFrom->clear();
  controls_.priceTo->clear();
  controls_.priceFrom->setFocus(Qt::OtherFocusReason);
}

void MainWindow::RunPriceRange() {
  QFrame& panel = *controls_.pricePanel;
  // Hiding the focused box would pass the focus down the tab order, maybe
  // into a lead box that empties every search box; the results take it.
  if (panel.isAncestorOf(focusWidget())) controls_.list->setFocus(Qt::OtherFocusReason);
  panel.hide();
  ShowList(SearchPriceRange(drugs_, controls_.priceFrom->text().toStdString(), controls_.priceTo->text().toStdString()));
}

}  // namespace qv
