// SPDX-License-Identifier: MIT
#pragma once
// The controls of the main window (object name FFFMain), as data (see ControlTable.h for
// the columns and the naming of control arrays).

#include <span>
#include <string_view>

#include "core/alternatives/Alternatives.h"
#include "ui/widgets/ControlTable.h"

namespace qv {

// Client area: 13260 x 8820 twips.
inline constexpr int kMainWidthTwips = 13260;
inline constexpr int kMainHeightTwips = 8820;
inline constexpr Bgr kMainBackground = 0xC0C000;

// Every control, containers first, in stacking order (later rows lie above
// earlier ones: the price panel above the advertisement, both above the rest).
std::span<const ControlSpec> MainControls();

// Labels whose caption shrinks or grows while a mouse button is held on them:
// the font size on the press and on the release. `array` names every element
// of a control array.
struct PressFeedback {
  std::string_view control;
  bool array;
  double press;
  double release;
};
std::span<const PressFeedback> MainPressFeedback();

// The heading that stands over each text box: screen readers name the box
// after the heading's caption.
struct BoxHeading {
  std::string_view box;
  std::string_view heading;
};
std::span<const BoxHeading> MainBoxHeadings();

// The object name of the button that lists the alternatives of `kind`.
std::string_view AlternativeButtonName(AlternativeKind kind);

}  // namespace qv
