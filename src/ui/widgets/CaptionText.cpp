// SPDX-License-Identifier: MIT
#include "CaptionText.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolTip>
#include <QWidget>

#include "CaptionButton.h"
#include "CaptionLabel.h"

namespace qv {
namespace {

// FitCaption never condenses a caption narrower than this stretch.
constexpr int kNarrowestStretch = 50;  // percent of the face's own width

}  // namespace

FittedCaption FitCaption(const QWidget& widget, const QString& caption, const QRect& box) {
  const qreal room = box.width();
  // The first width is measured in the widget's font, unchanged, so a caption that fits comes back
  // in that font as it is.
  FittedCaption fitted{widget.font(), QFontMetricsF(widget.font()).horizontalAdvance(caption)};
  // The loop narrows by 2 percent a step, from 98 down to 50, which is at most 25 more
  // measurements. A caption still wider than `room` at 50 comes back at stretch 50 with its width,
  // and DrawCaption then cuts it.
  for (int stretch = 100; fitted.width > room && stretch > kNarrowestStretch;) {
    stretch -= 2;
    fitted.face.setStretch(stretch);
    fitted.width = QFontMetricsF(fitted.face).horizontalAdvance(caption);
  }
  return fitted;
}

void DrawCaption(QPainter& painter, const QWidget& widget, const QString& caption, const QRect& box,
                 Qt::Alignment alignment) {
  const auto [face, width] = FitCaption(widget, caption, box);
  const QFontMetricsF metrics(face);
  const Qt::Alignment align = QStyle::visualAlignment(widget.layoutDirection(), alignment);
  double x = box.left();
  // Centring example: in a box 100 wide at left 0, a caption 60 wide starts at x = 20.
  if (align.testFlag(Qt::AlignHCenter)) x += (box.width() - width) / 2.0;
  if (align.testFlag(Qt::AlignRight)) x = box.left() + box.width() - width;
  // Still too wide: the beginning stays in view and the end is cut.
  if (width > box.width()) x = caption.isRightToLeft() ? box.left() + box.width() - width : box.left();
  double baseline = box.top() + metrics.ascent();
  // Centred on the height of the widget's own face, not on that of any fallback face.
  if (align.testFlag(Qt::AlignVCenter)) baseline += (box.height() - metrics.height()) / 2.0;
  if (align.testFlag(Qt::AlignBottom)) baseline = box.top() + box.height() - metrics.descent();

  // save and restore keep the clip, font and pen from leaking into later drawing, such as the
  // button's focus frame.
  painter.save();
  painter.setClipRect(box);
  painter.setFont(face);
  painter.setPen(widget.palette().color(widget.foregroundRole()));
  painter.drawText(QPointF(x, baseline), caption);
  painter.restore();
}

bool AnswerCaptionToolTip(QWidget& widget, QEvent& event, const QString& caption, const QRect& box) {
  // A widget with a tooltip of its own gets false here, so normal handling shows that tooltip.
  if (event.type() != QEvent::ToolTip || !widget.toolTip().isEmpty()) return false;
  // The tooltip shows only when the caption is cut; otherwise any tooltip on screen is hidden.
  // Both branches return true, so the base class shows nothing more.
  if (!caption.isEmpty() && FitCaption(widget, caption, box).width > box.width()) {
    // Passing widget.rect() makes the tooltip close once the mouse leaves the widget.
    QToolTip::showText(static_cast<QHelpEvent&>(event).globalPos(), caption, &widget, widget.rect());
  } else {
    QToolTip::hideText();
  }
  return true;
}

QString CaptionOf(const QWidget& control) {
  // Only CaptionButton and CaptionLabel have captions here; any other widget gets an empty string,
  // and SetCaption leaves it unchanged.
  if (const auto* button = qobject_cast<const CaptionButton*>(&control)) return button->text();
  if (const auto* label = qobject_cast<const CaptionLabel*>(&control)) return label->text();
  return {};
}

void SetCaption(QWidget& control, const QString& caption) {
  if (auto* button = qobject_cast<CaptionButton*>(&control)) button->setText(caption);
  if (auto* label = qobject_cast<CaptionLabel*>(&control)) label->setText(caption);
}

void DrawFocusFrame(QPainter& painter, QWidget& widget, const QRect& box) {
  QStyleOptionFocusRect frame;
  frame.initFrom(&widget);
  // The focus frame is inset by 1 px inside the box.
  frame.rect = box.adjusted(1, 1, -1, -1);
  frame.backgroundColor = widget.palette().color(widget.backgroundRole());
  widget.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, &widget);
}

}  // namespace qv
