// SPDX-License-Identifier: MIT
#include "ModalDriver.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace qv::test {

// Polls every 5 ms instead of acting at once, because the caller is about to block in the window's
// exec(). The step can only run once that window is up and visible. The timer is parented to qApp,
// so it outlives the caller's scope, and it deletes itself after the single step.
void OnNextModal(std::function<void(QWidget&)> step, const QWidget* except) {
  auto* poll = new QTimer(qApp);
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, step = std::move(step), except] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == except || !modal->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    step(*modal);
  });
  poll->start();
}

ModalWatchdog::ModalWatchdog(int ms) : timer_(new QTimer(this)) {
  timer_->setSingleShot(true);
  connect(timer_, &QTimer::timeout, this, [this] {
    fired_ = true;
    // Loops because closing one modal window can leave another, opened below it, as the active
    // modal. hide() covers a window whose close was refused.
    while (QWidget* modal = QApplication::activeModalWidget()) {
      modal->close();
      if (modal->isVisible()) modal->hide();
    }
  });
  timer_->start(ms);
}

ModalWatchdog::~ModalWatchdog() = default;

}  // namespace qv::test
