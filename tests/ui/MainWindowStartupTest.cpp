// SPDX-License-Identifier: MIT
// Start-up and the window's own events: the notice, data files that cannot
// be used, the saved skin, the first card, the timer, dragging and the two
// window buttons.

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "core/data/DataFiles.h"
#include "core/data/SampleData.h"
#include "core/data/SettingsStore.h"
#include "core/presentation/InfoTexts.h"
#include "support/ui/FakeDialogs.h"
#include "support/ui/MainWindowHarness.h"
#include "ui/widgets/CaptionButton.h"
#include "ui/widgets/CaptionLabel.h"
#include "ui/widgets/Colours.h"
#include "ui/widgets/Pictures.h"

using qv::test::FakeClipboard;
using qv::test::FakeClock;
using qv::test::FakeUrlOpener;
using qv::test::MainWindowHarness;
using qv::test::FakeDialogs;

namespace {

// Runs the start-up of a window on `folder` with every dialog answered.
struct StartupRun {
  // The value Load returned.
  bool started = false;
  // Whether the window was visible once Load had returned.
  bool shown = false;
  QString title;
  // CurrentDrug() right after Load; 1664 when the standard data starts normally.
  int drug = 0;
  // Copied out because the FakeDialogs instance lives only inside RunStartup.
  QList<qv::test::SeenDialog> seen;
};

// `readEarly`: the drug database is read on a worker thread started before
// the window, as the program does; else the start-up reads it in its turn.
StartupRun RunStartup(const QString& folder, QDate today, bool readEarly = false) {
  // Every fake and the settings folder are locals, destroyed when RunStartup returns. This is why
  // the results are copied into StartupRun. The empty temporary settings folder means no saved
  // skin affects the run.
  FakeClock clock(today);
  FakeClipboard clipboard;
  FakeUrlOpener opener;
  FakeDialogs dialogs;
  QTemporaryDir settings;
  qv::MainWindow window(
      qv::MainServices{clock, clipboard, opener, dialogs, settings.filePath(qv::kSettingsFileName).toStdString(), {}});
  StartupRun run;
  const std::filesystem::path path = folder.toStdString();
  // With readEarly, StartLoadingDrugs begins on the drug file before Load, and its result is
  // handed to Load. Otherwise Load reads the file itself.
  run.started = readEarly ? window.Load(path, qv::StartLoadingDrugs(path / qv::kDrugFileName)) : window.Load(path);
  run.shown = window.isVisible();
  run.title = window.windowTitle();
  run.drug = window.CurrentDrug();
  run.seen = dialogs.seen;
  return run;
}

// Delivers the event directly and synchronously to `target`. The held `buttons` can differ from
// `button`, so a move can report buttons the press never named, for example left and right
// together.
void SendMouse(QWidget& target, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons) {
  QMouseEvent event(type, pos, target.mapToGlobal(pos), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(&target, &event);
}

}  // namespace

class MainWindowStartupTest : public QObject {
  Q_OBJECT

 private slots:
  // An empty temporary folder holds no drug file. Load fails, the window stays hidden, and the one
  // dialog names the file's full path under the application's title.
  void databaseThatCannotBeOpenedEndsStartWithItsName() {
    QTemporaryDir empty;
    const StartupRun run = RunStartup(empty.path(), MainWindowHarness::QuietDay());
    QVERIFY(!run.started);
    QVERIFY(!run.shown);
    QCOMPARE(run.seen.size(), 1);
    QVERIFY2(run.seen[0].text.contains(QDir(empty.path()).filePath(qv::kDrugFileName)), qPrintable(run.seen[0].text));
    QCOMPARE(run.seen[0].title, QStringLiteral("Qorvanta"));
  }

