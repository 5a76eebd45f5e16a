// SPDX-License-Identifier: MIT
#pragma once
// Shapes the small windows' pictures are drawn from.

#include <QPolygonF>

namespace qv {

// An eight-pointed star (two squares, one turned by 45 degrees) around
// `centre`, its points `radius` away.
QPolygonF EightPointedStar(QPointF centre, qreal radius);

// A diamond of the given half width and half height.
QPolygonF Diamond(QPointF centre, qreal halfWidth, qreal halfHeight);

}  // namespace qv
