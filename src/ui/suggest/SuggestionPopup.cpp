// SPDX-License-Identifier: MIT
#include "SuggestionPopup.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace qv {
namespace {

constexpr int kMinimumWidth = 220;

}  // namespace

// The popup is a child frame inside `parent`, not a separate window; ShowFor places it in the
// parent's coordinates.
SuggestionPopup::SuggestionPopup(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("SuggestionPopup"));
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  heading_ = new QLabel(this);
  heading_->setObjectName(QStringLiteral("LLLDidYouMean"));
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("ListSuggestions"));
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->installEventFilter(this);
  heading_->setBuddy(list_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(3, 2, 3, 3);
  layout->setSpacing(1);
  layout->addWidget(heading_);
  layout->addWidget(list_);
  // The frame itself never takes the focus; only the list does.
  setFocusPolicy(Qt::NoFocus);
  connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { Choose(item->text()); });
  // Leaving both the box and the list for anything else closes it.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (isVisible() && now != list_ && now != box_.data()) hide();
  });
  // The popup stays hidden until ShowFor has names to show.
  hide();
}

void SuggestionPopup::ShowFor(QLineEdit& box, const QStringList& names, const QString& heading) {
  // The list is cleared first, so an empty call leaves no old names behind.
  list_->clear();
  if (names.isEmpty()) {
    hide();
    return;
  }
  // Only one box is watched at a time: the filter moves from the old box to the new one.
  if (box_ != &box) {
    if (box_) box_->removeEventFilter(this);
    box.installEventFilter(this);
    box_ = &box;
  }
  heading_->setText(heading);
  for (const QString& name : names) {
    auto* item = new QListWidgetItem(name, list_);
    // Arabic names read from the right, whatever the window's direction.
    if (name.isRightToLeft()) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  // With both scroll bars off, the list is made exactly tall enough for every row. For example, 4
  // rows of 18 px with a 1 px frame give 74 px.
  const int rows = list_->sizeHintForRow(0) * list_->count() + 2 * list_->frameWidth();
  list_->setFixedHeight(rows);
  // The width is at least 220 px and the box's width, widened to the widest name plus 12 px.
  int width = std::max(kMinimumWidth, box.width());
  for (int row = 0; row < list_->count(); ++row) width = std::max(width, list_->sizeHintForColumn(0) + 12);
  // The popup's top-left sits at the box's bottom-left, mapped into the parent's coordinates.
  const QPoint under = box.mapTo(parentWidget(), QPoint(0, box.height()));
  setGeometry(QRect(under, QSize(width, heading_->sizeHint().height() + rows + 8)));
  raise();
  show();
}

bool SuggestionPopup::TakeFocus() {
  if (!isVisible()) return false;
  // If the list already has the focus, its current row is kept.
  if (!list_->hasFocus()) {
    list_->setCurrentRow(0);
    list_->setFocus(Qt::OtherFocusReason);
  }
  return true;
}

void SuggestionPopup::BackToBox() {
  // As a popup's: coming back to the box is no new entry into it. The focus
  // leaves before the list hides, or hiding would hand it on to the next box.
  if (box_) box_->setFocus(Qt::PopupFocusReason);
  hide();
}

void SuggestionPopup::Choose(const QString& name) {
  // The popup goes back to the box before emitting, so receivers of Chosen find it hidden and the
  // focus in the box.
  BackToBox();
  emit Chosen(name);
}

bool SuggestionPopup::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (watched == box_.data()) {
    // In the box, only Esc while the popup is visible is consumed; every other key reaches the
    // box.
    if (key->key() != Qt::Key_Escape || !isVisible()) return false;
    hide();
    return true;
  }
  if (watched != list_) return false;
  switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (list_->currentItem() != nullptr) Choose(list_->currentItem()->text());
      return true;
    case Qt::Key_Escape: BackToBox(); return true;
    case Qt::Key_Up:
      // Up moves within the list as usual, except on the first row, where it returns to the box.
      if (list_->currentRow() > 0) return false;
      BackToBox();
      return true;
    default: break;
  }
  const QString typed = key->text();
  // Keys that produce no printable text, such as arrows or Tab, are left to the list.
  if (typed.isEmpty() || !typed.at(0).isPrint()) return false;
  // Typing on: the letters go on into the box.
  QPointer<QLineEdit> box = box_;
  BackToBox();
  if (box) box->insert(typed);
  return true;
}

}  // namespace qv
