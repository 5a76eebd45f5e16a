// SPDX-License-Identifier: MIT
// The buttons that fill the result list with products related to the drug
// on the card, and the classification browser.

#include "CardPanel.h"
#include "Dialogs.h"
#include "MainWindow.h"
#include "ResultListModel.h"
#include "ui/widgets/CaptionButton.h"

namespace qv {

void MainWindow::ConnectListings() {
  const std::pair<CaptionButton*, AlternativeKind> alternatives[] = {
      {controls_.sameClass, AlternativeKind::SameClass},
      {controls_.sameCompany, AlternativeKind::SameCompany},
      {controls_.sameConcentration, AlternativeKind::SameConcentration},
  };
  for (const auto& [button, kind] : alternatives) {
    connect(button, &CaptionButton::clicked, this, [this, kind = kind] { OnAlternative(kind); });
  }
  for (std::size_t i = 0; i < kSimilarButtons.size(); ++i) {
    connect(controls_.similar[i], &CaptionButton::clicked, this,
            [this, index = kSimilarButtons[i].index] { OnSimilar(index); });
  }
  connect(controls_.pharmacology, &CaptionButton::clicked, this, &MainWindow::OnPharmacology);
}

// Both take the card as the core composed it: its trade name line LLL(3) and
// international name line LLL(4).
void MainWindow::OnAlternative(AlternativeKind kind) {
  const Card& card = card_->Shown();
  ShowList(ListAlternatives(drugs_, kind, card.tradeName, card.genericName));
}

void MainWindow::OnSimilar(int index) {
  const Card& card = card_->Shown();
  ShowList(ListSimilar(drugs_, index, card.tradeName, card.genericName));
}

void MainWindow::OnPharmacology() {
  listModel_->Clear();
  services_.dialogs.ShowClassBrowser(this, drugs_, classes_, classResults_);
  ShowList(classResults_.ToResultList(drugs_));
}

}  // namespace qv
