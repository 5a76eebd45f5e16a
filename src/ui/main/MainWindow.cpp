#include "MainWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <iostream>

#include "MainLayout.h"
#include "ResultListModel.h"
#include "core/Maker.h"
#include "core/data/DataFiles.h"
#include "core/presentation/InfoTexts.h"
#include "core/presentation/Skins.h"
#include "ui/viewer/TextViewer.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/ListBox.h"
#include "ui/widgets/Pictures.h"
#include "ui/widgets/QtText.h"
#include "util/Clock.h"
#include "util/ScreenCentre.h"

namespace qv {
namespace {

constexpr int kTimerInterval = 5000;  // ms
constexpr int kFirstDrug = 1664;
// Where start-up moves the two floating panels (twips from the top).
constexpr int kAdvertisementTop = 1500;
constexpr int kPricePanelTop = 1300;

void ApplyPressFeedback(QWidget& window) {
  for (const auto& feedback : MainPressFeedback()) {
    const QString name = FromUtf8(feedback.control);
    for (auto* label : window.findChildren<ClickLabel*>()) {
      const QString labelName = label->objectName();
      const bool matches = feedback.array ? labelName.startsWith(name + QLatin1Char('_')) : labelName == name;
      if (matches) label->SetPressFeedback(feedback.press, feedback.release);
    }
  }
}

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

  BuildControls(*this, MainControls());
  ApplyPressFeedback(*this);
  NameBoxesAfterHeadings();
  list_ = &Control<ListBox>(QStringLiteral("List1"));
  listModel_ = new ResultListModel(drugs_, this);
  list_->setModel(listModel_);
  for (int index : kCardLines) cardLines_[index] = &Label(ArrayName("LLL", index));

  timer_ = new QTimer(this);
  timer_->setObjectName(QStringLiteral("Timer1"));
  timer_->setInterval(kTimerInterval);

  SetUpPictures();
  ConnectWindow();
  ConnectSearchBoxes();
  ConnectResultList();
  ConnectCard();
  ConnectPricePanel();
  ConnectListings();
  ConnectMenu();

