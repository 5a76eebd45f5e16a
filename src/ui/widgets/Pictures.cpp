// SPDX-License-Identifier: MIT
#include "Pictures.h"

#include <QGuiApplication>
#include <algorithm>

// The resources live in a static library: nothing would pull them into the
// program unless they are asked for by name.
static void InitPictureResources() { Q_INIT_RESOURCE(pictures); }

namespace qv {
namespace {

// The scales each picture is rendered at, coarsest first, as resources/Pictures.cmake names them.
constexpr struct {
  qreal ratio;
  QLatin1String suffix;
} kScales[] = {{1, QLatin1String("@1x.png")}, {1.5, QLatin1String("@1.5x.png")}, {2, QLatin1String("@2x.png")}};

// The device pixel ratio of the finest screen.
qreal FinestScreenRatio() { return std::max<qreal>(1, qApp != nullptr ? qApp->devicePixelRatio() : 1); }

// The picture `name` rendered for `ratio`, or for the next finer ratio there
// is (the finest for a finer screen still).
QPixmap Picture(const char* name, qreal ratio = FinestScreenRatio()) {
  static const bool initialised = (InitPictureResources(), true);
  (void)initialised;
  const auto* scale = std::find_if(std::begin(kScales), std::end(kScales) - 1,
                                   [ratio](const auto& candidate) { return candidate.ratio >= ratio; });
  // The files are built in: one that is missing or broken is a fault of the
  // build, said once so that the tests fail.
  QPixmap pixmap(QStringLiteral(":/pictures/") + QLatin1String(name) + scale->suffix, "PNG");
  if (pixmap.isNull()) {
    qWarning("picture %s: not among the program's resources at %gx", name, scale->ratio);
    return {};
  }
  pixmap.setDevicePixelRatio(scale->ratio);
  return pixmap;
}

}  // namespace

QPixmap HeaderBanner() { return Picture("header-banner"); }

QPixmap BannerPicture(int index) {
  switch (index) {
    case 1: return Picture("banner-stock");
    case 2: return Picture("banner-prices");
    default: return Picture("banner-offer");
  }
}

QString DownloadBannerName() { return QString::fromUtf8(kDownloadBannerName); }

QString AdvertisementName() { return QStringLiteral("Qorvanta advertisement, click to start"); }

QPixmap DownloadBanner() { return Picture("download-banner"); }

QPixmap AdvertisementPicture() { return Picture("advertisement"); }

QPixmap TeamPicture() { return Picture("team"); }

QPixmap ViewerFramePicture() { return Picture("viewer-frame"); }

QIcon ProgramIcon() {
  // Every scale, since the window may move between screens.
  QIcon icon;
  for (const auto& scale : kScales) icon.addPixmap(Picture("program-icon", scale.ratio));
  return icon;
}

}  // namespace qv
