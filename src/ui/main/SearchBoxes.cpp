// SPDX-License-Identifier: MIT
// The seventeen search boxes: each change searches, entering a box does what
// the core says (empty them all, or hand the focus to the lead), and the mode
// button switches the search mode.

#include <QLineEdit>

#include "MainWindow.h"
#include "core/drugcode/DrugCode.h"
#include "core/search/BoxEntry.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/QtText.h"

namespace qv {

void MainWindow::ConnectSearchBoxes() {
  for (Box box : kClearOrder) {
    // textChanged, not textEdited: emptying a box from code searches too.
    connect(&controls_.Box(box), &QLineEdit::textChanged, this, [this, box] { OnBoxChanged(box); });
  }
  controls_.searchMode->setText(FromUtf8(ModeCaption(searchMode_)));
  connect(controls_.searchMode, &ClickLabel::clicked, this, [this] {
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
  ShowList(SearchBox(drugs_, box, CurrentBoxTexts(), searchMode_));
  if (AsksForDrugCode(box, controls_.Box(box).text().toStdString())) ShowMessage(FromUtf8(DrugCode(xDNI_)));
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
