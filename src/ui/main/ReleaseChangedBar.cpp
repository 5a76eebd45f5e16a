// SPDX-License-Identifier: MIT
#include "ReleaseChangedBar.h"

#include <QFile>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "core/release/Release.h"
#include "history/ContentHash.h"
#include "ui/widgets/Captions.h"
#include "ui/widgets/LogCategories.h"
#include "ui/widgets/QtText.h"

namespace qv {
namespace {

// Quiet time after the last watched change before Check runs. Each change restarts the timer, so a
// burst of renames during an install leads to one read.
constexpr int kSettleMilliseconds = 300;
constexpr int kBarHeight = 30;

// On Windows the native path is already wide text. Elsewhere its bytes are decoded with Qt's
// file-name encoding.
QString NameOf(const std::filesystem::path& path) {
#ifdef _WIN32
  return QString::fromStdWString(path.native());
#else
  return QFile::decodeName(path.c_str());
#endif
}

}  // namespace

// The bar is a child of `window`, set at the top with the window's width at this moment and a
// height of 30. It starts hidden with English captions and starts watching at once.
ReleaseChangedBar::ReleaseChangedBar(std::filesystem::path dataFolder, std::string loadedHash, QWidget* window)
    : QFrame(window), dataFolder_(std::move(dataFolder)), loadedHash_(std::move(loadedHash)) {
  setObjectName(QStringLiteral("ReleaseChangedBar"));
  setFrameShape(QFrame::StyledPanel);
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, QColor(255, 244, 200));
  colours.setColor(QPalette::WindowText, Qt::black);
  setPalette(colours);
  text_ = new QLabel(this);
  text_->setObjectName(QStringLiteral("ReleaseChangedText"));
  restart_ = new QPushButton(this);
  restart_->setObjectName(QStringLiteral("RestartButton"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(8, 2, 8, 2);
  layout->addWidget(text_, 1);
  layout->addWidget(restart_);
  setGeometry(0, 0, window->width(), kBarHeight);
  SetArabic(false);
  hide();

  watcher_ = new QFileSystemWatcher(this);
  settle_ = new QTimer(this);
  settle_->setSingleShot(true);
  settle_->setInterval(kSettleMilliseconds);
  // qOverload picks the start() with no argument, so the changed path the signal carries is
  // dropped and the 300 ms interval is kept.
  connect(watcher_, &QFileSystemWatcher::directoryChanged, settle_, qOverload<>(&QTimer::start));
  connect(watcher_, &QFileSystemWatcher::fileChanged, settle_, qOverload<>(&QTimer::start));
  connect(settle_, &QTimer::timeout, this, &ReleaseChangedBar::Check);
  connect(restart_, &QPushButton::clicked, this, &ReleaseChangedBar::RestartAsked);
  Watch();
}

void ReleaseChangedBar::SetArabic(bool arabic) {
  arabic_ = arabic;
  setLayoutDirection(arabic ? Qt::RightToLeft : Qt::LeftToRight);
  text_->setText(FromUtf8(HistoryCaption("A new release was installed: restart to use it", arabic)));
  restart_->setText(FromUtf8(HistoryCaption("Restart", arabic)));
}

// A swap renames the folder watched: each path is watched again by its name.
void ReleaseChangedBar::Watch() {
  // The parent folder is watched as well as the data folder. After a rename a watched path can
  // drop out of directories(), so each call adds back by name any path not already watched.
  for (const std::filesystem::path& path : {dataFolder_, dataFolder_.parent_path()}) {
    const QString name = NameOf(path);
    if (!name.isEmpty() && !watcher_->directories().contains(name)) watcher_->addPath(name);
  }
}

// Watch runs first so the folder is watched again even when the bar already shows. Once the bar is
// visible nothing is read again. The bar shows for a release that cannot be read as well as for a
// different hash; only an equal hash returns quietly.
void ReleaseChangedBar::Check() {
  Watch();
  if (isVisible()) return;
  Release release;
  if (const auto error = ReadRelease(dataFolder_, release)) {
    qCInfo(lcRelease) << "the release in use cannot be read now:" << FromUtf8(error->Message());
  } else if (ReleaseContentHash(release.drugBytes, release.classBytes) == loadedHash_) {
    return;
  }
  qCInfo(lcRelease) << "the release in use has changed on disk; the window keeps the one it loaded";
  // raise() puts the bar above its sibling widgets in the window.
  raise();
  show();
}

}  // namespace qv
