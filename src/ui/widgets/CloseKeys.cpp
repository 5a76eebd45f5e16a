// SPDX-License-Identifier: MIT
#include "CloseKeys.h"

#include <QKeyEvent>
#include <QList>
#include <QWidget>

namespace qv {
namespace {

// Sees the keys the window's controls left unhandled, on their way up to it.
class CloseKeysFilter : public QObject {
 public:
  CloseKeysFilter(QWidget& window, QList<QKeySequence> keys) : QObject(&window), keys_(std::move(keys)) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != parent() || event->type() != QEvent::KeyPress) return false;
    if (!keys_.contains(QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination()))) return false;
    static_cast<QWidget*>(watched)->close();
    return true;
  }

 private:
  QList<QKeySequence> keys_;
};

}  // namespace

void CloseByKeys(QWidget& window, std::initializer_list<QKeySequence> keys) { new CloseKeysFilter(window, keys); }

}  // namespace qv
