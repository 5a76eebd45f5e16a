// SPDX-License-Identifier: MIT
#pragma once
// The pictures of the window: the banner (PPPAddElinMana), which turns every
// five seconds through the pictures of its hidden holders (PPPArr), and the
// advertisement (PPPAds), which a click or the first turn hides.

#include <QObject>

#include "MainWindowControls.h"

class QTimer;
class QWidget;

namespace qv {

class Clock;

class BannerPanel : public QObject {
  Q_OBJECT
 public:
  BannerPanel(const MainWindowControls& controls, Clock& clock, QWidget& window);

  // Starts turning the banner (the timer Timer1).
  void Start();

 private:
  void Turn();

  const MainWindowControls& controls_;
  Clock& clock_;
  QTimer* timer_;
  int shown_ = 0;  // the holder whose picture the banner shows
};

}  // namespace qv
