// SPDX-License-Identifier: MIT
#include "ControlTable.h"

#include <QFrame>
#include <QLineEdit>

#include "CaptionButton.h"
#include "CaptionLabel.h"
#include "ListBox.h"
#include "QtText.h"

namespace qv {
namespace {

// Label and Picture both become a CaptionLabel with the caption. A text box gets no caption, and a
// panel or list ignores caption and look.
QWidget* Create(Kind kind, QWidget* parent, const Look& look, const QString& caption) {
  switch (kind) {
    case Kind::Label:
    case Kind::Picture: {
      auto* label = new CaptionLabel(parent);
      label->setText(caption);
      label->setAlignment(look.align);
      // A bordered label gets a one-pixel sunken panel frame; a button passes the flag on to
      // SetBordered.
      if (look.border) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
      }
      return label;
    }
    case Kind::Button: {
      auto* button = new CaptionButton(parent);
      button->setText(caption);
      button->setAlignment(look.align);
      button->SetBordered(look.border);
      return button;
    }
    case Kind::TextBox: {
      auto* box = new QLineEdit(parent);
      box->setAlignment(look.align);
      return box;
    }
    case Kind::Panel:
      return new QFrame(parent);
    case Kind::List:
      return new ListBox(parent);
  }
  // Reached only for a value that is none of the enumerators.
  return nullptr;
}

}  // namespace

QString ArrayName(std::string_view array, int index) {
  // Example: array "LLL" and index 3 give "LLL_3".
  return FromUtf8(array) + QLatin1Char('_') + QString::number(index);
}

void MissingControl(const QWidget& window, const QString& name, const char* kind) {
  // qFatal ends the program in every build type.
  qFatal("%s has no control %s of kind %s", qPrintable(window.objectName()), qPrintable(name), kind);
}

void BuildControls(QWidget& window, std::span<const ControlSpec> controls) {
  for (const auto& row : controls) {
    // The parent is found by name among the controls built so far, so a panel's row must come
    // earlier than the rows it holds. A missing parent ends the program through RequireControl.
    QWidget* parent = row.parent.empty() ? &window : &RequireControl<QWidget>(window, row.parent);
    const Look& look = *row.look;
    QWidget* widget = Create(look.kind, parent, look, FromUtf8(row.caption));
    widget->setObjectName(FromUtf8(row.name));
    // A press on a control is the control's own: it never drags the window.
    widget->setAttribute(Qt::WA_NoMousePropagation);
    // Example: 1200 twips give (1200 + 7) / 15 = 80 pixels, and 100 twips give 107 / 15 = 7.
    widget->setGeometry(TwipsToPixels(row.left), TwipsToPixels(row.top), TwipsToPixels(row.width),
                        TwipsToPixels(row.height));
    // A font is set only when the face or the size differs from the toolkit's; bold alone, with
    // the default face and size, leaves the font as it is.
    if (look.font.face != Face::Default || look.font.points > 0) widget->setFont(DesignFont(look.font));
    // A transparent background leaves the palette untouched, and the widget's auto-fill is not
    // turned on.
    if (look.back != kToolkitDefault && look.back != kTransparent) SetBackground(*widget, ToColor(look.back));
    if (look.fore != kToolkitDefault) SetForeground(*widget, ToColor(look.fore));
  }
}

}  // namespace qv
