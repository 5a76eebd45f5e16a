// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "core/presentation/Banner.h"
#include "core/presentation/InfoTexts.h"
#include "core/presentation/Skins.h"

using namespace qv;

// Starting from "Default", NextSkinName steps through Black, Quartz, Japan and FaceBook, then back
// to Default.
TEST(Skins, CycleAndUnknownNames) {
  std::string name = "Default";
  const char* order[] = {"Black", "Quartz", "Japan", "FaceBook", "Default"};
  for (const char* next : order) {
    name = std::string(NextSkinName(name));
    EXPECT_EQ(name, next);
  }
  // Names match only with the same case, so "quartz" is given back unchanged and FindSkin finds no
  // skin for it.
  EXPECT_EQ(NextSkinName("quartz"), "quartz");
  EXPECT_FALSE(FindSkin("quartz"));
  EXPECT_EQ(FindSkin("Black")->cardBack, (Rgb{100, 100, 100}));
  EXPECT_EQ(FindSkin("Default")->listBack, (Rgb{192, 255, 255}));
  // Blanks around a name are dropped, and a name of only blanks gives "Default".
  EXPECT_EQ(StartSkinName("  Quartz  "), "Quartz");
  EXPECT_EQ(StartSkinName("   "), "Default");
}

TEST(InfoTexts, NoticeDateAndEndings) {
  // Dates are yyyymmdd numbers: the notice is not due on 20150101 and is due from the next day.
  EXPECT_FALSE(StartupNoticeDue(20150101));
  EXPECT_TRUE(StartupNoticeDue(20150102));
  EXPECT_TRUE(InfoText().ends_with("version\r\n"));
  EXPECT_FALSE(DownloadText().ends_with("\r\n"));
  EXPECT_TRUE(UpdateText().ends_with("\r\n"));
  EXPECT_EQ(StartupNoticeText(),
            "the current version  became very old \r\n\r\nsearch about new version of qorvanta at our site \r\n\r\n"
            "qorvanta.example/qorvanta");
}

// shown cycles 0, 1, 2, 0. holder2TakesPicture0 turns true from 201409, and holder1TakesPicture0
// turns true from 201411.
TEST(Banner, TurnsAndHoldersChangeByMonth) {
  const struct {
    int shown, yearMonth;
    BannerTurn turn;
  } cases[] = {
      {0, 201406, {false, false, 1}}, {1, 201406, {false, false, 2}}, {2, 201406, {false, false, 0}},
      {0, 201408, {false, false, 1}}, {0, 201409, {true, false, 1}},  {2, 201410, {true, false, 0}},
      {1, 201411, {true, true, 2}},   {2, 202401, {true, true, 0}},
  };
  for (const auto& c : cases) {
    const BannerTurn turn = TurnBanner(c.shown, c.yearMonth);
    EXPECT_EQ(turn.holder2TakesPicture0, c.turn.holder2TakesPicture0) << c.shown << ' ' << c.yearMonth;
    EXPECT_EQ(turn.holder1TakesPicture0, c.turn.holder1TakesPicture0) << c.shown << ' ' << c.yearMonth;
    EXPECT_EQ(turn.shown, c.turn.shown) << c.shown << ' ' << c.yearMonth;
  }
}
