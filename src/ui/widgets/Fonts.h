// SPDX-License-Identifier: MIT
#pragma once
// The window fonts by their design names. "MS Sans Serif" and "Arabic
// Transparent" are Windows fonts; elsewhere they are substituted by installed
// faces of close widths that also carry Arabic letters.

#include <QFont>

namespace qv {

enum class Face { Default, MsSansSerif, ArabicTransparent };

struct FontSpec {
  Face face = Face::Default;
  double points = 0;  // 0: the toolkit's size
  bool bold = false;
};

// Registers the substitutes once; DesignFont does it on first use.
void InstallFontSubstitutes();

QFont DesignFont(const FontSpec& design);

// A copy of `font` at another size, nothing else changed.
QFont WithPointSize(QFont font, double points);

}  // namespace qv
