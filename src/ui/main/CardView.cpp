// SPDX-License-Identifier: MIT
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
  for (auto [index, line] : controls_.cardLines) {
    // Release first refits every line, then the click acts.
    connect(line, &ClickLabel::released, this, &MainWindow::ControlFontSize);
    connect(line, &ClickLabel::clicked, this, [this, index = index] { OnCardLineClicked(index); });
  }
}

void MainWindow::DrugShow(int xDNI) {
  card_ = ComposeCard(drugs_, xDNI, card_);
  for (auto [index, line] : controls_.cardLines) line->setText(FromCp1256(card_.line[index]));
  ControlFontSize();
  emit CardShown(xDNI);
}

void MainWindow::ControlFontSize() {
  for (auto [index, line] : controls_.cardLines) {
    if (!IsFittedLine(index)) continue;
    if (const auto points = FittedFontSize(static_cast<int>(FromCp1256(card_.line[index]).size()))) {
      line->setFont(WithPointSize(line->font(), *points));
    }
  }
}

void MainWindow::OnCardLineClicked(int index) {
  services_.clipboard.SetText(FromCp1256(card_.line[index]));
  if (index == kInfoLine) ShowDrugInformation();
}

void MainWindow::ClickInformationLine() { OnCardLineClicked(kInfoLine); }

void MainWindow::ShowDrugInformation() {
  ShowViewer(kDrugInformationHeading, Cp1256ToUtf8(DrugInformationText(drugs_, xDNI_, card_.line[kGenericNameLine])));
}

}  // namespace qv
