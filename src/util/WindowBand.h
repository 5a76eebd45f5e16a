// SPDX-License-Identifier: MIT
#pragma once
// SetFormTopMost: puts a window into the always-on-top band (flag -1) or among
// the ordinary windows (flag 0); any other flag does neither. Position and
// size stay as they were.

class QWidget;

namespace qv {

void SetFormTopMost(QWidget& form, int flag);

}  // namespace qv
