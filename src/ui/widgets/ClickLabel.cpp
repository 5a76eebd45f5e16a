#include "ClickLabel.h"

#include <QMouseEvent>
#include <QPainter>

#include "Fonts.h"

namespace qv {
namespace {

constexpr int kNarrowestStretch = 50;  // percent of the face's own width

}  // namespace

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {}

void ClickLabel::SetPressFeedback(double pressPoints, double releasePoints) {
  feedback_ = Feedback{pressPoints, releasePoints};
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
  // Taken here, so a press on a label never starts dragging the window.
  event->accept();
  if (event->button() == Qt::LeftButton) leftPressed_ = true;
  if (feedback_) setFont(WithPointSize(font(), feedback_->press));
  emit pressed();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (feedback_) setFont(WithPointSize(font(), feedback_->release));
  emit released();
  const bool click = event->button() == Qt::LeftButton && leftPressed_ && rect().contains(event->position().toPoint());
  if (event->button() == Qt::LeftButton) leftPressed_ = false;
  if (click) emit clicked();
}


void ClickLabel::paintEvent(QPaintEvent* event) {
  const QRect box = contentsRect();
  QFont condensed = font();
  const QString caption = text();
  if (caption.isEmpty() || QFontMetrics(condensed).horizontalAdvance(caption) <= box.width()) {
    QLabel::paintEvent(event);
    return;
  }
  int stretch = 100;
  while (stretch > kNarrowestStretch && QFontMetrics(condensed).horizontalAdvance(caption) > box.width()) {
    stretch -= 2;
    condensed.setStretch(stretch);
  }
  QPainter painter(this);
  drawFrame(&painter);
  painter.setFont(condensed);
  painter.setPen(palette().color(foregroundRole()));
  painter.drawText(box, static_cast<int>(alignment()), caption);
}

}  // namespace qv
