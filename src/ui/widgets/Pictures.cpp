// SPDX-License-Identifier: MIT
#include "Pictures.h"

#include <QFont>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>

#include "core/Maker.h"
#include "core/Version.h"

namespace qv {
namespace {

// The palette of the pictures: the window's teal and the card's blue, with a
// warm accent for the things that ask for a click.
const QColor kTealDark(0, 96, 104);
const QColor kTeal(0, 150, 160);
const QColor kTealLight(120, 214, 214);
const QColor kBlue(60, 115, 189);
const QColor kAccent(255, 176, 59);
const QColor kCream(252, 255, 213);
const QColor kGold(189, 150, 45);

QString Latin1(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

QFont PictureFont(int pixels, bool bold) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// The maker's mark, as on the desktop icon: a capsule of cream and gold,
// halved by a blue line, lying across a round badge.
void DrawCapsule(QPainter& p, const QPointF& centre, double length, double thickness, double angle) {
  p.save();
  p.translate(centre);
  p.rotate(angle);
  const QRectF capsule(-length / 2, -thickness / 2, length, thickness);
  QPainterPath whole;
  whole.addRoundedRect(capsule, thickness / 2, thickness / 2);
  QPainterPath right;
  right.addRect(QRectF(0, capsule.top(), length / 2, thickness));
  p.setPen(Qt::NoPen);
  p.setBrush(kCream);
  p.drawPath(whole);
  p.setBrush(kGold);
  p.drawPath(whole.intersected(right));
  p.fillRect(QRectF(-thickness / 18, capsule.top(), thickness / 9, thickness), kBlue);
  p.restore();
}

void DrawMark(QPainter& p, const QRectF& box) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient badge(box.center() - QPointF(box.width() * 0.15, box.height() * 0.15), box.width() * 0.7);
  badge.setColorAt(0, kTealLight);
  badge.setColorAt(1, kTealDark);
  p.setPen(QPen(QColor(255, 255, 255, 200), box.width() / 24.0));
  p.setBrush(badge);
  p.drawEllipse(box.adjusted(1, 1, -1, -1));
  DrawCapsule(p, box.center(), box.width() * 0.66, box.width() * 0.3, -35);
  p.restore();
}

void DrawTextWithShadow(QPainter& p, const QRectF& box, int flags, const QString& text, const QColor& color) {
  p.setPen(QColor(0, 0, 0, 90));
  p.drawText(box.translated(1.5, 1.5), flags, text);
  p.setPen(color);
  p.drawText(box, flags, text);
}

// A small downward arrow into a tray: "download".
void DrawDownloadSign(QPainter& p, const QRectF& box, const QColor& color) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QPen pen(color, box.width() / 8.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(pen);
  const double cx = box.center().x();
  p.drawLine(QPointF(cx, box.top() + 2), QPointF(cx, box.bottom() - box.height() * 0.35));
  p.drawLine(QPointF(cx - box.width() * 0.25, box.center().y() - 1), QPointF(cx, box.bottom() - box.height() * 0.3));
  p.drawLine(QPointF(cx + box.width() * 0.25, box.center().y() - 1), QPointF(cx, box.bottom() - box.height() * 0.3));
  p.drawPolyline(QPolygonF({QPointF(box.left() + 2, box.bottom() - box.height() * 0.25),
                            QPointF(box.left() + 2, box.bottom() - 2), QPointF(box.right() - 2, box.bottom() - 2),
                            QPointF(box.right() - 2, box.bottom() - box.height() * 0.25)}));
  p.restore();
}

QPixmap DrawBannerPlaceholder() {
  QPixmap pixmap = PictureCanvas(QSize(330, 67));
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(QRect(0, 0, 330, 67), kCream);
  p.setPen(QPen(kTeal, 2, Qt::DashLine));
  p.drawRoundedRect(QRectF(3, 3, 324, 61), 8, 8);
  DrawMark(p, QRectF(12, 13, 40, 40));
  p.setFont(PictureFont(17, true));
  p.setPen(kTealDark);
  p.drawText(QRectF(62, 10, 260, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Your advertisement here"));
  p.setFont(PictureFont(12, false));
  p.setPen(kBlue);
  p.drawText(QRectF(62, 34, 260, 20), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Reach every pharmacist  \u2022  ") + Latin1(maker::kHost));
  return pixmap;
}

QPixmap DrawBannerAdvertisement(int width, int height, const QColor& from, const QColor& to, const QString& title,
                                const QString& line) {
  QPixmap pixmap = PictureCanvas(QSize(width, height));
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient fill(0, 0, width, height);
  fill.setColorAt(0, from);
  fill.setColorAt(1, to);
  p.fillRect(QRect(0, 0, width, height), fill);
  // Soft circles give the flat colour some depth.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 28));
  p.drawEllipse(QPointF(width - 40, -10), 70, 70);
  p.drawEllipse(QPointF(width - 110, height + 20), 45, 45);
  DrawDownloadSign(p, QRectF(width - 46, height / 2.0 - 14, 28, 28), Qt::white);
  p.setFont(PictureFont(20, true));
  DrawTextWithShadow(p, QRectF(14, 6, width - 70, 30), Qt::AlignLeft | Qt::AlignVCenter, title, Qt::white);
  p.setFont(PictureFont(12, false));
  p.setPen(kCream);
  p.drawText(QRectF(14, 36, width - 70, 22), Qt::AlignLeft | Qt::AlignVCenter, line);
  return pixmap;
}

QPixmap DrawProgramIcon(QPixmap pixmap) {
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient fill(0, 0, 0, 64);
  fill.setColorAt(0, QColor(0, 192, 192));
  fill.setColorAt(1, QColor(0, 128, 128));
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
  DrawCapsule(p, QPointF(32, 32), 40, 18, -35);
  // A magnifying glass: this is a program for looking things up.
  p.setPen(QPen(Qt::white, 3));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(47, 47), 9, 9);
  p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(53, 53), QPointF(59, 59));
  return pixmap;
}

}  // namespace

qreal FinestScreenRatio() { return std::max<qreal>(1, qApp != nullptr ? qApp->devicePixelRatio() : 1); }

QPixmap PictureCanvas(QSize size, qreal ratio) {
  QPixmap pixmap(size * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

QPixmap HeaderBanner() {
  constexpr int kWidth = 884;
  constexpr int kHeight = 91;
  QPixmap pixmap = PictureCanvas(QSize(kWidth, kHeight));
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, kWidth, 0);
  sky.setColorAt(0, kTealDark);
  sky.setColorAt(0.55, kTeal);
  sky.setColorAt(1, kTealLight);
  p.fillRect(QRect(0, 0, kWidth, kHeight), sky);

  // A faint row of capsules drifting across the right half.
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 7; ++i) {
    p.save();
    p.translate(470 + i * 58, 24 + (i % 2) * 40);
    p.rotate(-30 + i * 9);
    p.setBrush(QColor(255, 255, 255, 30 + (i % 3) * 10));
    p.drawRoundedRect(QRectF(-18, -7, 36, 14), 7, 7);
    p.restore();
  }
  // A light rule under the band.
  p.fillRect(QRect(0, kHeight - 3, kWidth, 3), QColor(255, 255, 255, 70));

  DrawMark(p, QRectF(84, 12, 64, 64));
  p.setFont(PictureFont(44, true));
  DrawTextWithShadow(p, QRectF(162, 6, 320, 54), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Qorvanta"),
                     Qt::white);
  p.setFont(PictureFont(14, false));
  p.setPen(kCream);
  p.drawText(QRectF(165, 58, 400, 20), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("The medicines of the market, at your fingertips"));

  // The version, in a rounded tag at the right end.
  const QString version = QStringLiteral("Version ") + QLatin1String(kProgramVersion);
  p.setFont(PictureFont(13, true));
  const QRectF tag(kWidth - 150, 30, 128, 28);
  p.setBrush(QColor(255, 255, 255, 215));
  p.setPen(QPen(kTealDark, 1.2));
  p.drawRoundedRect(tag, 14, 14);
  p.setPen(kTealDark);
  p.drawText(tag, Qt::AlignCenter, version);
  return pixmap;
}

QPixmap BannerPicture(int index) {
  switch (index) {
    case 1:
      return DrawBannerAdvertisement(330, 67, kBlue, kTealDark, QStringLiteral("Zavo pharmacy stock"),
                                     QStringLiteral("Shelves, expiry dates and orders in one place"));
    case 2:
      return DrawBannerAdvertisement(329, 66, QColor(196, 98, 45), QColor(150, 60, 90),
                                     QStringLiteral("Monthly price updates"),
                                     QStringLiteral("New prices every month at ") + Latin1(maker::kHost));
    default: return DrawBannerPlaceholder();
  }
}

QString DownloadBannerName() { return QStringLiteral("Download Zavo free"); }

QString AdvertisementName() { return QStringLiteral("Qorvanta advertisement, click to start"); }

QPixmap DownloadBanner() {
  constexpr int kWidth = 541;
  constexpr int kHeight = 37;
  QPixmap pixmap = PictureCanvas(QSize(kWidth, kHeight));
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient fill(0, 0, 0, kHeight);
  fill.setColorAt(0, QColor(255, 255, 222));
  fill.setColorAt(1, QColor(240, 244, 180));
  p.fillRect(QRect(0, 0, kWidth, kHeight), fill);
  p.setPen(QPen(kTeal, 1));
  p.drawRect(QRectF(0.5, 0.5, kWidth - 1, kHeight - 1));

  // A round download button at the left.
  p.setPen(Qt::NoPen);
  p.setBrush(kAccent);
  p.drawEllipse(QRectF(8, 4, 29, 29));
  DrawDownloadSign(p, QRectF(14, 9, 17, 18), Qt::white);

  p.setFont(PictureFont(16, true));
  p.setPen(kTealDark);
  p.drawText(QRectF(46, 0, 250, kHeight), Qt::AlignLeft | Qt::AlignVCenter, DownloadBannerName());
  p.setFont(PictureFont(13, false));
  p.setPen(kBlue);
  p.drawText(QRectF(232, 0, kWidth - 244, kHeight), Qt::AlignRight | Qt::AlignVCenter,
             QStringLiteral("stock manager  \u2022  ") + Latin1(maker::kSisterProductPage));
  return pixmap;
}

QPixmap AdvertisementPicture() {
  constexpr int kWidth = 628;
  constexpr int kHeight = 396;
  QPixmap pixmap = PictureCanvas(QSize(kWidth, kHeight));
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient fill(0, 0, kWidth, kHeight);
  fill.setColorAt(0, kTealDark);
  fill.setColorAt(1, kBlue);
  p.fillRect(QRect(0, 0, kWidth, kHeight), fill);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 22));
  p.drawEllipse(QPointF(kWidth - 60, 40), 170, 170);
  p.drawEllipse(QPointF(40, kHeight + 30), 140, 140);

