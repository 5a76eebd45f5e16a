// SPDX-License-Identifier: MIT
#include "Banner.h"

namespace qv {

// The shown holder moves on by one and wraps, so holder 2 is followed by holder 0.
BannerTurn TurnBanner(int shown, int yearMonth) {
  return {.holder2TakesPicture0 = yearMonth > 201408,
          .holder1TakesPicture0 = yearMonth > 201410,
          .shown = shown + 1 == kBannerHolders ? 0 : shown + 1};
}

}  // namespace qv
