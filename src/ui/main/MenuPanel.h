// SPDX-License-Identifier: MIT
#pragma once
// The menu band and the information screens: "Update" (Label15), the skin
// button (LLLSkin), "About" (Label24), "Arabic" (Label22), "Info" (Label23)
// and the download banner (Picture4). A skin colours the card and the result
// list and is saved at once; "Arabic" switches the captions of the window.

#include <QObject>
#include <QString>
#include <functional>
#include <string>
#include <string_view>

#include "MainServices.h"
#include "MainWindowControls.h"
#include "core/data/SettingsStore.h"

class QWidget;

namespace qv {

class MenuPanel : public QObject {
  Q_OBJECT
 public:
  struct Handlers {
    // Opens the text viewer on a heading and a UTF-8 text; returns once closed.
    std::function<void(std::string_view heading, const std::string& text)> showViewer;
    // "Release in use: ...", for "About".
    std::function<QString()> releaseInUse;
    // Writes the settings file.
    std::function<void()> saveSettings;
  };

  // The contact window opens over `window`; `settings` is saved at every
  // change of skin.
  MenuPanel(const MainWindowControls& controls, const MainServices& services, SettingsStore& settings,
            Handlers handlers, QWidget& window);

  // The skin the settings name, or the first: on the skin button, the card
  // and the result list.
  void ApplySavedSkin();
  // The captions are Arabic.
  bool Arabic() const { return arabic_; }

 private:
  // Colours the card and the result list in skin `skinName`; nothing for a name no skin has.
  void ApplySkin(std::string_view skinName);
  void OnSkinClicked();
  void SwitchToArabic();
  // Screen readers name each text box after the caption of its heading.
  void NameBoxesAfterHeadings();

  const MainWindowControls& controls_;
  const MainServices& services_;
  SettingsStore& settings_;
  Handlers handlers_;
  std::string skinName_;  // the skin in use, as the settings file names it (code page 1256)
  bool arabic_ = false;
};

}  // namespace qv
