// SPDX-License-Identifier: MIT
#include "PricePanel.h"

#include <QFrame>
#include <QLineEdit>
#include <QShortcut>

#include "core/search/BoxSearch.h"
#include "ui/widgets/CaptionButton.h"
#include "ui/widgets/ListBox.h"

namespace qv {

PricePanel::PricePanel(const MainWindowControls& controls, const DrugTable& drugs, std::function<void(ResultList)> show,
                       QObject* parent)
    : QObject(parent), controls_(controls), drugs_(drugs), show_(std::move(show)) {
  controls_.pricePanel->hide();
  connect(controls_.priceButton, &CaptionButton::clicked, this, &PricePanel::Open);
  connect(controls_.priceOk, &CaptionButton::clicked, this, &PricePanel::Run);
  QLineEdit* to = controls_.priceTo;
  connect(controls_.priceFrom, &QLineEdit::returnPressed, this, [to] { to->setFocus(Qt::OtherFocusReason); });
  connect(to, &QLineEdit::returnPressed, this, &PricePanel::Run);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), controls_.pricePanel);
  escape->setContext(Qt::WidgetWithChildrenShortcut);
  connect(escape, &QShortcut::activated, this, &PricePanel::Close);
}

void PricePanel::Open() {
  QWidget* focused = controls_.pricePanel->window()->focusWidget();
  if (!controls_.pricePanel->isAncestorOf(focused)) before_ = focused;
  controls_.pricePanel->show();
  controls_.priceFrom->clear();
  controls_.priceTo->clear();
  controls_.priceFrom->setFocus(Qt::OtherFocusReason);
}

void PricePanel::HandFocusOut(QWidget* to) {
  QFrame& panel = *controls_.pricePanel;
  // Hiding the focused box would pass the focus down the tab order, maybe
  // into a lead box that empties every search box.
  if (panel.isAncestorOf(panel.window()->focusWidget())) {
    // Given back, not entered by the user: a search box keeps its text.
    if (to != nullptr && to->isVisible()) {
      to->setFocus(Qt::ActiveWindowFocusReason);
    } else {
      controls_.list->setFocus(Qt::OtherFocusReason);
    }
  }
  panel.hide();
}

void PricePanel::Close() { HandFocusOut(before_); }

void PricePanel::Run() {
  // The results take the keyboard.
  HandFocusOut(nullptr);
  show_(SearchPriceRange(drugs_, controls_.priceFrom->text().toStdString(), controls_.priceTo->text().toStdString()));
}

}  // namespace qv