  DrawMark(p, QRectF(40, 40, 110, 110));
  p.setFont(PictureFont(54, true));
  DrawTextWithShadow(p, QRectF(170, 44, 430, 70), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Qorvanta"),
                     Qt::white);
  p.setFont(PictureFont(18, false));
  p.setPen(kCream);
  p.drawText(QRectF(174, 112, 430, 30), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Every medicine of the market, one click away"));

  // What the program offers, as a short list of ticks.
  const QString features[] = {
      QStringLiteral("Search by trade name, generic name, class, company or price"),
      QStringLiteral("Alternatives with the same ingredient, strength or class"),
      QStringLiteral("Click any line of the card to copy it"),
      QStringLiteral("F5 drug information   \u2022   F7 price range"),
  };
  p.setFont(PictureFont(15, false));
  double y = 184;
  for (const auto& feature : features) {
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    p.drawEllipse(QRectF(48, y + 5, 12, 12));
    p.setPen(Qt::white);
    p.drawText(QRectF(72, y, 520, 22), Qt::AlignLeft | Qt::AlignVCenter, feature);
    y += 36;
  }
  p.setFont(PictureFont(13, true));
  p.setPen(kTealLight);
  p.drawText(QRectF(0, kHeight - 38, kWidth - 24, 24), Qt::AlignRight | Qt::AlignVCenter,
             Latin1(maker::kHost) + QStringLiteral("   \u2022   click to start"));
  return pixmap;
}

QPixmap ProgramIconPixmap() { return DrawProgramIcon(PictureCanvas(QSize(64, 64))); }

QIcon ProgramIcon() {
  // Drawn for screens of ratio 1 and 2 alike, since the window may move.
  QIcon icon;
  for (qreal ratio : {1.0, 2.0}) icon.addPixmap(DrawProgramIcon(PictureCanvas(QSize(64, 64), ratio)));
  return icon;
}

}  // namespace qv
