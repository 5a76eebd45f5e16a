// SPDX-License-Identifier: MIT
// What screen readers learn of the windows through QAccessible: every label
// that acts as a button is a button named by its caption, and every text box
// is named after the heading that stands over it.

#include <QAccessible>
#include <QAbstractItemView>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "support/ui/MainWindowHarness.h"
#include "support/ui/ModalDriver.h"
#include "ui/widgets/CaptionButton.h"
#include "ui/widgets/CaptionLabel.h"

using qv::test::MainWindowHarness;
using qv::test::ModalWatchdog;
using qv::test::OnNextModal;

namespace {

// A missing interface calls qFatal, which ends the whole run rather than one case. Returning a
// reference spares callers a null check.
QAccessibleInterface& Described(QWidget& widget) {
  QAccessibleInterface* described = QAccessible::queryAccessibleInterface(&widget);
  if (described == nullptr) qFatal("nothing describes %s", qPrintable(widget.objectName()));
  return *described;
}

// Where it fails: the control and what a screen reader learns of it.
QString Heard(QWidget& widget) {
  QAccessibleInterface& described = Described(widget);
  return QStringLiteral("%1: role %2, name \"%3\"")
      .arg(widget.objectName())
      .arg(int(described.role()))
      .arg(described.text(QAccessible::Name));
}

// The empty-name test means a caption with no text never counts as a named button, even when it is
// compared with its own empty text.
bool IsButtonNamed(QWidget& widget, const QString& name) {
  QAccessibleInterface& described = Described(widget);
  return described.role() == QAccessible::Button && described.text(QAccessible::Name) == name && !name.isEmpty();
}

// findChild searches the whole tree under `window`, not only direct children, and returns the
// first control with that object name.
QWidget& ControlIn(const QWidget& window, const QString& name) { return *window.findChild<QWidget*>(name); }

// Forwards to the harness, so controls of the browser, viewer and contact window, which the
// harness does not reach, are judged by the same caption rule.
QString CaptionOf(const QWidget& control) { return MainWindowHarness::CaptionOf(control); }

}  // namespace

