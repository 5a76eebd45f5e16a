// SPDX-License-Identifier: MIT
#include "SearchPanel.h"

#include <QLineEdit>

#include "ResultListModel.h"
#include "SearchBoxFilter.h"
#include "core/search/BoxEntry.h"
#include "ui/suggest/SuggestionPopup.h"
#include "ui/widgets/CaptionButton.h"
#include "ui/widgets/Captions.h"
#include "ui/widgets/ListBox.h"
#include "ui/widgets/QtText.h"

namespace qv {

// The panel is parented to `window`, so it is destroyed with it. Each box search, the popup, the
// mode button and the key filter are all wired here, before any box can change.
SearchPanel::SearchPanel(const MainWindowControls& controls, const DrugTable& drugs, ResultListModel& list,
                         QWidget& window)
    : QObject(&window), controls_(controls), drugs_(drugs), list_(list) {
  // Every box searches on its own change, using the texts of all the boxes.
  for (Box box : kClearOrder) {
    // textChanged, not textEdited: emptying a box from code searches too.
    connect(&controls_.Box(box), &QLineEdit::textChanged, this, [this, box] { OnBoxChanged(box); });
  }
  // The popup is a child of the window, not of this object, so it can lie over any box.
  suggestions_ = new SuggestionPopup(&window);
  // Hidden, it stays below the floating panels; shown, it raises itself.
  suggestions_->lower();
  // Setting the text fires textChanged, so choosing a name searches again with it.
  connect(suggestions_, &SuggestionPopup::Chosen, this, [this](const QString& name) {
    if (QLineEdit* box = suggestions_->Box()) box->setText(name);
  });
  controls_.searchMode->setText(FromUtf8(ModeCaption(searchMode_)));
  connect(controls_.searchMode, &CaptionButton::clicked, this, [this] {
    searchMode_ = ToggledMode(searchMode_);
    controls_.searchMode->setText(FromUtf8(ModeCaption(searchMode_)));
  });
  // Down moves on from every text box; entering a search box may empty the
  // boxes or lead to another.
  auto* filter = new SearchBoxFilter(
      {[this] { MoveDown(); }, [this](QLineEdit& box) { return OnBoxEntered(*BoxOf(&box)); }}, this);
  // BoxOf finds these boxes, so dereferencing its result in the entered handler holds only for
  // them. The price boxes are watched just for Down and the Alt keys and never report entering.
  for (QLineEdit* box : controls_.boxes) filter->Watch(*box, true);
  for (QLineEdit* box : {controls_.priceFrom, controls_.priceTo}) filter->Watch(*box, false);
}

SearchPanel::~SearchPanel() = default;

BoxTexts SearchPanel::CurrentBoxTexts() const {
  BoxTexts texts;
  for (Box box : kClearOrder) texts[box] = controls_.Box(box).text().toStdString();
  return texts;
}

std::optional<Box> SearchPanel::BoxOf(const QObject* control) const {
  for (int index = 0; index < kBoxCount; ++index) {
    if (controls_.boxes[index] == control) return static_cast<Box>(index);
  }
  return std::nullopt;
}

void SearchPanel::OnBoxChanged(Box box) {
  // The search starts from the changed box but reads the texts of every box. OfferSuggestions
  // reads `found` before it is moved into the list.
  ResultList found = SearchBox(drugs_, box, CurrentBoxTexts(), searchMode_);
  OfferSuggestions(box, found);
  list_.SetList(std::move(found));
  if (AsksForDrugCode(box, controls_.Box(box).text().toStdString())) emit DrugCodeAsked();
}

// Only a search that found nothing looks for names near its text.
void SearchPanel::OfferSuggestions(Box box, const ResultList& found) {
  // A search with results hides the popup, and this also hides a popup left over from an earlier
  // empty search.
  if (!found.Empty()) {
    suggestions_->hide();
    return;
  }
  // The Suggester is built on the first empty search and then reused for later ones.
  if (!suggester_) suggester_ = std::make_unique<Suggester>(drugs_);
  QStringList names;
  for (const Suggestion& suggestion : suggester_->ForEmptySearch(box, CurrentBoxTexts(), searchMode_, found)) {
    names << FromCp1256(suggestion.name);
  }
  suggestions_->ShowFor(controls_.Box(box), names, FromUtf8(KeyboardCaption("LLLDidYouMean", arabic_)));
}

// The result is true when the focus went to another box, which tells the filter to drop this
// entering. The boxes are emptied before the focus moves.
bool SearchPanel::OnBoxEntered(Box box) {
  const BoxEntry entry = EnterBox(box, CurrentBoxTexts());
  if (entry.emptyAllBoxes) ClearBoxes();
  if (!entry.focusInstead) return false;
  controls_.Box(*entry.focusInstead).setFocus(Qt::OtherFocusReason);
  return true;
}

// Clearing a box that held text fires textChanged, so each such box runs OnBoxChanged again.
void SearchPanel::ClearBoxes() {
  for (Box box : kClearOrder) controls_.Box(box).clear();
}

void SearchPanel::MoveDown() {
  // The popup gets the first chance to take the focus; if it does not take it, the result list
  // gets the focus.
  if (suggestions_->TakeFocus()) return;
  controls_.list->setFocus(Qt::OtherFocusReason);
}

}  // namespace qv
