// The menu row and the information screens: skins, the language switch,
// "Update", "About", "Info" and the download banner.

#include "MainWindow.h"
#include "core/presentation/Captions.h"
#include "core/presentation/InfoTexts.h"
#include "core/presentation/Skins.h"
#include "ui/viewer/ContactWindow.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Colours.h"
#include "ui/widgets/ListBox.h"
#include "ui/widgets/QtText.h"
#include "util/UrlOpener.h"

namespace qv {

void MainWindow::ConnectMenu() {
  connect(&Label(QStringLiteral("LLLSkin")), &ClickLabel::clicked, this, &MainWindow::OnSkinClicked);
  connect(&Label(QStringLiteral("Label22")), &ClickLabel::clicked, this, &MainWindow::SwitchToArabic);
  connect(&Label(QStringLiteral("Label23")), &ClickLabel::clicked, this,
          [this] { ShowViewer(kInfoHeading, InfoText()); });
  connect(&Label(QStringLiteral("Label15")), &ClickLabel::clicked, this, [this] {
    ShowViewer(kUpdateHeading, UpdateText());
    // Only once the viewer has closed.
    ShellOpen(services_.opener, FromUtf8(UpdateDownloadAddress()));
  });
  connect(&Label(QStringLiteral("Picture4")), &ClickLabel::clicked, this,
          [this] { ShowViewer(kDownloadHeading, DownloadText()); });
  connect(&Label(QStringLiteral("Label24")), &ClickLabel::clicked, this,
          [this] { ShowContactWindow(this, services_.opener); });
}

void MainWindow::SkinSet(const QString& Skinname) {
  const auto skin = FindSkin(Skinname.toStdString());
  if (!skin) return;
  for (auto [index, line] : cardLines_) {
    SetBackground(*line, ToColor(skin->cardBack));
    SetForeground(*line, ToColor(skin->cardText));
  }
  SetBackground(*list_, ToColor(skin->listBack));
  SetForeground(*list_, ToColor(skin->listText));
}

void MainWindow::OnSkinClicked() {
  auto& skinButton = Label(QStringLiteral("LLLSkin"));
  skinButton.setText(FromUtf8(NextSkinName(skinButton.text().toStdString())));
  SkinSet(skinButton.text());
  settings_.Set(kSkinSlot, ToCp1256(skinButton.text()));
  // Saved at every change: nothing is saved on the way out. A file that
  // cannot be written leaves the skin applied all the same.
  if (!services_.settingsPath.empty()) (void)SaveSettings(services_.settingsPath, settings_);
}

void MainWindow::SwitchToArabic() {
  for (const auto& caption : kArabicCaptions) Label(FromUtf8(caption.control)).setText(FromUtf8(caption.arabic));
  NameBoxesAfterHeadings();
}

}  // namespace qv
