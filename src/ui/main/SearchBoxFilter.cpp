// SPDX-License-Identifier: MIT
#include "SearchBoxFilter.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace qv {
namespace {

constexpr char kSearchBoxProperty[] = "qorvantaSearchBox";

}  // namespace

SearchBoxFilter::SearchBoxFilter(Handlers handlers, QObject* parent)
    : QObject(parent), handlers_(std::move(handlers)) {}

void SearchBoxFilter::Watch(QLineEdit& box, bool searchBox) {
  box.setProperty(kSearchBoxProperty, searchBox);
  box.installEventFilter(this);
}

bool SearchBoxFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Down) handlers_.down();
    // Ctrl with Alt is AltGr on some desktops, which does type letters.
    const Qt::KeyboardModifiers held = key->modifiers() & (Qt::AltModifier | Qt::ControlModifier);
    if (held == Qt::AltModifier && !key->text().isEmpty()) return true;
    return false;  // the key goes on to the box as usual
  }
  if (event->type() == QEvent::FocusIn && watched->property(kSearchBoxProperty).toBool()) {
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    // Coming back from another window is no entering of the box.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
    return handlers_.entered(*static_cast<QLineEdit*>(watched));
  }
  return false;
}

}  // namespace qv