// One harness, opening the program's real modal windows, serves every case, so state carries over
// between slots. QtTest runs the slots in declared order: LLLSearchAt's caption is changed by a
// press, and the language switch is made in the last slot.
class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  // One window for every case: starting one takes a while. The language
  // switch comes last.
  void initTestCase() {
    // The browser, viewer and contact window are heard as the main window opens them.
    harness_ = std::make_unique<MainWindowHarness>(MainWindowHarness::QuietDay(), MainWindowHarness::DialogsUsed::Modal);
    // A failed check in initTestCase skips every case, since none can run without a window.
    QVERIFY(harness_->Start());
  }
  void cleanupTestCase() { harness_.reset(); }

  void mainWindowButtonsAreNamedByTheirCaptions_data() {
    QTest::addColumn<QString>("name");
    // Each control becomes its own data row, so a failure report names the control that failed.
    for (const char* name : {"Label6", "Label17", "LLL_3", "LLL_0", "LLL_8", "LLL_16", "LLLSearchAt", "Label5",
                             "Label15", "LLLSkin", "Label14", "Label24", "Label22", "Label1", "Label4", "LLLConc",
                             "Label23", "LLLSimilar_0", "LLLSimilar_5", "LLLSimilar_16", "Label18"}) {
      QTest::newRow(name) << QString::fromLatin1(name);
    }
  }
  void mainWindowButtonsAreNamedByTheirCaptions() {
    QFETCH(QString, name);
    qv::CaptionButton& label = harness_->Button(name);
    // The name is compared with the button's current text. The row therefore checks that the
    // accessible name and the caption agree, not any fixed wording.
    QVERIFY2(IsButtonNamed(label, label.text()), qPrintable(Heard(label)));
  }

  // Pictures that act as buttons too: none is a button without a name.
  void everyButtonOfTheMainWindowHasAName() {
    // Captions() yields plain captions too. Only controls reporting the Button role are checked
    // here, so static text is skipped.
    for (QWidget* label : harness_->Captions()) {
      if (Described(*label).role() != QAccessible::Button) continue;
      QVERIFY2(!Described(*label).text(QAccessible::Name).isEmpty(), qPrintable(Heard(*label)));
    }
    QCOMPARE(Described(harness_->Button("Picture4")).role(), QAccessible::Button);
  }

  void headingsAreText() {
    for (const char* name : {"Label2", "Label8", "Label10", "Label19"}) {
      qv::CaptionLabel& heading = harness_->Label(QString::fromLatin1(name));
      QVERIFY2(Described(heading).role() == QAccessible::StaticText, qPrintable(Heard(heading)));
      // A heading's accessible name must be exactly its displayed text.
      QCOMPARE(Described(heading).text(QAccessible::Name), heading.text());
    }
  }

  // The press action must act as a click does: the search-mode caption changes to "First Letter"
  // and the accessible name follows it. The shared window keeps this caption for the later cases.
  void aButtonsNameFollowsItsCaptionAndItsPressActionClicks() {
    qv::CaptionButton& mode = harness_->Button("LLLSearchAt");
    QAccessibleInterface& described = Described(mode);
    QVERIFY(described.actionInterface() != nullptr);
    described.actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(mode.text(), QStringLiteral("First Letter"));
    QCOMPARE(described.text(QAccessible::Name), QStringLiteral("First Letter"));
  }

  void everyTextBoxHasAName() {
    // findChildren reaches boxes nested anywhere under the window, hidden ones included, so every
    // line edit needs a name, not only the ones shown.
    for (QLineEdit* box : harness_->Window().findChildren<QLineEdit*>()) {
      QVERIFY2(!Described(*box).text(QAccessible::Name).isEmpty(), qPrintable(box->objectName()));
    }
  }

  // Clicking Label14 blocks in the browser's exec(). The checks therefore run in the queued step
  // and gather failures in a list, because a QVERIFY inside the lambda would only return from the
  // lambda.
  void classBrowserButtons() {
    ModalWatchdog watchdog;
    QStringList failures;
    OnNextModal([&](QWidget& browser) {
      auto* list = browser.findChild<QAbstractItemView*>(QStringLiteral("List1"));
      // Selects the first class so the level captions hold text. With empty captions,
      // IsButtonNamed would report them as unnamed.
      list->setCurrentIndex(list->model()->index(0, 0));
      for (const char* name : {"LLLClass_1", "LLLClass_2", "Label4"}) {
        QWidget& label = ControlIn(browser, QString::fromLatin1(name));
        if (!IsButtonNamed(label, CaptionOf(label))) failures << Heard(label);
      }
      QWidget& title = ControlIn(browser, QStringLiteral("Label3"));
      if (Described(title).role() != QAccessible::StaticText) failures << Heard(title);
      // Closing the browser lets the blocked click return. If it stayed open, the watchdog would
      // close it and the check below would fail.
      QTest::mouseClick(&ControlIn(browser, QStringLiteral("Label4")), Qt::LeftButton);
    });
    QTest::mouseClick(&harness_->Button("Label14"), Qt::LeftButton);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    QVERIFY(!watchdog.Fired());
  }

  void textViewerAndContactWindowButtons_data() {
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QStringList>("texts");
    // For each window, the buttons must be named by their captions and the texts must report the
    // StaticText role. The opener is the main-window button that opens that window.
    QTest::newRow("text viewer") << "Label23" << QStringList{"Label2"} << QStringList{"LLLH"};
    QTest::newRow("contact window") << "Label24" << QStringList{"Label1", "Label3"} << QStringList{"Label2"};
  }
  void textViewerAndContactWindowButtons() {
    QFETCH(QString, opener);
    QFETCH(QStringList, buttons);
    QFETCH(QStringList, texts);
    ModalWatchdog watchdog;
    QStringList failures;
    OnNextModal([&](QWidget& window) {
      for (const QString& name : buttons) {
        QWidget& label = ControlIn(window, name);
        if (!IsButtonNamed(label, CaptionOf(label))) failures << Heard(label);
      }
      for (const QString& name : texts) {
        QWidget& label = ControlIn(window, name);
        if (Described(label).role() != QAccessible::StaticText) failures << Heard(label);
      }
      // Closing from the step lets the blocked mouseClick below return.
      window.close();
    });
    QTest::mouseClick(&harness_->Button(opener), Qt::LeftButton);
    // Failures are read only after the click has returned, that is, after the window has closed.
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    QVERIFY(!watchdog.Fired());
  }

  // Runs last among the slots because clicking Label22 switches the shared window's language for
  // the rest of the process.
  void searchBoxesAreNamedAfterTheirHeadings() {
    struct Named {
      const char* box;
      const char* english;
      const char* arabic;  // after the language switch
    };
    // Each box is named after the heading above it. The two price-range boxes keep the same name
    // in both languages.
    const Named kNames[] = {
        {"Text1", "Trade name", "بالاسم التجاري"},
        {"Text4", "Trade name", "بالاسم التجاري"},
        {"Text5", "InterNational name", "بالاسم العلمي"},
        {"Text3", "Price", "بالسعر"},
        {"Text9", "pharmacology Class", "بالتصنيف الفارماكولوجي"},
        {"Text16", "GI", "م.ع"},
        {"Text10", "Company", "بالشركة"},
        {"Text7", "Trade name+Pharmaceutical shape", "بالاسم التجاري والشكل الصيدلي"},
        {"Text2", "Trade name+Conc", "بالاسم التجاري والتركيز"},
        {"Text11", "International+Concentration", "بالاسم العلمي والتركيز"},
        {"Text13", "International+Pharmaceutical shape", "بالاسم العلمي والشكل الصيدلي"},
        {"TTTPriceFrom", "From", "From"},
        {"TTTPriceTo", "To", "To"},
    };
    for (const Named& named : kNames) {
      QAccessibleInterface& described = Described(harness_->Box(QString::fromLatin1(named.box)));
      QCOMPARE(described.role(), QAccessible::EditableText);
      QCOMPARE(described.text(QAccessible::Name), QString::fromUtf8(named.english));
    }
    // The same boxes are read again after the switch, so their names must follow the new headings
    // instead of staying as they were at start-up.
    QTest::mouseClick(&harness_->Button("Label22"), Qt::LeftButton);
    for (const Named& named : kNames) {
      QCOMPARE(Described(harness_->Box(QString::fromLatin1(named.box))).text(QAccessible::Name),
               QString::fromUtf8(named.arabic));
    }
  }

 private:
  // Reset in cleanupTestCase, so the window is destroyed while the QApplication built by
  // QTEST_MAIN still exists.
  std::unique_ptr<MainWindowHarness> harness_;
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
