// SPDX-License-Identifier: MIT
// The menu row and the information screens: skins, the language switch,
// "Update", "About", "Info" and the download banner.

#include "Dialogs.h"
#include "MainWindow.h"
#include "core/presentation/Captions.h"
#include "core/presentation/InfoTexts.h"
#include "core/presentation/Skins.h"
#include "ui/widgets/CaptionButton.h"
#include "ui/widgets/CaptionText.h"
#include "ui/widgets/Colours.h"
#include "ui/widgets/ListBox.h"
#include "ui/widgets/QtText.h"
#include "util/UrlOpener.h"

namespace qv {

void MainWindow::ConnectMenu() {
  connect(controls_.skin, &CaptionButton::clicked, this, &MainWindow::OnSkinClicked);
  connect(controls_.arabic, &CaptionButton::clicked, this, &MainWindow::SwitchToArabic);
  connect(controls_.info, &CaptionButton::clicked, this, [this] { ShowViewer(kInfoHeading, InfoText()); });
  connect(controls_.update, &CaptionButton::clicked, this, [this] {
    ShowViewer(kUpdateHeading, UpdateText());
    // Only once the viewer has closed.
    ShellOpen(services_.opener, FromUtf8(UpdateDownloadAddress()));
  });
  connect(controls_.downloadBanner, &CaptionButton::clicked, this,
          [this] { ShowViewer(kDownloadHeading, DownloadText()); });
  connect(controls_.about, &CaptionButton::clicked, this,
          [this] { services_.dialogs.ShowContactWindow(this, services_.opener, ReleaseInUseCaption()); });
}

void MainWindow::SkinSet(std::string_view skinName) {
  const auto skin = FindSkin(skinName);
  if (!skin) return;
  for (auto [index, line] : controls_.cardLines) {
    SetBackground(*line, ToColor(skin->cardBack));
    SetForeground(*line, ToColor(skin->cardText));
  }
  SetBackground(*controls_.list, ToColor(skin->listBack));
  SetForeground(*controls_.list, ToColor(skin->listText));
}

void MainWindow::OnSkinClicked() {
  skinName_ = NextSkinName(skinName_);
  controls_.skin->setText(FromCp1256(skinName_));
  SkinSet(skinName_);
  settings_.Set(kSkinSlot, skinName_);
  // Saved at every change: nothing is saved on the way out. A file that
  // cannot be written leaves the skin applied all the same.
  if (!services_.settingsPath.empty()) (void)SaveSettings(services_.settingsPath, settings_);
}

void MainWindow::SwitchToArabic() {
  for (std::size_t i = 0; i < kArabicCaptions.size(); ++i) {
    SetCaption(*controls_.switchedCaptions[i], FromUtf8(kArabicCaptions[i].arabic));
  }
  NameBoxesAfterHeadings();
  arabic_ = true;
}

}  // namespace qv
