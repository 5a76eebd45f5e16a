// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "core/presentation/Contrast.h"

using namespace qv;

namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};

TEST(Contrast, RatiosOfKnownPairs) {
  const struct {
    Rgb a, b;
    double ratio;
  } cases[] = {
      {kBlack, kWhite, 21.0},     {kWhite, kBlack, 21.0},
      {kWhite, kWhite, 1.0},      {{119, 119, 119}, kWhite, 4.48},  // the grey that just misses 4.5:1 on white
      {{255, 0, 0}, kWhite, 4.0}, {{0, 0, 255}, kBlack, 2.44},
  };
  for (const auto& c : cases) EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01);
}

// On every background the frame stands out at least 3:1, in every skin's
// card and list colours, on the search boxes and on the middle greys, where
// black and white stand out least.
TEST(Contrast, FocusFrameStandsOutOnEveryBackground) {
  std::vector<Rgb> backgrounds = {FromBgr(0xC0FFC0), FromBgr(0xC0C000), {118, 118, 118}, {119, 119, 119},
                                  {255, 0, 0},       {0, 0, 255},       kBlack,          kWhite};
  for (const Skin& skin : kSkins) {
    backgrounds.push_back(skin.cardBack);
    backgrounds.push_back(skin.listBack);
  }
  for (const Rgb& background : backgrounds) {
    const Rgb frame = FocusFrameColour(background);
    EXPECT_TRUE(frame == kBlack || frame == kWhite);
    EXPECT_GE(ContrastRatio(frame, background), kFocusFrameContrast)
        << int(background.r) << ',' << int(background.g) << ',' << int(background.b);
  }
  EXPECT_EQ(FocusFrameColour(kWhite), kBlack);
  EXPECT_EQ(FocusFrameColour(kBlack), kWhite);
  EXPECT_EQ(FocusFrameColour({0, 0, 128}), kWhite);
}

}  // namespace
