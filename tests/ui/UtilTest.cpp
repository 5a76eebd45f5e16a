// SPDX-License-Identifier: MIT
// The platform layer: addresses handed to the desktop, the window band, the
// date numbers and the clipboard.

#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QGuiApplication>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <QWindow>
#include <QtTest>

#include "support/ui/Fakes.h"
#include "util/Clipboard.h"
#include "util/Clock.h"
#include "util/UrlOpener.h"
#include "util/WindowBand.h"

namespace {

// Catches whatever QDesktopServices would hand to the desktop, so that no
// test ever starts a browser or a file manager.
class UrlTrap : public QObject {
  Q_OBJECT
 public:
  // Every scheme the rows below can reach QDesktopServices with; c is for the Windows path row,
  // whose drive letter stands before the colon.
  static inline const QStringList kSchemes = {"http", "https", "file", "javascript", "ftp", "mailto", "c"};
  // Registers this object for each scheme, so QDesktopServices::openUrl calls the catchUrl slot,
  // named by string, instead of opening anything.
  UrlTrap() {
    for (const QString& scheme : kSchemes) QDesktopServices::setUrlHandler(scheme, this, "catchUrl");
  }
  // Handlers stay registered for the whole process, so they are removed again when the trap goes.
  ~UrlTrap() override {
    for (const QString& scheme : kSchemes) QDesktopServices::unsetUrlHandler(scheme);
  }
  QList<QUrl> caught;

 public slots:
  void catchUrl(const QUrl& url) { caught << url; }
};

}  // namespace

class UtilTest : public QObject {
  Q_OBJECT

 private slots:
  void shellOpenHandsOnOnlyWebAddresses_data();
  void shellOpenHandsOnOnlyWebAddresses();
  void desktopOpenerRefusesWhatIsNoWebAddress_data();
  void desktopOpenerRefusesWhatIsNoWebAddress();

  void topMostBandOfAHiddenWindow();
  void topMostBandOfAShownWindowKeepsItShownInPlace();
  void topMostOnAModalDialogDoesNotEndIt();

  void dateNumbers_data();
  void dateNumbers();
  void systemClockIsToday();

  void clipboardHoldsOnlyTheNewText();
};

void UtilTest::shellOpenHandsOnOnlyWebAddresses_data() {
  QTest::addColumn<QString>("address");
  QTest::addColumn<QString>("handedOn");  // empty: nothing reaches the opener

  // An address without a scheme is handed on with https in front, once the blanks around it are
  // trimmed.
  QTest::newRow("no scheme gets https") << "qorvanta.example/qorvanta" << "https://qorvanta.example/qorvanta";
  QTest::newRow("host alone") << "social.example" << "https://social.example";
  QTest::newRow("http kept") << "http://qorvanta.example/a" << "http://qorvanta.example/a";
  QTest::newRow("https kept") << "https://qorvanta.example/a?b=1" << "https://qorvanta.example/a?b=1";
  // The scheme comes out in lower case.
  QTest::newRow("scheme in capitals") << "HTTPS://qorvanta.example/" << "https://qorvanta.example/";
  QTest::newRow("blanks around") << "  qorvanta.example/x  " << "https://qorvanta.example/x";
  QTest::newRow("file url") << "file:///etc/passwd" << "";
  QTest::newRow("javascript") << "javascript:alert(1)" << "";
  QTest::newRow("mailto") << "mailto:someone@qorvanta.example" << "";
  QTest::newRow("ftp") << "ftp://qorvanta.example/file" << "";
  QTest::newRow("unix path") << "/etc/passwd" << "";
  QTest::newRow("windows path") << "C:\\Windows\\notepad.exe" << "";
  // A scheme without // and a host after it is refused rather than repaired.
  QTest::newRow("http without host") << "http:qorvanta.example" << "";
  QTest::newRow("scheme only") << "https://" << "";
  QTest::newRow("blank host") << "https:// /x" << "";
  QTest::newRow("empty") << "" << "";
  QTest::newRow("blanks only") << "   " << "";
  // A scheme-relative address is refused, not completed with https.
  QTest::newRow("no host after scheme-less slashes") << "//qorvanta.example/x" << "";
}

void UtilTest::shellOpenHandsOnOnlyWebAddresses() {
  QFETCH(QString, address);
  QFETCH(QString, handedOn);
  qv::test::FakeUrlOpener opener;
  // The fake opener records each address handed to it instead of opening it.
  qv::ShellOpen(opener, address);
  if (handedOn.isEmpty()) {
    // On failure, the message lists what was handed on.
    QVERIFY2(opener.opened.isEmpty(), qPrintable(opener.opened.join(", ")));
  } else {
    QCOMPARE(opener.opened, QStringList{handedOn});
  }
}

void UtilTest::desktopOpenerRefusesWhatIsNoWebAddress_data() {
  QTest::addColumn<QString>("address");
  QTest::newRow("file url") << "file:///etc/passwd";
  QTest::newRow("javascript") << "javascript:alert(1)";
  QTest::newRow("ftp") << "ftp://qorvanta.example/file";
  QTest::newRow("windows path") << "C:\\Windows\\notepad.exe";
  QTest::newRow("malformed") << "http://exa mple.example";
}

