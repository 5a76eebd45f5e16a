// SPDX-License-Identifier: MIT
#pragma once
// The main window (object name FFFMain): search boxes, result list, drug card and the
// buttons around them. It holds no rules of its own: every search, listing
// and card line comes from the core; the window shows what the core returns.
// It is made of panels with one job each, and wires them: the result list
// and the card between them, and the windows it opens beside itself.
//
// Controls are named as in the design (Text1, LLLSkin, ...); elements of the
// control arrays are named "<array>_<index>" (LLL_16, LLLSimilar_0, PPPArr_2).
// docs/design-names.md says what each design name is.
//
// Where each part of the window lives:
//   MainLayout.cpp          the controls as a table: place, size, caption, look
//   MainWindowControls.cpp  builds them and finds each one once, as a typed pointer
//   MainWindow.cpp          start-up, dragging, the keys, the card and the drug information
//   BannerPanel.cpp         the turning banner and the advertisement
//   SearchPanel.cpp         the seventeen search boxes, the search mode and "Did you mean:"
//   SearchBoxFilter.cpp     the key preview of the text boxes: Down, entering a box
//   ResultSelection.cpp     picking a name in the result list
//   ResultListModel.cpp     the result list's rows, as the core lists them
//   CardPanel.cpp           the drug card's lines: composed, fitted, copied
//   ListingsPanel.cpp       alternatives, similar products, the classification
//   MenuPanel.cpp           skins, the language switch and the information screens
//   PricePanel.cpp          the price range panel
//   PriceComparison.cpp     opening the price comparison on the result list
//   PriceHistoryWindows.cpp the release history's session; opening "What changed" and "Price history"
//   ReleaseChangedBar.cpp   the bar that says the release in use changed on disk
//   RecentDrugs.cpp         recent and favourite drugs and their window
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
#include <optional>
#include <string>

#include "DrugTableLoad.h"
#include "MainServices.h"
#include "MainWindowControls.h"
#include "core/data/ClassTable.h"
#include "core/data/DrugTable.h"
#include "core/data/SettingsStore.h"
#include "core/recent/RecentDrugs.h"
#include "core/search/ResultList.h"
#include "history/HistorySession.h"

class QTimer;

namespace qv {

class BannerPanel;
class CardPanel;
class MenuPanel;
class PriceComparisonWindow;
class PriceHistoryWindow;
class PricePanel;
class RecentWindow;
class ReleaseChangedBar;
class ResultListModel;
class SearchPanel;
class StatusLine;
class WhatChangedWindow;

class MainWindow : public QWidget {
  Q_OBJECT
 public:
  explicit MainWindow(MainServices services, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The start-up sequence, run once before the window is shown: the notice
  // of an old version, the three data files of `dataFolder` and the settings,
  // the release history's session on the release loaded, the saved skin and
  // the first drug on the card. False when the program
  // must end; the user has been told why. The drug database comes from
  // `drugs` when given (a load started earlier), else it is read in its turn.
  bool Load(const std::filesystem::path& dataFolder);
  bool Load(const std::filesystem::path& dataFolder, std::future<LoadedDrugs> drugs);
  // Shows the window centred on the screen with the focus in Text1.
  void ShowCentred();

  // Puts the drug of `slot` on the card: it becomes the current drug.
  void ShowDrug(int slot);
  // The slot of the drug on the card.
  int CurrentDrug() const { return cardSlot_; }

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
  // ShowDrug has put `slot` on the card.
  void CardShown(int slot);
  // The user asked to start again on the release now in use.
  void RestartAsked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // Wiring of what the panels leave to the window.
  void ConnectWindow();
  void ConnectResultList();
  void ConnectPriceComparison();
  // The window's keys: F2, Ctrl+D, F5 to F9, and those of the buttons below
  // the card and of the menu band.
  void SetUpKeys();

  // Through the dialogs service; each returns once the user has closed it.
  void ShowMessage(const QString& text);
  void ShowViewer(std::string_view heading, const std::string& utf8Text);
  void ShowList(ResultList list);
  // Writes the settings file; the first failure of a run is told, the
  // others would only repeat it.
  void SaveSettingsFile();
  // "Release in use: release 3, data of 1 Dec 2026", for the About screen.
  QString ReleaseInUseCaption() const;
  // The captions are Arabic.
  bool Arabic() const;
  // The release history's one session, on the release just loaded, and the
  // watch on the data folder for another release.
  void OpenHistory();

  void OnListSelectionChanged();
  // Shows entry `index` of List1 selected (none for -1), without picking it:
  // the card already shows the drug, which a pick by name might not.
  void SelectListEntry(int index);
  // Puts `slot` on the card from another window, and selects its entry in
  // List1 when List1 holds it.
  void ShowPickedDrug(int slot);
  // Ctrl+Shift+C: the whole card as text to the clipboard.
  void CopyCard();
  // F5: as a click on the information line.
  void ClickInformationLine();
  void ShowDrugInformation();
  // F7: opens the price range panel.
  void OpenPricePanel();
  // Recent and favourite drugs.
  void LoadRecentDrugs();
  void RememberShown(int slot);
  void RecentChanged();
  void SaveRecent();
  void ShowRecentLists();
  void RemoveRecentEntry(bool favourite, int index);
  void UndoRecentRemoval();

  MainServices services_;
  DrugTable drugs_{0};
  ClassTable classes_;
  SettingsStore settings_;
  bool settingsFailureTold_ = false;
  std::filesystem::path dataFolder_;  // where the data files were read from
  int cardSlot_ = 0;
  QPoint dragStart_;
  QPixmap header_;  // the background picture of the top band

  MainWindowControls controls_;
  ResultListModel* listModel_ = nullptr;
  BannerPanel* banner_ = nullptr;
  SearchPanel* search_ = nullptr;
  CardPanel* card_ = nullptr;
  PricePanel* pricePanel_ = nullptr;
  MenuPanel* menu_ = nullptr;
  PriceComparisonWindow* priceComparison_ = nullptr;  // made on first use
  WhatChangedWindow* whatChanged_ = nullptr;          // made on first use
  PriceHistoryWindow* priceHistory_ = nullptr;        // made on first use
  std::unique_ptr<HistorySession> history_;           // from Load on
  ReleaseChangedBar* releaseBar_ = nullptr;           // from Load on
  RecentDrugs recent_;
  QString recentNote_;                       // what the window "Recent and favourites" says under its lists
  RecentWindow* recentWindow_ = nullptr;     // made on first use
  QTimer* recentSave_ = nullptr;             // browsing the list saves once it pauses
  std::optional<RemovedEntry> lastRemoved_;  // what Ctrl+Z in "Recent and favourites" puts back
  StatusLine* status_ = nullptr;
};

}  // namespace qv
