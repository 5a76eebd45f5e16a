// SPDX-License-Identifier: MIT
#pragma once
// Colours as the design tables write them, &H00BBGGRR&, and how a widget
// takes them: labels and panels paint their window colours, text boxes and
// lists their base colours.

#include <QColor>
#include <cstdint>

#include "core/presentation/Skins.h"

class QWidget;

namespace qv {

using Bgr = std::uint32_t;

// The two system colours the tables use, written as the design writes them.
inline constexpr Bgr kSystemWindow = 0x80000005;      // background of windows and text boxes
inline constexpr Bgr kSystemWindowText = 0x80000008;  // their text
// Not design colours: "draw no background" and "keep the toolkit's colour".
inline constexpr Bgr kTransparent = 0xFF000000;
inline constexpr Bgr kToolkitDefault = 0xFF000001;

QColor ToColor(Rgb rgb);
QColor ToColor(Bgr bgr);  // the two system colours through the application palette

// Sets the background / text colour of a widget in the roles its kind paints.
void SetBackground(QWidget& widget, const QColor& color);
void SetForeground(QWidget& widget, const QColor& color);
// The colours a widget shows, read back from those same roles.
QColor BackgroundOf(const QWidget& widget);
QColor ForegroundOf(const QWidget& widget);

}  // namespace qv
