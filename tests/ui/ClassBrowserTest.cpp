// SPDX-License-Identifier: MIT
// The classification browser (object name FormPharm): its class list, the three level
// labels, and what a level click or "X" leaves in the class result table.

#include <QApplication>
#include <QLabel>
#include <QHelpEvent>
#include <QListView>
#include <QScrollBar>
#include <QToolTip>
#include <QtTest>
#include <array>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/classes/Classes.h"
#include "core/data/ClassTable.h"
#include "core/text/Cp1256.h"
#include "support/Fixture.h"
#include "support/ui/ModalDriver.h"
#include "support/ui/WindowChecks.h"
#include "ui/classes/ClassBrowser.h"
#include "ui/widgets/CaptionButton.h"

using qv::test::ModalWatchdog;
using qv::test::OnNextModal;

namespace {

// Class texts in slots 1, 2, ... (code page 1256 bytes).
qv::ClassTable MakeClasses(std::initializer_list<std::string> texts) {
  qv::ClassTable table;
  int slot = 1;
  // Slots are numbered from 1 in argument order, and each text is cut to kClassTextWidth bytes. An
  // empty string still takes a slot: in Classes() it takes slot 3.
  for (const std::string& text : texts) {
    table.SetListText(slot++, qv::kClassListText, text.substr(0, qv::kClassTextWidth));
  }
  return table;
}

// Kept as raw code page 1256 bytes, as the class table stores them. Tests compare the form
// converted by Cp1256ToUtf8.
const std::string kArabicClass = "\xE3\xD6\xC7\xCF\xC7\xCA.\xCD\xED\xE6\xED\xC9";  // مضادات.حيوية

const qv::ClassTable& Classes() {
  // The texts include a padded entry, a duplicate, an empty entry, an Arabic entry and one with
  // three dots. listsEveryClass... expects seven lines from these eight: the padding is trimmed
  // and the duplicate is listed twice.
  static const qv::ClassTable table = MakeClasses({
      "  Vitamins  ",
      "Antibiotics . Penicillins",
      "",
      "A.B.C.D",
      "analgesics.NSAID",
      "Antibiotics . Penicillins",
      kArabicClass,
      "Antibiotics . Quinolones",
  });
  return table;
}

const qv::DrugTable& Drugs() {
  // The class keys differ in letter case, in blanks around the dots and in depth, so that level
  // matching can be tested. Slot 9 has a blank trade name, and slots 5 and 15 share a trade name.
  static const qv::DrugTable table = qv::test::MakeTable(
      {
          {.slot = 3, .trade = "Augmentin", .pharmClass = "Antibiotics . Penicillins . Broad"},
          {.slot = 5, .trade = "Flumox", .pharmClass = "ANTIBIOTICS . PENICILLINS"},
          {.slot = 7, .trade = "Ciprofar", .pharmClass = "Antibiotics . Quinolones"},
          {.slot = 9, .trade = "   ", .pharmClass = "Antibiotics . Penicillins"},
          {.slot = 11, .trade = "Brufen", .pharmClass = "Analgesics.NSAID"},
          {.slot = 12, .trade = "Deep", .pharmClass = "X.A.B.C.D.E"},
          {.slot = 13, .trade = "Shallow", .pharmClass = "A.B"},
          {.slot = 14, .trade = "Vit", .pharmClass = "Multivitamins"},
          {.slot = 15, .trade = "Flumox", .pharmClass = "Antibiotics . Penicillins"},
      },
      200, false);
  return table;
}

QListView& ListOf(const QWidget& browser) { return *browser.findChild<QListView*>(QStringLiteral("List1")); }

qv::CaptionButton& Level(const QWidget& browser, int k) {
  return *browser.findChild<qv::CaptionButton*>(QStringLiteral("LLLClass_%1").arg(k));
}

// Reads column 0 of every row as shown, in model order, so a duplicated class appears as often as
// it is listed.
QStringList Lines(const QListView& list) {
  QStringList lines;
  for (int row = 0; row < list.model()->rowCount(); ++row) lines << list.model()->index(row, 0).data().toString();
  return lines;
}

// indexOf gives the first match, so for the duplicated Penicillins class the upper row is the one
// chosen.
int RowOf(const QListView& list, const QString& line) { return static_cast<int>(Lines(list).indexOf(line)); }

// Chooses a line the way a mouse click does.
void Choose(QWidget& browser, const QString& line) {
  QListView& list = ListOf(browser);
  const QModelIndex index = list.model()->index(RowOf(list, line), 0);
  // Scrolls first because a row outside the viewport has a visualRect beyond the list, where the
  // click would miss. The click goes to the viewport, which takes the list's mouse input.
  list.scrollTo(index);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, list.visualRect(index).center());
}

