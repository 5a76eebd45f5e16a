// SPDX-License-Identifier: MIT
#pragma once
// The banner of the main window: three picture holders PPPArr(0..2), one of
// them shown in PPPAddElinMana, turned by every timer tick. From a date on,
// holders 2 and 1 carry picture 0 in place of their own.

namespace qv {

inline constexpr int kBannerHolders = 3;

struct BannerTurn {
  bool holder2TakesPicture0;  // after 2014-08
  bool holder1TakesPicture0;  // after 2014-10
  int shown;                  // the holder the banner shows after the tick
};

// The tick after the banner showed holder `shown`, in month `yearMonth`
// (year * 100 + month).
BannerTurn TurnBanner(int shown, int yearMonth);

}  // namespace qv
