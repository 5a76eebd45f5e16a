// SPDX-License-Identifier: MIT
#pragma once
// The drug card: nine lines (LLL) composed by the core for one slot, each
// fitted to its length. A click on a line copies the line as the core
// composed it; on the information line it then asks for the drug information.

#include <QObject>

#include "MainWindowControls.h"
#include "core/card/Card.h"
#include "core/data/DrugTable.h"

namespace qv {

class Clipboard;

class CardPanel : public QObject {
  Q_OBJECT
 public:
  CardPanel(const MainWindowControls& controls, const DrugTable& drugs, Clipboard& clipboard, QObject* parent);

  // Composes the card of `slot` over the card shown so far and shows it.
  void Show(int slot);
  // The card as the core composed it.
  const Card& Shown() const { return card_; }
  // As a click on line LLL(index).
  void ClickLine(int index);

 signals:
  // The information line was clicked: the drug information is due.
  void InformationAsked();

 private:
  // Every fitted line takes the font size that fits its caption.
  void FitFonts();

  const MainWindowControls& controls_;
  const DrugTable& drugs_;
  Clipboard& clipboard_;
  Card card_;
};

}  // namespace qv
