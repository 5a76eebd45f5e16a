// SPDX-License-Identifier: MIT
#pragma once
// A single-selection list view that behaves like a list box on the keyboard:
// getting the focus makes no entry current, so the first Down selects the
// first entry instead of skipping it. Rows are drawn by ListRowDelegate: one
// height for every script, a tooltip for a row that does not show whole.

#include <QListView>

namespace qv {

class ListBox : public QListView {
  Q_OBJECT
 public:
  explicit ListBox(QWidget* parent = nullptr);

 protected:
  void focusInEvent(QFocusEvent* event) override;
};

}  // namespace qv
