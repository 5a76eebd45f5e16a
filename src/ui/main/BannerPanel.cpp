// SPDX-License-Identifier: MIT
#include "BannerPanel.h"

#include <QLineEdit>
#include <QTimer>

#include "core/presentation/Banner.h"
#include "ui/widgets/CaptionButton.h"
#include "ui/widgets/CaptionLabel.h"
#include "ui/widgets/Pictures.h"
#include "util/Clock.h"

namespace qv {
namespace {

// Manages the window's pictures. The banner and its hidden holders get their pictures at
// construction. On each timer tick, TurnBanner decides which holder the banner shows next, from
// the holder shown now and the current year and month. The advertisement hides when it is clicked
// or at the first turn.
constexpr int kTimerInterval = 5000;  // ms

}  // namespace

BannerPanel::BannerPanel(const MainWindowControls& controls, Clock& clock, QWidget& window)
    : QObject(&window), controls_(controls), clock_(clock), timer_(new QTimer(this)) {
  timer_->setObjectName(QStringLiteral("Timer1"));
  timer_->setInterval(kTimerInterval);
  // The holders stay hidden; they only hold pictures for the banner to copy.
  for (int index = 0; index < kBannerHolders; ++index) {
    CaptionLabel& holder = *controls_.bannerHolders[index];
    holder.setPixmap(BannerPicture(index));
    holder.hide();
  }
  controls_.banner->setPixmap(BannerPicture(0));
  controls_.advertisement->setPixmap(AdvertisementPicture());
  controls_.advertisement->setAccessibleName(AdvertisementName());

  connect(timer_, &QTimer::timeout, this, &BannerPanel::Turn);
  connect(controls_.advertisement, &CaptionButton::clicked, this, [this] {
    controls_.advertisement->hide();
    // Once the advertisement is gone, the focus moves to the box Text1.
    controls_.Box(Box::Text1).setFocus(Qt::OtherFocusReason);
  });
}

void BannerPanel::Start() { timer_->start(); }

void BannerPanel::Turn() {
  controls_.advertisement->hide();
  const BannerTurn turn = TurnBanner(shown_, YearMonthNumber(clock_.Today()));
  const auto& holders = controls_.bannerHolders;
  // Holder 0's picture is copied into holders 2 and 1 when the turn asks for it, before the banner
  // reads its new holder.
  if (turn.holder2TakesPicture0) holders[2]->setPixmap(holders[0]->pixmap());
  if (turn.holder1TakesPicture0) holders[1]->setPixmap(holders[0]->pixmap());
  shown_ = turn.shown;
  controls_.banner->setPixmap(holders[shown_]->pixmap());
}

}  // namespace qv
