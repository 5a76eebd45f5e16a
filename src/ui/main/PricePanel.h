// SPDX-License-Identifier: MIT
#pragma once
// The price range panel (PPPPrice), hidden at start: "Price" (Label5) or F7
// opens it empty with the focus in From; Enter steps From -> To -> OK, and OK hides it and
// lists every drug priced from From to To. Esc in the panel closes it and
// gives the keyboard back to the control that had it before.

#include <QObject>
#include <QPointer>
#include <functional>

#include "MainWindowControls.h"
#include "core/data/DrugTable.h"
#include "core/search/ResultList.h"

namespace qv {

class PricePanel : public QObject {
  Q_OBJECT
 public:
  // `show` puts the list OK found into the result list.
  PricePanel(const MainWindowControls& controls, const DrugTable& drugs, std::function<void(ResultList)> show,
             QObject* parent);

  void Open();

 private:
  void Run();
  void Close();
  // Takes the keyboard out of the panel before it hides: `to`, else List1.
  void HandFocusOut(QWidget* to);

  const MainWindowControls& controls_;
  const DrugTable& drugs_;
  std::function<void(ResultList)> show_;
  QPointer<QWidget> before_;  // had the keyboard when the panel opened
};

}  // namespace qv
