// SPDX-License-Identifier: MIT
#pragma once
// What a screen reader learns of the price chart: a chart named by its
// summary, described by its current point, whose points are the rows of a
// table (release, date, price, change); the current point is the row
// selected, and choosing a row makes that point current.

namespace qv {

class PriceChart;

// Makes QAccessible describe every PriceChart so; once is enough.
void InstallAccessiblePriceChart();
// Tells a screen reader that the chart's current point has the focus.
void TellFocusedPoint(PriceChart& chart);

}  // namespace qv
