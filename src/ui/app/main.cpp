// SPDX-License-Identifier: MIT
// qorvanta: the desktop program. Options are read before Qt starts, so that
// --help and --version work without a display.

#include <QApplication>
#include <QPixmap>
#include <QProcess>
#include <QTimer>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "PlatformStart.h"
#include "ProgramConsole.h"
#include "ProgramOptions.h"
#include "ScreenshotWindow.h"
#include "core/Version.h"
#include "core/data/DataFiles.h"
#include "core/release/DataFolderChoice.h"
#include "core/release/ReleaseInstall.h"
#include "history/ReleaseRecording.h"
#include "ui/main/MainWindow.h"
#include "ui/widgets/Pictures.h"
#include "ui/widgets/QtPath.h"

namespace {

#ifdef _WIN32
bool HasDisplay() { return true; }  // the desktop is always there
#else
bool Set(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

bool HasDisplay() { return Set("DISPLAY") || Set("WAYLAND_DISPLAY") || Set("QT_QPA_PLATFORM"); }
#endif

// At the start, and only for the per-user folder: what a killed install left
// there is put right, and an install finished so is recorded.
void MendPerUserDataFolder() {
  const std::filesystem::path folder = qv::PerUserDataFolder();
  if (folder.empty()) return;
  const qv::Mending mending = qv::MendInterruptedRelease(folder);
  for (const auto& note : mending.notes) std::cerr << "qorvanta: " << note << '\n';
  qv::Release release;
  if (!mending.finishedInstall || qv::ReadRelease(folder, release)) return;
  const std::filesystem::path previous = qv::ReleaseFolders(folder).previous;
  for (const auto& note : qv::RecordInstalledRelease(qv::HistoryFilePath(), release, folder, previous)) {
    std::cerr << "qorvanta: " << note << '\n';
  }
}

}  // namespace

int main(int argc, char** argv) {
  const qv::ProgramOptions options = qv::ParseProgramOptions(qv::ProgramArguments(argc, argv));
  if (!options.error.empty()) {
    qv::SayToUser("qorvanta: " + options.error + "\n\n" + qv::UsageText(), true);
    return 2;
  }
  if (options.help) {
    qv::SayToUser(qv::UsageText(), false);
    return 0;
  }
  if (options.version) {
    qv::SayToUser(std::string("qorvanta ") + qv::kProgramVersion + '\n', false);
    return 0;
  }
  if (!HasDisplay()) {
    qv::SayToUser(
        "qorvanta: there is no display to show the window on: neither DISPLAY nor WAYLAND_DISPLAY is set.\n"
        "Start it from a desktop session, or use QT_QPA_PLATFORM=offscreen with --screenshot FILE.\n",
        true);
    return 1;
  }

  qv::BeginPlatformStart();
  QApplication app(argc, argv);
  qv::EndPlatformStart();
  std::optional<std::filesystem::path> dbDir;
  if (options.dbDir) dbDir = *options.dbDir;
  if (!dbDir) MendPerUserDataFolder();
  const std::filesystem::path dataFolder =
      qv::DataFolderOfProgram(qv::ToFilePath(QCoreApplication::applicationDirPath()), dbDir);
  // The drug database is read on a worker thread while the window is built;
  // the start-up takes it in its turn, so the user sees the same order.
  auto drugs = qv::StartLoadingDrugs(dataFolder / qv::kDrugFileName);
  QApplication::setApplicationName(QStringLiteral("Qorvanta"));
  QApplication::setApplicationVersion(QLatin1String(qv::kProgramVersion));
  // Wayland compositors match the window to its desktop entry by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral("example.qorvanta.qorvanta"));
  QApplication::setStyle(QStringLiteral("Fusion"));
  QApplication::setWindowIcon(qv::ProgramIcon());

  const qv::MainServices services = options.screenshot ? qv::HeadlessServices() : qv::SystemServices();

  qv::MainWindow window(services);
  if (!window.Load(dataFolder, std::move(drugs))) return 1;
  // Started again with the same options, on the release now in use.
  QObject::connect(&window, &qv::MainWindow::RestartAsked, &app, [] {
    if (QProcess::startDetached(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1))) {
      QCoreApplication::quit();
    }
  });
  window.ShowCentred();

  if (options.screenshot) {
    const QString file = QString::fromStdString(*options.screenshot);
    QTimer::singleShot(0, &window, [&window, file, shown = options.window] {
      QWidget* grabbed = qv::OpenForScreenshot(window, shown);
      if (grabbed == nullptr) {
        std::cerr << "qorvanta: the window " << shown.value_or("") << " did not open\n";
        QApplication::exit(1);
      } else if (grabbed->grab().save(file, "PNG")) {
        QApplication::exit(0);
      } else {
        std::cerr << "qorvanta: cannot write the screenshot " << file.toStdString() << '\n';
        QApplication::exit(1);
      }
    });
  }
  return QApplication::exec();
}
