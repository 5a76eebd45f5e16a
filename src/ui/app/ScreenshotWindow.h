// SPDX-License-Identifier: MIT
#pragma once
// What --screenshot saves: the main window, or with --window NAME another
// window opened as a user would open it.

#include <QString>
#include <optional>
#include <string>
#include <string_view>

class QWidget;

namespace qv {

class MainWindow;

// The names --window takes: "changes", "price-history", "recent", "suggest".
bool IsScreenshotWindow(std::string_view name);

// Opens the window `name` (none: the main window itself) on `window` and
// returns it: "changes" is "What changed" (F9), "price-history" the "Price
// history" of the drug on the card (F6), "recent" "Recent and favourites"
// (F2), "suggest" the main window with "amoxfrot" typed into the trade-name
// box, so that "Did you mean:" opens under it (the advertisement closed, as a
// click closes it). Null when it did not open.
QWidget* OpenForScreenshot(MainWindow& window, const std::optional<std::string>& name);

}  // namespace qv