  // Each failure runs on both read paths. A null `cut` writes the folder without a version record
  // and leaves the file whole. QByteArray("") is empty but not null, so it truncates the file to
  // nothing, while 5000 spaces leave a file too short. This is why the check below is isNull() and
  // not isEmpty().
  void databaseOfAnotherVersionIsRefused_data() {
    QTest::addColumn<QByteArray>("cut");  // what the drug database file is replaced by; empty: keep it whole
    QTest::addColumn<bool>("withVersion");
    QTest::addColumn<bool>("readEarly");
    for (const bool early : {false, true}) {
      const char* when = early ? ", read early" : "";
      QTest::newRow(qPrintable(QStringLiteral("no version record%1").arg(when))) << QByteArray() << false << early;
      QTest::newRow(qPrintable(QStringLiteral("empty file%1").arg(when))) << QByteArray("") << true << early;
      QTest::newRow(qPrintable(QStringLiteral("short file%1").arg(when))) << QByteArray(5000, ' ') << true << early;
    }
  }
  // Every row must end start-up with exactly one dialog carrying kVersionMessage, before the
  // window is shown.
  void databaseOfAnotherVersionIsRefused() {
    QFETCH(QByteArray, cut);
    QFETCH(bool, withVersion);
    QFETCH(bool, readEarly);
    QTemporaryDir folder;
    QVERIFY(qv::test::WriteDataFolder(folder.path(), qv::test::StandardDrugs(), {}, withVersion));
    if (!cut.isNull()) {
      QFile file(folder.filePath(qv::kDrugFileName));
      QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(cut);
    }
    const StartupRun run = RunStartup(folder.path(), MainWindowHarness::QuietDay(), readEarly);
    QVERIFY(!run.started);
    QVERIFY(!run.shown);
    QCOMPARE(run.seen.size(), 1);
    QCOMPARE(run.seen[0].text, QString::fromUtf8(qv::kVersionMessage));
  }

  // The window starts without a class list, and says once which file it missed.
  void missingClassListIsToldAndStartGoesOn() {
    QTemporaryDir folder;
    QVERIFY(qv::test::WriteDataFolder(folder.path(), qv::test::StandardDrugs(), {}));
    // The folder is written complete, then the class list is deleted, so only that file is
    // missing.
    QVERIFY(QFile::remove(folder.filePath("QorLists.5F100")));
    const StartupRun run = RunStartup(folder.path(), MainWindowHarness::QuietDay());
    // Start-up still reaches the usual first card, and the single dialog names the missing file.
    QVERIFY(run.started);
    QCOMPARE(run.drug, 1664);
    QCOMPARE(run.seen.size(), 1);
    QVERIFY(run.seen[0].text.startsWith(QStringLiteral("The classification browser stays empty: ")));
    QVERIFY(run.seen[0].text.contains(QStringLiteral("QorLists.5F100")));
  }

  // A settings file that cannot be written: the skin changes all the same,
  // and the first failure is told, naming the file; the next ones are not.
  void settingsThatCannotBeSavedAreToldOnce() {
    MainWindowHarness harness;
    // A directory at the settings file's path makes writing that file fail.
    QVERIFY(QDir().mkpath(harness.SettingsPath()));  // a folder where the file would go
    QVERIFY(harness.Start());
    QTest::mouseClick(&harness.Button("LLLSkin"), Qt::LeftButton);
    // The skin still changes on screen. The second click below must add no dialog, because only
    // the first failure is told.
    QCOMPARE(harness.Button("LLLSkin").text(), QStringLiteral("Black"));
    QCOMPARE(harness.dialogs.seen.size(), 1);
    QVERIFY(harness.dialogs.seen[0].text.startsWith(
        QStringLiteral("The skin and the changes seen will not be remembered: ")));
    QVERIFY(harness.dialogs.seen[0].text.contains(qv::kSettingsFileName));
    QTest::mouseClick(&harness.Button("LLLSkin"), Qt::LeftButton);
    QCOMPARE(harness.dialogs.seen.size(), 1);
  }

