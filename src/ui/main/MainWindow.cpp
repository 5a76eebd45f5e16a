// SPDX-License-Identifier: MIT
#include "MainWindow.h"

#include <QFrame>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QTimer>
#include <utility>

#include "BannerPanel.h"
#include "CardPanel.h"
#include "Dialogs.h"
#include "ListingsPanel.h"
#include "MainLayout.h"
#include "MenuPanel.h"
#include "PricePanel.h"
#include "ResultListModel.h"
#include "SearchPanel.h"
#include "StatusLine.h"
#include "core/Maker.h"
#include "core/card/Card.h"
#include "core/data/DataFiles.h"
#include "core/data/SampleData.h"
#include "core/drugcode/DrugCode.h"
#include "core/presentation/InfoTexts.h"
#include "core/text/Cp1256.h"
#include "ui/widgets/CaptionButton.h"
#include "ui/widgets/Captions.h"
#include "ui/widgets/ControlTable.h"
#include "ui/widgets/FocusFrame.h"
#include "ui/widgets/ListBox.h"
#include "ui/widgets/Pictures.h"
#include "ui/widgets/QtText.h"
#include "util/Clipboard.h"
#include "util/Clock.h"
#include "util/ScreenCentre.h"

namespace qv {
namespace {

// Where start-up moves the two floating panels (twips from the top).
constexpr int kAdvertisementTop = 1500;
constexpr int kPricePanelTop = 1300;
// What a failure of the class list or the settings file costs the user, before the file and the reason.
constexpr const char* kClassListUnreadMessage = "The classification browser stays empty: ";
constexpr const char* kSettingsUnsavedMessage = "The skin and the changes seen will not be remembered: ";

}  // namespace

MainWindow::MainWindow(MainServices services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), services_(std::move(services)) {
  setObjectName(QStringLiteral("FFFMain"));
  // The task bar shows this name; the window itself has no title bar.
  setWindowTitle(FromUtf8(maker::kProgramName));
  setWindowIcon(ProgramIcon());
  header_ = HeaderBanner();
  setFixedSize(TwipsToPixels(kMainWidthTwips), TwipsToPixels(kMainHeightTwips));
  QPalette background = palette();
  background.setColor(QPalette::Window, ToColor(kMainBackground));
  setPalette(background);
  setAutoFillBackground(true);

  controls_ = BuildMainWindowControls(*this);
  listModel_ = new ResultListModel(drugs_, this);
  controls_.list->setModel(listModel_);

  banner_ = new BannerPanel(controls_, services_.clock, *this);
  ConnectWindow();
  search_ = new SearchPanel(controls_, drugs_, *listModel_, *this);
  connect(search_, &SearchPanel::DrugCodeAsked, this, [this] { ShowMessage(FromUtf8(DrugCode(cardSlot_))); });
  ConnectResultList();
  card_ = new CardPanel(controls_, drugs_, services_.clipboard, this);
  connect(card_, &CardPanel::InformationAsked, this, &MainWindow::ShowDrugInformation);
  pricePanel_ = new PricePanel(
      controls_, drugs_, [this](ResultList list) { ShowList(std::move(list)); }, this);
  new ListingsPanel(controls_, drugs_, classes_, *card_, *listModel_, services_.dialogs, *this);
  menu_ = new MenuPanel(controls_, services_, settings_,
                        {[this](std::string_view heading, const std::string& text) { ShowViewer(heading, text); },
                         [this] { return ReleaseInUseCaption(); }, [this] { SaveSettingsFile(); }},
                        *this);
  // Connected after the label's own switch, so the captions have changed.
  connect(controls_.arabic, &CaptionButton::clicked, search_, [this] { search_->SetArabic(Arabic()); });
  ConnectPriceComparison();
  status_ = new StatusLine(*this);
  status_->stackUnder(controls_.advertisement);  // the floating panels stay above everything
  FocusFrame::Follow(*this);
  SetUpKeys();

  // Typing goes first into Text1; Tab leads from there to the results.
  setTabOrder(&controls_.Box(Box::Text1), controls_.list);
  controls_.Box(Box::Text1).setFocus();
}

MainWindow::~MainWindow() {
  if (recentSave_ != nullptr && recentSave_->isActive()) SaveRecent();
}

bool MainWindow::Load(const std::filesystem::path& dataFolder) {
  return Load(dataFolder, LoadDrugsWhenAsked(dataFolder / kDrugFileName));
}

bool MainWindow::Load(const std::filesystem::path& dataFolder, std::future<LoadedDrugs> drugs) {
  banner_->Start();
  dataFolder_ = dataFolder;

  if (StartupNoticeDue(DateNumber(services_.clock.Today()))) ShowViewer(kNoticeHeading, StartupNoticeText());

  controls_.advertisement->move(controls_.advertisement->x(), TwipsToPixels(kAdvertisementTop));
  controls_.pricePanel->move(controls_.pricePanel->x(), TwipsToPixels(kPricePanelTop));

  LoadedDrugs loaded = drugs.get();
  drugs_ = std::move(loaded.table);
  if (loaded.error) {
    ShowMessage(FromUtf8(loaded.error->Message()));
    return false;
  }
  settings_ = LoadSettings(SettingsPathToRead(services_.settingsPath));
  // A class list that cannot be read leaves the classification browser empty;
  // the program runs on without it, and the user knows why.
  if (const auto error = LoadClassList(dataFolder / kClassFileName, classes_)) {
    ShowMessage(FromUtf8(kClassListUnreadMessage + error->Message()));
  }
  if (!drugs_.DbVersionOk()) {
    ShowMessage(FromUtf8(kVersionMessage));
    return false;
  }
  // Invented data must never pass for real, wherever the window is seen from.
  if (IsSampleData(drugs_)) {
    setWindowTitle(FromUtf8(maker::kProgramName) + QStringLiteral(" \u2013 ") + FromUtf8(kSampleNotice));
  }

  OpenHistory();
  menu_->ApplySavedSkin();

  ShowDrug(kFirstCardSlot);
  LoadRecentDrugs();  // after the first card: start-up shows it, the user did not
  return true;
}

void MainWindow::ShowCentred() {
  CentreOnScreen(*this, nullptr);
  show();
  controls_.Box(Box::Text1).setFocus();
  QTimer::singleShot(0, this, &MainWindow::OpenWhatChangedIfUnseen);
}

void MainWindow::SaveSettingsFile() {
  if (services_.settingsPath.empty()) return;
  const auto error = SaveSettings(services_.settingsPath, settings_);
  if (!error || std::exchange(settingsFailureTold_, true)) return;
  ShowMessage(FromUtf8(kSettingsUnsavedMessage + error->Message()));
}

// Before start-up is over the window is not shown yet: no parent then.
void MainWindow::ShowMessage(const QString& text) {
  services_.dialogs.ShowMessage(isVisible() ? this : nullptr, FromUtf8(maker::kProgramName), text);
}

void MainWindow::ShowViewer(std::string_view heading, const std::string& utf8Text) {
  services_.dialogs.ShowTextViewer(isVisible() ? this : nullptr, FromUtf8(heading), FromUtf8(utf8Text));
}

void MainWindow::ShowList(ResultList list) { listModel_->SetList(std::move(list)); }

bool MainWindow::Arabic() const { return menu_->Arabic(); }

void MainWindow::ConnectWindow() {
  connect(controls_.close, &CaptionButton::clicked, this, &QWidget::close);
  connect(controls_.minimise, &CaptionButton::clicked, this, &QWidget::showMinimized);
}

void MainWindow::mousePressEvent(QMouseEvent* event) {
  // Controls keep their presses (WA_NoMousePropagation), so this is the
  // window's own surface.
  dragStart_ = event->position().toPoint();
  event->accept();
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() != Qt::LeftButton) return;
  move(pos() + (event->position().toPoint() - dragStart_));
  event->accept();
}

