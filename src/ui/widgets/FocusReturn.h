// SPDX-License-Identifier: MIT
#pragma once
// A window opened beside another gives the keyboard back, when it closes,
// to the control of that other window that had it when the window opened.

#include <QObject>
#include <QPointer>

class QWidget;

namespace qv {

class FocusReturn : public QObject {
  Q_OBJECT
 public:
  // Shows `window`, raised and active, and remembers the control that has
  // the keyboard now (when it lies outside `window`) to give it back there.
  static void BringUp(QWidget& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit FocusReturn(QWidget& window);

  QPointer<QWidget> opener_;
};

}  // namespace qv
