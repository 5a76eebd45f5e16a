// The buttons that fill the result list with products related to the drug
// on the card, and the classification browser.

#include "MainWindow.h"
#include "ResultListModel.h"
#include "ui/classes/ClassBrowser.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/ControlTable.h"

namespace qv {

void MainWindow::ConnectListings() {
  for (const auto& button : kAlternativeButtons) {
    connect(&Label(QString::fromLatin1(button.designName)), &ClickLabel::clicked, this,
            [this, kind = button.kind] { OnAlternative(kind); });
  }
  for (const auto& button : kSimilarButtons) {
    connect(&Label(ArrayName("LLLSimilar", button.index)), &ClickLabel::clicked, this,
            [this, index = button.index] { OnSimilar(index); });
  }
  connect(&Label(QStringLiteral("Label14")), &ClickLabel::clicked, this, &MainWindow::OnPharmacology);
}

// Both read the card back from its captions: the trade name LLL(3) and the
// international name line LLL(4).
void MainWindow::OnAlternative(AlternativeKind kind) {
  ShowList(ListAlternatives(drugs_, kind, CardLineBytes(kTradeNameLine), CardLineBytes(kGenericNameLine)));
}

void MainWindow::OnSimilar(int index) {
  ShowList(ListSimilar(drugs_, index, CardLineBytes(kTradeNameLine), CardLineBytes(kGenericNameLine)));
}

void MainWindow::OnPharmacology() {
  listModel_->Clear();
  ShowClassBrowser(this, drugs_, classes_, classResults_);
  ShowList(classResults_.ToResultList(drugs_));
}

}  // namespace qv
