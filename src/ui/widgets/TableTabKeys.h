// SPDX-License-Identifier: MIT
#pragma once
// Tab leaves a table or list: Tab, Shift+Tab, Ctrl+Tab and Ctrl+Shift+Tab
// move the keyboard to the next or previous control of the window, while
// the arrow keys move inside the table. Without it a table keeps Tab to step
// from cell to cell and the controls after it can never be reached.

class QWidget;

namespace qv {

// Every table and list inside `window`, made now.
void LetTabLeaveTables(QWidget& window);

}  // namespace qv
