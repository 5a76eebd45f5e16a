// SPDX-License-Identifier: MIT
#include "Pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <initializer_list>
#include <utility>

#include "QtText.h"
#include "core/Maker.h"
#include "core/Version.h"

// The resources live in a static library: nothing would pull them into the
// program unless they are asked for by name.
static void InitPictureResources() { Q_INIT_RESOURCE(pictures); }

namespace qv {
namespace {

// The device pixel ratio of the finest screen.
qreal FinestScreenRatio() { return std::max<qreal>(1, qApp != nullptr ? qApp->devicePixelRatio() : 1); }

using Fields = std::initializer_list<std::pair<QLatin1String, QString>>;

// The SVG file `name` of the pictures' resources, each {key} of `fields` in
// its text replaced by the value, drawn with `ratio` device pixels to each of
// its own.
QPixmap SvgPicture(const char* name, Fields fields = {}, qreal ratio = FinestScreenRatio()) {
  static const bool initialised = (InitPictureResources(), true);
  (void)initialised;
  // The files are built in: one that is missing or broken, or a field left
  // unfilled, is a fault of the build, said once so that the tests fail.
  QFile file(QStringLiteral(":/pictures/") + QLatin1String(name));
  if (!file.open(QIODevice::ReadOnly)) {
    qWarning("picture %s: not among the program's resources", name);
    return {};
  }
  QString svg = QString::fromUtf8(file.readAll());
  for (const auto& [key, value] : fields) svg.replace(QLatin1Char('{') + key + QLatin1Char('}'), value.toHtmlEscaped());
  if (svg.contains(QLatin1Char('{'))) qWarning("picture %s: a {field} is left unfilled", name);
  QSvgRenderer renderer(svg.toUtf8());
  if (!renderer.isValid()) {
    qWarning("picture %s: not a picture Qt SVG can draw", name);
    return {};
  }
  const QSize size = renderer.defaultSize();
  QPixmap pixmap(size * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  renderer.render(&painter, QRectF(QPointF(0, 0), size));
  return pixmap;
}

QString Host() { return FromUtf8(maker::kHost); }

}  // namespace

QPixmap HeaderBanner() {
  return SvgPicture("header-banner.svg", {{QLatin1String("version"), QLatin1String(kProgramVersion)}});
}

QPixmap BannerPicture(int index) {
  switch (index) {
    case 1: return SvgPicture("banner-stock.svg");
    case 2: return SvgPicture("banner-prices.svg", {{QLatin1String("host"), Host()}});
    default: return SvgPicture("banner-offer.svg", {{QLatin1String("host"), Host()}});
  }
}

QString DownloadBannerName() { return QStringLiteral("Download Zavo free"); }

QString AdvertisementName() { return QStringLiteral("Qorvanta advertisement, click to start"); }

QPixmap DownloadBanner() {
  return SvgPicture("download-banner.svg", {{QLatin1String("name"), DownloadBannerName()},
                                            {QLatin1String("page"), FromUtf8(maker::kSisterProductPage)}});
}

QPixmap AdvertisementPicture() { return SvgPicture("advertisement.svg", {{QLatin1String("host"), Host()}}); }

QPixmap TeamPicture() { return SvgPicture("team.svg"); }

QPixmap ViewerFramePicture() { return SvgPicture("viewer-frame.svg"); }

QIcon ProgramIcon() {
  // Drawn for screens of ratio 1 and 2 alike, since the window may move.
  QIcon icon;
  for (qreal ratio : {1.0, 2.0}) icon.addPixmap(SvgPicture("program-icon.svg", {}, ratio));
  return icon;
}

}  // namespace qv
