// SPDX-License-Identifier: MIT
#pragma once
// What the price chart says in words, in English or Arabic: the labels of
// its axes, the release a point stands for, and the summary a screen reader
// reads for the whole chart ("price from 7.83 to 8.78 LE over 4 releases,
// last change +3.1%"). Prices and changes are written as every table of the
// program writes them; month names come from the language's own calendar.

#include <QDate>
#include <QString>
#include <cstdint>
#include <string_view>
#include <vector>

namespace qv {

// One release of the product.
struct PriceChartPoint {
  std::int64_t release = 0;
  QDate date;        // of the release's data; invalid when it has none that can be read
  double price = 0;  // as shown (PriceValue); 0: no price
};

// The columns a screen reader reads for each point, as the window's table heads them.
enum class PriceChartColumn { Release, Date, Price, Change };
inline constexpr int kPriceChartColumns = 4;

// The chart's caption whose English text is `english`, in Arabic when asked.
QString ChartCaption(std::string_view english, bool arabic);

// The heading of a column.
QString ColumnHeading(PriceChartColumn column, bool arabic);
// A point's text in a column; the change is against the point before.
QString CellText(const std::vector<PriceChartPoint>& points, std::size_t index, PriceChartColumn column, bool arabic);
// The whole point in one line: "Release 3, 1 Nov 2026: 8.78 LE, change +3.1%".
QString PointText(const std::vector<PriceChartPoint>& points, std::size_t index, bool arabic);
// The chart in one line, for a screen reader.
QString ChartSummary(const std::vector<PriceChartPoint>& points, bool arabic);

// The month `month` (year * 12 + month - 1) on the time axis: "Oct", "أكتوبر".
QString MonthLabel(int month, bool arabic);
// A tick of the price axis `step` apart from the next: "8.50", or "9" for whole steps.
QString PriceTickLabel(double value, double step);

}  // namespace qv
