// SPDX-License-Identifier: MIT
#include "WindowChecks.h"

#include <QScreen>
#include <QWidget>

namespace qv::test {

bool IsCentredOnScreen(const QWidget& window) {
  // Allows one pixel in total over both axes: an offset of (1, 0) passes, while (1, 1) fails.
  const QPoint offset = window.geometry().center() - window.screen()->availableGeometry().center();
  return offset.manhattanLength() <= 1;
}

}  // namespace qv::test
