// The price range panel: opened by "Price" or F7, Enter steps From -> To -> OK.

#include <QLineEdit>

#include "MainWindow.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/ListBox.h"

namespace qv {

void MainWindow::ConnectPricePanel() {
  connect(&Label(QStringLiteral("Label5")), &ClickLabel::clicked, this, &MainWindow::OpenPricePanel);
  connect(&Label(QStringLiteral("Label18")), &ClickLabel::clicked, this, &MainWindow::RunPriceRange);
  auto& to = Control<QLineEdit>(QStringLiteral("TTTPriceTo"));
  connect(&Control<QLineEdit>(QStringLiteral("TTTPriceFrom")), &QLineEdit::returnPressed, this,
          [&to] { to.setFocus(Qt::OtherFocusReason); });
  connect(&to, &QLineEdit::returnPressed, this, &MainWindow::RunPriceRange);
}

void MainWindow::OpenPricePanel() {
  auto& panel = Control<QWidget>(QStringLiteral("PPPPrice"));
  panel.show();
  auto& from = Control<QLineEdit>(QStringLiteral("TTTPriceFrom"));
  from.clear();
  Control<QLineEdit>(QStringLiteral("TTTPriceTo")).clear();
  from.setFocus(Qt::OtherFocusReason);
}

void MainWindow::RunPriceRange() {
  auto& panel = Control<QWidget>(QStringLiteral("PPPPrice"));
  // Hiding the focused box would pass the focus down the tab order, maybe
  // into a lead box that empties every search box; the results take it.
  if (panel.isAncestorOf(focusWidget())) list_->setFocus(Qt::OtherFocusReason);
  panel.hide();
  ShowList(SearchPriceRange(drugs_, Control<QLineEdit>(QStringLiteral("TTTPriceFrom")).text().toStdString(),
                            Control<QLineEdit>(QStringLiteral("TTTPriceTo")).text().toStdString()));
}

}  // namespace qv