  // Rows overwrite the version record's Reserved2 bytes. Only the exact kSampleMark adds the
  // sample-data note, with an en dash, to the title. A near value leaves the plain title.
  void sampleDatabaseSaysSoInTheTitle_data() {
    QTest::addColumn<QByteArray>("reserved2");  // the version record's unused bytes; empty: as written
    QTest::addColumn<QString>("title");
    QTest::newRow("unmarked") << QByteArray() << "Qorvanta";
    QTest::newRow("marked") << QByteArray(qv::kSampleMark.data(), qv::kSampleMark.size())
                            << QString::fromUtf8("Qorvanta \u2013 sample data, not for clinical use");
    QTest::newRow("almost marked") << QByteArray("QVSAMPL ") << "Qorvanta";
  }
  void sampleDatabaseSaysSoInTheTitle() {
    QFETCH(QByteArray, reserved2);
    QFETCH(QString, title);
    QTemporaryDir folder;
    QVERIFY(qv::test::WriteDataFolder(folder.path(), qv::test::StandardDrugs(), {}));
    if (!reserved2.isEmpty()) {
      QFile file(folder.filePath(qv::kDrugFileName));
      QVERIFY(file.open(QIODevice::ReadWrite));
      // Slots count from 1, so slot kVersionSlot starts at (kVersionSlot - 1) * kRecordSize, and
      // the field offset is added within that record. If kVersionSlot were 1, the seek would land
      // on the field's offset from the start of the file.
      QVERIFY(file.seek(qint64(qv::kVersionSlot - 1) * qv::kRecordSize + qv::Info(qv::Field::Reserved2).offset));
      QCOMPARE(file.write(reserved2), reserved2.size());
    }
    const StartupRun run = RunStartup(folder.path(), MainWindowHarness::QuietDay());
    QVERIFY(run.started);
    QCOMPARE(run.title, title);
  }

  // The boundary sits between the first and second of January 2015: the first day gives no notice,
  // the next one does, and a much later day does too.
  void noticeIsDueAfterNewYear2015_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<bool>("notice");
    QTest::newRow("2015-01-01") << QDate(2015, 1, 1) << false;
    QTest::newRow("2015-01-02") << QDate(2015, 1, 2) << true;
    QTest::newRow("2024-07-15") << QDate(2024, 7, 15) << true;
  }
  void noticeIsDueAfterNewYear2015() {
    QFETCH(QDate, today);
    QFETCH(bool, notice);
    const StartupRun run = RunStartup(qv::test::StandardDataFolder(), today);
    QVERIFY(run.started);
    QCOMPARE(run.seen.size(), notice ? 1 : 0);
    if (notice) {
      QCOMPARE(run.seen[0].heading, QStringLiteral("qorvanta find update"));
      QVERIFY(run.seen[0].text.contains(QStringLiteral("became very old")));
    }
  }

  // With no database and a day in 2020, the notice must come first and the missing-file message
  // second, whichever read path is taken.
  void noticeComesBeforeTheDatabaseMessage_data() {
    QTest::addColumn<bool>("readEarly");
    QTest::newRow("read in turn") << false;
    QTest::newRow("read early") << true;
  }
  void noticeComesBeforeTheDatabaseMessage() {
    QFETCH(bool, readEarly);
    QTemporaryDir empty;
    const StartupRun run = RunStartup(empty.path(), QDate(2020, 1, 1), readEarly);
    QCOMPARE(run.seen.size(), 2);
    QCOMPARE(run.seen[0].heading, QStringLiteral("qorvanta find update"));
    QVERIFY(run.seen[1].text.contains(QLatin1String(qv::kDrugFileName)));
  }

  // Read on a worker thread, the database still comes after the notice, and
  // the window starts on slot 1664 with its search columns ready.
  void databaseReadEarlyKeepsTheOrderTheUserSees() {
    QTemporaryDir folder;
    QVERIFY(qv::test::WriteDataFolder(folder.path(), qv::test::StandardDrugs(), {}));
    const StartupRun run = RunStartup(folder.path(), QDate(2020, 1, 1), true);
    QVERIFY(run.started);
    QCOMPARE(run.seen.size(), 1);
    QCOMPARE(run.seen[0].heading, QStringLiteral("qorvanta find update"));
    QCOMPARE(run.drug, 1664);
  }

