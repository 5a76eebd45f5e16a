// SPDX-License-Identifier: MIT
#include "ListingsPanel.h"

#include "CardPanel.h"
#include "Dialogs.h"
#include "ResultListModel.h"
#include "ui/widgets/CaptionButton.h"

namespace qv {

// The panel is parented to `window`, so Qt deletes it with the window. Every table, list and
// dialog service it refers to must outlive it.
ListingsPanel::ListingsPanel(const MainWindowControls& controls, const DrugTable& drugs, const ClassTable& classes,
                             const CardPanel& card, ResultListModel& list, Dialogs& dialogs, QWidget& window)
    : QObject(&window), drugs_(drugs), classes_(classes), card_(card), list_(list), dialogs_(dialogs), window_(window) {
  for (auto [kind, button] : controls.alternatives) {
    // The init-capture copies the kind, so each button keeps its own alternative rather than
    // sharing the loop variable.
    connect(button, &CaptionButton::clicked, this, [this, kind = kind] { OnAlternative(kind); });
  }
  for (std::size_t i = 0; i < kSimilarButtons.size(); ++i) {
    // The lambda captures the index stored in kSimilarButtons, not the loop position i, so a
    // button's listing need not follow its place in the row.
    connect(controls.similar[i], &CaptionButton::clicked, this,
            [this, index = kSimilarButtons[i].index] { OnSimilar(index); });
  }
  connect(controls.pharmacology, &CaptionButton::clicked, this, &ListingsPanel::OnPharmacology);
}

// Both take the card as the core composed it: its trade name line LLL(3) and
// international name line LLL(4).
void ListingsPanel::OnAlternative(AlternativeKind kind) {
  const Card& card = card_.Shown();
  list_.SetList(ListAlternatives(drugs_, kind, card.tradeName, card.genericName));
}

void ListingsPanel::OnSimilar(int index) {
  const Card& card = card_.Shown();
  list_.SetList(ListSimilar(drugs_, index, card.tradeName, card.genericName));
}

void ListingsPanel::OnPharmacology() {
  list_.Clear();
  // This call blocks until the browser closes. Only then is classResults_ read, so the list shows
  // whatever the last level click left there.
  dialogs_.ShowClassBrowser(&window_, drugs_, classes_, classResults_);
  list_.SetList(classResults_.ToResultList(drugs_));
}

}  // namespace qv
