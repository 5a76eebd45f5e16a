// SPDX-License-Identifier: MIT
#pragma once
// How far apart two colours stand for the eye, as the contrast ratio of
// their relative luminances (1:1 for equal colours, 21:1 for black on
// white), and the colour of a focus frame that stands out on a background.

#include "Skins.h"

namespace qv {

// The least contrast a focus frame keeps against the colour it is drawn on.
inline constexpr double kFocusFrameContrast = 3.0;

// The contrast ratio of `a` and `b`: from 1 to 21, the same either way round.
double ContrastRatio(Rgb a, Rgb b);
// Black or white, whichever stands out more on `background`; either way at
// least kFocusFrameContrast against it.
Rgb FocusFrameColour(Rgb background);

}  // namespace qv
