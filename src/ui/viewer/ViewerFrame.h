// SPDX-License-Identifier: MIT
#pragma once
// The text viewer's background picture: a decorative frame around the place
// where the heading and the text stand.

#include <QPixmap>
#include <QRect>

namespace qv {

// A picture of `size` framing `content` (the heading and text area).
QPixmap ViewerFramePicture(QSize size, QRect content);

}  // namespace qv