  void savedSkinIsRestored_data() {
    QTest::addColumn<QByteArray>("slot20");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("cardBack");
    // The slot 20 text is stored as given. Blanks around a skin name are dropped, and an empty
    // value gives "Default". LLL_9's background shows which colours were applied.
    QTest::newRow("blanks around Black") << QByteArray("  Black ") << "Black" << QColor(100, 100, 100);
    QTest::newRow("empty slot") << QByteArray() << "Default" << QColor(252, 255, 213);
    QTest::newRow("Quartz") << QByteArray(" Quartz ") << "Quartz" << QColor(0, 128, 128);
    // A name that is no skin stays on the button and leaves the design colours.
    QTest::newRow("lower case") << QByteArray("black") << "black" << QColor(60, 115, 189);
  }
  void savedSkinIsRestored() {
    QFETCH(QByteArray, slot20);
    QFETCH(QString, caption);
    QFETCH(QColor, cardBack);
    MainWindowHarness harness;
    qv::SettingsStore store;
    store.Set(qv::kSkinSlot, slot20.toStdString());
    // The test goes on only when SaveSettings returns a false value.
    QVERIFY(!qv::SaveSettings(harness.SettingsPath().toStdString(), store));
    QVERIFY(harness.Start());
    QCOMPARE(harness.Button("LLLSkin").text(), caption);
    QCOMPARE(qv::BackgroundOf(harness.Button("LLL_9")), cardBack);
  }

  // Start-up shows slot 1664. LLL_3 holds its trade name fitted at 12 points, while LLL_0 keeps
  // 9.75.
  void firstCardShowsSlot1664() {
    MainWindowHarness harness;
    QVERIFY(harness.Start());
    QCOMPARE(harness.Window().CurrentDrug(), 1664);
    QCOMPARE(harness.Button("LLL_3").text(), QStringLiteral("Augmentin 1g"));
    // The registration line keeps its design size; the others are fitted.
    QCOMPARE(harness.Button("LLL_0").font().pointSizeF(), 9.75);
    QCOMPARE(harness.Button("LLL_3").font().pointSizeF(), 12.0);
  }

  void timerHidesTheAdvertisementAndTurnsTheBanner_data() {
    QTest::addColumn<QDate>("today");
    // Each entry is the holder whose picture must show after that tick. The same four ticks give
    // different sequences depending on the starting day.
    QTest::addColumn<QList<int>>("shown");  // the holder whose picture the banner shows after each tick
    QTest::newRow("June 2014") << QDate(2014, 6, 1) << QList<int>{1, 2, 0, 1};
    // From September on holder 2, from November on holder 1 carry picture 0.
    QTest::newRow("September 2014") << QDate(2014, 9, 1) << QList<int>{1, 0, 0, 1};
    QTest::newRow("November 2014") << QDate(2014, 11, 30) << QList<int>{0, 0, 0, 0};
  }
  void timerHidesTheAdvertisementAndTurnsTheBanner() {
    QFETCH(QDate, today);
    QFETCH(QList<int>, shown);
    MainWindowHarness harness(today);
    QVERIFY(harness.Start());
    auto& timer = harness.Find<QTimer>("Timer1");
    QVERIFY(timer.isActive());
    QCOMPARE(timer.interval(), 5000);
    QVERIFY(harness.Find<QWidget>("PPPAds").isVisible());
    const QImage pictures[] = {qv::BannerPicture(0).toImage(), qv::BannerPicture(1).toImage(), qv::BannerPicture(2).toImage()};
    for (int holder : shown) {
      // Emits timeout directly instead of waiting the 5000 ms interval. Every tick must hide
      // PPPAds and set PPPAddElinMana to the expected picture, compared pixel by pixel.
      QVERIFY(QMetaObject::invokeMethod(&timer, "timeout"));
      QVERIFY(!harness.Find<QWidget>("PPPAds").isVisible());
      QCOMPARE(harness.Label("PPPAddElinMana").pixmap().toImage(), pictures[holder]);
    }
  }

