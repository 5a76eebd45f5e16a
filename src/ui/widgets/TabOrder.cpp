// SPDX-License-Identifier: MIT
#include "TabOrder.h"

#include <QWidget>

namespace qv {

void SetTabOrder(std::initializer_list<QWidget*> controls) {
  QWidget* previous = nullptr;
  for (QWidget* control : controls) {
    // Only neighbours are linked, so for {a, b, c} Tab goes a→b→c; an empty list or a list of one
    // changes nothing.
    if (previous != nullptr) QWidget::setTabOrder(previous, control);
    previous = control;
  }
}

}  // namespace qv
