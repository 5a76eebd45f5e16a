// SPDX-License-Identifier: MIT
#include "CaptionLabel.h"

#include <QPainter>

#include "CaptionText.h"

namespace qv {

CaptionLabel::CaptionLabel(QWidget* parent) : QLabel(parent) {}

void CaptionLabel::paintEvent(QPaintEvent* event) {
  // With no caption, QLabel paints its own picture and frame as usual.
  if (text().isEmpty()) {
    QLabel::paintEvent(event);  // a picture, or nothing
    return;
  }
  QPainter painter(this);
  // QLabel's frame is drawn first; the caption then goes into contentsRect, so it stays inside the
  // frame.
  drawFrame(&painter);
  DrawCaption(painter, *this, text(), contentsRect(), alignment());
}

bool CaptionLabel::event(QEvent* event) {
  if (AnswerCaptionToolTip(*this, *event, text(), contentsRect())) return true;
  return QLabel::event(event);
}

}  // namespace qv
