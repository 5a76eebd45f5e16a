// SPDX-License-Identifier: MIT
#include "PriceChart.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "PriceChartAccessible.h"
#include "PriceChartScale.h"

namespace qv {
namespace {

// Space in pixels kept free on every side of the chart.
constexpr int kMargin = 8;
constexpr double kPointRadius = 3.5;
// Ring drawn around the current point. PointArea uses it as well: a radius of 7 gives a 15 by 15
// square.
constexpr double kRingRadius = 7;
// The focus frame is inset by half its width, so the whole 2 px line falls inside the widget.
constexpr int kFocusWidth = 2;

// Counts months from January of year 0. March 2020 gives 2020*12+2 = 24242, and MonthStart(24242)
// gives year 24242/12 = 2020, month 24242%12+1 = 3, day 1.
int MonthOf(const QDate& date) { return date.year() * 12 + date.month() - 1; }
QDate MonthStart(int month) { return QDate(month / 12, month % 12 + 1, 1); }

// WCAG's relative luminance and contrast ratio.
double Luminance(const QColor& colour) {
  // Turns a 0 to 1 sRGB channel into linear light: a straight division below the threshold, the
  // power curve above it.
  const auto linear = [](double channel) {
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}
// The ratio runs from 1 for equal colours to 21 for black against white: (1 + 0.05) / (0 + 0.05).
double Contrast(const QColor& a, const QColor& b) {
  const double first = Luminance(a);
  const double second = Luminance(b);
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// Blends channel by channel: a share of 0 gives `from`, 1 gives `to`, and 0.45 gives a colour a
// little nearer `from`. The result is opaque.
QColor Mixed(const QColor& from, const QColor& to, double share) {
  return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * share),
                          static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * share),
                          static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * share));
}

// The colour of the steps and of the focus frame: the palette's highlight
// where it stands out from the background at least 3:1, else the text's.
QColor MarkColour(const QPalette& palette) {
  const QColor highlight = palette.color(QPalette::Highlight);
  return Contrast(highlight, palette.color(QPalette::Base)) >= 3 ? highlight : palette.color(QPalette::Text);
}

}  // namespace

// Where everything stands for the chart's present size.
struct PriceChart::Frame {
  // Each Measure call rebuilds all of this from the size and font, so nothing here outlives a
  // resize.
  QRectF readout;  // the line over the chart
  QRectF plot;
  PriceTicks axis;
  std::vector<double> prices;  // of each point
  std::vector<double> days;
  double firstDay = 0;
  // With no days these defaults stay, and X never divides by zero.
  double endDay = 1;
  std::vector<int> months;  // labelled; none when no point has a date

  // firstDay lands on the plot's left edge and endDay on its right edge.
  double X(double day) const { return plot.left() + (day - firstDay) / (endDay - firstDay) * plot.width(); }
  // axis.low lands on the plot's bottom edge and axis.high on its top edge.
  double Y(double price) const { return plot.bottom() - (price - axis.low) / (axis.high - axis.low) * plot.height(); }
  QPointF At(std::size_t index) const {
    // A point whose price is not drawn sits on the bottom axis at its day.
    return {X(days[index]), IsDrawnPrice(prices[index]) ? Y(prices[index]) : plot.bottom()};
  }
};

// Mouse tracking lets a hover, without a button, move the current point. StrongFocus lets Tab and
// clicks give the chart the keys.
PriceChart::PriceChart(QWidget* parent) : QWidget(parent) {
  InstallAccessiblePriceChart();
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
  Describe();
}

void PriceChart::SetPoints(std::vector<PriceChartPoint> points) {
  points_ = std::move(points);
  // The last point becomes current; an empty list gives -1. The change signal is sent even when
  // the index is the same as before.
  current_ = static_cast<int>(points_.size()) - 1;
  // A model reset tells assistive tools to read every point again.
  QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
  QAccessible::updateAccessibility(&reset);
  Describe();
  update();
  emit CurrentPointChanged(current_);
}

