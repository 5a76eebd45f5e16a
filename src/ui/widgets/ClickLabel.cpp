// SPDX-License-Identifier: MIT
#include "ClickLabel.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolTip>

#include "ClickLabelAccessible.h"
#include "Fonts.h"

namespace qv {
namespace {

// Lower bound for the stretch loop in FitCaption. The stretch steps down by 2 from 100 while it is
// still above this value, so 50 is the narrowest stretch that is tried.
constexpr int kNarrowestStretch = 50;  // percent of the face's own width

}  // namespace

// Each label calls this, but InstallClickLabelAccessible registers its factory only once.
ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) { InstallClickLabelAccessible(); }

// Reads the connection state at the moment of the call, so the answer follows slots as they are
// connected and disconnected; the accessible role and actions use it the same way.
bool ClickLabel::ActsAsButton() const { return isSignalConnected(QMetaMethod::fromSignal(&ClickLabel::clicked)); }

void ClickLabel::SetPressFeedback(double pressPoints, double releasePoints) {
  feedback_ = Feedback{pressPoints, releasePoints};
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
  // Taken here, so a press on a label never starts dragging the window.
  event->accept();
  if (event->button() == Qt::LeftButton) leftPressed_ = true;
  // Press feedback follows any mouse button, but only the left button arms a click.
  if (feedback_) setFont(WithPointSize(font(), feedback_->press));
  emit pressed();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (feedback_) setFont(WithPointSize(font(), feedback_->release));
  emit released();
  // A click needs a left release, an earlier left press on this label, and a release point inside
  // the label. Example: press on the label, drag off, release: pressed and released are emitted,
  // clicked is not. Because released is emitted first, listeners always see press, then release,
  // then click.
  const bool click = event->button() == Qt::LeftButton && leftPressed_ && rect().contains(event->position().toPoint());
  // Cleared before clicked is emitted, so a later left release with no press before it cannot
  // click.
  if (event->button() == Qt::LeftButton) leftPressed_ = false;
  if (click) emit clicked();
}

void ClickLabel::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const bool clickKey = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
  // Auto-repeat is ignored, so holding Space or Enter clicks once. A label with no focus policy
  // passes these keys on to QLabel.
  if (clickKey && focusPolicy() != Qt::NoFocus && !event->isAutoRepeat()) {
    event->accept();
    emit clicked();
    return;
  }
  QLabel::keyPressEvent(event);
}

void ClickLabel::paintEvent(QPaintEvent* event) {
  // QLabel paints only pictures or an empty label; a caption is drawn by DrawCaption, which also
  // draws the frame.
  if (text().isEmpty()) {
    QLabel::paintEvent(event);  // a picture, or nothing
  } else {
    QPainter painter(this);
    DrawCaption(painter);
  }
  // A second painter is made after the first has gone out of scope, so the focus frame lies over
  // the caption or the picture.
  if (hasFocus()) {
    QPainter painter(this);
    DrawFocusFrame(painter);
  }
}

ClickLabel::CaptionFace ClickLabel::FitCaption() const {
  const QString caption = text();
  const qreal room = contentsRect().width();
  CaptionFace fitted{font(), QFontMetricsF(font()).horizontalAdvance(caption)};
  // Example: 100 pixels of room and a caption 120 pixels wide at stretch 100. Stretch 98, 96 and
  // so on are measured until the caption fits or stretch 50 is reached, so the result can still be
  // wider than the room.
  for (int stretch = 100; fitted.width > room && stretch > kNarrowestStretch;) {
    stretch -= 2;
    fitted.face.setStretch(stretch);
    fitted.width = QFontMetricsF(fitted.face).horizontalAdvance(caption);
  }
  return fitted;
}

void ClickLabel::DrawCaption(QPainter& painter) {
  const QString caption = text();
  const QRect box = contentsRect();
  const auto [face, width] = FitCaption();
  const QFontMetricsF metrics(face);
  const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
  double x = box.left();
  // A centred caption starts half the spare width in from the left; a right-aligned one ends at
  // the box's right edge.
  if (align.testFlag(Qt::AlignHCenter)) x += (box.width() - width) / 2.0;
  if (align.testFlag(Qt::AlignRight)) x = box.left() + box.width() - width;
  // Still too wide: the beginning stays in view and the end is cut.
  if (width > box.width()) x = caption.isRightToLeft() ? box.left() + box.width() - width : box.left();
  // The baseline comes from the fitted face's metrics, not from the glyphs drawn. Top alignment
  // puts the ascent at the box top, AlignVCenter centres the face's line height in the box, and
  // AlignBottom puts the descent on the box bottom.
  double baseline = box.top() + metrics.ascent();
  if (align.testFlag(Qt::AlignVCenter)) baseline += (box.height() - metrics.height()) / 2.0;
  if (align.testFlag(Qt::AlignBottom)) baseline = box.top() + box.height() - metrics.descent();

  // The frame is drawn before the clip is set, so it is not cut to the contents rect; the caption
  // is cut to it.
  drawFrame(&painter);
  painter.setClipRect(box);
  painter.setFont(face);
  painter.setPen(palette().color(foregroundRole()));
  painter.drawText(QPointF(x, baseline), caption);
}

bool ClickLabel::event(QEvent* event) {
  // A caption cut at its end shows whole in a tooltip.
  if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
    // Only when no tooltip has been set. The tip is bound to the label's rect, so it hides once
    // the pointer leaves. Both branches return true, so QLabel never handles this tooltip event.
    if (!text().isEmpty() && FitCaption().width > contentsRect().width()) {
      QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this, rect());
    } else {
      QToolTip::hideText();
    }
    return true;
  }
  return QLabel::event(event);
}

void ClickLabel::DrawFocusFrame(QPainter& painter) {
  QStyleOptionFocusRect frame;
  frame.initFrom(this);
  // One pixel inside the contents rect on every side.
  frame.rect = contentsRect().adjusted(1, 1, -1, -1);
  frame.backgroundColor = palette().color(backgroundRole());
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}

}  // namespace qv
