// SPDX-License-Identifier: MIT
#include "PriceChartText.h"

#include <QLocale>
#include <array>

#include "PriceChartScale.h"
#include "core/pricing/PriceText.h"
#include "core/release/ChangeText.h"
#include "ui/widgets/Captions.h"
#include "ui/widgets/QtText.h"

namespace qv {
namespace {

// The chart's own captions; the rest it shares with the history's windows.
constexpr std::array<TranslatedCaption, 8> kChartCaptions = {{
    {"Price chart", "مخطط السعر"},
    {"no price", "لا يوجد سعر"},
    {"no recorded price", "لا يوجد سعر مسجل"},
    {"Release %1, %2: %3", "الإصدار %1، %2: %3"},
    {"%1, change %2", "%1، التغير %2"},
    {"price %1 in one release", "السعر %1 في إصدار واحد"},
    {"price from %1 to %2 over %3 releases", "السعر من %1 إلى %2، عدد الإصدارات: %3"},
    {"%1, last change %2", "%1، آخر تغير %2"},
}};

// English; HistoryCaption holds the Arabic beside them.
constexpr std::array<std::string_view, kPriceChartColumns> kHeadings = {"Release", "Date of its data", "Price",
                                                                        "Change"};

// Months are named in the window's language; numbers keep the digits every table shows.
QLocale LanguageOf(bool arabic) {
  // Egypt supplies the Arabic month names; the United States supplies the English ones.
  return arabic ? QLocale(QLocale::Arabic, QLocale::Egypt) : QLocale(QLocale::English, QLocale::UnitedStates);
}

// A change ("+3.1%") inside Arabic text is kept left to right as a whole,
// else its sign and percent sign move to the far ends of the line.
QString LeftToRight(const QString& text, bool arabic) {
  const QChar mark(0x200E);  // left-to-right mark
  // Empty text gets no marks, so callers' isEmpty checks on a change still see it as empty.
  return arabic && !text.isEmpty() ? mark + text + mark : text;
}

// Day and year go through arg(int), which writes plain digits whatever the language; only the
// month name is localised. An invalid date gives empty text.
QString DateText(const QDate& date, bool arabic) {
  if (!date.isValid()) return {};
  return QStringLiteral("%1 %2 %3")
      .arg(date.day())
      .arg(LanguageOf(arabic).monthName(date.month(), QLocale::ShortFormat))
      .arg(date.year());
}

// "8.78" or "no price".
QString PriceOnly(double price, bool arabic) {
  // Every drawn price is written with kPriceDecimals decimals; anything else is the translated "no
  // price".
  return IsDrawnPrice(price) ? FromUtf8(FormatFixed(price, kPriceDecimals)) : ChartCaption("no price", arabic);
}

// "8.78 LE" or "no price".
QString PriceWithCurrency(double price, bool arabic) {
  // "no price" gets no currency after it.
  if (!IsDrawnPrice(price)) return PriceOnly(price, arabic);
  return PriceOnly(price, arabic) + QLatin1Char(' ') + ChartCaption("LE", arabic);
}

// The change against the point before, as the history's tables write it; empty for the first.
QString ChangeText(const std::vector<PriceChartPoint>& points, std::size_t index, bool arabic) {
  if (index == 0 || index >= points.size()) return {};
  // PriceChangeText answers the literal "no price" when either price is missing; that one is
  // translated, and any other change is kept left to right in Arabic.
  const std::string change = PriceChangeText(points[index - 1].price, points[index].price);
  return change == "no price" ? ChartCaption("no price", arabic) : LeftToRight(FromUtf8(change), arabic);
}

}  // namespace

// The chart's own list is searched only for Arabic; English, and captions not in the list such as
// "LE" and the column headings, go to HistoryCaption.
QString ChartCaption(std::string_view english, bool arabic) {
  if (arabic) {
    for (const auto& caption : kChartCaptions) {
      if (caption.english == english) return FromUtf8(caption.arabic);
    }
  }
  return FromUtf8(HistoryCaption(english, arabic));
}

// The enum's value indexes kHeadings directly, so the two must keep the same order.
QString ColumnHeading(PriceChartColumn column, bool arabic) {
  return ChartCaption(kHeadings[static_cast<std::size_t>(column)], arabic);
}

QString CellText(const std::vector<PriceChartPoint>& points, std::size_t index, PriceChartColumn column, bool arabic) {
  if (index >= points.size()) return {};
  const PriceChartPoint& point = points[index];
  switch (column) {
    case PriceChartColumn::Release: return QString::number(point.release);
    case PriceChartColumn::Date: return DateText(point.date, arabic);
    case PriceChartColumn::Price: return PriceOnly(point.price, arabic);
    case PriceChartColumn::Change: return ChangeText(points, index, arabic);
  }
  // This is reached only by a value outside the four columns.
  return {};
}

// The sentence is the release, date and price with currency. For every point but the first, ",
// change" and the change are appended.
QString PointText(const std::vector<PriceChartPoint>& points, std::size_t index, bool arabic) {
  if (index >= points.size()) return {};
  const PriceChartPoint& point = points[index];
  const QString text =
      ChartCaption("Release %1, %2: %3", arabic)
          .arg(QString::number(point.release), DateText(point.date, arabic), PriceWithCurrency(point.price, arabic));
  const QString change = ChangeText(points, index, arabic);
  return change.isEmpty() ? text : ChartCaption("%1, change %2", arabic).arg(text, change);
}

// The first price is written bare and the last with its currency; the change given is only the
// last point's against the one before.
QString ChartSummary(const std::vector<PriceChartPoint>& points, bool arabic) {
  if (points.empty()) return ChartCaption("no recorded price", arabic);
  if (points.size() == 1) {
    return ChartCaption("price %1 in one release", arabic).arg(PriceWithCurrency(points.front().price, arabic));
  }
  const QString range = ChartCaption("price from %1 to %2 over %3 releases", arabic)
                            .arg(PriceOnly(points.front().price, arabic),
                                 PriceWithCurrency(points.back().price, arabic), QString::number(points.size()));
  // At least two points here, so the last index is 1 or more and has a point before it.
  const QString change = ChangeText(points, points.size() - 1, arabic);
  return change.isEmpty() ? range : ChartCaption("%1, last change %2", arabic).arg(range, change);
}

QString MonthLabel(int month, bool arabic) {
  // The month index may be negative: (−1 % 12 + 12) % 12 + 1 = 12, so month −1 is December.
  return LanguageOf(arabic).monthName((month % 12 + 12) % 12 + 1, QLocale::ShortFormat);
}

// Round steps of 1 or more are whole numbers, so their ticks drop the decimals. Steps below 1 keep
// kPriceDecimals, so 0.5 apart still shows the halves.
QString PriceTickLabel(double value, double step) {
  return FromUtf8(FormatFixed(value, step < 1 ? kPriceDecimals : 0));
}

}  // namespace qv
