// SPDX-License-Identifier: MIT
// The text viewer (object name FormHelpHot): what it shows, the keys and the "x" that close
// it, the F1 hint, and that each call gets a fresh window.

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>
#include <optional>

#include "core/presentation/InfoTexts.h"
#include "support/ui/ModalDriver.h"
#include "support/ui/WindowChecks.h"
#include "ui/viewer/TextViewer.h"
#include "ui/widgets/CaptionButton.h"

using qv::test::ModalWatchdog;
using qv::test::OnNextModal;

namespace {

// The viewer's text box is its QTextEdit child named LLLD, and every caller needs the viewer to
// have one.
QTextEdit& TextOf(const QWidget& viewer) { return *viewer.findChild<QTextEdit*>(QStringLiteral("LLLD")); }

// Sends a key where the user's key would go: to the focused control.
void Press(QWidget& viewer, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  // When no control inside the viewer has focus, the key goes to the viewer window itself.
  QWidget* target = viewer.focusWidget() != nullptr ? viewer.focusWidget() : &viewer;
  QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

// Turns each CR LF pair into LF, the form the viewer's toPlainText comes back in: "a\r\nb" becomes
// "a\nb".
QString LinesOf(const std::string& utf8) { return QString::fromStdString(utf8).replace(QStringLiteral("\r\n"), "\n"); }

}  // namespace

// Each test arms OnNextModal before calling qv::ShowTextViewer, and the checks after that call
// rely on the viewer having closed, so every callback ends by closing it.
class TextViewerTest : public QObject {
  Q_OBJECT

