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
    if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) handlers_.down();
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