QStringList Captions(const QWidget& browser) {
  // Captions of levels 1, 2 and 3, in that order, for comparison as a single list.
  return {Level(browser, 1).text(), Level(browser, 2).text(), Level(browser, 3).text()};
}

}  // namespace

// ShowClassBrowser blocks until the browser closes. Each case therefore queues its steps with
// OnNextModal beforehand and checks the results after the call returns. A ModalWatchdog catches
// any step that fails to close the browser.
class ClassBrowserTest : public QObject {
  Q_OBJECT

 private slots:
  void listsEveryClassInListOrderInAFixedToolWindow();
  void choosingAClassShowsItsLevels_data();
  void choosingAClassShowsItsLevels();
  void theKeyboardChoosesToo();
  void levelClickCollectsTheDrugsAndCloses_data();
  void levelClickCollectsTheDrugsAndCloses();
  void closingWithoutALevelClickKeepsTheEarlierResult_data();
  void closingWithoutALevelClickKeepsTheEarlierResult();
  void eachOpeningStartsAfresh();
  void anEmptyClassTableStillOpensAndCloses();
  void rowsAreOneLineHighAndLongClassesShowWhole();
  void levelLabelsAnswerTheKeyboard_data();
  void levelLabelsAnswerTheKeyboard();
};

void ClassBrowserTest::listsEveryClassInListOrderInAFixedToolWindow() {
  ModalWatchdog watchdog;
  // Sets an application icon first, so the browser's icon can be compared with it by cacheKey.
  QApplication::setWindowIcon(QIcon(QPixmap(16, 16)));
  QStringList lines;
  OnNextModal([&](QWidget& browser) {
    lines = Lines(ListOf(browser));
    QCOMPARE(browser.objectName(), QStringLiteral("FormPharm"));
    QCOMPARE(browser.size(), QSize(536, 449));
    QCOMPARE(browser.minimumSize(), browser.maximumSize());
    QCOMPARE(browser.windowType(), Qt::Tool);  // a tool window stays out of the taskbar
    QVERIFY(browser.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(browser.isModal());
    QVERIFY(qv::test::IsCentredOnScreen(browser));
    QCOMPARE(browser.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    QCOMPARE(browser.findChild<QLabel*>(QStringLiteral("Label3"))->text(), QStringLiteral("PHARMA.CLASS"));
    // With no class chosen, all three level captions start empty.
    QCOMPARE(Captions(browser), QStringList({"", "", ""}));
    // Label4 closes the browser, which lets ShowClassBrowser return.
    QTest::mouseClick(browser.findChild<qv::CaptionButton*>(QStringLiteral("Label4")), Qt::LeftButton);
  });
  qv::ClassResultTable results;
  qv::ShowClassBrowser(nullptr, Drugs(), Classes(), results);

  QStringList expected;
  // Expected lines come from ClassBrowserList converted from code page 1256. The shown list must
  // therefore match the library's order, not an order written by hand.
  for (const std::string& text : qv::ClassBrowserList(Classes())) {
    expected << QString::fromStdString(qv::Cp1256ToUtf8(text));
  }
  QVERIFY(expected.contains(QString::fromUtf8("مضادات.حيوية")));
  QCOMPARE(lines, expected);
  // The repeated class shows twice, and the eight texts give seven lines.
  QCOMPARE(lines.count(QStringLiteral("Antibiotics . Penicillins")), 2);
  QVERIFY2(lines.contains(QStringLiteral("Vitamins")), "class texts are trimmed");
  QCOMPARE(lines.size(), 7);
  QVERIFY(!watchdog.Fired());
}

void ClassBrowserTest::choosingAClassShowsItsLevels_data() {
  QTest::addColumn<QString>("line");
  QTest::addColumn<QStringList>("levels");
  // Only the first two dots split. The third level keeps the rest, so "A.B.C.D" gives A, B and
  // C.D, and missing levels stay empty.
  QTest::newRow("three dots") << "A.B.C.D" << QStringList{"A", "B", "C.D"};
  QTest::newRow("one dot") << "analgesics.NSAID" << QStringList{"analgesics", "NSAID", ""};
  QTest::newRow("no dot") << "Vitamins" << QStringList{"Vitamins", "", ""};
  // Splitting happens at the dot alone, so the blanks around it stay in the captions.
  QTest::newRow("blanks beside the dot stay")
      << "Antibiotics . Penicillins" << QStringList{"Antibiotics ", " Penicillins", ""};
  QTest::newRow("Arabic") << QString::fromUtf8("مضادات.حيوية") << QStringList{QString::fromUtf8("مضادات"),
                                                                                 QString::fromUtf8("حيوية"), ""};
}

void ClassBrowserTest::choosingAClassShowsItsLevels() {
  QFETCH(QString, line);
  QFETCH(QStringList, levels);
  ModalWatchdog watchdog;
  QStringList before, shown;
  OnNextModal([&](QWidget& browser) {
    // Choosing A.B.C.D first fills all three captions. A later class with fewer levels must then
    // visibly empty the others.
    Choose(browser, QStringLiteral("A.B.C.D"));  // every label filled first, so emptied ones show
    before = Captions(browser);
    Choose(browser, line);
    shown = Captions(browser);
    // Esc closes without a level click, so nothing is collected and results stays empty.
    QTest::keyClick(&browser, Qt::Key_Escape);
  });
  qv::ClassResultTable results;
  qv::ShowClassBrowser(nullptr, Drugs(), Classes(), results);
  QCOMPARE(before, QStringList({"A", "B", "C.D"}));
  QCOMPARE(shown, levels);
  QVERIFY(results.Slots().empty());
  QVERIFY(!watchdog.Fired());
}

// A list box reports every change of its selection, the keyboard's too.
void ClassBrowserTest::theKeyboardChoosesToo() {
  ModalWatchdog watchdog;
  QStringList shown;
  OnNextModal([&](QWidget& browser) {
    QListView& list = ListOf(browser);
    list.setFocus();
    // The list starts with no current row: the first Down selects row 0 and the second moves to
    // row 1. The expected captions below are taken from that row.
    QTest::keyClick(&list, Qt::Key_Down);
    QTest::keyClick(&list, Qt::Key_Down);
    shown = Captions(browser);
    QTest::mouseClick(browser.findChild<qv::CaptionButton*>(QStringLiteral("Label4")), Qt::LeftButton);
  });
  qv::ClassResultTable results;
  qv::ShowClassBrowser(nullptr, Drugs(), Classes(), results);
  // Guards against all three captions being empty, which an empty split could also match.
  QVERIFY(!shown.join("").isEmpty());
  const auto second = qv::SplitClassLevels(qv::ClassBrowserList(Classes())[1]);
  QCOMPARE(shown, QStringList({QString::fromStdString(second[0]), QString::fromStdString(second[1]),
                               QString::fromStdString(second[2])}));
  QVERIFY(!watchdog.Fired());
}

void ClassBrowserTest::levelClickCollectsTheDrugsAndCloses_data() {
  QTest::addColumn<QString>("line");  // empty: no class chosen
  QTest::addColumn<int>("level");
  QTest::addColumn<std::vector<int>>("collected");
  using Slots = std::vector<int>;
  // Slot 9 matches too but has a blank trade name.
  QTest::newRow("level 1 holds every class beginning so") << "Antibiotics . Penicillins" << 1 << Slots{3, 5, 7, 15};
  // Level 2 searches the first two levels joined again, "Antibiotics . Penicillins". Slots 3, 5
  // and 15 contain it, while slot 7 drops out.
  QTest::newRow("level 2 is the whole class") << "Antibiotics . Penicillins" << 2 << Slots{3, 5, 15};
  // The key A.B.C.D lies inside slot 12's X.A.B.C.D.E only. The level-2 key A.B also matches slot
  // 13's A.B.
  QTest::newRow("level 3 of A.B.C.D searches A.B.C.D") << "A.B.C.D" << 3 << Slots{12};
  QTest::newRow("level 2 of A.B.C.D searches A.B") << "A.B.C.D" << 2 << Slots{12, 13};
  // "Vitamins" is found inside slot 14's "Multivitamins".
  QTest::newRow("containment, not a prefix") << "Vitamins" << 1 << Slots{14};
  QTest::newRow("letter case ignored") << "analgesics.NSAID" << 2 << Slots{11};
  // An empty level collects nothing and replaces the earlier result instead of keeping it.
  QTest::newRow("empty level 2 empties the table") << "Vitamins" << 2 << Slots{};
  QTest::newRow("empty level 3 empties the table") << "analgesics.NSAID" << 3 << Slots{};
  QTest::newRow("no class chosen") << "" << 1 << Slots{};
  QTest::newRow("a key no drug holds") << QString::fromUtf8("مضادات.حيوية") << 1 << Slots{};
}

void ClassBrowserTest::levelClickCollectsTheDrugsAndCloses() {
  QFETCH(QString, line);
  QFETCH(int, level);
  QFETCH(std::vector<int>, collected);
  ModalWatchdog watchdog;
  qv::ClassResultTable results;
  // Pre-filled so that the cases expecting an empty table show the click cleared it.
  results.CollectLevel(Drugs(), {"Analgesics", "", ""}, 1);  // an earlier click's drugs
  QVERIFY(!results.Slots().empty());
  OnNextModal([&](QWidget& browser) {
    if (!line.isEmpty()) Choose(browser, line);
    // A level click alone closes the browser, so no close step follows.
    QTest::mouseClick(&Level(browser, level), Qt::LeftButton);
  });
  qv::ShowClassBrowser(nullptr, Drugs(), Classes(), results);
  QVERIFY2(!watchdog.Fired(), "a level click closes the browser");
  QCOMPARE(results.Slots(), collected);
}

void ClassBrowserTest::closingWithoutALevelClickKeepsTheEarlierResult_data() {
  QTest::addColumn<bool>("byX");
  QTest::newRow("X") << true;
  QTest::newRow("Esc") << false;
}

// Two openings share one result table. The first leaves slot 11; the second chooses another class
// and closes by X or Esc, and must leave slot 11 in place.
void ClassBrowserTest::closingWithoutALevelClickKeepsTheEarlierResult() {
  QFETCH(bool, byX);
  ModalWatchdog watchdog;
  qv::ClassResultTable results;
  OnNextModal([&](QWidget& browser) {
    Choose(browser, QStringLiteral("analgesics.NSAID"));
    QTest::mouseClick(&Level(browser, 2), Qt::LeftButton);
  });
  qv::ShowClassBrowser(nullptr, Drugs(), Classes(), results);
  QCOMPARE(results.Slots(), std::vector<int>{11});

  OnNextModal([&](QWidget& browser) {
    Choose(browser, QStringLiteral("Antibiotics . Penicillins"));
    if (byX) {
      QTest::mouseClick(browser.findChild<qv::CaptionButton*>(QStringLiteral("Label4")), Qt::LeftButton);
    } else {
      // Esc goes to the list that has the focus, yet must still close the browser.
      QTest::keyClick(&ListOf(browser), Qt::Key_Escape);
    }
  });
  qv::ShowClassBrowser(nullptr, Drugs(), Classes(), results);
  QCOMPARE(results.Slots(), std::vector<int>{11});
  QVERIFY(!watchdog.Fired());
}

void ClassBrowserTest::eachOpeningStartsAfresh() {
  ModalWatchdog watchdog;
  QWidget parent;
  qv::ClassResultTable results;
  // QPointer turns null when the browser is deleted, so the check below shows a closed browser is
  // destroyed rather than kept hidden.
  QPointer<QWidget> first;
  OnNextModal([&](QWidget& browser) {
    first = &browser;
    Choose(browser, QStringLiteral("A.B.C.D"));
    QTest::mouseClick(browser.findChild<qv::CaptionButton*>(QStringLiteral("Label4")), Qt::LeftButton);
  });
  qv::ShowClassBrowser(&parent, Drugs(), Classes(), results);
  QVERIFY(first.isNull());

  QStringList captions;
  int selectedRows = -1;
  // The second opening must carry nothing over from the first: empty captions and no selected row.
  OnNextModal([&](QWidget& browser) {
    captions = Captions(browser);
    selectedRows = static_cast<int>(ListOf(browser).selectionModel()->selectedRows().size());
    QTest::mouseClick(browser.findChild<qv::CaptionButton*>(QStringLiteral("Label4")), Qt::LeftButton);
  });
  qv::ShowClassBrowser(&parent, Drugs(), Classes(), results);
  QCOMPARE(captions, QStringList({"", "", ""}));
  QCOMPARE(selectedRows, 0);
  // After both openings, no widget remains under the parent.
  QVERIFY(parent.findChildren<QWidget*>().isEmpty());
  QVERIFY(!watchdog.Fired());
}

void ClassBrowserTest::anEmptyClassTableStillOpensAndCloses() {
  ModalWatchdog watchdog;
  qv::ClassResultTable results;
  results.CollectLevel(Drugs(), {"Analgesics", "", ""}, 1);
  int rows = -1;
  OnNextModal([&](QWidget& browser) {
    rows = ListOf(browser).model()->rowCount();
    // Level 3 with an empty list and no class chosen must still close the browser and clear the
    // pre-filled result.
    QTest::mouseClick(&Level(browser, 3), Qt::LeftButton);
  });
  qv::ShowClassBrowser(nullptr, Drugs(), qv::ClassTable(), results);
  QCOMPARE(rows, 0);
  QVERIFY(results.Slots().empty());
  QVERIFY(!watchdog.Fired());
}

// A class as long as the field holds, beside short ones and an Arabic one that
// sorts last, where the list takes its row height from.
void ClassBrowserTest::rowsAreOneLineHighAndLongClassesShowWhole() {
  ModalWatchdog watchdog;
  const std::string longClass =
      "Antineoplastic and immunomodulating agents.Protein kinase inhibitors.Other kinase inhibitors";
  // The long class is compared whole with its tooltip below, so it must fit the field uncut.
  const qv::ClassTable classes = MakeClasses({"Vitamins", longClass, kArabicClass, "Antibiotics"});
  QList<int> heights;
  int lineHeight = 0;
  QString longTip, shortTip;
  bool scrollsSideways = false;
  OnNextModal([&](QWidget& browser) {
    QListView& list = ListOf(browser);
    // Height of one text line in the list's font. Each row must stay under one and a half of it.
    lineHeight = QFontMetrics(list.font()).height();
    for (int row = 0; row < list.model()->rowCount(); ++row) {
      heights << list.visualRect(list.model()->index(row, 0)).height();
    }
    // Hides any earlier tooltip and waits for it to go, so a stale one is not read as this row's.
    // The help event is sent to the viewport, where the list takes tooltip events.
    const auto tipAt = [&list](const QString& line) {
      QToolTip::hideText();
      if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); })) return QStringLiteral("(an earlier tooltip stayed)");
      const QPoint at = list.visualRect(list.model()->index(RowOf(list, line), 0)).center();
      QHelpEvent help(QEvent::ToolTip, at, list.viewport()->mapToGlobal(at));
      QApplication::sendEvent(list.viewport(), &help);
      return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    longTip = tipAt(QString::fromStdString(longClass));
    shortTip = tipAt(QStringLiteral("Vitamins"));
    // A scroll maximum above zero shows the long class is laid out at full width on one line.
    scrollsSideways = list.horizontalScrollBar()->maximum() > 0;
    QTest::mouseClick(browser.findChild<qv::CaptionButton*>(QStringLiteral("Label4")), Qt::LeftButton);
  });
  qv::ClassResultTable results;
  qv::ShowClassBrowser(nullptr, Drugs(), classes, results);
  QCOMPARE(heights.size(), 4);
  for (int height : heights) {
    QCOMPARE(height, heights.first());
    // If a line is 20 pixels high, rows of up to 29 pixels pass, since 20 * 3 / 2 is 30, while a
    // two-line row of 40 fails.
    QVERIFY2(height < lineHeight * 3 / 2, "one line of the 12-point font, not two");
  }
  QCOMPARE(longTip, QString::fromStdString(longClass));
  // Only a class too wide to show gets a tooltip.
  QCOMPARE(shortTip, QString());
  QVERIFY(scrollsSideways);
  QVERIFY(!watchdog.Fired());
}

