// SPDX-License-Identifier: MIT
#include "WindowBand.h"

#include <QRect>
#include <QWidget>
#include <QWindow>

namespace qv {

void SetFormTopMost(QWidget& form, int flag) {
  if (flag != -1 && flag != 0) return;
  const bool onTop = flag == -1;
  if (form.windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop) return;

  Qt::WindowFlags flags = form.windowFlags();
  flags.setFlag(Qt::WindowStaysOnTopHint, onTop);

  QWindow* window = form.windowHandle();
  if (form.isVisible() && window != nullptr) {
    // QWidget::setWindowFlags would hide the shown window (and so end a
    // modal dialog's exec); the band of a shown window changes in place.
    form.overrideWindowFlags(flags);
    window->setFlags(flags);
    return;
  }
  const bool wasVisible = form.isVisible();
  const QRect geometry = form.geometry();
  form.setWindowFlags(flags);
  if (form.geometry() != geometry) form.setGeometry(geometry);
  if (wasVisible && !form.isVisible()) form.show();
}

}  // namespace qv
