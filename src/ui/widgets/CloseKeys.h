// SPDX-License-Identifier: MIT
#pragma once
// The keys that close a window (Esc, and others a window adds), as a dialog
// takes Esc: only when the control with the keyboard leaves the key to the
// window. An open drop-down, menu or completion list takes Esc itself and
// closes alone; a window shortcut would see the key first and close the
// whole window under the open list.

#include <QKeySequence>
#include <initializer_list>

class QWidget;

namespace qv {

void CloseByKeys(QWidget& window, std::initializer_list<QKeySequence> keys);

}  // namespace qv
