// SPDX-License-Identifier: MIT
#include "CardPanel.h"

#include "ui/widgets/CaptionButton.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/QtText.h"
#include "util/Clipboard.h"

namespace qv {

// Shows one slot's card on the window's line buttons. Show composes the card through the core,
// writes each line's text and refits the fonts. A click copies a line and, on the information
// line, emits InformationAsked. FitFonts and ClickLine both read card_, so they act on the last
// card shown.
CardPanel::CardPanel(const MainWindowControls& controls, const DrugTable& drugs, Clipboard& clipboard, QObject* parent)
    : QObject(parent), controls_(controls), drugs_(drugs), clipboard_(clipboard) {
  for (auto [index, line] : controls_.cardLines) {
    // Release first refits every line, then the click acts.
    connect(line, &CaptionButton::released, this, &CardPanel::FitFonts);
    connect(line, &CaptionButton::clicked, this, [this, index = index] { ClickLine(index); });
  }
}

void CardPanel::Show(int slot) {
  card_ = ComposeCard(drugs_, slot, card_);
  for (const CardLine& line : CardLines(card_)) controls_.cardLines.at(line.index)->setText(FromCp1256(line.text));
  FitFonts();
}

void CardPanel::FitFonts() {
  for (auto [index, line] : controls_.cardLines) {
    if (!IsFittedLine(index)) continue;
    // The length is counted after conversion; when FittedFontSize gives no size, the line keeps
    // its font.
    if (const auto points = FittedFontSize(static_cast<int>(FromCp1256(CardLineText(card_, index)).size()))) {
      line->setFont(WithPointSize(line->font(), *points));
    }
  }
}

void CardPanel::ClickLine(int index) {
  clipboard_.SetText(FromCp1256(CardLineText(card_, index)));
  // The line is copied before the signal, so a receiver of InformationAsked finds it on the
  // clipboard.
  if (index == kInfoLine) emit InformationAsked();
}

}  // namespace qv