void MainWindow::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  QPainter painter(this);
  painter.drawPixmap(0, 0, header_);
  // A thin frame stands in for the border of a window without a title bar.
  painter.setPen(QColor(0, 96, 104));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void MainWindow::SetUpKeys() {
  // Keys of the whole window, whatever control has the keyboard: each runs
  // one of the window's actions or clicks a control as the mouse does. They
  // are shortcuts, not mnemonics of captions: the same after "Arabic".
  struct WindowKey {
    QKeyCombination key;
    void (MainWindow::*action)();
    const char* clicks;  // with no action: the control clicked
  };
  const WindowKey keys[] = {
      {Qt::Key_F2, &MainWindow::OpenRecentWindow, nullptr},
      {Qt::CTRL | Qt::Key_D, &MainWindow::ToggleFavourite, nullptr},
      {Qt::Key_F5, &MainWindow::ClickInformationLine, nullptr},
      {Qt::Key_F6, &MainWindow::OpenPriceHistory, nullptr},
      {Qt::Key_F7, &MainWindow::OpenPricePanel, nullptr},
      {Qt::Key_F8, &MainWindow::OpenPriceComparison, nullptr},
      {Qt::Key_F9, &MainWindow::OpenWhatChanged, nullptr},
      {Qt::CTRL | Qt::SHIFT | Qt::Key_C, &MainWindow::CopyCard, nullptr},
      // The buttons below the card, left to right, row by row.
      {Qt::ALT | Qt::Key_1, nullptr, "Label1"},             // "Therapeutic alternatives"
      {Qt::ALT | Qt::Key_2, nullptr, "Label4"},             // "Products of the company"
      {Qt::ALT | Qt::Key_3, nullptr, "LLLConc"},            // "The same concentration"
      {Qt::ALT | Qt::Key_4, nullptr, "LLLSimilar_0"},       // "Similars"
      {Qt::ALT | Qt::Key_5, nullptr, "LLLSimilar_1"},       // "Oral Solid"
      {Qt::ALT | Qt::Key_6, nullptr, "LLLSimilar_2"},       // "Oral Liquid"
      {Qt::ALT | Qt::Key_7, nullptr, "LLLSimilar_3"},       // "Injection"
      {Qt::ALT | Qt::Key_8, nullptr, "LLLSimilar_4"},       // "Topical"
      {Qt::ALT | Qt::Key_9, nullptr, "LLLSimilar_5"},       // "Granules"
      {Qt::ALT | Qt::Key_0, nullptr, "LLLSimilar_15"},      // "Ear"
      {Qt::ALT | Qt::Key_Minus, nullptr, "LLLSimilar_16"},  // "Eye"
      {Qt::ALT | Qt::Key_Equal, nullptr, "LLLSimilar_7"},   // "Vaginal"
      {Qt::Key_F1, nullptr, "Label23"},                     // "Info"
      // The menu band.
      {Qt::CTRL | Qt::Key_P, nullptr, "Label14"},  // "pharmacology"
      {Qt::CTRL | Qt::Key_L, nullptr, "Label22"},  // "Arabic"
      {Qt::CTRL | Qt::Key_K, nullptr, "LLLSkin"},  // the skin button
  };
  for (const WindowKey& key : keys) {
    auto* shortcut = new QShortcut(QKeySequence(key.key), this);
    if (key.action != nullptr) {
      connect(shortcut, &QShortcut::activated, this, key.action);
    } else {
      connect(shortcut, &QShortcut::activated, &RequireControl<CaptionButton>(*this, key.clicks),
              &QAbstractButton::click);
    }
  }
}

void MainWindow::CopyCard() {
  services_.clipboard.SetText(FromCp1256(CardText(card_->Shown())));
  status_->Say(FromUtf8(KeyboardCaption("CardCopied", Arabic())));
}

void MainWindow::OpenPricePanel() { pricePanel_->Open(); }

void MainWindow::ShowDrug(int slot) {
  cardSlot_ = slot;
  card_->Show(slot);
  emit CardShown(slot);
}

void MainWindow::ClickInformationLine() { card_->ClickLine(kInfoLine); }

void MainWindow::ShowDrugInformation() {
  ShowViewer(kDrugInformationHeading, Cp1256ToUtf8(DrugInformationText(drugs_, cardSlot_, card_->Shown().genericName)));
}

}  // namespace qv
