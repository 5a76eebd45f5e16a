// SPDX-License-Identifier: MIT
#include "CaptionButton.h"

#include <QAccessibleWidget>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include "CaptionText.h"
#include "Fonts.h"

namespace qv {
namespace {

// A button named by its caption, or by its accessible name when it has one
// (a picture); its press action clicks.
class AccessibleCaptionButton : public QAccessibleWidget {
 public:
  explicit AccessibleCaptionButton(CaptionButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

  QString text(QAccessible::Text kind) const override {
    // The caption is used as the name only when no accessible name has been set, so a picture
    // button that has a name keeps it.
    if (kind == QAccessible::Name && Button().accessibleName().isEmpty()) return Button().text();
    return QAccessibleWidget::text(kind);
  }

  QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }

  void doAction(const QString& action) override {
    if (action == pressAction()) {
      // This runs QAbstractButton::click, so screen readers trigger the same clicked signal that a
      // mouse click emits.
      Button().click();
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 private:
  CaptionButton& Button() const { return *static_cast<CaptionButton*>(widget()); }
};

// Qt asks each installed factory about every object. The exact class name is compared, so a
// subclass with its own class name gets nullptr here and is left to other factories.
QAccessibleInterface* DescribeCaptionButton(const QString& className, QObject* object) {
  if (className == QLatin1String(CaptionButton::staticMetaObject.className()) && object != nullptr &&
      object->isWidgetType()) {
    return new AccessibleCaptionButton(static_cast<CaptionButton*>(object));
  }
  return nullptr;
}

void InstallAccessibleCaptionButton() {
  // A function-local static, so the factory is installed once per process however many buttons are
  // built.
  static const bool installed = [] {
    QAccessible::installFactory(DescribeCaptionButton);
    return true;
  }();
  (void)installed;
}

bool IsClickKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space; }

}  // namespace

CaptionButton::CaptionButton(QWidget* parent) : QAbstractButton(parent) {
  InstallAccessibleCaptionButton();
  // As the labels of the design: their colours, and no focus of their own.
  setBackgroundRole(QPalette::Window);
  setForegroundRole(QPalette::WindowText);
  // With NoFocus, Return, Enter and Space never click; keyPressEvent clicks only when a focus
  // policy has been set.
  setFocusPolicy(Qt::NoFocus);
}

void CaptionButton::setText(const QString& caption) {
  QAbstractButton::setText(caption);
  // QAbstractButton::setText installs a mnemonic shortcut from '&', and clearing it keeps '&' a
  // plain letter. Otherwise "R&D" would bind Alt+D.
  setShortcut(QKeySequence());
}

void CaptionButton::setPixmap(const QPixmap& picture) {
  picture_ = picture;
  update();
}

void CaptionButton::setAlignment(Qt::Alignment alignment) {
  alignment_ = alignment;
  update();
}

void CaptionButton::SetBordered(bool bordered) {
  bordered_ = bordered;
  const int width = bordered ? 1 : 0;
  // The margins shrink contentsRect by the border's width, so the caption and picture are drawn
  // inside the border.
  setContentsMargins(width, width, width, width);
  update();
}

void CaptionButton::SetPressFeedback(double pressPoints, double releasePoints) {
  feedback_ = Feedback{pressPoints, releasePoints};
}

void CaptionButton::mousePressEvent(QMouseEvent* event) {
  // Taken here, so a press on a button never starts dragging the window.
  event->accept();
  // Only a left press is remembered for the click, but any mouse button still changes the font and
  // emits pressed.
  if (event->button() == Qt::LeftButton) leftPressed_ = true;
  if (feedback_) setFont(WithPointSize(font(), feedback_->press));
  emit pressed();
}

void CaptionButton::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (feedback_) setFont(WithPointSize(font(), feedback_->release));
  emit released();
  // A click needs a left release, an earlier left press on this button, and a release inside its
  // rectangle. Dragging off and releasing outside gives pressed and released but no clicked.
  const bool click = event->button() == Qt::LeftButton && leftPressed_ && rect().contains(event->position().toPoint());
  // Reset after the check, so that a later release with no press of its own does not click.
  if (event->button() == Qt::LeftButton) leftPressed_ = false;
  if (click) emit clicked();
}

void CaptionButton::keyPressEvent(QKeyEvent* event) {
  // Auto-repeats are skipped, so holding Enter down gives one click.
  if (IsClickKey(event->key()) && focusPolicy() != Qt::NoFocus && !event->isAutoRepeat()) {
    event->accept();
    emit clicked();
    return;
  }
  // Left to the window, as a label leaves them: a button would move the focus on arrow keys.
  event->ignore();
}

void CaptionButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (bordered_) {
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.frameShape = QFrame::Panel;
    frame.state |= QStyle::State_Sunken;
    frame.lineWidth = 1;
    frame.midLineWidth = 0;
    style()->drawControl(QStyle::CE_ShapedFrame, &frame, &painter, this);
  }
  const QRect box = contentsRect();
  // The caption takes priority; the picture is drawn only when there is no caption.
  if (!text().isEmpty()) {
    DrawCaption(painter, *this, text(), box, alignment_);
  } else if (!picture_.isNull()) {
    style()->drawItemPixmap(&painter, box, QStyle::visualAlignment(layoutDirection(), alignment_), picture_);
  }
  // Drawn last, so the focus frame lies over the caption.
  if (hasFocus()) DrawFocusFrame(painter, *this, box);
}

bool CaptionButton::event(QEvent* event) {
  // Tooltip requests are answered first; every other event goes to the base class.
  if (AnswerCaptionToolTip(*this, *event, text(), contentsRect())) return true;
  return QAbstractButton::event(event);
}

}  // namespace qv
