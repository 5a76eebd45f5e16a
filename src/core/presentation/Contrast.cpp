// SPDX-License-Identifier: MIT
#include "Contrast.h"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

// One sRGB channel, linearised.
double Linear(std::uint8_t channel) {
  // Small channels are linear; for 255, c is 1 and the curve gives 1.
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(Rgb colour) {
  return 0.2126 * Linear(colour.r) + 0.7152 * Linear(colour.g) + 0.0722 * Linear(colour.b);
}

}  // namespace

double ContrastRatio(Rgb a, Rgb b) {
  const double first = Luminance(a);
  const double second = Luminance(b);
  // The ratio runs from 1 for equal colours to 21 for black against white: 1.05 / 0.05.
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

Rgb FocusFrameColour(Rgb background) {
  constexpr Rgb kBlack{0, 0, 0};
  constexpr Rgb kWhite{255, 255, 255};
  // On a tie, black is chosen.
  return ContrastRatio(kBlack, background) >= ContrastRatio(kWhite, background) ? kBlack : kWhite;
}

}  // namespace qv
