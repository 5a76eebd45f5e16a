// SPDX-License-Identifier: MIT
#pragma once
// Draws the rows of a ListBox. Every row is as tall as a line of the list's
// own face, whatever script it holds: letters taken from a fallback face with
// taller lines (Arabic ones) are drawn on that line, moved or made smaller
// only as far as needed so that none of their strokes is cut. A row whose
// text does not show whole (cut off at the list's edge, or elided) shows it
// whole in a tooltip.

#include <QStyledItemDelegate>

namespace qv {

class ListRowDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override;
};

}  // namespace qv
