// SPDX-License-Identifier: MIT
#include "Clock.h"

namespace qv {
namespace {

class SystemDateClock final : public Clock {
 public:
  QDate Today() const override { return QDate::currentDate(); }
};

}  // namespace

Clock& SystemClock() {
  // A single instance, made on first use and kept for the rest of the program.
  static SystemDateClock clock;
  return clock;
}

int DateNumber(const QDate& date) {
  if (!date.isValid()) return 0;
  // 1 Nov 2026 gives 2026 * 10000 + 11 * 100 + 1 = 20261101; an invalid date gives 0.
  return date.year() * 10000 + date.month() * 100 + date.day();
}

int YearMonthNumber(const QDate& date) {
  if (!date.isValid()) return 0;
  // Nov 2026 gives 202611; an invalid date gives 0.
  return date.year() * 100 + date.month();
}

}  // namespace qv
