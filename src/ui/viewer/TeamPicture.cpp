// SPDX-License-Identifier: MIT
#include "TeamPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "Ornaments.h"
#include "core/Maker.h"
#include "ui/widgets/Pictures.h"
#include "ui/widgets/QtText.h"

namespace qv {
namespace {

// `tint` colours the portrait's background and, darkened, the figure and the role text; `longHair`
// adds a hair shape behind the head.
struct Member {
  const char* name;
  const char* role;
  QColor tint;
  bool longHair;
};

// The number of entries sets how many cards share the picture's width.
const Member kTeam[] = {
    {"Dr. Karim Nassar", "Clinical pharmacist", QColor(204, 142, 90), false},
    {"Dr. Mona Adel", "Drug information", QColor(121, 170, 140), true},
    {"Youssef Hamdy", "Software", QColor(120, 144, 196), false},
    {"Salma Fathy", "Data and design", QColor(196, 128, 150), true},
};

const QColor kNight(22, 44, 70);
const QColor kCard(245, 240, 228);
const QColor kInk(40, 48, 60);

// A head and shoulders in one colour, standing on the bottom of `frame`.
void DrawSilhouette(QPainter& painter, QRectF frame, const Member& member) {
  // The head's centre sits 40% of the way down the frame, and its radius is 19% of the frame's
  // width.
  const QPointF headCentre(frame.center().x(), frame.top() + frame.height() * 0.40);
  const qreal headRadius = frame.width() * 0.19;
  const QColor shade = member.tint.darker(190);

  QPainterPath shoulders;
  const qreal neckY = headCentre.y() + headRadius * 1.05;
  // The shoulders start 8% in from the bottom-left corner. Two mirrored cubic curves meet at the
  // neck's centre just below the head, and the path ends 8% in from the bottom-right corner.
  shoulders.moveTo(frame.left() + frame.width() * 0.08, frame.bottom());
  shoulders.cubicTo(frame.left() + frame.width() * 0.10, neckY + headRadius * 0.2,
                    frame.center().x() - headRadius * 1.2, neckY, frame.center().x(), neckY);
  shoulders.cubicTo(frame.center().x() + headRadius * 1.2, neckY, frame.right() - frame.width() * 0.10,
                    neckY + headRadius * 0.2, frame.right() - frame.width() * 0.08, frame.bottom());
  shoulders.closeSubpath();

  painter.setPen(Qt::NoPen);
  if (member.longHair) {
    // Hair falling to the shoulders, a shade darker than the figure.
    QPainterPath hair;
    // The winding fill joins the ellipse and the rounded rectangle, and simplified() merges them
    // into one outline, so the overlap is not drawn twice.
    hair.setFillRule(Qt::WindingFill);
    hair.addEllipse(headCentre, headRadius * 1.25, headRadius * 1.32);
    hair.addRoundedRect(QRectF(headCentre.x() - headRadius * 1.25, headCentre.y(), headRadius * 2.5,
                               neckY - headCentre.y() + headRadius * 0.7),
                        headRadius * 0.5, headRadius * 0.5);
    // The hair is drawn before the shoulders and the head, so they cover it.
    painter.setBrush(shade.darker(140));
    painter.drawPath(hair.simplified());
  }
  painter.setBrush(shade);
  painter.drawPath(shoulders);
  painter.drawEllipse(headCentre, headRadius, headRadius * 1.12);
}

void DrawCard(QPainter& painter, QRectF card, const Member& member) {
  painter.setPen(QPen(QColor(217, 179, 95), 1.5));
  painter.setBrush(kCard);
  painter.drawRoundedRect(card, 8, 8);

  // The portrait is inset 12 px on three sides and 62 px at the bottom, which leaves room for the
  // name and role bands below it.
  const QRectF portrait = card.adjusted(12, 12, -12, -62);
  // The light's centre is raised by 15% of the portrait's height, and its radius is 75% of the
  // portrait's width.
  QRadialGradient light(portrait.center() - QPointF(0, portrait.height() * 0.15), portrait.width() * 0.75);
  light.setColorAt(0, member.tint.lighter(150));
  light.setColorAt(1, member.tint);
  painter.setPen(Qt::NoPen);
  painter.setBrush(light);
  painter.drawRoundedRect(portrait, 5, 5);
  // save and restore limit the rounded clip to the silhouette alone.
  painter.save();
  QPainterPath clip;
  clip.addRoundedRect(portrait, 5, 5);
  painter.setClipPath(clip);
  DrawSilhouette(painter, portrait, member);
  painter.restore();

  QFont nameFont(QStringLiteral("DejaVu Sans"));
  nameFont.setPixelSize(13);
  nameFont.setBold(true);
  painter.setFont(nameFont);
  painter.setPen(kInk);
  // The name band starts 8 px below the portrait; the role band follows 20 px lower.
  const QRectF nameBand(card.left(), portrait.bottom() + 8, card.width(), 20);
  painter.drawText(nameBand, Qt::AlignCenter, QString::fromLatin1(member.name));

  QFont roleFont(QStringLiteral("DejaVu Sans"));
  roleFont.setPixelSize(11);
  roleFont.setItalic(true);
  painter.setFont(roleFont);
  painter.setPen(member.tint.darker(160));
  painter.drawText(nameBand.translated(0, 20), Qt::AlignCenter, QString::fromLatin1(member.role));
}

void DrawTitle(QPainter& painter, QRectF band) {
  QFont font(QStringLiteral("DejaVu Serif"));
  font.setPixelSize(17);
  font.setBold(true);
  font.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
  painter.setFont(font);
  const QString title = QStringLiteral("The %1 team").arg(FromUtf8(maker::kProgramName));
  // Each star sits 16 px beyond the half width of the title, one on either side.
  const qreal half = painter.fontMetrics().horizontalAdvance(title) / 2.0 + 16;
  painter.setPen(QColor(217, 179, 95));
  painter.drawText(band, Qt::AlignCenter, title);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(217, 179, 95));
  const QPointF centre = band.center();
  painter.drawPolygon(EightPointedStar(centre - QPointF(half, 0), 6));
  painter.drawPolygon(EightPointedStar(centre + QPointF(half, 0), 6));
}

}  // namespace

QPixmap TeamPicture() {
  QPixmap picture = PictureCanvas(QSize(kTeamPictureWidth, kTeamPictureHeight));
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);

  QLinearGradient sky(0, 0, 0, kTeamPictureHeight);
  sky.setColorAt(0, kNight.lighter(135));
  sky.setColorAt(1, kNight);
  painter.fillRect(QRect(0, 0, kTeamPictureWidth, kTeamPictureHeight), sky);

  // The title band spans y 6 to 36, above the cards, which start at 42.
  DrawTitle(painter, QRectF(0, 6, kTeamPictureWidth, 30));

  constexpr int kCount = sizeof(kTeam) / sizeof(kTeam[0]);
  constexpr qreal kMargin = 18, kGap = 14, kTop = 42, kBottomMargin = 12;
  // The width left after 4 px, two margins and the gaps between cards is shared by the cards. A
  // 640 px picture with 4 cards gives (640 − 4 − 36 − 42) / 4 = 139.5 px each.
  const qreal width = (kTeamPictureWidth - 4 - 2 * kMargin - (kCount - 1) * kGap) / kCount;
  for (int i = 0; i < kCount; ++i) {
    // Each card runs from 42 px below the top to 12 px above the bottom.
    const QRectF card(kMargin + i * (width + kGap), kTop, width, kTeamPictureHeight - kTop - kBottomMargin);
    DrawCard(painter, card, kTeam[i]);
  }
  return picture;
}

}  // namespace qv
