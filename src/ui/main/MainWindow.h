// SPDX-License-Identifier: MIT
#pragma once
// The main window (object name FFFMain): search boxes, result list, drug card and the
// buttons around them. It holds no rules of its own: every search, listing
// and card line comes from the core; the window shows what the core returns.
// Panels with a job of their own are classes the window composes (CardPanel,
// PricePanel, SearchBoxFilter); the rest are groups of its methods, a file each.
//
// Controls are named as in the design (Text1, LLLSkin, ...); elements of the
// control arrays are named "<array>_<index>" (LLL_16, LLLSimilar_0, PPPArr_2).
// docs/design-names.md says what each design name is.
//
// Where each part of the window lives:
//   MainLayout.cpp          the controls as a table: place, size, caption, look
//   MainWindowControls.cpp  builds them and finds each one once, as a typed pointer
//   MainWindow.cpp          start-up, the timer and banner, dragging, the keys,
//                           the card and the drug information
//   SearchBoxFilter.cpp     the key preview of the text boxes: Down, entering a box
//   SearchBoxes.cpp         the seventeen search boxes and the search mode
//   ResultSelection.cpp     picking a name in the result list
//   ResultListModel.cpp     the result list's rows, as the core lists them
//   CardPanel.cpp           the drug card's lines: composed, fitted, copied
//   PricePanel.cpp          the price range panel
//   PriceComparison.cpp     opening the price comparison on the result list
//   PriceHistoryWindows.cpp opening "What changed" and "Price history"
//   RecentDrugs.cpp         recent and favourite drugs and their window
//   Listings.cpp            alternatives, similar products, the classification
//   MenuActions.cpp         skins, the language switch and the menu screens
//   DrugTableLoad.cpp       reading the drug database on a worker thread
//   Dialogs.cpp             the message boxes and modal windows it opens
//   MainServices.h          what the window needs from outside: clock, clipboard,
//                           browser, dialogs, settings file

#include <QPixmap>
#include <QPoint>
#include <QWidget>
#include <filesystem>
#include <future>
#include <memory>
#include <string>

#include "DrugTableLoad.h"
#include "MainServices.h"
#include "MainWindowControls.h"
#include "core/alternatives/Alternatives.h"
#include "core/card/Card.h"
#include "core/classes/Classes.h"
#include "core/data/ClassTable.h"
#include "core/data/DrugTable.h"
#include "core/data/SettingsStore.h"
#include "core/recent/RecentDrugs.h"
#include "core/search/BoxSearch.h"
#include "core/search/SearchMode.h"
#include "core/suggest/Suggester.h"

class QTimer;

