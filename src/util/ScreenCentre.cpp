// SPDX-License-Identifier: MIT
#include "ScreenCentre.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace qv {

void CentreOnScreen(QWidget& window, const QWidget* near) {
  // The screen of `near`, so the window opens on the same monitor as the window it belongs to.
  const QScreen* screen = near != nullptr ? near->screen() : QGuiApplication::primaryScreen();
  // With no screen to measure, the window stays where it is.
  if (screen == nullptr) return;
  QRect frame(QPoint(0, 0), window.size());
  // The available area leaves out task bars and docks; the window's own size is used, without its
  // frame.
  frame.moveCenter(screen->availableGeometry().center());
  window.move(frame.topLeft());
}

}  // namespace qv
