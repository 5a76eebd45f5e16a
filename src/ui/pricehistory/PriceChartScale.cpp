// SPDX-License-Identifier: MIT
#include "PriceChartScale.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace qv {
namespace {

// Ticks of a round step never fall between piasters.
constexpr double kSmallestStep = 0.01;
// Division of values that are multiples of the step, give or take the noise of binary fractions.
constexpr double kNoise = 1e-9;

// Counted in doubles: a forged price can be far beyond any int.
double TicksBelow(double value, double step) { return std::floor(value / step + kNoise); }
// kNoise keeps an exact multiple from counting one tick too many: 1.1 / 0.1 gives
// 11.000000000000002 in doubles, which ceil would take to 12; minus kNoise it stays 11.
double TicksAbove(double value, double step) { return std::ceil(value / step - kNoise); }

// The step starts from the even share of the span and its power of ten, then tries 1, 2 and 5
// times that power until the span, rounded out to whole ticks, fits. For 7.6 to 9.4 with 4
// intervals: raw 0.45, power 0.1. Step 0.1 needs 94 − 76 = 18 intervals, 0.2 needs 47 − 38 = 9,
// and 0.5 needs 19 − 15 = 4, which fits.
double RoundStep(double low, double high, int intervals) {
  const double raw = std::max((high - low) / intervals, kSmallestStep);
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double factor : {1.0, 2.0, 5.0}) {
    const double step = std::max(factor * power, kSmallestStep);
    if (TicksAbove(high, step) - TicksBelow(low, step) <= intervals) return step;
  }
  // The next power of ten is returned without checking its fit; PriceAxis caps the tick count
  // anyway.
  return 10 * power;
}

}  // namespace

// NaN, infinities, zero and negatives are all not prices.
bool IsDrawnPrice(double price) { return std::isfinite(price) && price > 0; }

PriceTicks PriceAxis(const std::vector<double>& prices, int maxTicks) {
  double low = std::numeric_limits<double>::infinity();
  double high = -low;
  for (double price : prices) {
    if (!IsDrawnPrice(price)) continue;
    low = std::min(low, price);
    high = std::max(high, price);
  }
  // No drawable price at all gives the fixed 0 to 1 axis.
  if (low > high) {
    low = 0;
    high = 1;
  } else if (high - low < kSmallestStep) {
    // One price: the line in the middle, not on the frame.
    const double room = std::max(0.5, low * 0.1);
    // For a single price of 8.78 the room is max(0.5, 0.878) = 0.878, so the axis spans 7.902 to
    // 9.658 before rounding.
    low -= room;
    high += room;
  } else {
    // A 5% margin on each side keeps the lowest and highest steps off the frame.
    const double room = (high - low) * 0.05;
    low -= room;
    high += room;
  }
  // Margins never push the axis below 0, as prices drawn are always above 0.
  low = std::max(low, 0.0);
  // maxTicks under 2 still gives one interval, so the axis always has two ends.
  const int intervals = std::max(maxTicks, 2) - 1;
  PriceTicks axis;
  axis.step = RoundStep(low, high, intervals);
  const double first = TicksBelow(low, axis.step);
  const double count = TicksAbove(high, axis.step) - first;
  // Tick 0 is always pushed, so front() and back() below have a tick to read. The intervals + 2
  // bound caps the loop when a step from the unchecked fallback spans more ticks than asked.
  for (int tick = 0; tick <= count && tick <= intervals + 2; ++tick) axis.ticks.push_back((first + tick) * axis.step);
  axis.low = axis.ticks.front();
  axis.high = axis.ticks.back();
  return axis;
}

// Days are carried forward as a running maximum. For {none, 10, none, 5, 20} this gives {10, 10,
// 10, 10, 20}: the leading undated release takes the first known day, and 5 is lifted to 10.
std::vector<double> PlacedDays(const std::vector<std::optional<double>>& days) {
  std::vector<double> placed(days.size());
  const auto known = std::find_if(days.begin(), days.end(), [](const auto& day) { return day.has_value(); });
  if (known == days.end()) {
    // With no date at all, releases sit at 0, 30, 60, ... days.
    for (std::size_t i = 0; i < placed.size(); ++i) placed[i] = 30.0 * static_cast<double>(i);
    return placed;
  }
  double last = **known;
  for (std::size_t i = 0; i < days.size(); ++i) {
    if (days[i] && *days[i] > last) last = *days[i];
    placed[i] = last;
  }
  return placed;
}

// Ticks are months divisible by the step, and month 0 of each year is January, so steps count from
// January. For 30 months and 6 labels: steps 1, 2 and 3 give 30, 15 and 10 ticks; step 6 gives 5,
// which fits.
std::vector<int> MonthTicks(int first, int last, int maxLabels) {
  if (last < first) return {};
  const auto every = [first, last](int months) {
    std::vector<int> ticks;
    for (int month = first; month <= last; ++month) {
      if (month % months == 0) ticks.push_back(month);
    }
    return ticks;
  };
  const auto size = static_cast<std::size_t>(std::max(maxLabels, 1));
  // Months that divide a year, then every 1, 2 or 5 times ten to a power of years.
  for (int months : {1, 2, 3, 6}) {
    // A step can skip every month of a short span (say a span with no January at step 12); then
    // the first month alone is labelled.
    if (std::vector<int> ticks = every(months); ticks.size() <= size) return ticks.empty() ? std::vector{first} : ticks;
  }
  // Larger steps never add ticks, so some step leaves at most one tick and the loop returns.
  for (int years = 1;; years *= 10) {
    for (int factor : {1, 2, 5}) {
      std::vector<int> ticks = every(12 * years * factor);
      if (ticks.size() <= size) return ticks.empty() ? std::vector{first} : ticks;
    }
  }
}

// For days {0, 10, 20}, prices {5, 5, 7} and endDay 30, the corners are (0,5), (20,5), (20,7),
// (30,7). An unchanged price adds no corner.
std::vector<StepRun> Steps(const std::vector<double>& days, const std::vector<double>& prices, double endDay) {
  std::vector<StepRun> runs;
  StepRun run;
  const std::size_t count = std::min(days.size(), prices.size());
  for (std::size_t i = 0; i < count; ++i) {
    const bool drawn = IsDrawnPrice(prices[i]);
    // A non-empty run implies i > 0, so prices[i - 1] exists. A missing price closes the run at
    // its own day and starts a new run list entry.
    if (!run.empty() && (!drawn || prices[i] != prices[i - 1])) {
      run.push_back({days[i], prices[i - 1]});  // the price before holds until here
      if (!drawn) runs.push_back(std::exchange(run, {}));
    }
    if (drawn && (run.empty() || prices[i] != prices[i - 1])) run.push_back({days[i], prices[i]});
  }
  if (!run.empty()) {
    // The last price holds to endDay, but never back before the last corner; prices[count - 1] is
    // drawn here, since a missing last price would have closed the run.
    run.push_back({std::max(endDay, run.back().day), prices[count - 1]});
    runs.push_back(std::move(run));
  }
  return runs;
}

}  // namespace qv
