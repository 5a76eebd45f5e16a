// SPDX-License-Identifier: MIT
#include "StatusLine.h"

#include <QTimer>

#include "ui/widgets/ControlTable.h"

namespace qv {
namespace {

// Over the header picture, right of the window buttons, up to the search
// headings (which start at 1395 twips).
constexpr int kLeftTwips = 1110;
constexpr int kTopTwips = 1095;
constexpr int kHeightTwips = 285;
constexpr int kShownMs = 5000;

}  // namespace

StatusLine::StatusLine(QWidget& window) : QLabel(&window), hide_(new QTimer(this)) {
  setObjectName(QStringLiteral("StatusLine"));
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, QColor(255, 244, 200));
  colours.setColor(QPalette::WindowText, Qt::black);
  setPalette(colours);
  setContentsMargins(6, 0, 6, 0);
  const int left = TwipsToPixels(kLeftTwips);
  setGeometry(left, TwipsToPixels(kTopTwips), window.width() - 2 * left, TwipsToPixels(kHeightTwips));
  hide_->setSingleShot(true);
  hide_->setInterval(kShownMs);
  connect(hide_, &QTimer::timeout, this, &QWidget::hide);
  hide();
}

void StatusLine::Say(const QString& text) {
  setText(text);
  setAlignment(text.isRightToLeft() ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
  show();
  hide_->start();
}

}  // namespace qv
