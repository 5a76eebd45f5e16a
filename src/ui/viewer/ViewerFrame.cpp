// SPDX-License-Identifier: MIT
#include "ViewerFrame.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "Ornaments.h"
#include "core/Maker.h"
#include "ui/widgets/Pictures.h"
#include "ui/widgets/QtText.h"

namespace qv {
namespace {

const QColor kDeep(18, 58, 79);
const QColor kShallow(33, 98, 116);
const QColor kGold(217, 179, 95);
const QColor kGoldDark(138, 104, 38);

// A gold star with a dark gold outline, and a dot of the deep colour at its centre.
void DrawCornerStar(QPainter& painter, QPointF centre) {
  painter.setPen(QPen(kGoldDark, 1));
  painter.setBrush(kGold);
  painter.drawPolygon(EightPointedStar(centre, 11));
  painter.setBrush(kDeep);
  painter.drawEllipse(centre, 3.5, 3.5);
}

// A row of small diamonds along a line, leaving the ends free for the stars.
void DrawDiamondRow(QPainter& painter, QPointF from, QPointF to, int count) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(kGold);
  // i runs from 1 to count - 1. With count = 12 that gives 11 diamonds at t = 1/12 to 11/12, so
  // none falls on `from` or `to`, where the corner stars go.
  for (int i = 1; i < count; ++i) {
    const qreal t = static_cast<qreal>(i) / count;
    painter.drawPolygon(Diamond(from + (to - from) * t, 2.5, 2.5));
  }
}

void DrawNamePlate(QPainter& painter, QRectF band) {
  QFont font(QStringLiteral("DejaVu Serif"));
  font.setPixelSize(13);
  font.setItalic(true);
  font.setLetterSpacing(QFont::AbsoluteSpacing, 2);
  painter.setFont(font);
  const QString name = FromUtf8(maker::kProgramName);
  // Measured after setFont, so the 2-pixel letter spacing is included in the width.
  const qreal textWidth = painter.fontMetrics().horizontalAdvance(name);
  painter.setPen(kGold);
  painter.drawText(band, Qt::AlignCenter, name);

  const qreal y = band.center().y();
  // Each rule starts 14 px beyond half the name's width and runs 90 px further, with a diamond 4
  // px past its end. For a name 100 px wide, the rules span cx-154 to cx-64 and cx+64 to cx+154,
  // and the diamonds sit at cx±158.
  const qreal gap = textWidth / 2 + 14;
  const qreal cx = band.center().x();
  painter.setPen(QPen(kGold, 1));
  painter.drawLine(QPointF(cx - gap - 90, y), QPointF(cx - gap, y));
  painter.drawLine(QPointF(cx + gap, y), QPointF(cx + gap + 90, y));
  painter.setPen(Qt::NoPen);
  painter.setBrush(kGold);
  painter.drawPolygon(Diamond(QPointF(cx - gap - 94, y), 4, 4));
  painter.drawPolygon(Diamond(QPointF(cx + gap + 94, y), 4, 4));
}

}  // namespace

QPixmap ViewerFramePicture(QSize size, QRect content) {
  QPixmap picture = PictureCanvas(size);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);

  // A vertical gradient, running from the lighter colour at the top to the deep one at the bottom.
  QLinearGradient sea(0, 0, 0, size.height());
  sea.setColorAt(0, kShallow);
  sea.setColorAt(1, kDeep);
  painter.fillRect(QRect(QPoint(0, 0), size), sea);

  // The outer line is inset 4.5 px and the inner one a further 6 px, so the two gold frames run
  // parallel 6 px apart.
  const QRectF outer = QRectF(QPoint(0, 0), size).adjusted(4.5, 4.5, -4.5, -4.5);
  const QRectF inner = outer.adjusted(6, 6, -6, -6);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(kGold, 2));
  painter.drawRoundedRect(outer, 8, 8);
  painter.setPen(QPen(kGold, 1));
  painter.drawRoundedRect(inner, 5, 5);

  // A lighter panel under the heading and the text, edged in gold.
  const QRectF panel = QRectF(content).adjusted(-7, -7, 7, 7);
  // The translucent gold edge and the faint white fill let the gradient show through the panel.
  painter.setPen(QPen(QColor(kGold.red(), kGold.green(), kGold.blue(), 160), 1));
  painter.setBrush(QColor(255, 255, 255, 28));
  painter.drawRoundedRect(panel, 6, 6);

  // The corner points are 22 px in from each edge, inside the inner frame, which lies 10.5 px in.
  const qreal edge = 22;
  const QPointF corners[4] = {{edge, edge},
                              {size.width() - edge, edge},
                              {size.width() - edge, size.height() - edge},
                              {edge, size.height() - edge}};
  // Diamond rows are drawn only down the left and right sides, between each side's two corner
  // stars.
  DrawDiamondRow(painter, corners[0], corners[3], 12);
  DrawDiamondRow(painter, corners[1], corners[2], 12);
  for (const QPointF& corner : corners) DrawCornerStar(painter, corner);

  // The name plate fills the strip from the panel's bottom to 6 px above the picture's bottom, and
  // the name is centred in that strip.
  DrawNamePlate(painter, QRectF(0, panel.bottom(), size.width(), size.height() - panel.bottom() - 6));
  return picture;
}

}  // namespace qv
