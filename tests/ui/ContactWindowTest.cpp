// SPDX-License-Identifier: MIT
// The contact window (object name FormPersons): its captions, the link with its press
// feedback, the ways it closes and the keys that do nothing.

#include <QApplication>
#include <QLabel>
#include <QtTest>

#include "core/presentation/InfoTexts.h"
#include "support/ui/Fakes.h"
#include "support/ui/ModalDriver.h"
#include "support/ui/WindowChecks.h"
#include "ui/viewer/ContactWindow.h"
#include "ui/widgets/CaptionText.h"
#include "util/UrlOpener.h"

using qv::test::ModalWatchdog;
using qv::test::OnNextModal;

namespace {

QWidget& LabelOf(const QWidget& window, const char* name) {
  return *window.findChild<QWidget*>(QString::fromLatin1(name));
}

const QString kTeamPage = QStringLiteral("https://social.example/qorvanta.team");

}  // namespace

// Each slot drives the modal window from inside the OnNextModal callback, because
// ShowContactWindow does not return until the window closes; each callback ends by clicking Close
// (Label3) or another closing click, so the call can return and the checks after it run.
class ContactWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void showsTheTeamAndThreeCaptionsInAFixedModalWindow();
  void closesByCloseAndByAClickOnItsBackground_data();
  void closesByCloseAndByAClickOnItsBackground();
  void facebookOpensTheTeamPageAndTheWindowStays();
  void facebookShrinksWhilePressed_data();
  void facebookShrinksWhilePressed();
  void phonesAndKeysDoNothing();
};

// The captions are gathered inside the callback and compared after ShowContactWindow returns, so a
// failed comparison is reported by the test slot itself rather than from within the lambda.
void ContactWindowTest::showsTheTeamAndThreeCaptionsInAFixedModalWindow() {
  ModalWatchdog watchdog;
  QStringList captions;
  OnNextModal([&](QWidget& window) {
    for (const char* name : {"Label1", "Label2", "Label3"}) captions << qv::CaptionOf(LabelOf(window, name));
    QCOMPARE(window.objectName(), QStringLiteral("FormPersons"));
    QCOMPARE(window.size(), QSize(640, 305));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(window.isModal());
    QVERIFY(qv::test::IsCentredOnScreen(window));
    QCOMPARE(LabelOf(window, "Label1").font().pointSizeF(), 12.0);
    // The picture is drawn: its top left is not the plain background colour.
    const QImage shot = window.grab().toImage();
    // Point (320, 10) lies inside the picture and must differ from the window colour, while (530,
    // 300) lies in the strip below it and must match that colour.
    QVERIFY(shot.pixelColor(320, 10) != window.palette().color(QPalette::Window));
    QCOMPARE(shot.pixelColor(530, 300), window.palette().color(QPalette::Window));
    QTest::mouseClick(&LabelOf(window, "Label3"), Qt::LeftButton);
  });
  qv::test::FakeUrlOpener opener;
  // A null parent and an empty last argument are enough here; the fake opener records every
  // address the window asks to open.
  qv::ShowContactWindow(nullptr, opener, {});
  QCOMPARE(captions, QStringList({"Contact us on facebook", QString::fromStdString(qv::ContactPhonesCaption()),
                                  "Close"}));
  QVERIFY(opener.opened.isEmpty());
  // The watchdog must not have fired: the click on Close, not a timeout, ended the window.
  QVERIFY(!watchdog.Fired());
}

void ContactWindowTest::closesByCloseAndByAClickOnItsBackground_data() {
  // A null `at` means the centre of the target, so the Close row clicks the middle of Label3.
  QTest::addColumn<QString>("label");  // empty: the window itself at `at`
  QTest::addColumn<QPoint>("at");
  QTest::newRow("Close") << "Label3" << QPoint();
  QTest::newRow("the picture") << "" << QPoint(320, 120);
  QTest::newRow("the strip below the picture") << "" << QPoint(5, 295);
  QTest::newRow("between the captions") << "" << QPoint(530, 295);
}

