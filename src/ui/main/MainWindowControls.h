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
#include "core/presentation/Captions.h"
#include "core/search/BoxSearch.h"

class QFrame;
class QLineEdit;
class QWidget;

namespace qv {

class ClickLabel;
class ListBox;

struct MainWindowControls {
  // Header band.
  ClickLabel* close;     // Label6 "x"
  ClickLabel* minimise;  // Label17 "-"
  std::array<ClickLabel*, kBannerHolders> bannerHolders;  // PPPArr(0..2), hidden

  // Search.
  std::array<QLineEdit*, kBoxCount> boxes;  // by Box
  ClickLabel* searchMode;                   // LLLSearchAt

  // Banner and menu band.
  ClickLabel* banner;          // PPPAddElinMana
  ClickLabel* downloadBanner;  // Picture4
  ClickLabel* update;          // Label15
  ClickLabel* skin;            // LLLSkin
  ClickLabel* pharmacology;    // Label14
  ClickLabel* about;           // Label24
  ClickLabel* arabic;          // Label22
  std::array<ClickLabel*, kArabicCaptions.size()> switchedCaptions;  // in kArabicCaptions order

  // Result list and card.
  ListBox* list;                         // List1
  std::map<int, ClickLabel*> cardLines;  // LLL(n) by n, for n in kCardLines

  // Buttons below the card.
  ClickLabel* sameClass;          // Label1
  ClickLabel* sameCompany;        // Label4
  ClickLabel* sameConcentration;  // LLLConc
  ClickLabel* info;               // Label23
  std::array<ClickLabel*, kSimilarButtons.size()> similar;  // LLLSimilar(n), in kSimilarButtons order

  // The floating panels.
  ClickLabel* advertisement;  // PPPAds
  QFrame* pricePanel;         // PPPPrice
  ClickLabel* priceButton;    // Label5, the "Price" heading that opens the panel
  QLineEdit* priceFrom;       // TTTPriceFrom
  QLineEdit* priceTo;         // TTTPriceTo
  ClickLabel* priceOk;        // Label18

  // Each text box and the heading over it (MainBoxHeadings).
  std::vector<std::pair<QLineEdit*, ClickLabel*>> boxHeadings;

  QLineEdit& Box(Box box) const { return *boxes[static_cast<int>(box)]; }
};

// Builds the controls of the main window from its layout table, gives the
// press feedback to the labels that have it, and finds every control.
MainWindowControls BuildMainWindowControls(QWidget& window);

}  // namespace qv
