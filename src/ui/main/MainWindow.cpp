// SPDX-License-Identifier: MIT
#include "MainWindow.h"

#include <QFrame>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QTimer>

#include "CardPanel.h"
#include "Dialogs.h"
#include "MainLayout.h"
#include "PricePanel.h"
#include "ResultListModel.h"
#include "SearchBoxFilter.h"
#include "core/Maker.h"
#include "core/data/DataFiles.h"
#include "core/data/SampleData.h"
#include "core/presentation/Banner.h"
#include "core/presentation/InfoTexts.h"
#include "core/presentation/Skins.h"
#include "core/text/Cp1256.h"
#include "ui/suggest/SuggestionPopup.h"
#include "ui/widgets/CaptionButton.h"
#include "ui/widgets/CaptionLabel.h"
#include "ui/widgets/CaptionText.h"
#include "ui/widgets/ListBox.h"
#include "ui/widgets/Pictures.h"
#include "ui/widgets/QtText.h"
#include "util/Clock.h"
#include "util/ScreenCentre.h"

namespace qv {
namespace {

constexpr int kTimerInterval = 5000;  // ms
// Where start-up moves the two floating panels (twips from the top).
constexpr int kAdvertisementTop = 1500;
constexpr int kPricePanelTop = 1300;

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
  NameBoxesAfterHeadings();
  listModel_ = new ResultListModel(drugs_, this);
  controls_.list->setModel(listModel_);

  timer_ = new QTimer(this);
  timer_->setObjectName(QStringLiteral("Timer1"));
  timer_->setInterval(kTimerInterval);

  SetUpPictures();
  ConnectWindow();
  ConnectSearchBoxes();
  ConnectResultList();
  card_ = new CardPanel(controls_, drugs_, services_.clipboard, this);
  connect(card_, &CardPanel::InformationAsked, this, &MainWindow::ShowDrugInformation);
  pricePanel_ = new PricePanel(
      controls_, drugs_, [this](ResultList list) { ShowList(std::move(list)); }, this);
  ConnectListings();
  ConnectMenu();
  ConnectPriceComparison();
  SetUpKeys();

