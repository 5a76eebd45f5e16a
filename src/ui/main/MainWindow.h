#pragma once
// The main window (object name FFFMain): search boxes, result list, drug card and the
// buttons around them. It holds no rules of its own: every search, listing
// and card line comes from the core; the window shows what the core returns.
//
// Controls are named as in the design (Text1, LLLSkin, ...); elements of the
// control arrays are named "<array>_<index>" (LLL_16, LLLSimilar_0, PPPArr_2).

#include <QPixmap>
#include <QPoint>
#include <QWidget>
#include <filesystem>
#include <future>
#include <map>
#include <string>

#include "DrugTableLoad.h"
#include "MainServices.h"
#include "core/alternatives/Alternatives.h"
#include "core/card/Card.h"
#include "core/classes/Classes.h"
#include "core/data/ClassTable.h"
#include "core/data/DrugTable.h"
#include "core/data/SettingsStore.h"
#include "core/search/BoxSearch.h"

class QLineEdit;
class QTimer;

namespace qv {

class ClickLabel;
class ListBox;
class ResultListModel;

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
  void SkinSet(const QString& Skinname);
  void ClearBoxes();
  void ControlFontSize();

  int CurrentDrug() const { return xDNI_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  template <typename T>
  T& Control(const QString& name) const;
  ClickLabel& Label(const QString& name) const;
  QLineEdit& BoxEdit(Box box) const;

  // Wiring, one group of controls each.
  void SetUpPictures();
  void ConnectWindow();
  void ConnectSearchBoxes();
  void ConnectResultList();
  void ConnectCard();
  void ConnectPricePanel();
  void ConnectListings();
  void ConnectMenu();
  // Screen readers name each text box after the caption of its heading.
  void NameBoxesAfterHeadings();

  // Things the user sees: in headless mode they go to stderr.
  void ShowMessage(const QString& text);
  void ShowViewer(std::string_view heading, const std::string& utf8Text);
  void ShowList(ResultList list);

  // Window.
  void OnTimerTick();
  void PreviewKey(int key);
  // Search.
  BoxTexts CurrentBoxTexts() const;
  void OnBoxChanged(Box box);
  bool OnBoxFocused(Box box);
  void OnListSelectionChanged();
  // Card.
  std::string CardLineBytes(int index) const;
  void OnCardLineClicked(int index);
  void ShowDrugInformation();
  // Skins and language.
  void OnSkinClicked();
  void SwitchToArabic();
  // Price range.
  void OpenPricePanel();
  void RunPriceRange();
  // Listings and information screens.
  void OnAlternative(AlternativeKind kind);
  void OnSimilar(int index);
  void OnPharmacology();

  MainServices services_;
  DrugTable drugs_{0};
  ClassTable classes_;
  ClassResultTable classResults_;
  SettingsStore settings_;
  int xDNI_ = 0;
  Card card_;
  int bannerIndex_ = 0;
  QPoint dragStart_;
  QPixmap header_;  // the background picture of the top band

  ResultListModel* listModel_ = nullptr;
  ListBox* list_ = nullptr;
  QTimer* timer_ = nullptr;
  std::map<int, ClickLabel*> cardLines_;  // LLL by index
};

// Every control of the layout table exists, so a lookup cannot fail.
template <typename T>
T& MainWindow::Control(const QString& name) const {
  T* control = findChild<T*>(name);
  Q_ASSERT_X(control != nullptr, "FFFMain::Control", qPrintable(name));
  return *control;
}

}  // namespace qv