void ClassBrowserTest::levelLabelsAnswerTheKeyboard_data() {
  QTest::addColumn<int>("level");
  QTest::addColumn<int>("key");
  QTest::addColumn<std::vector<int>>("collected");
  // Levels 1 and 2 of analgesics.NSAID both find Brufen in slot 11. The empty level 3 collects
  // nothing and clears the pre-filled result.
  QTest::newRow("Enter on level 1") << 1 << int(Qt::Key_Enter) << std::vector<int>{11};
  QTest::newRow("Return on level 2") << 2 << int(Qt::Key_Return) << std::vector<int>{11};
  QTest::newRow("Space on the empty level 3") << 3 << int(Qt::Key_Space) << std::vector<int>{};
}

// From the list, Tab reaches level 1, 2 and 3 in turn; the one with the focus
// is framed, and Enter or Space runs its click.
void ClassBrowserTest::levelLabelsAnswerTheKeyboard() {
  QFETCH(int, level);
  QFETCH(int, key);
  QFETCH(std::vector<int>, collected);
  ModalWatchdog watchdog;
  qv::ClassResultTable results;
  // Pre-filled with the Antibiotics drugs, so the empty-level row shows the key cleared them.
  results.CollectLevel(Drugs(), {"Antibiotics", "", ""}, 1);
  QStringList reached;
  bool framed = false;
  OnNextModal([&](QWidget& browser) {
    // Waits for activation because keyboard focus and Tab only take effect in the active window.
    if (!QTest::qWaitForWindowActive(&browser)) return;  // the watchdog closes it and the test fails
    Choose(browser, QStringLiteral("analgesics.NSAID"));
    ListOf(browser).setFocus();
    // Grabbed before the focus reaches the label, to compare with its framed look afterwards.
    const QImage unframed = Level(browser, level).grab().toImage();
    for (int k = 1; k <= level; ++k) {
      // Tab is sent to whichever widget holds the focus each time, so the recorded names follow
      // the real focus chain.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      reached << QApplication::focusWidget()->objectName();
    }
    framed = Level(browser, level).grab().toImage() != unframed;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
  });
  qv::ShowClassBrowser(nullptr, Drugs(), Classes(), results);
  QCOMPARE(reached.size(), level);
  // Level k must be the k-th control that Tab reaches.
  for (int k = 1; k <= level; ++k) QCOMPARE(reached[k - 1], QStringLiteral("LLLClass_%1").arg(k));
  QVERIFY(framed);
  QVERIFY2(!watchdog.Fired(), "the key closes the browser");
  QCOMPARE(results.Slots(), collected);
}

QTEST_MAIN(ClassBrowserTest)
#include "ClassBrowserTest.moc"
