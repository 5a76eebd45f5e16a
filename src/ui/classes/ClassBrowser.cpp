// SPDX-License-Identifier: MIT
#include "ClassBrowser.h"

#include <QApplication>
#include <QDialog>
#include <QItemSelectionModel>
#include <QPainter>
#include <QStringListModel>
#include <array>
#include <string>
#include <vector>

#include "core/classes/Classes.h"
#include "ui/widgets/CaptionButton.h"
#include "ui/widgets/ControlTable.h"
#include "ui/widgets/FocusFrame.h"
#include "ui/widgets/ListBox.h"
#include "ui/widgets/QtText.h"
#include "util/ScreenCentre.h"

namespace qv {
namespace {

constexpr int kWidth = 8040, kHeight = 6735;  // twips
constexpr Bgr kBackground = 0xCD8E5A;
constexpr int kLevels = 3;

constexpr FontSpec kSans13{Face::MsSansSerif, 13.5, true};
constexpr FontSpec kSans12{Face::MsSansSerif, 12, false};
constexpr Look kTitle{Kind::Label, 0xC0FFFF, 0x008000, kSans13, false, Qt::AlignCenter};
constexpr Look kCloseX{Kind::Button, 0xC0FFFF, 0x8080FF, kSans13, false, Qt::AlignCenter};
constexpr Look kClassList{Kind::List, 0xC0FFC0, 0x800000, kSans12, false, Qt::AlignLeft};
constexpr Look kLevel{Kind::Button, 0xFFC0FF, 0x404000, kSans12, true, Qt::AlignLeft | Qt::AlignVCenter};
constexpr Look kCredit{Kind::Label, kBackground, 0xC0FFFF, {}, false, Qt::AlignLeft | Qt::AlignVCenter};

// Level k is the control array element LLLClass_k.
constexpr ControlSpec kControls[] = {
    {"Label3", "", 180, 195, 7170, 435, "PHARMA.CLASS", &kTitle},
    {"Label4", "", 7365, 195, 480, 420, "X", &kCloseX},
    {"List1", "", 165, 615, 7695, 4230, "", &kClassList},
    {"LLLClass_1", "", 150, 4860, 7695, 525, "", &kLevel},
    {"LLLClass_2", "", 150, 5385, 7695, 525, "", &kLevel},
    {"LLLClass_3", "", 150, 5910, 7695, 525, "", &kLevel},
    {"Label1", "", 150, 6465, 3135, 255, "Classes: Dr. Hany Mansour", &kCredit},
    {"Label2", "", 4005, 6450, 3135, 255, "Drug information: Dr. Rania Fouad", &kCredit},
};

class ClassBrowser final : public QDialog {
 public:
  ClassBrowser(QWidget* parent, const DrugTable& drugs, const ClassTable& classes, ClassResultTable& results);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void FillClassList(ListBox& list, const ClassTable& classes);
  void ChooseClass(int row);
  void OnLevelClicked(int k);

  const DrugTable& drugs_;
  ClassResultTable& results_;
  std::vector<std::string> classes_;         // List1's lines, code page 1256
  std::array<std::string, kLevels> levels_;  // the level captions, code page 1256
  std::array<CaptionButton*, kLevels> levelLabels_{};
};

ClassBrowser::ClassBrowser(QWidget* parent, const DrugTable& drugs, const ClassTable& classes, ClassResultTable& results)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint), drugs_(drugs), results_(results) {
  setObjectName(QStringLiteral("FormPharm"));
  setWindowIcon(QApplication::windowIcon());
  setFixedSize(TwipsToPixels(kWidth), TwipsToPixels(kHeight));
  SetBackground(*this, ToColor(kBackground));

  BuildControls(*this, kControls);
  auto& close = RequireControl<CaptionButton>(*this, "Label4");
  auto& list = RequireControl<ListBox>(*this, "List1");
  for (int k = 1; k <= kLevels; ++k)
    levelLabels_[k - 1] = &RequireControl<CaptionButton>(*this, ArrayName("LLLClass", k));

  connect(&close, &CaptionButton::clicked, this, &QDialog::reject);
  for (int k = 1; k <= kLevels; ++k) {
    // Reached with Tab after the list, run with Enter or Space.
    levelLabels_[k - 1]->setFocusPolicy(Qt::StrongFocus);
    connect(levelLabels_[k - 1], &CaptionButton::clicked, this, [this, k] { OnLevelClicked(k); });
  }
  FillClassList(list, classes);
  FocusFrame::Follow(*this);
  CentreOnScreen(*this, parent);
}

void ClassBrowser::FillClassList(ListBox& list, const ClassTable& classes) {
  classes_ = ClassBrowserList(classes);
  QStringList lines;
  lines.reserve(static_cast<qsizetype>(classes_.size()));
  for (const std::string& text : classes_) lines << FromCp1256(text);
  // A couple of thousand lines at most: each is measured, so the list is as
  // wide as its widest class and scrolls sideways to show it.
  list.setUniformItemSizes(false);
  // The core gives the lines in list order; the model keeps that order.
  list.setModel(new QStringListModel(lines, &list));
  // A change of the selection chooses a class; the view's current row alone
  // does not, since the view makes its first row current when it gets focus.
  connect(list.selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, &list] {
    const QModelIndexList chosen = list.selectionModel()->selectedRows();
    if (!chosen.isEmpty()) ChooseClass(chosen.first().row());
  });
}

void ClassBrowser::ChooseClass(int row) {
  if (row < 0 || row >= static_cast<int>(classes_.size())) return;
  levels_ = SplitClassLevels(classes_[row]);
  for (int k = 0; k < kLevels; ++k) levelLabels_[k]->setText(FromCp1256(levels_[k]));
}

// A click on an empty level still empties the results before closing.
void ClassBrowser::OnLevelClicked(int k) {
  results_.CollectLevel(drugs_, levels_, k);
  accept();
}

// The thin border of a fixed tool window.
void ClassBrowser::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(ToColor(kBackground).darker(170));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace

void ShowClassBrowser(QWidget* parent, const DrugTable& drugs, const ClassTable& classes, ClassResultTable& results) {
  ClassBrowser browser(parent, drugs, classes, results);
  browser.exec();
}

}  // namespace qv
