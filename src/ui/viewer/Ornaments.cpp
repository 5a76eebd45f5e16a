// SPDX-License-Identifier: MIT
#include "Ornaments.h"

#include <cmath>
#include <numbers>

namespace qv {

QPolygonF EightPointedStar(QPointF centre, qreal radius) {
  // Where the edges of the two squares cross.
  const qreal inner = radius * std::cos(std::numbers::pi / 4) / std::cos(std::numbers::pi / 8);
  QPolygonF star;
  // The 16 corners alternate, with the outer points at even i and the inner corners at odd i, each
  // π/8 apart.
  for (int i = 0; i < 16; ++i) {
    // Subtracting π/2 puts the first point straight above the centre, since y grows downward.
    const qreal angle = i * std::numbers::pi / 8 - std::numbers::pi / 2;
    const qreal r = i % 2 == 0 ? radius : inner;
    star << centre + QPointF(r * std::cos(angle), r * std::sin(angle));
  }
  return star;
}

QPolygonF Diamond(QPointF centre, qreal halfWidth, qreal halfHeight) {
  // The corners run top, right, bottom, left.
  return QPolygonF{{centre + QPointF(0, -halfHeight), centre + QPointF(halfWidth, 0), centre + QPointF(0, halfHeight),
                    centre + QPointF(-halfWidth, 0)}};
}

}  // namespace qv
