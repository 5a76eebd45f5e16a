#include "ClickLabel.h"

#include <QMouseEvent>

#include "Fonts.h"

namespace qv {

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

}  // namespace qv
