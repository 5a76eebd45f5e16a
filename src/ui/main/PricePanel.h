// SPDX-License-Identifier: MIT
#pragma once
// The price range panel (PPPPrice), hidden at start: "Price" (Label5) or F7
// opens it empty with the focus in From; Enter steps From -> To -> OK, and OK hides it and
// lists every drug priced from From to To.

#include <QObject>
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

  const MainWindowControls& controls_;
  const DrugTable& drugs_;
  std::function<void(ResultList)> show_;
};

}  // namespace qv