  // Typing goes first into Text1; Tab leads from there to the results.
  setTabOrder(&controls_.Box(Box::Text1), controls_.list);
  controls_.Box(Box::Text1).setFocus();
}

MainWindow::~MainWindow() {
  if (recentSave_ != nullptr && recentSave_->isActive()) SaveRecent();
}

void MainWindow::NameBoxesAfterHeadings() {
  for (const auto& [box, heading] : controls_.boxHeadings) box->setAccessibleName(CaptionOf(*heading));
}

void MainWindow::SetUpPictures() {
  for (int index = 0; index < kBannerHolders; ++index) {
    CaptionLabel& holder = *controls_.bannerHolders[index];
    holder.setPixmap(BannerPicture(index));
    holder.hide();
  }
  controls_.banner->setPixmap(BannerPicture(0));
  controls_.downloadBanner->setPixmap(DownloadBanner());
  controls_.downloadBanner->setAccessibleName(DownloadBannerName());
  controls_.advertisement->setPixmap(AdvertisementPicture());
  controls_.advertisement->setAccessibleName(AdvertisementName());
  controls_.pricePanel->hide();
}

bool MainWindow::Load(const std::filesystem::path& dataFolder) {
  return Load(dataFolder, LoadDrugsWhenAsked(dataFolder / kDrugFileName));
}

bool MainWindow::Load(const std::filesystem::path& dataFolder, std::future<LoadedDrugs> drugs) {
  timer_->start();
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
  settings_ = LoadSettings(services_.settingsPath);
  // A class list that cannot be read leaves the classification browser empty;
  // the program runs on without it.
  (void)LoadClassList(dataFolder / kClassFileName, classes_);
  if (!drugs_.DbVersionOk()) {
    ShowMessage(FromUtf8(kVersionMessage));
    return false;
  }
  // Invented data must never pass for real, wherever the window is seen from.
  if (IsSampleData(drugs_)) {
    setWindowTitle(FromUtf8(maker::kProgramName) + QStringLiteral(" \u2013 ") + FromUtf8(kSampleNotice));
  }

  skinName_ = StartSkinName(settings_.Get(kSkinSlot));
  controls_.skin->setText(FromCp1256(skinName_));
  SkinSet(skinName_);

  xDNI_ = kFirstCardSlot;
  DrugShow(xDNI_);
  LoadRecentDrugs();  // after the first card: start-up shows it, the user did not
  return true;
}

void MainWindow::ShowCentred() {
  CentreOnScreen(*this, nullptr);
  show();
  controls_.Box(Box::Text1).setFocus();
  QTimer::singleShot(0, this, &MainWindow::OpenWhatChangedIfUnseen);
}

// Before start-up is over the window is not shown yet: no parent then.
void MainWindow::ShowMessage(const QString& text) {
  services_.dialogs.ShowMessage(isVisible() ? this : nullptr, FromUtf8(maker::kProgramName), text);
}

void MainWindow::ShowViewer(std::string_view heading, const std::string& utf8Text) {
  services_.dialogs.ShowTextViewer(isVisible() ? this : nullptr, FromUtf8(heading), FromUtf8(utf8Text));
}

void MainWindow::ShowList(ResultList list) { listModel_->SetList(std::move(list)); }

void MainWindow::ConnectWindow() {
  connect(timer_, &QTimer::timeout, this, &MainWindow::OnTimerTick);
  connect(controls_.close, &CaptionButton::clicked, this, &QWidget::close);
  connect(controls_.minimise, &CaptionButton::clicked, this, &QWidget::showMinimized);
  connect(controls_.advertisement, &CaptionButton::clicked, this, [this] {
    controls_.advertisement->hide();
    controls_.Box(Box::Text1).setFocus(Qt::OtherFocusReason);
  });
}

void MainWindow::OnTimerTick() {
  controls_.advertisement->hide();
  const BannerTurn turn = TurnBanner(bannerIndex_, YearMonthNumber(services_.clock.Today()));
  const auto& holders = controls_.bannerHolders;
  if (turn.holder2TakesPicture0) holders[2]->setPixmap(holders[0]->pixmap());
  if (turn.holder1TakesPicture0) holders[1]->setPixmap(holders[0]->pixmap());
  bannerIndex_ = turn.shown;
  controls_.banner->setPixmap(holders[bannerIndex_]->pixmap());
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
  // Keys of the whole window, whatever control has the keyboard.
  const std::pair<QKeyCombination, void (MainWindow::*)()> keys[] = {
      {Qt::Key_F2, &MainWindow::OpenRecentWindow},     {Qt::CTRL | Qt::Key_D, &MainWindow::ToggleFavourite},
      {Qt::Key_F5, &MainWindow::ClickInformationLine}, {Qt::Key_F6, &MainWindow::OpenPriceHistory},
      {Qt::Key_F7, &MainWindow::OpenPricePanel},       {Qt::Key_F8, &MainWindow::OpenPriceComparison},
      {Qt::Key_F9, &MainWindow::OpenWhatChanged},
  };
  for (const auto& [key, action] : keys) {
    auto* shortcut = new QShortcut(QKeySequence(key), this);
    connect(shortcut, &QShortcut::activated, this, action);
  }
  // Down moves on from every text box; entering a search box may empty the
  // boxes or lead to another.
  auto* filter = new SearchBoxFilter(
      {[this] { MoveDown(); }, [this](QLineEdit& box) { return OnBoxFocused(*BoxOf(&box)); }}, this);
  for (QLineEdit* box : controls_.boxes) filter->Watch(*box, true);
  for (QLineEdit* box : {controls_.priceFrom, controls_.priceTo}) filter->Watch(*box, false);
}

void MainWindow::OpenPricePanel() { pricePanel_->Open(); }

void MainWindow::DrugShow(int xDNI) {
  card_->Show(xDNI);
  emit CardShown(xDNI);
}

void MainWindow::ClickInformationLine() { card_->ClickLine(kInfoLine); }

void MainWindow::ShowDrugInformation() {
  ShowViewer(kDrugInformationHeading, Cp1256ToUtf8(DrugInformationText(drugs_, xDNI_, card_->Shown().genericName)));
}

void MainWindow::MoveDown() {
  if (suggestions_->TakeFocus()) return;
  controls_.list->setFocus(Qt::OtherFocusReason);
}

}  // namespace qv