 private slots:
  void showsHeadingAndTextCentredInAFixedFramelessModalWindow();
  void closesByEscEnterF5AndX_data();
  void closesByEscEnterF5AndX();
  void otherKeysReachTheTextWithoutEditingIt();
  void textCanBeSelectedAndCopied();
  void f1ShowsTheHintAndTheViewerStaysOpen();
  void eachCallGetsAFreshWindow();
  void anyTextIsShown_data();
  void anyTextIsShown();
};

void TextViewerTest::showsHeadingAndTextCentredInAFixedFramelessModalWindow() {
  ModalWatchdog watchdog;
  QWidget parent;
  bool seen = false;
  // QCOMPARE and QVERIFY inside a lambda return from the lambda only, so a failed check here skips
  // the Esc below, and seen still tells that the callback ran.
  OnNextModal([&](QWidget& viewer) {
    seen = true;
    const QTextEdit& text = TextOf(viewer);
    QCOMPARE(viewer.objectName(), QStringLiteral("FormHelpHot"));
    QCOMPARE(viewer.size(), QSize(540, 425));
    // Equal minimum and maximum sizes fix the window at the 540 by 425 checked above.
    QCOMPARE(viewer.minimumSize(), viewer.maximumSize());
    QVERIFY(viewer.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(!viewer.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(viewer.isModal());
    QVERIFY(qv::test::IsCentredOnScreen(viewer));
    QCOMPARE(viewer.findChild<QLabel*>(QStringLiteral("LLLH"))->text(), QStringLiteral("Drug Information"));
    QCOMPARE(viewer.findChild<qv::CaptionButton*>(QStringLiteral("Label2"))->text(), QStringLiteral("x"));
    QCOMPARE(text.toPlainText(), QStringLiteral("AMOXICILLIN 500MG\n\nfirst line\nsecond line"));
    for (QTextBlock block = text.document()->begin(); block.isValid(); block = block.next()) {
      // Only the horizontal bits of each block's alignment are compared, so a vertical alignment
      // flag does not fail the check.
      QCOMPARE(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }
    QVERIFY(text.isReadOnly());
    QCOMPARE(text.lineWrapMode(), QTextEdit::WidgetWidth);
    QCOMPARE(text.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(viewer.focusWidget(), &text);
    Press(viewer, Qt::Key_Escape);
  });
  // The text is sent with CR LF line ends, and the check above expects them shown as LF.
  qv::ShowTextViewer(&parent, QStringLiteral("Drug Information"),
                     QStringLiteral("AMOXICILLIN 500MG\r\n\r\nfirst line\r\nsecond line"));
  QVERIFY(seen);
  QVERIFY(!watchdog.Fired());
}

void TextViewerTest::closesByEscEnterF5AndX_data() {
  QTest::addColumn<int>("key");  // 0: a click on "x"
  QTest::addColumn<int>("modifiers");
  QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier);
  QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
  QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
  QTest::newRow("F5") << int(Qt::Key_F5) << int(Qt::NoModifier);
  QTest::newRow("Shift+Esc: only the key counts") << int(Qt::Key_Escape) << int(Qt::ShiftModifier);
  QTest::newRow("x") << 0 << int(Qt::NoModifier);
}

void TextViewerTest::closesByEscEnterF5AndX() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  ModalWatchdog watchdog;
  OnNextModal([&](QWidget& viewer) {
    if (key == 0) {
      QTest::mouseClick(viewer.findChild<qv::CaptionButton*>(QStringLiteral("Label2")), Qt::LeftButton);
    } else {
      Press(viewer, key, Qt::KeyboardModifiers(modifiers));
    }
  });
  qv::ShowTextViewer(nullptr, QStringLiteral("Info"), QString::fromStdString(qv::InfoText()));
  QVERIFY2(!watchdog.Fired(), "the viewer stayed open");
}

void TextViewerTest::otherKeysReachTheTextWithoutEditingIt() {
  ModalWatchdog watchdog;
  const QString shown = LinesOf(qv::UpdateText());
  bool stillOpen = false;
  OnNextModal([&](QWidget& viewer) {
    QTextEdit& text = TextOf(viewer);
    // Something is put on the clipboard first, so that a paste getting through Ctrl+V below would
    // show in the text.
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    for (int key : {int(Qt::Key_A), int(Qt::Key_Space), int(Qt::Key_Backspace), int(Qt::Key_Delete), int(Qt::Key_Tab),
                    int(Qt::Key_F2), int(Qt::Key_F7)}) {
      Press(viewer, key);
    }
    Press(viewer, Qt::Key_V, Qt::ControlModifier);
    // None of these keys, Backspace, Delete and Ctrl+V among them, may change the read-only text.
    QCOMPARE(text.toPlainText(), shown);

    const int before = text.textCursor().position();
    Press(viewer, Qt::Key_Down);
    Press(viewer, Qt::Key_PageDown);
    QVERIFY2(text.textCursor().position() > before, "arrow and page keys move through the text");
    // Read before F5, so it shows that none of the keys above closed the viewer.
    stillOpen = viewer.isVisible();
    Press(viewer, Qt::Key_F5);
  });
  qv::ShowTextViewer(nullptr, QStringLiteral("Updating"), QString::fromStdString(qv::UpdateText()));
  QVERIFY(stillOpen);
  QVERIFY(!watchdog.Fired());
}

void TextViewerTest::textCanBeSelectedAndCopied() {
  ModalWatchdog watchdog;
  OnNextModal([&](QWidget& viewer) {
    // The clipboard starts with other text, so a Ctrl+C that copied nothing leaves it there and
    // fails the comparison below.
    QApplication::clipboard()->setText(QStringLiteral("earlier"));
    Press(viewer, Qt::Key_A, Qt::ControlModifier);
    Press(viewer, Qt::Key_C, Qt::ControlModifier);
    Press(viewer, Qt::Key_Escape);
  });
  qv::ShowTextViewer(nullptr, QStringLiteral("Zavo download"), QString::fromStdString(qv::DownloadText()));
  // Read after the viewer has gone, so the copied text outlives the window, and CR LF in the
  // source comes back as LF.
  QCOMPARE(QApplication::clipboard()->text(), LinesOf(qv::DownloadText()));
  QVERIFY(!watchdog.Fired());
}

void TextViewerTest::f1ShowsTheHintAndTheViewerStaysOpen() {
  ModalWatchdog watchdog;
  QString hintText, hintTitle;
  QMessageBox::StandardButtons hintButtons;
  bool openAfterHint = false;
  OnNextModal([&](QWidget& viewer) {
    // Armed from inside the viewer's callback, this one takes the message box that F1 opens on top
    // of the viewer.
    OnNextModal(
        [&](QWidget& box) {
          // A dynamic_cast to a reference throws std::bad_cast when the modal is not a
          // QMessageBox.
          auto& message = dynamic_cast<QMessageBox&>(box);
          hintText = message.text();
          hintTitle = message.windowTitle();
          hintButtons = message.standardButtons();
          // Clicking Ok ends the message box, so the Press of F1 below returns and the viewer can
          // be checked again.
          QTest::mouseClick(message.button(QMessageBox::Ok), Qt::LeftButton);
        },
        &viewer);
    Press(viewer, Qt::Key_F1);
    // Once the hint is gone, the viewer must still be shown and be the active modal widget again.
    openAfterHint = viewer.isVisible() && QApplication::activeModalWidget() == &viewer;
    Press(viewer, Qt::Key_Escape);
  });
  qv::ShowTextViewer(nullptr, QStringLiteral("Info"), QString::fromStdString(qv::InfoText()));
  QCOMPARE(hintText, LinesOf(qv::ViewerHintText()));
  QCOMPARE(hintText.count(QLatin1Char('\n')), 1);
  QCOMPARE(hintTitle, QStringLiteral("Qorvanta"));
  QCOMPARE(hintButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
  QVERIFY(openAfterHint);
  QVERIFY(!watchdog.Fired());
}

void TextViewerTest::eachCallGetsAFreshWindow() {
  ModalWatchdog watchdog;
  QWidget parent;
  // A QPointer turns null when its widget is deleted, which is how the check below tells that each
  // closed viewer was destroyed.
  QList<QPointer<QWidget>> viewers;
  QStringList texts;
  const auto recordAndClose = [&](QWidget& viewer) {
    viewers << &viewer;
    texts << TextOf(viewer).toPlainText();
    // Move the caret and scroll, which a reused window would remember.
    Press(viewer, Qt::Key_PageDown);
    Press(viewer, Qt::Key_Escape);
  };
  OnNextModal(recordAndClose);
  qv::ShowTextViewer(&parent, QStringLiteral("Info"), QString::fromStdString(qv::InfoText()));
  OnNextModal([&](QWidget& viewer) {
    // The second viewer's caret starts at 0 although the first was moved by PageDown before it
    // closed.
    QCOMPARE(TextOf(viewer).textCursor().position(), 0);
    recordAndClose(viewer);
  });
  qv::ShowTextViewer(&parent, QStringLiteral("Zavo download"), QString::fromStdString(qv::DownloadText()));

  QCOMPARE(viewers.size(), 2);
  QVERIFY2(viewers[0].isNull() && viewers[1].isNull(), "a closed viewer is gone");
  QCOMPARE(texts, QStringList({LinesOf(qv::InfoText()), LinesOf(qv::DownloadText())}));
  QVERIFY(parent.findChildren<QWidget*>().isEmpty());
  QVERIFY(!watchdog.Fired());
}

void TextViewerTest::anyTextIsShown_data() {
  QTest::addColumn<QString>("heading");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("shown");
  QTest::newRow("empty") << QString() << QString() << QString();
  // A lone CR and a lone LF each become one LF, the same as a CR LF pair.
  QTest::newRow("lone CR and LF") << "h" << "a\rb\nc" << "a\nb\nc";
  QTest::newRow("trailing CR LF") << "h" << "a\r\n" << "a\n";
  // The length 3 keeps the NUL inside the string, since fromUtf16 without a length stops at the
  // first NUL.
  QTest::newRow("NUL inside") << "h" << QString::fromUtf16(u"a\u0000b", 3) << QString::fromUtf16(u"a\u0000b", 3);
  // The right-to-left mark at the start is kept, and only the line end changes.
  QTest::newRow("Arabic with direction marks") << QString::fromUtf8("معلومات")
                                               << QString::fromUtf8("\u200Fدواء\r\nقرص") << QString::fromUtf8("\u200Fدواء\nقرص");
  // Ten times the longest information sheet, without a place to break it.
  const QString unbroken(10000, QLatin1Char('w'));
  // A 5000-character heading and a 10000-character text with no break point must both be shown
  // whole.
  QTest::newRow("one very long word") << QString(5000, QLatin1Char('H')) << unbroken << unbroken;
}

void TextViewerTest::anyTextIsShown() {
  QFETCH(QString, heading);
  QFETCH(QString, text);
  QFETCH(QString, shown);
  ModalWatchdog watchdog;
  // std::optional tells a callback that never ran from one that read an empty text, which the
  // empty row needs.
  std::optional<QString> seen;
  OnNextModal([&](QWidget& viewer) {
    seen = TextOf(viewer).toPlainText();
    Press(viewer, Qt::Key_Return);
  });
  qv::ShowTextViewer(nullptr, heading, text);
  QVERIFY(seen.has_value());
  QCOMPARE(*seen, shown);
  QVERIFY(!watchdog.Fired());
}

// Generates main(), which creates the application and runs each private slot in turn, feeding each
// one the rows of its _data slot.
QTEST_MAIN(TextViewerTest)
#include "TextViewerTest.moc"