namespace qv {

class PriceComparisonWindow;
class PricePanel;
class CardPanel;
class PriceHistoryWindow;
class WhatChangedWindow;
class RecentWindow;
class ResultListModel;
class SuggestionPopup;

class MainWindow : public QWidget {
  Q_OBJECT
 public:
  explicit MainWindow(MainServices services, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The start-up sequence, run once before the window is shown: the notice
  // of an old version, the three data files of `dataFolder` and the settings,
  // the saved skin and the first drug on the card. False when the program
  // must end; the user has been told why. The drug database comes from
  // `drugs` when given (a load started earlier), else it is read in its turn.
  bool Load(const std::filesystem::path& dataFolder);
  bool Load(const std::filesystem::path& dataFolder, std::future<LoadedDrugs> drugs);
  // Shows the window centred on the screen with the focus in Text1.
  void ShowCentred();

  void DrugShow(int xDNI);
  // Colours the card and the result list in skin `skinName`; nothing for a name no skin has.
  void SkinSet(std::string_view skinName);
  void ClearBoxes();

  int CurrentDrug() const { return xDNI_; }

  // Opens (or brings up) the window "Price comparison" on what List1 holds.
  void OpenPriceComparison();
  // Opens (or brings up) the window "What changed" on the release history.
  void OpenWhatChanged();
  // Opens (or brings up) the window "Price history" of the drug on the card.
  void OpenPriceHistory();
  // At start, once the notice is closed: opens "What changed" when the
  // release in use has changed since the user last saw it there.
  void OpenWhatChangedIfUnseen();
  // F2: opens (or brings up) the window "Recent and favourites".
  void OpenRecentWindow();
  // Ctrl+D: marks the drug on the card as a favourite, or unmarks it.
  void ToggleFavourite();

 signals:
  // DrugShow has put slot xDNI on the card.
  void CardShown(int xDNI);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // Wiring, one group of controls each.
  void SetUpPictures();
  void ConnectWindow();
  void ConnectSearchBoxes();
  void ConnectResultList();
  void ConnectListings();
  void ConnectMenu();
  void ConnectPriceComparison();
  // The window's keys (F2, Ctrl+D, F5 to F9) and the key preview of its text boxes.
  void SetUpKeys();
  // Screen readers name each text box after the caption of its heading.
  void NameBoxesAfterHeadings();

  // Through the dialogs service; each returns once the user has closed it.
  void ShowMessage(const QString& text);
  void ShowViewer(std::string_view heading, const std::string& utf8Text);
  void ShowList(ResultList list);
  // "Release in use: release 3, data of 1 Dec 2026", for the About screen.
  QString ReleaseInUseCaption() const;

  // Window.
  void OnTimerTick();
  // Down: into "Did you mean:" when it shows, else into the result list.
  void MoveDown();
  // Search.
  BoxTexts CurrentBoxTexts() const;
  std::optional<Box> BoxOf(const QObject* control) const;
  void OnBoxChanged(Box box);
  void OfferSuggestions(Box box, const ResultList& found);
  bool OnBoxFocused(Box box);
  void OnListSelectionChanged();
  // Card.
  // F5: as a click on the information line.
  void ClickInformationLine();
  void ShowDrugInformation();
  // Skins and language.
  void OnSkinClicked();
  void SwitchToArabic();
  // F7: opens the price range panel.
  void OpenPricePanel();
  // Listings and information screens.
  void OnAlternative(AlternativeKind kind);
  void OnSimilar(int index);
  void OnPharmacology();
  // Recent and favourite drugs.
  void LoadRecentDrugs();
  void RememberShown(int slot);
  void RecentChanged();
  void SaveRecent();
  void ShowRecentLists();
  void RemoveRecentEntry(bool favourite, int index);

  MainServices services_;
  DrugTable drugs_{0};
  ClassTable classes_;
  ClassResultTable classResults_;
  SettingsStore settings_;
  std::filesystem::path dataFolder_;  // where the data files were read from
  int xDNI_ = 0;
  std::string skinName_;  // the skin in use, as the settings file names it (code page 1256)
  int bannerIndex_ = 0;
  SearchMode searchMode_ = kStartSearchMode;
  QPoint dragStart_;
  QPixmap header_;  // the background picture of the top band

  MainWindowControls controls_;
  ResultListModel* listModel_ = nullptr;
  PricePanel* pricePanel_ = nullptr;
  CardPanel* card_ = nullptr;
  QTimer* timer_ = nullptr;
  PriceComparisonWindow* priceComparison_ = nullptr;  // made on first use
  WhatChangedWindow* whatChanged_ = nullptr;          // made on first use
  PriceHistoryWindow* priceHistory_ = nullptr;        // made on first use
  SuggestionPopup* suggestions_ = nullptr;
  std::unique_ptr<Suggester> suggester_;  // made on the first search that finds nothing
  bool arabic_ = false;                   // the captions are Arabic
  RecentDrugs recent_;
  QString recentNote_;                    // what the window "Recent and favourites" says under its lists
  RecentWindow* recentWindow_ = nullptr;  // made on first use
  QTimer* recentSave_ = nullptr;          // browsing the list saves once it pauses
};

}  // namespace qv
