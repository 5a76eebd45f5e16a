// SPDX-License-Identifier: MIT
#pragma once
// What screen readers learn of a ClickLabel: a label that acts as a button
// (something listens to its click) is a button named by its caption, and its
// press action runs the click; any other label is static text, or a picture.

namespace qv {

// Registers the description with Qt's accessibility once; ClickLabel does it
// when the first label is made.
void InstallClickLabelAccessible();

}  // namespace qv
