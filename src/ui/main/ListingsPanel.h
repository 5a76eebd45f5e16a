// SPDX-License-Identifier: MIT
#pragma once
// The buttons that fill the result list with products related to the drug
// on the card: the three alternatives (Label1, Label4, LLLConc) and the
// similar-product buttons (LLLSimilar), each taking the card as the core
// composed it; and "pharmacology" (Label14), which opens the classification
// browser and lists what its last level click collected.

#include <QObject>

#include "MainWindowControls.h"
#include "core/alternatives/Alternatives.h"
#include "core/classes/Classes.h"
#include "core/data/ClassTable.h"
#include "core/data/DrugTable.h"

class QWidget;

namespace qv {

class CardPanel;
class Dialogs;
class ResultListModel;

class ListingsPanel : public QObject {
  Q_OBJECT
 public:
  // The classification browser opens over `window` through `dialogs`.
  ListingsPanel(const MainWindowControls& controls, const DrugTable& drugs, const ClassTable& classes,
                const CardPanel& card, ResultListModel& list, Dialogs& dialogs, QWidget& window);

 private:
  void OnAlternative(AlternativeKind kind);
  void OnSimilar(int index);
  void OnPharmacology();

  const DrugTable& drugs_;
  const ClassTable& classes_;
  const CardPanel& card_;
  ResultListModel& list_;
  Dialogs& dialogs_;
  QWidget& window_;
  ClassResultTable classResults_;  // outlives the browser: closing it without a click lists the last
};

}  // namespace qv
