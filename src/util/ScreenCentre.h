// SPDX-License-Identifier: MIT
#pragma once
// Placing a window in the middle of the screen.

class QWidget;

namespace qv {

// Moves `window` so that it stands in the middle of the available area of
// the screen `near` is on (the primary screen when `near` is null).
void CentreOnScreen(QWidget& window, const QWidget* near);

}  // namespace qv
