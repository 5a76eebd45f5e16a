// SPDX-License-Identifier: MIT
#pragma once
// A frame two pixels wide just inside the control that has the keyboard, in
// black or white, whichever stands out more on the control's background:
// search boxes, lists and caption buttons show the focus the same way in
// every skin, whatever the style draws. One per window, laid right above
// the control it frames (what lies above that control, a floating panel,
// lies above the frame too); the mouse goes through it.

#include <QPointer>
#include <QWidget>

namespace qv {

class FocusFrame : public QWidget {
  Q_OBJECT
 public:
  // From now on `window` shows the frame around its control with the keyboard.
  static void Follow(QWidget& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  explicit FocusFrame(QWidget& window);
  void Surround(QWidget* control);
  void Place();

  QWidget* window_;
  QPointer<QWidget> control_;
};

}  // namespace qv
