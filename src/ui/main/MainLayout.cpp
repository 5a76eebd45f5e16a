// SPDX-License-Identifier: MIT
#include "MainLayout.h"

#include <array>

namespace qv {
namespace {

// These alignments are shared by the looks below. kLeft adds vertical centring to left alignment;
// kTopLeft pins the caption to the top-left corner.
constexpr Qt::Alignment kCentred = Qt::AlignCenter;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kTopLeft = Qt::AlignLeft | Qt::AlignTop;

// These helpers fix the face, so each look below states only its size and weight.
constexpr FontSpec Sans(double points, bool bold) { return {Face::MsSansSerif, points, bold}; }
constexpr FontSpec Arabic(double points, bool bold) { return {Face::ArabicTransparent, points, bold}; }

// Header band.
constexpr Look kWindowButton{Kind::Button, kTransparent, kToolkitDefault, Sans(13.5, true), false, kTopLeft};
// This matches kWindowButton but at 24 points, for the "-" button Label17, which also sits higher
// (top -180 against -60).
constexpr Look kWindowButtonLarge{Kind::Button, kTransparent, kToolkitDefault, Sans(24, true), false, kTopLeft};
// This look holds the three PPPArr pictures of the header band, with toolkit colours, centred.
constexpr Look kBannerHolder{Kind::Picture, kToolkitDefault, kToolkitDefault, {}, false, kCentred};
// Search rows.
constexpr Look kSearchHeading{Kind::Label, 0x808000, 0xC0FFFF, Sans(8.25, true), true, kCentred};
// It has the same colours, font and alignment as kSearchHeading but is a button, so Label5 reads
// as one of the headings.
constexpr Look kPriceHeading{Kind::Button,     0x808000, 0xC0FFFF,
                             Sans(8.25, true), true,     kCentred};  // opens the price panel
// Every box in the search row shares this look, with text left-aligned and vertically centred.
constexpr Look kSearchBox{Kind::TextBox, 0xC0FFC0, 0xFF0000, Sans(9.75, true), false, kLeft};
// This is the look of LLLSearchAt, the one button at the end of the search box row.
constexpr Look kModeButton{Kind::Button, 0xD5FFFC, 0xBD962D, Sans(9.75, true), true, kCentred};
// Banner and menu band.
constexpr Look kBanner{Kind::Picture, kSystemWindow, kSystemWindowText, {}, false, kCentred};
// Picture4 is built as a button, unlike the picture PPPAddElinMana beside it.
constexpr Look kDownloadBanner{Kind::Button, 0xC0FFFF, kSystemWindowText, {}, false, kCentred};
// The four menu captions Update, skin, pharmacology and About use the Arabic face at 14.25 points.
constexpr Look kMenu{Kind::Button, 0xBD962D, 0xD5FFFC, Arabic(14.25, false), true, kCentred};
// Only Label22 uses this look: the same colours as kMenu, but the sans face at 12 points.
constexpr Look kMenuLanguage{Kind::Button, 0xBD962D, 0xD5FFFC, Sans(12, true), true, kCentred};
// Paired-search panels.
constexpr Look kPairPanel{Kind::Panel, 0xE2E3A8, kSystemWindowText, {}, false, kCentred};
constexpr Look kPairTitle{Kind::Label, kTransparent, 0x808000, Sans(8.25, true), false, Qt::AlignHCenter | Qt::AlignTop};
// Only Label8 uses this look. Its left edge, 1215 twips inside Picture2, places it instead of
// centring.
constexpr Look kPairTitleLeft{Kind::Label, kTransparent, 0x808000, Sans(8.25, true), false, kTopLeft};
// Unlike kSearchBox, the paired boxes keep the toolkit's colours.
constexpr Look kPairBox{Kind::TextBox, kToolkitDefault, kToolkitDefault, Sans(9.75, true), false, kLeft};
// Result list and card.
constexpr Look kResultList{Kind::List, 0xBD733C, 0xC0FFFF, Arabic(12.75, true), false, kLeft};
// All nine card lines share this look except LLL_8, which takes kCardPriceLine.
constexpr Look kCardLine{Kind::Button, 0xBD733C, 0xFFFFFF, Sans(9.75, true), true, kCentred};
// It differs from kCardLine only in the text colour.
constexpr Look kCardPriceLine{Kind::Button, 0xBD733C, 0xC0C0FF, Sans(9.75, true), true, kCentred};
// Button rows.
constexpr Look kAlternative{Kind::Button, 0xBD962D, 0xC0FFFF, Sans(12, true), true, kCentred};
// All ten similar-product buttons share this look.
constexpr Look kSimilar{Kind::Button, 0x008000, 0x80FF80, Sans(9.75, true), true, kCentred};
// Price range panel.
constexpr Look kPricePanel{Kind::Panel, 0x800000, kToolkitDefault, {}, false, kCentred};
// The design leaves these to the toolkit's default font; that of the
// toolkit the layout was made for was MS Sans Serif 8.25.
constexpr Look kPriceRangeHeading{Kind::Label, 0xC0FFC0, kToolkitDefault, Sans(8.25, false), false, kCentred};
// The two price boxes and the OK button share the 18-point bold sans font and the 555-twip height
// of their row.
constexpr Look kPriceBox{Kind::TextBox, kToolkitDefault, kToolkitDefault, Sans(18, true), false, kCentred};
constexpr Look kPriceOk{Kind::Button, 0xCD8E5A, 0x80FFFF, Sans(18, true), true, kCentred};
// Advertisement.
constexpr Look kAdvertisement{Kind::Button, kSystemWindow, kSystemWindowText, {}, true, kCentred};

// The columns are: object name, containing panel (empty for the window), left, top, width and
// height in twips, caption, and look; std::to_array deduces the count. Rows meet edge to edge:
// Label2 spans 105 to 2640, exactly covering Text1 (105 to 1440) and Text4 (1440 to 2640) below
// it. The right edge of 13185 (11775 + 1410, or 5115 + 8070 for the card lines) leaves 75 twips of
// the 13260 width. The card lines run LLL_3, LLL_4, LLL_0 and so on down the card, so element
// numbers do not follow screen order. PPPAds reaches 14955 twips, below the 8820 client height,
// until start-up moves it.
constexpr std::array kControls = std::to_array<ControlSpec>({
    // Header band.
    {"Label6", "", 225, -60, 315, 345, "x", &kWindowButton},
    {"Label17", "", 675, -180, 315, 345, "-", &kWindowButtonLarge},
    {"PPPArr_0", "", 3585, 210, 405, 330, "", &kBannerHolder},
    {"PPPArr_1", "", 4005, 225, 405, 330, "", &kBannerHolder},
    {"PPPArr_2", "", 4470, 240, 1725, 330, "", &kBannerHolder},

    // Search header row.
    {"Label2", "", 105, 1395, 2535, 270, "Trade name", &kSearchHeading},
    {"Label3", "", 2655, 1395, 2580, 270, "InterNational name", &kSearchHeading},
    {"Label5", "", 5235, 1395, 1080, 270, "Price", &kPriceHeading},
    {"Label7", "", 6315, 1395, 2595, 270, "pharmacology Class", &kSearchHeading},
    {"Label16", "", 8910, 1395, 1515, 270, "GI", &kSearchHeading},
    {"Label9", "", 10410, 1395, 1365, 270, "Company", &kSearchHeading},
    {"Label10", "", 11775, 1395, 1410, 270, "Search at", &kSearchHeading},

    // Search box row.
    {"Text1", "", 105, 1680, 1335, 360, "", &kSearchBox},
    {"Text4", "", 1440, 1680, 1200, 360, "", &kSearchBox},
    {"TTTgeneric", "", 2655, 1680, 1395, 360, "", &kSearchBox},
    {"Text5", "", 4050, 1680, 1185, 360, "", &kSearchBox},
    {"Text3", "", 5250, 1680, 1080, 360, "", &kSearchBox},
    {"Text15", "", 6315, 1680, 1500, 360, "", &kSearchBox},
    {"Text9", "", 7815, 1680, 1095, 360, "", &kSearchBox},
    {"Text16", "", 8910, 1680, 1515, 360, "", &kSearchBox},
    {"Text10", "", 10410, 1680, 1365, 360, "", &kSearchBox},
    {"LLLSearchAt", "", 11775, 1680, 1410, 360, "Any Letter", &kModeButton},

    // Banner and menu band.
    {"PPPAddElinMana", "", 105, 2100, 4935, 1005, "", &kBanner},
    {"Picture4", "", 5115, 2100, 8070, 555, "", &kDownloadBanner},
    {"Label15", "", 5115, 2685, 1575, 420, "Update", &kMenu},
    {"LLLSkin", "", 6705, 2685, 1530, 420, "Default", &kMenu},
    {"Label14", "", 8250, 2685, 1950, 420, "pharmacology", &kMenu},
    {"Label24", "", 10215, 2685, 1410, 420, "About", &kMenu},
    {"Label22", "", 11625, 2685, 1560, 420, "Arabic", &kMenuLanguage},

    // Paired-search panels; places inside a panel are relative to it.
    {"Picture2", "", 105, 3150, 4935, 780, "", &kPairPanel},
    {"Label8", "Picture2", 1215, 15, 3330, 225, "Trade name+Pharmaceutical shape", &kPairTitleLeft},
    {"Text8", "Picture2", 45, 270, 2805, 420, "", &kPairBox},
    {"Text7", "Picture2", 2865, 270, 1980, 420, "", &kPairBox},
    {"Picture1", "", 5115, 3150, 2340, 780, "", &kPairPanel},
    {"Label11", "Picture1", -15, 15, 2295, 225, "Trade name+Conc", &kPairTitle},
    {"Text2", "Picture1", 30, 270, 1410, 420, "", &kPairBox},
    {"Text6", "Picture1", 1455, 270, 810, 420, "", &kPairBox},
    {"Picture3", "", 7470, 3150, 2445, 780, "", &kPairPanel},
    {"Label12", "Picture3", 30, 15, 2370, 225, "International+Concentration", &kPairTitle},
    {"Text12", "Picture3", 30, 270, 1425, 420, "", &kPairBox},
    {"Text11", "Picture3", 1440, 270, 930, 420, "", &kPairBox},
    {"Picture5", "", 9930, 3150, 3255, 780, "", &kPairPanel},
    {"Label13", "Picture5", 60, 15, 3045, 225, "International+Pharmaceutical shape", &kPairTitle},
    {"Text13", "Picture5", 45, 270, 1590, 420, "", &kPairBox},
    {"Text14", "Picture5", 1650, 270, 1515, 420, "", &kPairBox},

    // Result list and the drug card, top to bottom.
    {"List1", "", 105, 3975, 4935, 3930, "", &kResultList},
    {"LLL_3", "", 5115, 3960, 8070, 405, "", &kCardLine},
    {"LLL_4", "", 5115, 4395, 8070, 405, "", &kCardLine},
    {"LLL_0", "", 5115, 4845, 8070, 405, "", &kCardLine},
    {"LLL_8", "", 5115, 5280, 8070, 405, "", &kCardPriceLine},
    {"LLL_9", "", 5115, 5715, 8070, 405, "", &kCardLine},
    {"LLL_11", "", 5115, 6165, 8070, 405, "", &kCardLine},
    {"LLL_13", "", 5115, 6600, 8070, 405, "", &kCardLine},
    {"LLL_15", "", 5115, 7035, 8070, 405, "", &kCardLine},
    {"LLL_16", "", 5115, 7485, 8070, 405, "", &kCardLine},

    // Alternative buttons and "Info".
    {"Label1", "", 105, 7965, 4140, 360, "Therapeutic alternatives", &kAlternative},
    {"Label4", "", 4245, 7965, 4080, 360, "Products of the company", &kAlternative},
    {"LLLConc", "", 8340, 7965, 3345, 360, "The same concentration", &kAlternative},
    {"Label23", "", 11700, 7965, 1485, 360, "Info", &kAlternative},

    // Similar-product buttons, left to right.
    {"LLLSimilar_0", "", 105, 8340, 1290, 360, "Similars", &kSimilar},
    {"LLLSimilar_1", "", 1395, 8340, 1260, 360, "Oral Solid", &kSimilar},
    {"LLLSimilar_2", "", 2655, 8340, 1590, 360, "Oral Liquid", &kSimilar},
    {"LLLSimilar_3", "", 4245, 8340, 1155, 360, "Injection", &kSimilar},
    {"LLLSimilar_4", "", 5415, 8340, 975, 360, "Topical", &kSimilar},
    {"LLLSimilar_5", "", 6405, 8340, 1140, 360, "Granules", &kSimilar},
    {"LLLSimilar_15", "", 7560, 8340, 765, 360, "Ear", &kSimilar},
    {"LLLSimilar_16", "", 8340, 8340, 810, 360, "Eye", &kSimilar},
    {"LLLSimilar_7", "", 9165, 8340, 1485, 360, "Vaginal", &kSimilar},
    {"LLLSimilar_8", "", 10665, 8340, 2520, 360, "Rectal", &kSimilar},

    // The two panels that lie above everything while they show.
    {"PPPAds", "", 2385, 8985, 9450, 5970, "", &kAdvertisement},
    {"PPPPrice", "", 4695, 7755, 4425, 1020, "", &kPricePanel},
    {"Label19", "PPPPrice", 135, 105, 1380, 225, "From", &kPriceRangeHeading},
    {"Label20", "PPPPrice", 1530, 105, 1350, 225, "To", &kPriceRangeHeading},
    {"Label21", "PPPPrice", 2895, 105, 1380, 225, "Do", &kPriceRangeHeading},
    {"TTTPriceFrom", "PPPPrice", 120, 345, 1410, 555, "", &kPriceBox},
    {"TTTPriceTo", "PPPPrice", 1515, 345, 1380, 555, "", &kPriceBox},
    {"Label18", "PPPPrice", 2880, 345, 1410, 555, "OK", &kPriceOk},
});

// Both array rows cover every element: the nine card lines shrink to 7 points on press, and the
// similar buttons to 12. The single controls LLLSearchAt, LLLConc, Label1 and Label4 also press to
// 12, and every entry returns to 10 on release.
constexpr std::array kPressFeedback = std::to_array<PressFeedback>({
    {"LLL", true, 7, 10},
    {"LLLSimilar", true, 12, 10},
    {"LLLSearchAt", false, 12, 10},
    {"LLLConc", false, 12, 10},
    {"Label1", false, 12, 10},
    {"Label4", false, 12, 10},
});

// Each box is paired with the heading that stands over it, and two boxes often share one heading.
// For example, Text3 (5250 to 6330) lies under Label5 (5235 to 6315). In the panels each box takes
// the panel's title, so Text2 and Text6 are both named after Label11.
constexpr std::array kBoxHeadings = std::to_array<BoxHeading>({
    // Search box row.
    {"Text1", "Label2"}, {"Text4", "Label2"}, {"TTTgeneric", "Label3"}, {"Text5", "Label3"}, {"Text3", "Label5"},
    {"Text15", "Label7"}, {"Text9", "Label7"}, {"Text16", "Label16"}, {"Text10", "Label9"},
    // Paired-search panels.
    {"Text8", "Label8"}, {"Text7", "Label8"}, {"Text2", "Label11"}, {"Text6", "Label11"},
    {"Text12", "Label12"}, {"Text11", "Label12"}, {"Text13", "Label13"}, {"Text14", "Label13"},
    // Price range panel.
    {"TTTPriceFrom", "Label19"}, {"TTTPriceTo", "Label20"},
});

}  // namespace

// Each span views a constexpr array with static storage, so callers may keep it for the whole run.
std::span<const ControlSpec> MainControls() { return kControls; }

std::span<const BoxHeading> MainBoxHeadings() { return kBoxHeadings; }

std::span<const PressFeedback> MainPressFeedback() { return kPressFeedback; }

// Each enumerator maps to its row in kControls: SameClass to "Therapeutic alternatives",
// SameConcentration to "The same concentration", and SameCompany to "Products of the company".
std::string_view AlternativeButtonName(AlternativeKind kind) {
  switch (kind) {
    case AlternativeKind::SameClass: return "Label1";
    case AlternativeKind::SameConcentration: return "LLLConc";
    case AlternativeKind::SameCompany: return "Label4";
  }
  // This is reached only by a value outside the three enumerators, and the caller then gets an
  // empty view.
  return {};
}

}  // namespace qv
