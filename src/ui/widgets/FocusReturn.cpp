// SPDX-License-Identifier: MIT
#include "FocusReturn.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace qv {

FocusReturn::FocusReturn(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

void FocusReturn::BringUp(QWidget& window) {
  auto* focusReturn = window.findChild<FocusReturn*>(QString(), Qt::FindDirectChildrenOnly);
  if (focusReturn == nullptr) focusReturn = new FocusReturn(window);
  QWidget* focused = QApplication::focusWidget();
  if (focused != nullptr && focused->window() != &window) focusReturn->opener_ = focused;
  window.show();
  window.raise();
  window.activateWindow();
}

bool FocusReturn::eventFilter(QObject* watched, QEvent* event) {
  // A window the desktop minimises comes back to its own control later.
  if (event->type() != QEvent::Hide || event->spontaneous() || watched != parent() || opener_ == nullptr) return false;
  QWidget* opener = opener_;
  opener_ = nullptr;
  if (!opener->window()->isVisible() || !opener->isVisible()) return false;
  opener->window()->activateWindow();
  // As the window coming back to its control, not the user entering it:
  // entering a search box by the user empties the boxes around it.
  opener->setFocus(Qt::ActiveWindowFocusReason);
  return false;
}

}  // namespace qv
