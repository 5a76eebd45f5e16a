// SPDX-License-Identifier: MIT
#pragma once
// Driving modal windows from a test: the window's exec() blocks the test, so
// the steps run from the event loop once the window is shown.

#include <QObject>
#include <functional>

class QTimer;
class QWidget;

namespace qv::test {

// Calls `step` with the first shown modal window other than `except` (a
// window already open below it), polled from the event loop.
void OnNextModal(std::function<void(QWidget&)> step, const QWidget* except = nullptr);

// Closes every modal window still open after `ms` milliseconds, so that a
// route that fails to close its window fails the test instead of hanging it.
class ModalWatchdog : public QObject {
 public:
  explicit ModalWatchdog(int ms = 10000);
  ~ModalWatchdog() override;
  bool Fired() const { return fired_; }

 private:
  QTimer* timer_;
  bool fired_ = false;
};

}  // namespace qv::test
