// SPDX-License-Identifier: MIT
#include "TableTabKeys.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>

namespace qv {
namespace {

// Ctrl+Tab is the key that leaves a control which keeps Tab for itself; a
// view only moves its cursor with it. Passed on as the plain key, it moves
// the focus as Tab does.
class CtrlTabFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (!tab || !(key->modifiers() & Qt::ControlModifier)) return false;
    QKeyEvent plain(QEvent::KeyPress, key->key(), key->modifiers() & ~Qt::ControlModifier);
    QCoreApplication::sendEvent(watched, &plain);
    return true;
  }
};

}  // namespace

void LetTabLeaveTables(QWidget& window) {
  auto* filter = new CtrlTabFilter(&window);
  for (QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
    view->setTabKeyNavigation(false);
    view->installEventFilter(filter);
  }
}

}  // namespace qv