  void clickOnAdvertisementHidesItAndFocusesText1() {
    MainWindowHarness harness;
    QVERIFY(harness.Start());
    // The focus is put elsewhere first, so the test proves that the click is what moves it to
    // Text1.
    harness.Find<QListView>("List1").setFocus();
    QTest::mouseClick(&harness.Button("PPPAds"), Qt::LeftButton);
    QVERIFY(!harness.Button("PPPAds").isVisible());
    QCOMPARE(QApplication::focusWidget(), &harness.Box("Text1"));
  }

  void windowFollowsALeftDragOfItsBackground_data() {
    QTest::addColumn<Qt::MouseButton>("pressed");
    QTest::addColumn<Qt::MouseButtons>("held");
    QTest::addColumn<bool>("moves");
    // Only a left press with nothing else held drags. Left with right held, or right alone, leaves
    // the window where it was.
    QTest::newRow("left") << Qt::LeftButton << Qt::MouseButtons(Qt::LeftButton) << true;
    QTest::newRow("right") << Qt::RightButton << Qt::MouseButtons(Qt::RightButton) << false;
    QTest::newRow("left and right") << Qt::LeftButton << (Qt::LeftButton | Qt::RightButton) << false;
  }
  void windowFollowsALeftDragOfItsBackground() {
    QFETCH(Qt::MouseButton, pressed);
    QFETCH(Qt::MouseButtons, held);
    QFETCH(bool, moves);
    MainWindowHarness harness;
    QVERIFY(harness.Start());
    qv::MainWindow& window = harness.Window();
    const QPoint start = window.pos();
    const QPoint grip(600, 60);  // on the header banner, clear of every control
    // Guarantees the press reaches the window itself and not a child control.
    QVERIFY(window.childAt(grip) == nullptr);
    SendMouse(window, QEvent::MouseButtonPress, grip, pressed, pressed);
    SendMouse(window, QEvent::MouseMove, grip + QPoint(30, 12), Qt::NoButton, held);
    // The window moves by exactly the mouse's offset, (30, 12), from where it began.
    QCOMPARE(window.pos(), moves ? start + QPoint(30, 12) : start);
  }

  void pressOnAControlDoesNotDrag() {
    MainWindowHarness harness;
    QVERIFY(harness.Start());
    qv::MainWindow& window = harness.Window();
    const QPoint start = window.pos();
    auto& panel = harness.Find<QWidget>("Picture2");
    // The press lands inside the Picture2 child, so the move that follows must leave the window in
    // place.
    QTest::mousePress(&panel, Qt::LeftButton, {}, QPoint(2, 2));
    SendMouse(panel, QEvent::MouseMove, QPoint(40, 20), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(window.pos(), start);
  }

  void windowButtonsEndAndMinimise() {
    MainWindowHarness harness;
    QVERIFY(harness.Start());
    // Label17 minimises the window. showNormal brings it back so that Label6 can then be clicked,
    // which hides the window.
    QTest::mouseClick(&harness.Button("Label17"), Qt::LeftButton, {}, QPoint(5, 20));
    QVERIFY(harness.Window().isMinimized());
    harness.Window().showNormal();
    QTest::mouseClick(&harness.Button("Label6"), Qt::LeftButton, {}, QPoint(5, 15));
    QVERIFY(!harness.Window().isVisible());
  }
};

// QTEST_MAIN supplies main(), and the .moc include serves the Q_OBJECT class declared in this
// file.
QTEST_MAIN(MainWindowStartupTest)
#include "MainWindowStartupTest.moc"
