// SPDX-License-Identifier: MIT
#pragma once
// Checks every small window shares: where it stands and how it is framed.

class QWidget;

namespace qv::test {

// The window's middle is the middle of its screen's available area.
bool IsCentredOnScreen(const QWidget& window);

}  // namespace qv::test
