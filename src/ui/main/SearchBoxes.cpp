// SPDX-License-Identifier: MIT
// The seventeen search boxes: each change searches, entering a box does what
// the core says (empty them all, or hand the focus to the lead), and the mode
// button switches the search mode.

#include <QLineEdit>

#include "MainWindow.h"
#include "core/drugcode/DrugCode.h"
#include "core/presentation/Captions.h"
#include "core/search/BoxEntry.h"
#include "ui/suggest/SuggestionPopup.h"
#include "ui/widgets/CaptionButton.h"
#include "ui/widgets/QtText.h"

namespace qv {

void MainWindow::ConnectSearchBoxes() {
  for (Box box : kClearOrder) {
    // textChanged, not textEdited: emptying a box from code searches too.
    connect(&controls_.Box(box), &QLineEdit::textChanged, this, [this, box] { OnBoxChanged(box); });
  }
  suggestions_ = new SuggestionPopup(this);
  // Hidden, it stays below the floating panels; shown, it raises itself.
  suggestions_->lower();
  connect(suggestions_, &SuggestionPopup::Chosen, this, [this](const QString& name) {
    if (QLineEdit* box = suggestions_->Box()) box->setText(name);
  });
  controls_.searchMode->setText(FromUtf8(ModeCaption(searchMode_)));
  connect(controls_.searchMode, &CaptionButton::clicked, this, [this] {
    searchMode_ = ToggledMode(searchMode_);
    controls_.searchMode->setText(FromUtf8(ModeCaption(searchMode_)));
  });
}

BoxTexts MainWindow::CurrentBoxTexts() const {
  BoxTexts texts;
  for (Box box : kClearOrder) texts[box] = controls_.Box(box).text().toStdString();
  return texts;
}

std::optional<Box> MainWindow::BoxOf(const QObject* control) const {
  for (int index = 0; index < kBoxCount; ++index) {
    if (controls_.boxes[index] == control) return static_cast<Box>(index);
  }
  return std::nullopt;
}

void MainWindow::OnBoxChanged(Box box) {
  ResultList found = SearchBox(drugs_, box, CurrentBoxTexts(), searchMode_);
  OfferSuggestions(box, found);
  ShowList(std::move(found));
  if (AsksForDrugCode(box, controls_.Box(box).text().toStdString())) ShowMessage(FromUtf8(DrugCode(xDNI_)));
}

// Only a search that found nothing looks for names near its text.
void MainWindow::OfferSuggestions(Box box, const ResultList& found) {
  if (!found.Empty()) {
    suggestions_->hide();
    return;
  }
  if (!suggester_) suggester_ = std::make_unique<Suggester>(drugs_);
  QStringList names;
  for (const Suggestion& suggestion : suggester_->ForEmptySearch(box, CurrentBoxTexts(), searchMode_, found)) {
    names << FromCp1256(suggestion.name);
  }
  suggestions_->ShowFor(controls_.Box(box), names, FromUtf8(KeyboardCaption("LLLDidYouMean", arabic_)));
}

bool MainWindow::OnBoxFocused(Box box) {
  const BoxEntry entry = EnterBox(box, CurrentBoxTexts());
  if (entry.emptyAllBoxes) ClearBoxes();
  if (!entry.focusInstead) return false;
  controls_.Box(*entry.focusInstead).setFocus(Qt::OtherFocusReason);
  return true;
}

void MainWindow::ClearBoxes() {
  for (Box box : kClearOrder) controls_.Box(box).clear();
}

}  // namespace qv
