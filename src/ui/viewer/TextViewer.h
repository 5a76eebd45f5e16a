// SPDX-License-Identifier: MIT
#pragma once
// The text viewer (object name FormHelpHot): a fresh modal window for each call, with the
// heading LLLH and the read-only text LLLD. Returns when the user has closed
// it (Esc, Enter, F5 or its "x").

class QString;
class QWidget;

namespace qv {

void ShowTextViewer(QWidget* parent, const QString& heading, const QString& text);

}  // namespace qv
