// SPDX-License-Identifier: MIT
#pragma once
// The seventeen search boxes (Text1 ... Text14) and the search mode button
// (LLLSearchAt): each change of a box searches, entering a box does what the
// core says (empty them all, or hand the focus to the lead), and a search
// that finds nothing offers "Did you mean:" under its box. Down in any text
// box of the window moves on: into "Did you mean:" when it shows, else into
// the result list.

#include <QObject>
#include <memory>
#include <optional>

#include "MainWindowControls.h"
#include "core/data/DrugTable.h"
#include "core/search/BoxSearch.h"
#include "core/search/SearchMode.h"
#include "core/suggest/Suggester.h"

class QWidget;

namespace qv {

class ResultListModel;
class SuggestionPopup;

class SearchPanel : public QObject {
  Q_OBJECT
 public:
  // "Did you mean:" is a child of `window`; every search fills `list`.
  SearchPanel(const MainWindowControls& controls, const DrugTable& drugs, ResultListModel& list, QWidget& window);
  ~SearchPanel() override;

  void ClearBoxes();
  // The language of the heading of "Did you mean:".
  void SetArabic(bool arabic) { arabic_ = arabic; }

 signals:
  // The trade-name box of its panel holds the text that shows the drug code.
  void DrugCodeAsked();

 private:
  BoxTexts CurrentBoxTexts() const;
  std::optional<Box> BoxOf(const QObject* control) const;
  void OnBoxChanged(Box box);
  void OfferSuggestions(Box box, const ResultList& found);
  bool OnBoxEntered(Box box);
  void MoveDown();

  const MainWindowControls& controls_;
  const DrugTable& drugs_;
  ResultListModel& list_;
  SearchMode searchMode_ = kStartSearchMode;
  SuggestionPopup* suggestions_ = nullptr;
  std::unique_ptr<Suggester> suggester_;  // made on the first search that finds nothing
  bool arabic_ = false;
};

}  // namespace qv
