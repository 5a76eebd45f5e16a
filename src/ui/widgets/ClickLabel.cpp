#include "ClickLabel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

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
  const QString caption = text();
  if (caption.isEmpty()) {
    QLabel::paintEvent(event);  // a picture, or nothing
    return;
  }
  const QRect box = contentsRect();
  QFont face = font();
  int width = QFontMetrics(face).horizontalAdvance(caption);
  for (int stretch = 100; width > box.width() && stretch > kNarrowestStretch;) {
    stretch -= 2;
    face.setStretch(stretch);
    width = QFontMetrics(face).horizontalAdvance(caption);
  }
  const QFontMetricsF metrics(face);
  const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
  double x = box.left();
  if (align.testFlag(Qt::AlignHCenter)) x += (box.width() - width) / 2.0;
  if (align.testFlag(Qt::AlignRight)) x = box.left() + box.width() - width;
  double baseline = box.top() + metrics.ascent();
  if (align.testFlag(Qt::AlignVCenter)) baseline += (box.height() - metrics.height()) / 2.0;
  if (align.testFlag(Qt::AlignBottom)) baseline = box.top() + box.height() - metrics.descent();

  QPainter painter(this);
  drawFrame(&painter);
  painter.setFont(face);
  painter.setPen(palette().color(foregroundRole()));
  painter.drawText(QPointF(x, baseline), caption);
}

}  // namespace qv
