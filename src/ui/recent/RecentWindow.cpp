// SPDX-License-Identifier: MIT
#include "RecentWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>

#include "ui/widgets/Captions.h"
#include "ui/widgets/FocusFrame.h"
#include "ui/widgets/FocusReturn.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/TabOrder.h"
#include "ui/widgets/TableTabKeys.h"

namespace qv {
namespace {

// Each list item keeps its slot under this role; 0 marks a product that is not in the release in
// use.
constexpr int kSlotRole = Qt::UserRole;

}  // namespace

// The language is fixed when the window is built; nothing changes it later.
RecentWindow::RecentWindow(bool arabic, QWidget* parent) : QDialog(parent), arabic_(arabic) {
  setObjectName(QStringLiteral("FFFRecent"));
  auto caption = [this](const char* control) { return FromUtf8(KeyboardCaption(control, arabic_)); };
  setWindowTitle(caption("FFFRecent"));
  if (arabic_) setLayoutDirection(Qt::RightToLeft);

  auto* recentLabel = new QLabel(caption("LLLRecent"), this);
  recentLabel->setObjectName(QStringLiteral("LLLRecent"));
  auto* favouritesLabel = new QLabel(caption("LLLFavourites"), this);
  favouritesLabel->setObjectName(QStringLiteral("LLLFavourites"));
  recent_ = MakeList(QStringLiteral("ListRecent"));
  favourites_ = MakeList(QStringLiteral("ListFavourites"));
  recentLabel->setBuddy(recent_);
  favouritesLabel->setBuddy(favourites_);
  // The buttons act on the recent list until either list has had the keyboard.
  lastList_ = recent_;

  show_ = new QPushButton(caption("CmdShowOnCard"), this);
  show_->setObjectName(QStringLiteral("CmdShowOnCard"));
  delete_ = new QPushButton(caption("CmdDelete"), this);
  delete_->setObjectName(QStringLiteral("CmdDelete"));
  close_ = new QPushButton(caption("CmdClose"), this);
  close_->setObjectName(QStringLiteral("CmdClose"));
  // With auto-default off, no button becomes the dialog's default when focused and takes Enter.
  for (QPushButton* button : {show_, delete_, close_}) button->setAutoDefault(false);
  note_ = new QLabel(this);
  note_->setObjectName(QStringLiteral("LLLRecentNote"));
  note_->setWordWrap(true);

  auto* lists = new QGridLayout;
  lists->addWidget(recentLabel, 0, 0);
  lists->addWidget(favouritesLabel, 0, 1);
  lists->addWidget(recent_, 1, 0);
  lists->addWidget(favourites_, 1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(show_);
  buttons->addWidget(delete_);
  buttons->addStretch();
  buttons->addWidget(close_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(lists);
  layout->addWidget(note_);
  layout->addLayout(buttons);

  SetTabOrder({recent_, favourites_, show_, delete_, close_});
  LetTabLeaveTables(*this);
  FocusFrame::Follow(*this);

  // The buttons use `lastList_` because a click on a button moves the focus off the list it should
  // act on.
  connect(show_, &QPushButton::clicked, this, [this] { ShowCurrent(*lastList_); });
  connect(delete_, &QPushButton::clicked, this, [this] { RemoveCurrent(*lastList_); });
  connect(close_, &QPushButton::clicked, this, &QDialog::close);
  // Ctrl+Z only emits UndoRequested; the main window undoes the change and hands the lists over
  // again.
  connect(new QShortcut(QKeySequence::Undo, this), &QShortcut::activated, this, &RecentWindow::UndoRequested);
  resize(720, 380);
}

QListWidget* RecentWindow::MakeList(const QString& name) {
  auto* list = new QListWidget(this);
  list->setObjectName(name);
  // The filter gives each list its Enter and Delete keys and records which list last had the
  // focus.
  list->installEventFilter(this);
  connect(list, &QListWidget::itemDoubleClicked, this, [this, list] { ShowCurrent(*list); });
  return list;
}

void RecentWindow::Fill(QListWidget& list, const std::vector<RecentRow>& rows) {
  // The current row is kept across a refill and clamped to the new length. For example, row 5 with
  // three new rows becomes row 2; a list with no current row starts on row 0.
  const int current = std::max(list.currentRow(), 0);
  list.clear();
  const QString missing = FromUtf8(KeyboardCaption("NotInRelease", arabic_));
  for (const RecentRow& row : rows) {
    auto* item =
        new QListWidgetItem(row.slot != 0 ? row.label : row.label + QStringLiteral(" \u2014 ") + missing, &list);
    item->setData(kSlotRole, row.slot);
    if (row.label.isRightToLeft()) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Entries not in the release are greyed but can still be selected; ShowCurrent then ignores
    // them.
    if (row.slot == 0) item->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
  }
  if (list.count() > 0) list.setCurrentRow(std::min(current, list.count() - 1));
}

void RecentWindow::SetLists(const std::vector<RecentRow>& recent, const std::vector<RecentRow>& favourites) {
  Fill(*recent_, recent);
  Fill(*favourites_, favourites);
}

void RecentWindow::SetNote(const QString& note) { note_->setText(note); }

void RecentWindow::BringUp() {
  // The favourites are chosen only when the recent list is empty and the favourites are not; with
  // both empty the recent list is used.
  QListWidget* list = recent_->count() > 0 || favourites_->count() == 0 ? recent_ : favourites_;
  FocusReturn::BringUp(*this);
  list->setFocus(Qt::OtherFocusReason);
  // Row 0 is set only when no row is current, so the row Fill kept stays.
  if (list->count() > 0 && list->currentRow() < 0) list->setCurrentRow(0);
}

void RecentWindow::Select(bool favourite, int index) {
  QListWidget* list = favourite ? favourites_ : recent_;
  // An index past the end becomes the last entry. On an empty list this gives -1, which leaves no
  // entry current.
  if (index >= list->count()) index = list->count() - 1;
  list->setFocus(Qt::OtherFocusReason);
  list->setCurrentRow(index);
}

void RecentWindow::ShowCurrent(QListWidget& list) {
  const QListWidgetItem* item = list.currentItem();
  if (item == nullptr) return;
  const int slot = item->data(kSlotRole).toInt();
  if (slot == 0) return;  // not in this release: nothing to show
  emit ShowRequested(slot);
  // The window closes once the main window has been asked to show the drug.
  close();
}

void RecentWindow::RemoveCurrent(QListWidget& list) {
  if (list.currentRow() < 0) return;
  // The window only reports the list and row; the entry goes when the main window calls SetLists
  // again.
  emit RemoveRequested(&list == favourites_, list.currentRow());
}

bool RecentWindow::eventFilter(QObject* watched, QEvent* event) {
  auto* list = qobject_cast<QListWidget*>(watched);
  // The filter is installed only on the two lists.
  if (list == nullptr) return false;
  // The focus is recorded before the key test, so every FocusIn updates the list the buttons act
  // on.
  if (event->type() == QEvent::FocusIn) lastList_ = list;
  if (event->type() != QEvent::KeyPress) return false;
  switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Return:
    // Returning true consumes the key, so neither the list nor the dialog also acts on it.
    case Qt::Key_Enter: ShowCurrent(*list); return true;
    case Qt::Key_Delete: RemoveCurrent(*list); return true;
    default: return false;
  }
}

}  // namespace qv