void ContactWindowTest::closesByCloseAndByAClickOnItsBackground() {
  QFETCH(QString, label);
  QFETCH(QPoint, at);
  ModalWatchdog watchdog;
  QPointer<QWidget> shown;
  OnNextModal([&](QWidget& window) {
    shown = &window;
    QWidget* target = label.isEmpty() ? &window : &LabelOf(window, qPrintable(label));
    // No child may sit under the click point, so the click reaches the target itself. For example,
    // (530, 295) must fall between the captions, not on one.
    QCOMPARE(target->childAt(at.isNull() ? target->rect().center() : at), nullptr);
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at.isNull() ? target->rect().center() : at);
  });
  qv::test::FakeUrlOpener opener;
  qv::ShowContactWindow(nullptr, opener, {});
  QVERIFY2(!watchdog.Fired(), "the click did not close the window");
  // A QPointer becomes null once its widget is deleted, so this proves that closing also destroys
  // the window.
  QVERIFY2(shown.isNull(), "a closed window is gone");
  QVERIFY(opener.opened.isEmpty());
}

void ContactWindowTest::facebookOpensTheTeamPageAndTheWindowStays() {
  ModalWatchdog watchdog;
  bool openAfterClicks = false;
  OnNextModal([&](QWidget& window) {
    QTest::mouseClick(&LabelOf(window, "Label1"), Qt::LeftButton);
    QTest::mouseClick(&LabelOf(window, "Label1"), Qt::LeftButton);
    // This is read after two clicks on the link: the window must still be visible, and the opener
    // must hold the team page once for each click.
    openAfterClicks = window.isVisible();
    QTest::mouseClick(&LabelOf(window, "Label3"), Qt::LeftButton);
  });
  qv::test::FakeUrlOpener opener;
  qv::ShowContactWindow(nullptr, opener, {});
  QVERIFY(openAfterClicks);
  QCOMPARE(opener.opened, QStringList({kTeamPage, kTeamPage}));
  QVERIFY(!watchdog.Fired());
}

void ContactWindowTest::facebookShrinksWhilePressed_data() {
  QTest::addColumn<QPoint>("releaseAt");  // relative to the label
  QTest::addColumn<bool>("opens");
  // The press is always at (20, 10) inside the label. Releasing at (300, -100) falls above and to
  // the right of it, which cancels the link.
  QTest::newRow("released on the label") << QPoint(20, 10) << true;
  QTest::newRow("released off the label") << QPoint(300, -100) << false;
}

void ContactWindowTest::facebookShrinksWhilePressed() {
  QFETCH(QPoint, releaseAt);
  QFETCH(bool, opens);
  ModalWatchdog watchdog;
  double pressed = 0, released = 0;
  bool stillOpen = false;
  OnNextModal([&](QWidget& window) {
    QWidget& link = LabelOf(window, "Label1");
    QTest::mousePress(&link, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    pressed = link.font().pointSizeF();
    QTest::mouseRelease(&link, Qt::LeftButton, Qt::NoModifier, releaseAt);
    released = link.font().pointSizeF();
    stillOpen = window.isVisible();
    QTest::mouseClick(&LabelOf(window, "Label3"), Qt::LeftButton);
  });
  qv::test::FakeUrlOpener opener;
  qv::ShowContactWindow(nullptr, opener, {});
  // In both rows the font goes from 12 to 8 points while the button is held and back to 12 on
  // release. Only a release on the label opens the page.
  QCOMPARE(pressed, 8.0);
  QCOMPARE(released, 12.0);
  QVERIFY(stillOpen);
  QCOMPARE(opener.opened, opens ? QStringList{kTeamPage} : QStringList{});
  QVERIFY(!watchdog.Fired());
}

void ContactWindowTest::phonesAndKeysDoNothing() {
  ModalWatchdog watchdog;
  bool stillOpen = false;
  OnNextModal([&](QWidget& window) {
    QTest::mouseClick(&LabelOf(window, "Label2"), Qt::LeftButton);
    // The keys are cast to int so that the braces form one initializer list of a single type; each
    // is cast back to Qt::Key when it is sent.
    for (int key : {int(Qt::Key_Escape), int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Space), int(Qt::Key_F5),
                    int(Qt::Key_F1), int(Qt::Key_C)}) {
      // Each key goes to the focused widget when there is one, as a real key press would, and
      // otherwise to the window itself.
      QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &window,
                      static_cast<Qt::Key>(key));
    }
    stillOpen = window.isVisible();
    QTest::mouseClick(&LabelOf(window, "Label3"), Qt::LeftButton);
  });
  qv::test::FakeUrlOpener opener;
  qv::ShowContactWindow(nullptr, opener, {});
  QVERIFY(stillOpen);
  QVERIFY(opener.opened.isEmpty());
  QVERIFY(!watchdog.Fired());
}

QTEST_MAIN(ContactWindowTest)
#include "ContactWindowTest.moc"
