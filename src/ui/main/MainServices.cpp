// SPDX-License-Identifier: MIT
#include "MainServices.h"

#include "Dialogs.h"
#include "core/data/SettingsStore.h"
#include "core/recent/RecentDrugs.h"
#include "util/Clipboard.h"
#include "util/Clock.h"
#include "util/UrlOpener.h"

namespace qv {

// The fields follow the struct's order: clock, clipboard, opener, dialogs, settings path, then
// recent path. The two builders differ only in the dialogs.
MainServices SystemServices() {
  return MainServices{SystemClock(),  SystemClipboard(),     DesktopUrlOpener(),
                      ModalDialogs(), DefaultSettingsPath(), DefaultRecentDrugsPath()};
}

// It uses the same clock, clipboard, browser and paths as SystemServices.
MainServices HeadlessServices() {
  return MainServices{SystemClock(),     SystemClipboard(),     DesktopUrlOpener(),
                      HeadlessDialogs(), DefaultSettingsPath(), DefaultRecentDrugsPath()};
}

}  // namespace qv
