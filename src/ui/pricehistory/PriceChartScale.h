// SPDX-License-Identifier: MIT
#pragma once
// The geometry of the price chart in its own units, apart from any widget:
// where each release stands on the time axis (in days), the ticks of the
// price axis and of the month axis, and the steps the prices draw. A price
// that is not above 0 is no price: it draws no step and no point.

#include <optional>
#include <vector>

namespace qv {

// The price axis: from `low` to `high` in ticks `step` apart, each a round
// number (1, 2 or 5 times a power of ten).
struct PriceTicks {
  double low = 0;
  double high = 1;
  double step = 1;
  std::vector<double> ticks;  // low, low + step, ..., high
};

// Ticks that hold every price drawn, at most `maxTicks` of them (at least 2).
// Equal prices get room above and below; no price at all gives 0 to 1.
PriceTicks PriceAxis(const std::vector<double>& prices, int maxTicks);

// The day of each release on the time axis, from its date (a day number, none
// when it has none that can be read): never before the release before it, so
// that the steps always run forward; a release without a date stands at the
// day of the one before (the first at the first day known). Releases without
// any date stand 30 days apart.
std::vector<double> PlacedDays(const std::vector<std::optional<double>>& days);

// The months labelled on the time axis, as year * 12 + month - 1, from the
// month `first` to the month `last`, at most `maxLabels` of them: every month
// when they fit, else every 2nd, 3rd or 6th counted from January, else the
// Januaries of every 1, 2, 5, 10, 20, ... years.
std::vector<int> MonthTicks(int first, int last, int maxLabels);

// One unbroken line of steps: corners (day, price) in drawing order.
struct StepCorner {
  double day;
  double price;
  friend bool operator==(const StepCorner&, const StepCorner&) = default;
};
using StepRun = std::vector<StepCorner>;

// Each price holds from its release's day until the next release, then
// steps to the next price; the last holds until `endDay`. A release with no
// price breaks the line.
std::vector<StepRun> Steps(const std::vector<double>& days, const std::vector<double>& prices, double endDay);

// Whether `price` is drawn as a price.
bool IsDrawnPrice(double price);

}  // namespace qv
