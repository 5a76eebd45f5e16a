// SPDX-License-Identifier: MIT
#include "MainWindowHarness.h"

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QListView>
#include <QTest>

#include "core/data/DataFiles.h"
#include "support/UserDataVariable.h"
#include "ui/widgets/CaptionButton.h"
#include "ui/widgets/CaptionLabel.h"
#include "ui/widgets/CaptionText.h"

namespace qv::test {
namespace {

// The per-user variable as the test process found it: the real user's folder
// (on Windows the system always sets it), which no test may write into.
const QByteArray kUserDataAtStart = qgetenv(kUserDataVariable.c_str());

}  // namespace

// The variable is replaced only while it still holds the value read at process start. A test that
// set its own folder before building the harness keeps it. Otherwise it points at a folder under
// this harness's temporary dir_.
MainWindowHarness::MainWindowHarness(QDate today, DialogsUsed used) : clock(today), used_(used) {
  // The release history lives in the per-user folder: never the real user's.
  // A test may have chosen a folder of its own first.
  if (qgetenv(kUserDataVariable.c_str()) == kUserDataAtStart) {
    qputenv(kUserDataVariable.c_str(), dir_.filePath("xdg").toUtf8());
  }
}

MainWindowHarness::~MainWindowHarness() = default;

QString MainWindowHarness::DataFolder() const { return dataFolder_; }

QString MainWindowHarness::SettingsPath() const {
  return dir_.filePath(QStringLiteral("settings/") + QLatin1String(kSettingsFileName));
}
QString MainWindowHarness::RecentPath() const { return dir_.filePath(QStringLiteral("data/recent-drugs.txt")); }

bool MainWindowHarness::Start() {
  dataFolder_ = StandardDataFolder();
  // && stops at the first failure, so Open is not tried without a valid dir_ and a written data
  // folder.
  return dir_.isValid() && !dataFolder_.isEmpty() && Open();
}

bool MainWindowHarness::Start(const std::vector<FixtureDrug>& drugs, const std::vector<std::string>& classes,
                              bool withVersion) {
  dataFolder_ = SharedDataFolder(drugs, classes, withVersion);
  return dir_.isValid() && !dataFolder_.isEmpty() && Open();
}

bool MainWindowHarness::Restart() {
  // The old window is destroyed before the new one is built, so two windows never exist at once.
  // The new one gets the same data folder, settings and recent paths.
  window_.reset();
  return Open();
}

bool MainWindowHarness::Open() {
  // With DialogsUsed::Modal the real dialogs are used. Otherwise the fake records each one in
  // `dialogs`.
  Dialogs& shown = used_ == DialogsUsed::Modal ? ModalDialogs() : dialogs;
  MainServices services{clock, clipboard, opener, shown, SettingsPath().toStdString(), RecentPath().toStdString()};
  window_ = std::make_unique<MainWindow>(services);
  // False when the data folder cannot be loaded. Otherwise the window is shown and this waits
  // until it is active.
  if (!window_->Load(DataFolder().toStdString())) return false;
  window_->ShowCentred();
  window_->activateWindow();
  return QTest::qWaitForWindowActive(window_.get());
}

CaptionLabel& MainWindowHarness::Label(const QString& name) const { return Find<CaptionLabel>(name); }

CaptionButton& MainWindowHarness::Button(const QString& name) const { return Find<CaptionButton>(name); }

QList<QWidget*> MainWindowHarness::Captions() const {
  QList<QWidget*> captions;
  // Labels come first, then caption buttons. Labels whose parent is ReleaseChangedBar are skipped.
  for (QLabel* label : window_->findChildren<QLabel*>()) {
    // The bar that says another release was installed is not one of the design's captions.
    if (label->parentWidget()->objectName() != QStringLiteral("ReleaseChangedBar")) captions.append(label);
  }
  for (CaptionButton* button : window_->findChildren<CaptionButton*>()) captions.append(button);
  return captions;
}

QString MainWindowHarness::CaptionOf(const QWidget& control) {
  // A QLabel gives its own text, and any other control goes to qv::CaptionOf.
  if (const auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
  return qv::CaptionOf(control);
}

QLineEdit& MainWindowHarness::Box(const QString& name) const { return Find<QLineEdit>(name); }

QStringList MainWindowHarness::ListedNames() const {
  const QAbstractItemModel* model = Find<QListView>(QStringLiteral("List1")).model();
  QStringList names;
  // Reads the display text of column 0 for each row of List1's model.
  for (int row = 0; row < model->rowCount(); ++row) names.append(model->data(model->index(row, 0)).toString());
  return names;
}

void MainWindowHarness::ClickAndType(const QString& box, const QString& text, Typing typing) {
  QLineEdit& edit = Box(box);
  QTest::mouseClick(&edit, Qt::LeftButton);
  // Only Replace clears the box. Otherwise the keys are typed wherever the click put the cursor.
  if (typing == Typing::Replace) edit.clear();
  QTest::keyClicks(&edit, text);
}

void MainWindowHarness::ClickListRow(int row) {
  auto& list = Find<QListView>(QStringLiteral("List1"));
  // The click goes to the viewport, at the centre of the row's rectangle.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model()->index(row, 0)).center());
}

}  // namespace qv::test
