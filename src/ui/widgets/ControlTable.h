// SPDX-License-Identifier: MIT
#pragma once
// A window's controls as data: one row per control with its object name,
// kind, container, place and size in twips, caption and look. BuildControls
// turns the rows into widgets, so a layout reads like the design table it
// comes from.
//
// Control arrays are named "<array>_<index>" (LLL_3, LLLSimilar_15,
// PPPArr_0). Each window finds its controls by name once, right after
// building them, through RequireControl; nothing else looks a name up.

#include <QString>
#include <QWidget>
#include <Qt>
#include <span>
#include <string_view>

#include "Colours.h"
#include "Fonts.h"
#include "QtText.h"

namespace qv {

enum class Kind {
  Label,    // CaptionLabel: a caption that only shows
  Picture,  // CaptionLabel showing a picture
  Button,   // CaptionButton: a caption, or a picture, that acts
  TextBox,  // QLineEdit, single line
  Panel,    // QFrame holding other controls
  List,     // ListBox
};

struct Look {
  Kind kind;
  Bgr back = kToolkitDefault;
  Bgr fore = kToolkitDefault;
  FontSpec font{};
  bool border = false;  // a fixed single border: the look of a caption that acts as a button
  Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
};

struct ControlSpec {
  std::string_view name;
  std::string_view parent;  // object name of the containing panel; empty: the window
  int left, top, width, height;  // twips
  std::string_view caption;      // UTF-8
  const Look* look;
};

// 1/1440 inch; one pixel is 15 twips at 96 dots per inch.
constexpr int TwipsToPixels(int twips) { return twips >= 0 ? (twips + 7) / 15 : -((-twips + 7) / 15); }

// The object name of element `index` of a control array.
QString ArrayName(std::string_view array, int index);

// Creates the controls in table order; a panel must come before what it holds.
void BuildControls(QWidget& window, std::span<const ControlSpec> controls);

// Ends the program naming the control: a window without one of its controls
// is a fault of the program, in every build type.
[[noreturn]] void MissingControl(const QWidget& window, const QString& name, const char* kind);

// The control `name` of `window`, of kind T.
template <typename T>
T& RequireControl(const QWidget& window, const QString& name) {
  T* control = window.findChild<T*>(name);
  if (control == nullptr) MissingControl(window, name, T::staticMetaObject.className());
  return *control;
}
template <typename T>
T& RequireControl(const QWidget& window, std::string_view name) {
  return RequireControl<T>(window, FromUtf8(name));
}
template <typename T>
T& RequireControl(const QWidget& window, const char* name) {
  return RequireControl<T>(window, std::string_view(name));
}

}  // namespace qv
