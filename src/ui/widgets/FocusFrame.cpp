// SPDX-License-Identifier: MIT
#include "FocusFrame.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

#include "Colours.h"
#include "core/presentation/Contrast.h"

namespace qv {
namespace {

constexpr int kFrameWidth = 2;

}  // namespace

// Parented to the window, so the frame is part of its object tree. Mouse events pass through to
// the control under it, and it never takes the focus itself. Using this as the connection's
// context ends the connection when the frame is destroyed.
FocusFrame::FocusFrame(QWidget& window) : QWidget(&window), window_(&window) {
  setObjectName(QStringLiteral("FocusFrame"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { Surround(now); });
}

void FocusFrame::Follow(QWidget& window) {
  // Looks only among the window's direct children before making a frame.
  if (window.findChild<FocusFrame*>(QString(), Qt::FindDirectChildrenOnly) == nullptr) new FocusFrame(window);
}

void FocusFrame::Surround(QWidget* control) {
  // Another window's keyboard leaves this one's frame where it was.
  if (control == nullptr || control == window_ || control->window() != window_) return;
  // Only one control is watched at a time: the filter moves from the old control to the new one.
  if (control_ != nullptr) control_->removeEventFilter(this);
  control_ = control;
  control_->installEventFilter(this);
  Place();
}

void FocusFrame::Place() {
  // The QPointer is null once the control is destroyed. The frame also hides while the control is
  // hidden or unfocused; the filter calls Place again on Show and FocusIn.
  if (control_ == nullptr || !control_->isVisible() || !control_->hasFocus()) {
    hide();
    return;
  }
  QWidget* parent = control_->parentWidget();
  // As the control's sibling, the frame can take the control's geometry, which is in the parent's
  // coordinates, unchanged.
  if (parentWidget() != parent) setParent(parent);
  setGeometry(control_->geometry());
  // Right above the control: under the first sibling that lies above it.
  const QObjectList& siblings = parent->children();
  QWidget* above = nullptr;
  // Children come in stacking order, so the first widget after the control, other than the frame,
  // is the one directly above it. Example: children A, control, frame, B: the frame goes under B.
  for (qsizetype i = siblings.indexOf(control_) + 1; i < siblings.size() && above == nullptr; ++i) {
    auto* sibling = qobject_cast<QWidget*>(siblings[i]);
    if (sibling != nullptr && sibling != this) above = sibling;
  }
  if (above != nullptr) {
    stackUnder(above);
  } else {
    // Nothing lies above the control, so the frame goes to the top.
    raise();
  }
  show();
  update();
}

bool FocusFrame::eventFilter(QObject* watched, QEvent* event) {
  if (watched == control_) {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::Hide:
      case QEvent::FocusIn:
      case QEvent::FocusOut:
      // PaletteChange reaches Place, whose update repaints the frame in the colour for the new
      // background.
      case QEvent::PaletteChange: Place(); break;
      default: break;
    }
  }
  // Always returns false, so every event still reaches the control.
  return false;
}

void FocusFrame::paintEvent(QPaintEvent*) {
  if (control_ == nullptr) return;
  // The frame colour is chosen from the colour the control shows in its background role.
  const QColor back = BackgroundOf(*control_);
  const QColor colour =
      ToColor(FocusFrameColour({static_cast<std::uint8_t>(back.red()), static_cast<std::uint8_t>(back.green()),
                                static_cast<std::uint8_t>(back.blue())}));
  QPainter painter(this);
  const int w = width();
  const int h = height();
  // Top, bottom, left and right strips, each kFrameWidth pixels, inside the frame's own rect,
  // which matches the control's geometry; the corners are filled twice.
  painter.fillRect(0, 0, w, kFrameWidth, colour);
  painter.fillRect(0, h - kFrameWidth, w, kFrameWidth, colour);
  painter.fillRect(0, 0, kFrameWidth, h, colour);
  painter.fillRect(w - kFrameWidth, 0, kFrameWidth, h, colour);
}

}  // namespace qv
