#pragma once
// A single-selection list view that behaves like a list box on the keyboard:
// getting the focus makes no entry current, so the first Down selects the
// first entry instead of skipping it.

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
