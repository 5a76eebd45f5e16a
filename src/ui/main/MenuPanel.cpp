// SPDX-License-Identifier: MIT
#include "MenuPanel.h"

#include <QLineEdit>

#include "Dialogs.h"
#include "core/presentation/InfoTexts.h"
#include "core/presentation/Skins.h"
#include "ui/widgets/CaptionButton.h"
#include "ui/widgets/CaptionText.h"
#include "ui/widgets/Captions.h"
#include "ui/widgets/Colours.h"
#include "ui/widgets/ListBox.h"
#include "ui/widgets/Pictures.h"
#include "ui/widgets/QtText.h"
#include "util/UrlOpener.h"

namespace qv {

// The controls, services and settings are kept as references, so they must outlive the panel. The
// window is made its QObject parent, so it goes with the window.
MenuPanel::MenuPanel(const MainWindowControls& controls, const MainServices& services, SettingsStore& settings,
                     Handlers handlers, QWidget& window)
    : QObject(&window), controls_(controls), services_(services), settings_(settings), handlers_(std::move(handlers)) {
  // Gives the boxes their screen-reader names from the captions as first built.
  NameBoxesAfterHeadings();
  controls_.downloadBanner->setPixmap(DownloadBanner());
  controls_.downloadBanner->setAccessibleName(DownloadBannerName());

  connect(controls_.skin, &CaptionButton::clicked, this, &MenuPanel::OnSkinClicked);
  connect(controls_.arabic, &CaptionButton::clicked, this, &MenuPanel::SwitchToArabic);
  connect(controls_.info, &CaptionButton::clicked, this, [this] { handlers_.showViewer(kInfoHeading, InfoText()); });
  // showViewer returns only when the viewer is closed, so the download address opens after the
  // text has been read.
  connect(controls_.update, &CaptionButton::clicked, this, [this] {
    handlers_.showViewer(kUpdateHeading, UpdateText());
    // Only once the viewer has closed.
    ShellOpen(services_.opener, FromUtf8(UpdateDownloadAddress()));
  });
  connect(controls_.downloadBanner, &CaptionButton::clicked, this,
          [this] { handlers_.showViewer(kDownloadHeading, DownloadText()); });
  // Asks for the release caption at each click, so it reflects the history and the language at
  // that moment.
  connect(controls_.about, &CaptionButton::clicked, this, [this, &window] {
    services_.dialogs.ShowContactWindow(&window, services_.opener, handlers_.releaseInUse());
  });
}

void MenuPanel::NameBoxesAfterHeadings() {
  // Is run again after the switch to Arabic, so the names follow the new captions.
  for (const auto& [box, heading] : controls_.boxHeadings) box->setAccessibleName(CaptionOf(*heading));
}

void MenuPanel::ApplySavedSkin() {
  // A missing or unknown saved name is handled by StartSkinName; the result is what OnSkinClicked
  // cycles from.
  skinName_ = StartSkinName(settings_.Get(kSkinSlot));
  controls_.skin->setText(FromCp1256(skinName_));
  ApplySkin(skinName_);
}

void MenuPanel::ApplySkin(std::string_view skinName) {
  const auto skin = FindSkin(skinName);
  if (!skin) return;
  for (auto [index, line] : controls_.cardLines) {
    SetBackground(*line, ToColor(skin->cardBack));
    SetForeground(*line, ToColor(skin->cardText));
  }
  SetBackground(*controls_.list, ToColor(skin->listBack));
  SetForeground(*controls_.list, ToColor(skin->listText));
}

// Steps to the next skin after the one in use, shows its name on the button, colours the card and
// list, and records it in the settings.
void MenuPanel::OnSkinClicked() {
  skinName_ = NextSkinName(skinName_);
  controls_.skin->setText(FromCp1256(skinName_));
  ApplySkin(skinName_);
  settings_.Set(kSkinSlot, skinName_);
  // Saved at every change: nothing is saved on the way out. A file that
  // cannot be written leaves the skin applied all the same.
  handlers_.saveSettings();
}

// Each switched control takes its Arabic text at the same index. arabic_ is set last, so other
// handlers on the same click see Arabic() true only if they are connected after this one. No code
// here switches back.
void MenuPanel::SwitchToArabic() {
  for (std::size_t i = 0; i < kArabicCaptions.size(); ++i) {
    SetCaption(*controls_.switchedCaptions[i], FromUtf8(kArabicCaptions[i].arabic));
  }
  NameBoxesAfterHeadings();
  arabic_ = true;
}

}  // namespace qv
