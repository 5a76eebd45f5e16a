#include "MainServices.h"

#include "core/data/SettingsStore.h"
#include "util/Clipboard.h"
#include "util/Clock.h"
#include "util/UrlOpener.h"

namespace qv {

MainServices SystemServices() {
  return MainServices{SystemClock(), SystemClipboard(), DesktopUrlOpener(), DefaultSettingsPath(), false};
}

}  // namespace qv