void PriceChart::SetArabic(bool arabic) {
  if (arabic == arabic_) return;
  arabic_ = arabic;
  Describe();
  update();
}

void PriceChart::SetCurrentPoint(int index) {
  if (points_.empty()) return;
  // Out-of-range indexes stick at the ends. An unchanged index returns early, so pressing End
  // again sends no signal.
  index = std::clamp(index, 0, static_cast<int>(points_.size()) - 1);
  if (index == current_) return;
  current_ = index;
  Describe();
  update();
  emit CurrentPointChanged(current_);
}

void PriceChart::Describe() {
  setAccessibleName(ChartSummary(points_, arabic_));
  // With no current point the description is empty. The focused point is announced only while the
  // chart has the focus.
  setAccessibleDescription(current_ >= 0 ? PointText(points_, static_cast<std::size_t>(current_), arabic_) : QString());
  if (hasFocus() && current_ >= 0) TellFocusedPoint(*this);
}

PriceChart::Frame PriceChart::Measure() const {
  Frame frame;
  const QFontMetricsF metrics(font());
  const double line = metrics.height();
  const QRectF inside = QRectF(rect()).adjusted(kMargin, kMargin, -kMargin, -kMargin);
  frame.readout = QRectF(inside.left(), inside.top(), inside.width(), line);
  // Room for the currency over the prices, and for a month and a year under the chart.
  const double top = frame.readout.bottom() + 1.5 * line;
  const double bottom = inside.bottom() - 2 * line - 6;
  for (const PriceChartPoint& point : points_) frame.prices.push_back(point.price);
  // One tick fits per two lines of height, plus one, with at least 2. For example, 200 px between
  // top and bottom with a 16 px line gives 200/32 = 6, so 7 ticks are asked for.
  frame.axis = PriceAxis(frame.prices, std::max(2, static_cast<int>((bottom - top) / (2 * line)) + 1));
  double labels = 0;
  for (double tick : frame.axis.ticks) {
    labels = std::max(labels, metrics.horizontalAdvance(PriceTickLabel(tick, frame.axis.step)));
  }
  // The plot starts 8 px right of the widest tick label and leaves one line height free on the
  // right.
  frame.plot = QRectF(QPointF(inside.left() + labels + 8, top), QPointF(inside.right() - line, bottom));

  std::vector<std::optional<double>> dates;
  dates.reserve(points_.size());
  for (const PriceChartPoint& point : points_) {
    // Undated points become nullopt; PlacedDays still gives each of them a day.
    dates.push_back(point.date.isValid() ? std::optional(double(point.date.toJulianDay())) : std::nullopt);
  }
  frame.days = PlacedDays(dates);
  if (frame.days.empty()) return frame;
  const bool dated = std::any_of(dates.begin(), dates.end(), [](const auto& day) { return day.has_value(); });
  if (!dated) {
    // With no date at all, the placed days get 15 days of room before them and 30 after.
    frame.firstDay = frame.days.front() - 15;
    frame.endDay = frame.days.back() + 30;
    return frame;
  }
  // From the first release's month to the month after the last one's (half a month on).
  const int firstMonth = MonthOf(QDate::fromJulianDay(static_cast<qint64>(frame.days.front())));
  // Half a month is added before rounding up. A last point on 20 January gives 4 February, and the
  // axis ends on 1 March; a last point on 10 January gives 25 January, and the axis ends on 1
  // February.
  const int endMonth = MonthOf(QDate::fromJulianDay(static_cast<qint64>(frame.days.back()) + 15)) + 1;
  frame.firstDay = double(MonthStart(firstMonth).toJulianDay());
  frame.endDay = double(MonthStart(endMonth).toJulianDay());
  double widest = 0;
  for (int month = 0; month < 12; ++month)
    widest = std::max(widest, metrics.horizontalAdvance(MonthLabel(month, arabic_)));
  widest = std::max(widest, metrics.horizontalAdvance(QStringLiteral("0000")));
  // The widest of the twelve month names and a four-digit year, plus 12 px, sets how many month
  // labels fit across the plot.
  frame.months = MonthTicks(firstMonth, endMonth, static_cast<int>(frame.plot.width() / (widest + 12)));
  return frame;
}

