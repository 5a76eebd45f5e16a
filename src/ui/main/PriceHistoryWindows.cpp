// SPDX-License-Identifier: MIT
// The release history's one session, opened at start on the release the
// window loaded and handed to every window that reads the history. F9 opens
// the window "What changed"; a drug picked there is put on the card, and a
// withdrawn one's price history shown. It opens by itself at start, once,
// after the release in use has changed. F6 opens the window "Price history"
// of the drug on the card, which follows the card while it is open. Both
// follow the language of the captions.

#include <array>

#include "MainWindow.h"
#include "ReleaseChangedBar.h"
#include "core/data/ClassTable.h"
#include "core/data/DataFiles.h"
#include "core/data/DrugDatabase.h"
#include "core/os/ReadFilePrefix.h"
#include "history/ChangesSeen.h"
#include "history/ContentHash.h"
#include "history/ReleaseRecording.h"
#include "ui/changes/WhatChangedWindow.h"
#include "ui/pricehistory/PriceHistoryWindow.h"
#include "ui/widgets/CaptionButton.h"
#include "ui/widgets/Captions.h"
#include "ui/widgets/FocusReturn.h"
#include "ui/widgets/LogCategories.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/ReleaseTexts.h"

namespace qv {

void MainWindow::OpenHistory() {
  // Earlier versions knew a release by FNV-1a of its files as they are: the
  // drug file as loaded and the class list read again, only when the history
  // holds such releases.
  const auto older = [this] {
    std::string classBytes(kClassFileSize + 1, '\0');
    std::size_t read = 0;
    if (const auto error = ReadFilePrefix(dataFolder_ / kClassFileName, classBytes.data(), classBytes.size(), read)) {
      qCWarning(lcData) << FromUtf8(error->Message());
      return std::string();
    }
    classBytes.resize(read);
    return OlderReleaseContentHash(DrugDatabaseBytes(drugs_), classBytes);
  };
  history_ = std::make_unique<HistorySession>(HistoryFilePath(), ReleaseContentHash(drugs_, classes_), older);
  releaseBar_ = new ReleaseChangedBar(dataFolder_, history_->ContentHash(), this);
  // The floating panels stay above everything, the bar included.
  if (auto* ads = findChild<QWidget*>(QStringLiteral("PPPAds"), Qt::FindDirectChildrenOnly))
    releaseBar_->stackUnder(ads);
  connect(releaseBar_, &ReleaseChangedBar::RestartAsked, this, &MainWindow::RestartAsked);
  connect(controls_.arabic, &CaptionButton::clicked, releaseBar_, [this] { releaseBar_->SetArabic(Arabic()); });
}

void MainWindow::OpenWhatChanged() {
  if (!history_) return;
  if (whatChanged_ == nullptr) {
    whatChanged_ = new WhatChangedWindow(*history_, this);
    // The exact slot becomes the current drug, as picking it in List1 makes it.
    connect(whatChanged_, &WhatChangedWindow::DrugPicked, this, &MainWindow::ShowPickedDrug);
    // A withdrawn product is on no card: its price history is shown as it was.
    connect(whatChanged_, &WhatChangedWindow::WithdrawnPicked, this, [this](std::int64_t release, int slot) {
      OpenPriceHistory();
      priceHistory_->SetReleaseSlot(release, slot);
    });
    // Connected after the label's own switch, so Arabic() has changed.
    connect(controls_.arabic, &CaptionButton::clicked, whatChanged_, [this] { whatChanged_->SetArabic(Arabic()); });
  } else {
    whatChanged_->Reload();
  }
  whatChanged_->SetArabic(Arabic());
  FocusReturn::BringUp(*whatChanged_);
  // Seen: it does not open by itself again until the release in use changes.
  const auto seen = whatChanged_->ReleaseInUseHash();
  if (seen && *seen != settings_.Get(kChangesSeenSlot)) {
    settings_.Set(kChangesSeenSlot, *seen);
    SaveSettingsFile();
  }
}

void MainWindow::OpenWhatChangedIfUnseen() {
  if (!history_) return;
  const ReleaseInUse inUse = history_->FindInUse();
  if (!inUse.release) return;  // nothing to show: the history's windows say why when asked
  try {
    if (UnseenChangeOf(history_->Releases(), inUse.release->id, settings_.Get(kChangesSeenSlot))) OpenWhatChanged();
  } catch (const HistoryError& error) {
    qCWarning(lcHistory) << error.what();
  }
}

void MainWindow::OpenPriceHistory() {
  if (!history_) return;
  if (priceHistory_ == nullptr) {
    priceHistory_ = new PriceHistoryWindow(*history_, drugs_, this);
    connect(this, &MainWindow::CardShown, priceHistory_, [this](int slot) {
      if (priceHistory_->isVisible()) priceHistory_->SetSlot(slot);
    });
    connect(controls_.arabic, &CaptionButton::clicked, priceHistory_, [this] { priceHistory_->SetArabic(Arabic()); });
  }
  priceHistory_->SetArabic(Arabic());
  priceHistory_->SetSlot(cardSlot_);
  FocusReturn::BringUp(*priceHistory_);
}

QString MainWindow::ReleaseInUseCaption() const {
  if (!history_) return {};
  const ReleaseInUse inUse = history_->FindInUse();
  if (!inUse.release) qCInfo(lcHistory) << "the release in use is not known:" << FromUtf8(inUse.whyNot);
  return FromUtf8(HistoryCaption("Release in use: %1", Arabic()))
      .arg(ReleaseInUseText(inUse.release, FromUtf8(inUse.whyNot), Arabic()));
}

}  // namespace qv
