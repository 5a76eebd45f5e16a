// SPDX-License-Identifier: MIT
#pragma once
// Every control of the main window as a typed pointer, found once right after
// the window builds them from its layout table (MainLayout.cpp). The window
// reaches its controls only through this struct; a control missing from the
// table ends the program at start, naming it.

#include <array>
#include <map>
#include <utility>
#include <vector>

#include "core/alternatives/Alternatives.h"
#include "core/presentation/Banner.h"
#include "core/search/BoxSearch.h"
#include "ui/widgets/Captions.h"

class QFrame;
class QLineEdit;
class QWidget;

namespace qv {

class CaptionButton;
class CaptionLabel;
class ListBox;

struct MainWindowControls {
  // Header band.
  CaptionButton* close;                                     // Label6 "x"
  CaptionButton* minimise;                                  // Label17 "-"
  std::array<CaptionLabel*, kBannerHolders> bannerHolders;  // PPPArr(0..2), hidden

  // Search.
  std::array<QLineEdit*, kBoxCount> boxes;  // by Box
  CaptionButton* searchMode;                // LLLSearchAt

  // Banner and menu band.
  CaptionLabel* banner;                                           // PPPAddElinMana
  CaptionButton* downloadBanner;                                  // Picture4
  CaptionButton* update;                                          // Label15
  CaptionButton* skin;                                            // LLLSkin
  CaptionButton* pharmacology;                                    // Label14
  CaptionButton* about;                                           // Label24
  CaptionButton* arabic;                                          // Label22
  std::array<QWidget*, kArabicCaptions.size()> switchedCaptions;  // headings and buttons, in kArabicCaptions order

  // Result list and card.
  ListBox* list;                         // List1
  std::map<int, CaptionButton*> cardLines;  // LLL(n) by n, for n in kCardLines

  // Buttons below the card.
  std::map<AlternativeKind, CaptionButton*> alternatives;      // Label1, LLLConc, Label4 by kind
  CaptionButton* info;                                         // Label23
  std::array<CaptionButton*, kSimilarButtons.size()> similar;  // LLLSimilar(n), in kSimilarButtons order

  // The floating panels.
  CaptionButton* advertisement;  // PPPAds
  QFrame* pricePanel;         // PPPPrice
  CaptionButton* priceButton;  // Label5, the "Price" heading that opens the panel
  QLineEdit* priceFrom;       // TTTPriceFrom
  QLineEdit* priceTo;         // TTTPriceTo
  CaptionButton* priceOk;     // Label18

  // Each text box and the heading over it (MainBoxHeadings): a caption, or
  // the "Price" button.
  std::vector<std::pair<QLineEdit*, QWidget*>> boxHeadings;

  QLineEdit& Box(Box box) const { return *boxes[static_cast<int>(box)]; }
};

// Builds the controls of the main window from its layout table, gives the
// press feedback to the buttons that have it, and finds every control.
MainWindowControls BuildMainWindowControls(QWidget& window);

}  // namespace qv
