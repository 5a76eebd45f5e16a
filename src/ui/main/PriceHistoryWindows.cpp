// SPDX-License-Identifier: MIT
// F9 opens the window "What changed" on the release history; a drug picked
// there is put on the card. F6 opens the window "Price history" of the drug
// on the card, which follows the card while it is open.

#include "MainWindow.h"
#include "history/ReleaseRecording.h"
#include "ui/changes/WhatChangedWindow.h"
#include "ui/pricehistory/PriceHistoryWindow.h"

namespace qv {

void MainWindow::OpenWhatChanged() {
  if (whatChanged_ == nullptr) {
    whatChanged_ = new WhatChangedWindow(HistoryFilePath(), dataFolder_, this);
    // The exact slot becomes the current drug, as picking it in List1 makes it.
    connect(whatChanged_, &WhatChangedWindow::DrugPicked, this, [this](int slot) {
      xDNI_ = slot;
      DrugShow(slot);
    });
  } else {
    whatChanged_->Reload();
  }
  whatChanged_->show();
  whatChanged_->raise();
  whatChanged_->activateWindow();
}

void MainWindow::OpenPriceHistory() {
  if (priceHistory_ == nullptr) {
    priceHistory_ = new PriceHistoryWindow(HistoryFilePath(), drugs_, this);
    connect(this, &MainWindow::CardShown, priceHistory_, [this](int slot) {
      if (priceHistory_->isVisible()) priceHistory_->SetSlot(slot);
    });
  }
  priceHistory_->SetSlot(xDNI_);
  priceHistory_->show();
  priceHistory_->raise();
  priceHistory_->activateWindow();
}

}  // namespace qv