QRect PriceChart::PointArea(int index) const {
  // An index out of range gives an empty rectangle.
  if (index < 0 || index >= static_cast<int>(points_.size())) return {};
  const Frame frame = Measure();
  const QPointF at = frame.At(static_cast<std::size_t>(index));
  const int radius = static_cast<int>(kRingRadius);
  return {at.toPoint() - QPoint(radius, radius), QSize(2 * radius + 1, 2 * radius + 1)};
}

// Only horizontal distance counts. With `<=`, a tie goes to the later point, so of two points on
// the same day the last one wins. With no days the result is -1.
int PriceChart::NearestPoint(const Frame& frame, double x) const {
  int nearest = -1;
  double distance = 0;
  for (std::size_t i = 0; i < frame.days.size(); ++i) {
    const double away = std::abs(frame.X(frame.days[i]) - x);
    if (nearest < 0 || away <= distance) {
      nearest = static_cast<int>(i);
      distance = away;
    }
  }
  return nearest;
}

QSize PriceChart::sizeHint() const { return {640, 300}; }
QSize PriceChart::minimumSizeHint() const { return {240, 160}; }

void PriceChart::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Arabic text runs right to left also where the chart is grabbed for printing.
  painter.setLayoutDirection(layoutDirection());
  const QPalette& colours = palette();
  const QColor text = colours.color(QPalette::Text);
  const QColor base = colours.color(QPalette::Base);
  const QColor mark = MarkColour(colours);
  const QColor axis = Mixed(base, text, 0.45);
  const Frame frame = Measure();
  // Left in left-to-right layouts and right in right-to-left ones.
  const Qt::Alignment leading = QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter);

  // What the current point stands for, or why there is nothing to draw.
  painter.setPen(text);
  const QString readout =
      current_ >= 0 ? PointText(points_, static_cast<std::size_t>(current_), arabic_) : ChartSummary(points_, arabic_);
  painter.drawText(frame.readout, leading,
                   fontMetrics().elidedText(readout, Qt::ElideRight, static_cast<int>(frame.readout.width())));

  // The focus frame is drawn even when there are no points.
  if (hasFocus()) {
    painter.setPen(QPen(mark, kFocusWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(
        QRectF(rect()).adjusted(kFocusWidth / 2.0, kFocusWidth / 2.0, -kFocusWidth / 2.0, -kFocusWidth / 2.0));
  }
  if (points_.empty()) return;

  // Prices: a light line at each tick, its label on the left.
  const double line = QFontMetricsF(font()).height();
  for (double tick : frame.axis.ticks) {
    const double y = frame.Y(tick);
    painter.setPen(QPen(Mixed(base, text, 0.12), 1));
    painter.drawLine(QPointF(frame.plot.left(), y), QPointF(frame.plot.right(), y));
    painter.setPen(text);
    // AlignAbsolute keeps the price labels right-aligned against the plot in Arabic too.
    painter.drawText(QRectF(0, y - line / 2, frame.plot.left() - 8, line),
                     Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter, PriceTickLabel(tick, frame.axis.step));
  }
  painter.drawText(QRectF(0, frame.plot.top() - 1.5 * line, frame.plot.left() - 8, line),
                   Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter, ChartCaption("LE", arabic_));
  // Months: a tick on the axis, the month's name under it, the year under January and the first.
  painter.setPen(QPen(axis, 1));
  painter.drawLine(frame.plot.bottomLeft(), frame.plot.bottomRight());
  painter.drawLine(frame.plot.bottomLeft(), frame.plot.topLeft());
  for (std::size_t i = 0; i < frame.months.size(); ++i) {
    const int month = frame.months[i];
    const double x = frame.X(double(MonthStart(month).toJulianDay()));
    painter.setPen(QPen(axis, 1));
    painter.drawLine(QPointF(x, frame.plot.bottom()), QPointF(x, frame.plot.bottom() + 4));
    painter.setPen(text);
    const QRectF label(x - 40, frame.plot.bottom() + 5, 80, line);
    painter.drawText(label, Qt::AlignHCenter | Qt::AlignTop, MonthLabel(month, arabic_));
    // The year goes under the first labelled month and under every January, whose month % 12 is 0.
    if (i == 0 || month % 12 == 0) {
      painter.drawText(label.translated(0, line), Qt::AlignHCenter | Qt::AlignTop, QString::number(month / 12));
    }
  }

  // The current point: a guide from the axis up.
  if (current_ >= 0) {
    const QPointF at = frame.At(static_cast<std::size_t>(current_));
    painter.setPen(QPen(axis, 1, Qt::DashLine));
    painter.drawLine(QPointF(at.x(), frame.plot.top()), QPointF(at.x(), frame.plot.bottom()));
  }

  // The steps, then the points over them.
  painter.setPen(QPen(mark, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  painter.setBrush(Qt::NoBrush);
  // Each run becomes its own path, so the line breaks between runs.
  for (const StepRun& run : Steps(frame.days, frame.prices, frame.endDay)) {
    QPainterPath path(QPointF(frame.X(run.front().day), frame.Y(run.front().price)));
    for (const StepCorner& corner : run) path.lineTo(frame.X(corner.day), frame.Y(corner.price));
    painter.drawPath(path);
  }
  for (std::size_t i = 0; i < frame.prices.size(); ++i) {
    const QPointF at = frame.At(i);
    if (IsDrawnPrice(frame.prices[i])) {
      painter.setPen(QPen(base, 1));
      painter.setBrush(mark);
    } else {
      // No price: a hollow mark on the axis.
      painter.setPen(QPen(axis, 1.5));
      painter.setBrush(base);
    }
    // The extra half pixel puts the 1 px outline just outside the point's radius.
    painter.drawEllipse(at, kPointRadius + 0.5, kPointRadius + 0.5);
  }
  if (current_ >= 0) {
    painter.setPen(QPen(text, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(frame.At(static_cast<std::size_t>(current_)), kRingRadius, kRingRadius);
  }
}

void PriceChart::keyPressEvent(QKeyEvent* event) {
  // Time runs left to right in both languages: Right is always later.
  const int last = static_cast<int>(points_.size()) - 1;
  switch (event->key()) {
    case Qt::Key_Right:
    // Down and Up work like Right and Left. With no points SetCurrentPoint does nothing, yet the
    // key is still accepted.
    case Qt::Key_Down: SetCurrentPoint(current_ + 1); break;
    case Qt::Key_Left:
    case Qt::Key_Up: SetCurrentPoint(current_ - 1); break;
    case Qt::Key_Home: SetCurrentPoint(0); break;
    case Qt::Key_End: SetCurrentPoint(last); break;
    default: QWidget::keyPressEvent(event); return;
  }
  event->accept();
}

void PriceChart::mouseMoveEvent(QMouseEvent* event) {
  if (points_.empty()) return;
  // Moving over the chart makes the point nearest the pointer's x current, which sends the change
  // signal.
  SetCurrentPoint(NearestPoint(Measure(), event->position().x()));
}

void PriceChart::mousePressEvent(QMouseEvent* event) {
  // A press selects the same way a move does, then passes the event to the base class.
  mouseMoveEvent(event);
  QWidget::mousePressEvent(event);
}

void PriceChart::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // Repainting draws or erases the focus frame.
  update();
}

void PriceChart::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  // Repainting erases the focus frame.
  update();
}

}  // namespace qv
