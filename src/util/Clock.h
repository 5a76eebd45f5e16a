// SPDX-License-Identifier: MIT
#pragma once
// Today's date, behind an interface that tests set.

#include <QDate>

namespace qv {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual QDate Today() const = 0;
};

Clock& SystemClock();

// yyyymmdd and yyyymm of a date, as the start-up notice and the banner use them.
int DateNumber(const QDate& date);
int YearMonthNumber(const QDate& date);

}  // namespace qv
