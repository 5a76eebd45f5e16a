// The drug card: nine lines composed by the core, fitted to their length,
// each a button that copies its caption.

#include "MainWindow.h"
#include "core/presentation/InfoTexts.h"
#include "core/text/Cp1256.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/QtText.h"
#include "util/Clipboard.h"

namespace qv {

void MainWindow::ConnectCard() {
  for (auto [index, line] : cardLines_) {
    // Release first refits every line, then the click acts.
    connect(line, &ClickLabel::released, this, &MainWindow::ControlFontSize);
    connect(line, &ClickLabel::clicked, this, [this, index = index] { OnCardLineClicked(index); });
  }
}

void MainWindow::DrugShow(int xDNI) {
  card_ = ComposeCard(drugs_, xDNI, card_);
  for (auto [index, line] : cardLines_) line->setText(FromCp1256(card_.line[index]));
  ControlFontSize();
  emit CardShown(xDNI);
}

void MainWindow::ControlFontSize() {
  // From 1: the registration line LLL(0) keeps its size.
  for (int index = 1; index <= kCardIndexLimit; ++index) {
    const auto line = cardLines_.find(index);
    if (line == cardLines_.end()) continue;
    if (const auto points = FittedFontSize(static_cast<int>(line->second->text().size()))) {
      line->second->setFont(WithPointSize(line->second->font(), *points));
    }
  }
}

std::string MainWindow::CardLineBytes(int index) const { return ToCp1256(cardLines_.at(index)->text()); }

void MainWindow::OnCardLineClicked(int index) {
  services_.clipboard.SetText(cardLines_.at(index)->text());
  if (index == kInfoLine) ShowDrugInformation();
}

void MainWindow::ShowDrugInformation() {
  ShowViewer(kDrugInformationHeading, Cp1256ToUtf8(DrugInformationText(drugs_, xDNI_, CardLineBytes(4))));
}

}  // namespace qv
