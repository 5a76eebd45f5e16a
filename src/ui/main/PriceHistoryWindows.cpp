// SPDX-License-Identifier: MIT
// F9 opens the window "What changed" on the release history; a drug picked
// there is put on the card. It opens by itself at start, once, after the
// release in use has changed. F6 opens the window "Price history" of the drug
// on the card, which follows the card while it is open. Both follow the
// language of the captions.

#include "MainWindow.h"
#include "history/ChangesSeen.h"
#include "history/ReleaseInUse.h"
#include "history/ReleaseRecording.h"
#include "ui/changes/WhatChangedWindow.h"
#include "ui/pricehistory/PriceHistoryWindow.h"
#include "ui/widgets/CaptionButton.h"
#include "ui/widgets/Captions.h"
#include "ui/widgets/QtText.h"

namespace qv {

void MainWindow::OpenWhatChanged() {
  if (whatChanged_ == nullptr) {
    whatChanged_ = new WhatChangedWindow(HistoryFilePath(), dataFolder_, this);
    // The exact slot becomes the current drug, as picking it in List1 makes it.
    connect(whatChanged_, &WhatChangedWindow::DrugPicked, this, &MainWindow::ShowDrug);
    // Connected after the label's own switch, so Arabic() has changed.
    connect(controls_.arabic, &CaptionButton::clicked, whatChanged_, [this] { whatChanged_->SetArabic(Arabic()); });
  } else {
    whatChanged_->Reload();
  }
  whatChanged_->SetArabic(Arabic());
  whatChanged_->show();
  whatChanged_->raise();
  whatChanged_->activateWindow();
  // Seen: it does not open by itself again until the release in use changes.
  const auto seen = whatChanged_->ReleaseInUseHash();
  if (seen && *seen != settings_.Get(kChangesSeenSlot)) {
    settings_.Set(kChangesSeenSlot, *seen);
    SaveSettingsFile();
  }
}

void MainWindow::OpenWhatChangedIfUnseen() {
  if (UnseenChangeAtStart(HistoryFilePath(), dataFolder_, settings_.Get(kChangesSeenSlot))) OpenWhatChanged();
}

void MainWindow::OpenPriceHistory() {
  if (priceHistory_ == nullptr) {
    priceHistory_ = new PriceHistoryWindow(HistoryFilePath(), drugs_, this);
    connect(this, &MainWindow::CardShown, priceHistory_, [this](int slot) {
      if (priceHistory_->isVisible()) priceHistory_->SetSlot(slot);
    });
    connect(controls_.arabic, &CaptionButton::clicked, priceHistory_, [this] { priceHistory_->SetArabic(Arabic()); });
  }
  priceHistory_->SetArabic(Arabic());
  priceHistory_->SetSlot(cardSlot_);
  priceHistory_->show();
  priceHistory_->raise();
  priceHistory_->activateWindow();
}

QString MainWindow::ReleaseInUseCaption() const {
  return FromUtf8(HistoryCaption("Release in use: %1", Arabic()))
      .arg(FromUtf8(FindReleaseInUse(HistoryFilePath(), dataFolder_).text));
}

}  // namespace qv
