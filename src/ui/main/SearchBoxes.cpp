// The seventeen search boxes: each change searches, entering a lead box
// empties them all, and a refinement box hands the focus to its empty lead.

#include <QLineEdit>

#include "MainWindow.h"
#include "core/drugcode/DrugCode.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/QtText.h"

namespace qv {
namespace {

constexpr const char* kDrugCodeKeyword = "DRUGCODE";

}  // namespace

void MainWindow::ConnectSearchBoxes() {
  for (Box box : kClearOrder) {
    // textChanged, not textEdited: emptying a box from code searches too.
    connect(&BoxEdit(box), &QLineEdit::textChanged, this, [this, box] { OnBoxChanged(box); });
  }
  auto& modeButton = Label(QStringLiteral("LLLSearchAt"));
  connect(&modeButton, &ClickLabel::clicked, this, [&modeButton] {
    modeButton.setText(FromUtf8(ToggledModeCaption(modeButton.text().toStdString())));
  });
}

BoxTexts MainWindow::CurrentBoxTexts() const {
  BoxTexts texts;
  for (Box box : kClearOrder) texts[box] = BoxEdit(box).text().toStdString();
  return texts;
}

void MainWindow::OnBoxChanged(Box box) {
  const SearchMode mode = ModeFromCaption(Label(QStringLiteral("LLLSearchAt")).text().toStdString());
  ShowList(SearchBox(drugs_, box, CurrentBoxTexts(), mode));
  if (box == Box::Text2 && BoxEdit(Box::Text2).text() == QLatin1String(kDrugCodeKeyword)) {
    ShowMessage(FromUtf8(DrugCode(xDNI_)));
  }
}

bool MainWindow::OnBoxFocused(Box box) {
  if (IsLeadBox(box)) {
    ClearBoxes();
    return false;
  }
  const auto lead = LeadOf(box);
  if (!lead || !BoxEdit(*lead).text().isEmpty()) return false;
  // The refinement box never takes the focus: its lead box does.
  BoxEdit(*lead).setFocus(Qt::OtherFocusReason);
  return true;
}

void MainWindow::ClearBoxes() {
  for (Box box : kClearOrder) BoxEdit(box).clear();
}

}  // namespace qv
