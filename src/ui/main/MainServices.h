#pragma once
// What the main window needs from the world outside it: today's date, the
// clipboard, the desktop's web browser and where the settings file lives.
// Tests hand in fakes and a temporary settings path.

#include <filesystem>

namespace qv {

class Clock;
class Clipboard;
class UrlOpener;

struct MainServices {
  Clock& clock;
  Clipboard& clipboard;
  UrlOpener& opener;
  std::filesystem::path settingsPath;  // empty: settings are neither read nor written
  // Nobody is there to answer: every message box and text viewer is written
  // to stderr instead and counts as closed at once.
  bool headless = false;
};

// The system clock, clipboard and browser, and the usual settings file.
MainServices SystemServices();

}  // namespace qv
