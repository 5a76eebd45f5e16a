// SPDX-License-Identifier: MIT
#pragma once
// What the main window needs from the world outside it: today's date, the
// clipboard, the desktop's web browser, the message boxes and modal windows,
// and where the settings file and the list of recent drugs live. Tests hand in fakes and a temporary
// settings path.

#include <filesystem>

namespace qv {

class Clock;
class Clipboard;
class Dialogs;
class UrlOpener;

struct MainServices {
  Clock& clock;
  Clipboard& clipboard;
  UrlOpener& opener;
  Dialogs& dialogs;
  std::filesystem::path settingsPath;  // empty: settings are neither read nor written
  std::filesystem::path recentPath;    // the recent and favourite drugs; empty: kept for this run only
};

// The system clock, clipboard and browser, the modal windows and the usual
// settings file.
MainServices SystemServices();
// The same for a run that nobody answers (a screenshot): messages and text
// viewers go to stderr.
MainServices HeadlessServices();

}  // namespace qv
