// SPDX-License-Identifier: MIT
#pragma once
// The order in which Tab visits a window's controls, given in one list.

#include <initializer_list>

class QWidget;

namespace qv {

// Tab goes from each control to the next of `controls`, Shift+Tab back.
void SetTabOrder(std::initializer_list<QWidget*> controls);

}  // namespace qv
