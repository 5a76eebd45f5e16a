/*
 * Checks the fixed order in which skins cycle, lookup by exact skin name, trimming of the start
 * skin with Default for blanks, when the startup notice falls due, how each info text ends, and
 * when the banner and picture holders turn.
 */
#include <gtest/gtest.h>

#include "core/presentation/InfoTexts.h"
#include "core/presentation/Skins.h"

using namespace qv;

TEST(Skins, CycleAndUnknownNames) {
  std::string name = "Default";
  // Five steps from Default return to Default: one full turn.
  const char* order[] = {"Black", "Quartz", "Japan", "FaceBook", "Default"};
  for (const char* next : order) {
    name = std::string(NextSkinName(name));
    EXPECT_EQ(name, next);
  }
  // Names match by exact case, so an unknown spelling comes back unchanged.
  EXPECT_EQ(NextSkinName("quartz"), "quartz");
  EXPECT_FALSE(FindSkin("quartz"));
  EXPECT_EQ(FindSkin("Black")->cardBack, (Rgb{100, 100, 100}));
  EXPECT_EQ(FindSkin("Default")->listBack, (Rgb{192, 255, 255}));
  EXPECT_EQ(StartSkinName("  Quartz  "), "Quartz");
  EXPECT_EQ(StartSkinName("   "), "Default");
}

TEST(InfoTexts, NoticeDateAndEndings) {
  EXPECT_FALSE(StartupNoticeDue(20150101));
  EXPECT_TRUE(StartupNoticeDue(20150102));
  EXPECT_TRUE(InfoText().ends_with("version\r\n"));
  EXPECT_FALSE(DownloadText().ends_with("\r\n"));
  EXPECT_TRUE(UpdateText().ends_with("\r\n"));
  EXPECT_EQ(StartupNoticeText(),
            "the current version  became very old \r\n\r\nsearch about new version of qorvanta at our site \r\n\r\n"
            "qorvanta.example/qorvanta");
}

TEST(InfoTexts, BannerTurnsAndHoldersChange) {
  EXPECT_EQ(NextBannerIndex(0), 1);
  // Index 2 wraps to 0.
  EXPECT_EQ(NextBannerIndex(2), 0);
  EXPECT_FALSE(Holder2ShowsPicture0(201408));
  EXPECT_TRUE(Holder2ShowsPicture0(201409));
  EXPECT_FALSE(Holder1ShowsPicture0(201410));
  EXPECT_TRUE(Holder1ShowsPicture0(201411));
}
