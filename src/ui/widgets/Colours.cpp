// SPDX-License-Identifier: MIT
#include "Colours.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace qv {
namespace {

// Text boxes and lists paint their content in the base roles; everything
// else in the window roles.
bool PaintsBase(const QWidget& widget) {
  // Line edits and item views, ListBox among them, use the base roles; every other widget uses the
  // window roles.
  return qobject_cast<const QLineEdit*>(&widget) != nullptr ||
         qobject_cast<const QAbstractItemView*>(&widget) != nullptr;
}

QPalette::ColorRole BackRole(const QWidget& widget) {
  return PaintsBase(widget) ? QPalette::Base : QPalette::Window;
}

QPalette::ColorRole ForeRole(const QWidget& widget) {
  return PaintsBase(widget) ? QPalette::Text : QPalette::WindowText;
}

}  // namespace

QColor ToColor(Rgb rgb) { return QColor(rgb.r, rgb.g, rgb.b); }

QColor ToColor(Bgr bgr) {
  // The two system colours are read from the application palette at the moment of the call. Any
  // other value is taken as BGR through FromBgr, including kTransparent and kToolkitDefault, which
  // callers such as BuildControls skip.
  if (bgr == kSystemWindow) return QApplication::palette().color(QPalette::Base);
  if (bgr == kSystemWindowText) return QApplication::palette().color(QPalette::Text);
  return ToColor(FromBgr(bgr));
}

void SetBackground(QWidget& widget, const QColor& color) {
  QPalette palette = widget.palette();
  palette.setColor(BackRole(widget), color);
  widget.setPalette(palette);
  // A widget painting window roles draws no background unless it auto-fills; line edits and item
  // views paint their base themselves.
  if (!PaintsBase(widget)) widget.setAutoFillBackground(true);
}

void SetForeground(QWidget& widget, const QColor& color) {
  QPalette palette = widget.palette();
  palette.setColor(ForeRole(widget), color);
  widget.setPalette(palette);
}

QColor BackgroundOf(const QWidget& widget) { return widget.palette().color(BackRole(widget)); }

QColor ForegroundOf(const QWidget& widget) { return widget.palette().color(ForeRole(widget)); }

}  // namespace qv