  // Typing goes first into Text1; Tab leads from there to the results.
  setTabOrder(&BoxEdit(Box::Text1), list_);
  BoxEdit(Box::Text1).setFocus();
  // Key preview: the window sees every key before the control with the focus.
  qApp->installEventFilter(this);
}

MainWindow::~MainWindow() { qApp->removeEventFilter(this); }

ClickLabel& MainWindow::Label(const QString& name) const { return Control<ClickLabel>(name); }

QLineEdit& MainWindow::BoxEdit(Box box) const { return Control<QLineEdit>(FromUtf8(BoxName(box))); }

void MainWindow::NameBoxesAfterHeadings() {
  for (const auto& [box, heading] : MainBoxHeadings()) {
    Control<QLineEdit>(FromUtf8(box)).setAccessibleName(Label(FromUtf8(heading)).text());
  }
}

void MainWindow::SetUpPictures() {
  for (int index = 0; index < 3; ++index) {
    auto& holder = Label(ArrayName("PPPArr", index));
    holder.setPixmap(BannerPicture(index));
    holder.hide();
  }
  Label(QStringLiteral("PPPAddElinMana")).setPixmap(BannerPicture(0));
  Label(QStringLiteral("Picture4")).setPixmap(DownloadBanner());
  Label(QStringLiteral("Picture4")).setAccessibleName(DownloadBannerName());
  Label(QStringLiteral("PPPAds")).setPixmap(AdvertisementPicture());
  Label(QStringLiteral("PPPAds")).setAccessibleName(AdvertisementName());
  Control<QWidget>(QStringLiteral("PPPPrice")).hide();
}

bool MainWindow::Load(const std::filesystem::path& dataFolder) {
  return Load(dataFolder, LoadDrugsWhenAsked(dataFolder / kDrugFileName));
}

bool MainWindow::Load(const std::filesystem::path& dataFolder, std::future<LoadedDrugs> drugs) {
  timer_->start();

  if (StartupNoticeDue(DateNumber(services_.clock.Today()))) ShowViewer(kNoticeHeading, StartupNoticeText());

  auto& ads = Control<QWidget>(QStringLiteral("PPPAds"));
  ads.move(ads.x(), TwipsToPixels(kAdvertisementTop));
  auto& pricePanel = Control<QWidget>(QStringLiteral("PPPPrice"));
  pricePanel.move(pricePanel.x(), TwipsToPixels(kPricePanelTop));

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

  auto& skinButton = Label(QStringLiteral("LLLSkin"));
  skinButton.setText(FromCp1256(StartSkinName(settings_.Get(kSkinSlot))));
  SkinSet(skinButton.text());

  xDNI_ = kFirstDrug;
  DrugShow(xDNI_);
  return true;
}

void MainWindow::ShowCentred() {
  CentreOnScreen(*this, nullptr);
  show();
  BoxEdit(Box::Text1).setFocus();
}

void MainWindow::ShowMessage(const QString& text) {
  if (services_.headless) {
    std::cerr << text.toStdString() << '\n';
    return;
  }
  QMessageBox box(QMessageBox::NoIcon, FromUtf8(maker::kProgramName), text, QMessageBox::Ok,
                  isVisible() ? this : nullptr);
  box.exec();
}

void MainWindow::ShowViewer(std::string_view heading, const std::string& utf8Text) {
  if (services_.headless) {
    std::cerr << heading << "\n\n" << utf8Text << '\n';
    return;
  }
  ShowTextViewer(isVisible() ? this : nullptr, FromUtf8(heading), FromUtf8(utf8Text));
}

void MainWindow::ShowList(ResultList list) { listModel_->SetList(std::move(list)); }

void MainWindow::ConnectWindow() {
  connect(timer_, &QTimer::timeout, this, &MainWindow::OnTimerTick);
  connect(&Label(QStringLiteral("Label6")), &ClickLabel::clicked, this, &QWidget::close);
  connect(&Label(QStringLiteral("Label17")), &ClickLabel::clicked, this, &QWidget::showMinimized);
  connect(&Label(QStringLiteral("PPPAds")), &ClickLabel::clicked, this, [this] {
    Control<QWidget>(QStringLiteral("PPPAds")).hide();
    BoxEdit(Box::Text1).setFocus(Qt::OtherFocusReason);
  });
}

void MainWindow::OnTimerTick() {
  Control<QWidget>(QStringLiteral("PPPAds")).hide();
  const int yearMonth = YearMonthNumber(services_.clock.Today());
  auto& holder0 = Label(ArrayName("PPPArr", 0));
  if (Holder2ShowsPicture0(yearMonth)) Label(ArrayName("PPPArr", 2)).setPixmap(holder0.pixmap());
  if (Holder1ShowsPicture0(yearMonth)) Label(ArrayName("PPPArr", 1)).setPixmap(holder0.pixmap());
  bannerIndex_ = NextBannerIndex(bannerIndex_);
  Label(QStringLiteral("PPPAddElinMana")).setPixmap(Label(ArrayName("PPPArr", bannerIndex_)).pixmap());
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

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // Installed on the application: every event of every window passes here.
  if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != this) return false;
  if (event->type() == QEvent::KeyPress) {
    // Only the first delivery counts: the one to the control with the focus
    // (or to the window when nothing has it), not its passing on to parents.
    if (watched == (focusWidget() != nullptr ? focusWidget() : this)) {
      PreviewKey(static_cast<QKeyEvent*>(event)->key());
    }
    return false;  // the key goes on to the control as usual
  }
  if (event->type() == QEvent::FocusIn && watched != this) {
    const auto box = BoxFromName(watched->objectName().toStdString());
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    // Coming back from another window is no entering of the box.
    if (!box || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
    return OnBoxFocused(*box);
  }
  return false;
}

void MainWindow::PreviewKey(int key) {
  switch (key) {
    case Qt::Key_Down:
      list_->setFocus(Qt::OtherFocusReason);
      break;
    case Qt::Key_F5:
      OnCardLineClicked(kInfoLine);
      break;
    case Qt::Key_F7:
      OpenPricePanel();
      break;
    default:
      break;
  }
}

}  // namespace qv