// The opener itself refuses too, whoever calls it, not only ShellOpen. Only
// addresses with a scheme the trap catches are tried here.
void UtilTest::desktopOpenerRefusesWhatIsNoWebAddress() {
  QFETCH(QString, address);
  UrlTrap trap;
  // Tried both directly and through ShellOpen, and the trap would catch any call that reached the
  // desktop.
  qv::DesktopUrlOpener().Open(address);
  qv::ShellOpen(qv::DesktopUrlOpener(), address);
  QVERIFY(trap.caught.isEmpty());
}

void UtilTest::topMostBandOfAHiddenWindow() {
  QWidget form;
  form.setGeometry(120, 90, 300, 200);
  const QRect geometry = form.geometry();

  // -1 sets the stay-on-top flag without moving the window.
  qv::SetFormTopMost(form, -1);
  QVERIFY(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  QCOMPARE(form.geometry(), geometry);
  // Setting the band does not show a hidden window.
  QVERIFY(!form.isVisible());

  // Values other than -1 and 0 leave the flag as it is, checked here while it is set and below
  // while it is clear.
  for (int other : {1, -2, 5}) {
    qv::SetFormTopMost(form, other);
    QVERIFY2(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint), "only -1 and 0 change the band");
  }

  qv::SetFormTopMost(form, 0);
  QVERIFY(!form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  QCOMPARE(form.geometry(), geometry);

  qv::SetFormTopMost(form, 1);
  QVERIFY(!form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

// In Qt, changing window flags hides a shown widget, so the window must come out of each call
// still shown and in the same place.
void UtilTest::topMostBandOfAShownWindowKeepsItShownInPlace() {
  QWidget form;
  form.setGeometry(140, 110, 320, 210);
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  const QRect geometry = form.geometry();

  qv::SetFormTopMost(form, -1);
  QVERIFY(form.isVisible());
  QVERIFY(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  // The native window's flags are checked too, not only the widget's.
  QVERIFY(form.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
  QCOMPARE(form.geometry(), geometry);

  qv::SetFormTopMost(form, 0);
  QVERIFY(form.isVisible());
  QVERIFY(!form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  QVERIFY(!form.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
  QCOMPARE(form.geometry(), geometry);
}

// Hiding a dialog ends its exec(); changing the band must not.
void UtilTest::topMostOnAModalDialogDoesNotEndIt() {
  QDialog dialog;
  dialog.resize(200, 100);
  bool openAfterBandChange = false;
  // A zero timer fires once exec() is running its event loop.
  QTimer::singleShot(0, &dialog, [&] {
    qv::SetFormTopMost(dialog, -1);
    qv::SetFormTopMost(dialog, 0);
    // The second zero timer lets the events from the band change be handled before visibility is
    // read.
    QTimer::singleShot(0, &dialog, [&] {
      openAfterBandChange = dialog.isVisible();
      dialog.done(QDialog::Accepted);
    });
  });
  QTimer::singleShot(5000, &dialog, [&] { dialog.done(-1); });  // a safety net, never a test step
  // Accepted can only come from the inner timer, since the safety net ends exec with -1.
  QCOMPARE(dialog.exec(), int(QDialog::Accepted));
  QVERIFY(openAfterBandChange);
}

void UtilTest::dateNumbers_data() {
  QTest::addColumn<QDate>("date");
  QTest::addColumn<int>("dateNumber");
  QTest::addColumn<int>("yearMonth");
  // The numbers are the year, month and day in digits: 29 February 2024 is 20240229, and its month
  // is 202402.
  QTest::newRow("new year 2015") << QDate(2015, 1, 1) << 20150101 << 201501;
  QTest::newRow("day after") << QDate(2015, 1, 2) << 20150102 << 201501;
  QTest::newRow("end of year") << QDate(2014, 12, 31) << 20141231 << 201412;
  QTest::newRow("leap day") << QDate(2024, 2, 29) << 20240229 << 202402;
  // An invalid date gives 0 for both numbers.
  QTest::newRow("invalid") << QDate() << 0 << 0;
}

void UtilTest::dateNumbers() {
  QFETCH(QDate, date);
  QFETCH(int, dateNumber);
  QFETCH(int, yearMonth);
  QCOMPARE(qv::DateNumber(date), dateNumber);
  QCOMPARE(qv::YearMonthNumber(date), yearMonth);
}

void UtilTest::systemClockIsToday() {
  const QDate before = QDate::currentDate();
  const QDate today = qv::SystemClock().Today();
  // Today is read between two readings of the system date, so at midnight either of them is
  // accepted.
  QVERIFY(today == before || today == QDate::currentDate());
}

void UtilTest::clipboardHoldsOnlyTheNewText() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText(QStringLiteral("earlier"));
  // The earlier text must be gone entirely, not kept beside the new one.
  qv::SystemClipboard().SetText(QStringLiteral("Augmentin 1g"));
  QCOMPARE(clipboard->text(), QStringLiteral("Augmentin 1g"));
  // An empty text leaves the clipboard empty.
  qv::SystemClipboard().SetText(QString());
  QCOMPARE(clipboard->text(), QString());
}

QTEST_MAIN(UtilTest)
#include "UtilTest.moc"
