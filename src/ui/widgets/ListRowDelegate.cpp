// SPDX-License-Identifier: MIT
#include "ListRowDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QGlyphRun>
#include <QHelpEvent>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace qv {
namespace {

// Enough tries to bring the tallest strokes of any face into a row.
constexpr int kFittingRounds = 4;
// Smoothing reaches a pixel beyond a glyph's outline.
constexpr qreal kSmoothing = 1;

QStyle& StyleOf(const QStyleOptionViewItem& option) {
  // Falls back to the application style when the option names no widget.
  return option.widget != nullptr ? *option.widget->style() : *QApplication::style();
}

// Where the style puts a row's text, less the margin it keeps beside it.
QRect TextBox(const QStyleOptionViewItem& option) {
  QStyle& style = StyleOf(option);
  // The margin is the style's focus-frame margin plus one pixel, taken off both the left and the
  // right.
  const int margin = style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
  return style.subElementRect(QStyle::SE_ItemViewItemText, &option, option.widget).adjusted(margin, 0, -margin, 0);
}

// One line of text, and how far its strokes reach above (negative) and
// below the baseline.
struct LaidOutRow {
  QTextLayout layout;
  qreal inkTop = 0;
  qreal inkBottom = 0;
};

// Lays the text out on one unwrapped line of the given width. It then measures the ink of every
// glyph in every run, fallback faces included, against that line's baseline, widened by
// kSmoothing. Both extents start at 0, so they always include the baseline; text with no ink
// leaves both at 0.
void LayOut(LaidOutRow& row, const QString& text, const QFont& font, const QStyleOptionViewItem& option, int width) {
  QTextOption textOption(QStyle::visualAlignment(option.direction, option.displayAlignment));
  textOption.setTextDirection(option.direction);
  textOption.setWrapMode(QTextOption::NoWrap);
  row.layout.setText(text);
  row.layout.setFont(font);
  row.layout.setTextOption(textOption);
  row.layout.beginLayout();
  QTextLine line = row.layout.createLine();
  if (line.isValid()) line.setLineWidth(width);
  row.layout.endLayout();
  // Glyph positions lie on the line's baseline, which sits one ascent below the layout's top.
  const qreal baseline = line.isValid() ? line.ascent() : 0;
  row.inkTop = 0;
  row.inkBottom = 0;
  for (const QGlyphRun& run : row.layout.glyphRuns()) {
    const QRawFont face = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < std::min(glyphs.size(), positions.size()); ++i) {
      const QRectF ink = face.boundingRect(glyphs[i]).translated(positions[i]);
      // Glyphs with no ink, such as spaces, do not count.
      if (ink.isEmpty()) continue;
      row.inkTop = std::min(row.inkTop, ink.top() - baseline - kSmoothing);
      row.inkBottom = std::max(row.inkBottom, ink.bottom() - baseline + kSmoothing);
    }
  }
}

}  // namespace

// Every row gets the height of a row holding "M" in the list's own font, whatever script or text
// it shows; only the width comes from the row's own hint.
QSize ListRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QSize hint = QStyledItemDelegate::sizeHint(option, index);
  // The height of a row of the face's own letters, whatever this row holds.
  QStyleOptionViewItem ownLetters = option;
  initStyleOption(&ownLetters, index);
  ownLetters.text = QStringLiteral("M");
  const QStyle& style = StyleOf(option);
  hint.setHeight(style.sizeFromContents(QStyle::CT_ItemViewItem, &ownLetters, QSize(), option.widget).height());
  return hint;
}

void ListRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem item = option;
  initStyleOption(&item, index);
  const QString text = item.text;
  const QRect box = TextBox(item);
  // The style draws the row without its text: background, selection, focus.
  item.text.clear();
  StyleOf(item).drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
  if (text.isEmpty()) return;

  const QRectF rowBox = item.rect;
  // Elided to the text box's width in the list's own font, before any shrinking.
  const QString shown = QFontMetricsF(item.font).elidedText(text, item.textElideMode, box.width());
  LaidOutRow row;
  QFont font = item.font;
  LayOut(row, shown, font, item, box.width());
  // The font shrinks only while the ink is taller than the row, by the ratio of their heights.
  // Example: a 16-pixel row, 20 pixels of ink and a 10-point font give 8 points. Ink does not
  // scale exactly with size, so this is repeated up to kFittingRounds times.
  for (int round = 0; round < kFittingRounds && row.inkBottom - row.inkTop > rowBox.height(); ++round) {
    font.setPointSizeF(font.pointSizeF() * rowBox.height() / (row.inkBottom - row.inkTop));
    LayOut(row, shown, font, item, box.width());
  }
  // On the line of the list's own face, moved only as far as its strokes need.
  const QFontMetricsF ownFace(item.font);
  // First the baseline the list's own face would have, centred in the row and rounded to a whole
  // pixel.
  qreal baseline = std::round(rowBox.top() + (rowBox.height() - ownFace.height()) / 2 + ownFace.ascent());
  // Then it is raised only as far as the lowest strokes need. It is lowered for the highest
  // strokes last, so when the ink cannot fit both ways, the top of the ink stays inside the row.
  baseline = std::min(baseline, std::floor(rowBox.bottom() + 1 - row.inkBottom));
  baseline = std::max(baseline, std::ceil(rowBox.top() - row.inkTop));

  // Disabled rows use the disabled colours; enabled rows use the normal or inactive colours
  // depending on whether the window is active.
  const QPalette::ColorGroup group = !(item.state & QStyle::State_Enabled) ? QPalette::Disabled
                                     : (item.state & QStyle::State_Active) ? QPalette::Normal
                                                                           : QPalette::Inactive;
  painter->save();
  // Clipped to the row, so ink beyond it never reaches the rows next to it.
  painter->setClipRect(item.rect);
  painter->setPen(item.palette.color(group, (item.state & QStyle::State_Selected) ? QPalette::HighlightedText
                                                                                  : QPalette::Text));
  // The layout draws from its line's top, so the ascent is subtracted to put the baseline where it
  // was computed. The alignment set in LayOut places the text within the box's width.
  row.layout.draw(painter, QPointF(box.left(), baseline - row.layout.lineAt(0).ascent()));
  painter->restore();
}

bool ListRowDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                const QModelIndex& index) {
  // Help events other than tooltips, or events with no view, go to the base delegate.
  if (event == nullptr || view == nullptr || event->type() != QEvent::ToolTip) {
    return QStyledItemDelegate::helpEvent(event, view, option, index);
  }
  QStyleOptionViewItem item = option;
  initStyleOption(&item, index);
  // The room is the text box cut to the viewport, so a row that the viewport's edge hides in part
  // also gets a tooltip. The full text is measured in the list's own font, not the elided or
  // shrunk text. Both branches return true, so the event is handled here.
  const QRect visible = TextBox(item) & view->viewport()->rect();
  if (!item.text.isEmpty() && QFontMetricsF(item.font).horizontalAdvance(item.text) > visible.width()) {
    QToolTip::showText(event->globalPos(), item.text, view->viewport(), item.rect);
  } else {
    QToolTip::hideText();
  }
  return true;
}

}  // namespace qv
