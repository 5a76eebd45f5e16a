// SPDX-License-Identifier: MIT
#pragma once
// How a caption is drawn, by captions and caption buttons alike: on the line
// of the widget's own face, so that letters taken from a fallback face
// (Arabic ones, from a face with taller lines) neither move the caption down
// nor get cut at the bottom. A caption wider than its box is drawn condensed,
// down to half its width, instead of being cut: the faces that stand in for
// the Windows fonts the layout was made for are wider than those. A caption
// too wide even so is cut at its end, never at its beginning, and shows whole
// in a tooltip. The widget's font itself is never changed by any of this.

#include <QFont>
#include <QRect>
#include <QString>
#include <Qt>

class QEvent;
class QPainter;
class QWidget;

namespace qv {

// `caption` in the widget's font, condensed as far as `box` needs, and its width there.
struct FittedCaption {
  QFont face;
  qreal width;
};
FittedCaption FitCaption(const QWidget& widget, const QString& caption, const QRect& box);

// Draws `caption` into `box` of `widget` in its foreground colour.
void DrawCaption(QPainter& painter, const QWidget& widget, const QString& caption, const QRect& box,
                 Qt::Alignment alignment);

// The tooltip of a caption cut at its end: true when `event` was a tooltip
// request of a widget without a tooltip of its own, now answered.
bool AnswerCaptionToolTip(QWidget& widget, QEvent& event, const QString& caption, const QRect& box);

// The caption of a CaptionLabel or a CaptionButton, and its setting.
QString CaptionOf(const QWidget& control);
void SetCaption(QWidget& control, const QString& caption);

// The frame a focused caption shows inside `box`.
void DrawFocusFrame(QPainter& painter, QWidget& widget, const QRect& box);

}  // namespace qv
