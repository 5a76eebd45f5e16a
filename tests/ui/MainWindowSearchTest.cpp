// SPDX-License-Identifier: MIT
// Searching as a user does it: clicking into boxes and typing, the clearing
// and focus rules between the box groups, the search mode, picking a result,
// the keys of the window, the price range panel and the drug code.

#include <QLineEdit>
#include <QListView>
#include <QTest>

#include "core/drugcode/DrugCode.h"
#include "core/search/BoxSearch.h"
#include "support/ui/FakeDialogs.h"
#include "support/ui/MainWindowHarness.h"
#include "ui/widgets/CaptionButton.h"
#include "ui/widgets/CaptionLabel.h"

using qv::test::MainWindowHarness;
using qv::test::FakeDialogs;

using Steps = QList<QPair<QString, QString>>;  // (box, text typed into it), in order

namespace {

// Builds one entry per box in qv::kClearOrder order. The name is converted with its explicit size
// rather than relied on as null-terminated. Callers compare the result with kBoxCount empty
// strings, so that check also fails if the two counts disagree.
QStringList AllBoxTexts(const MainWindowHarness& harness) {
  QStringList texts;
  for (qv::Box box : qv::kClearOrder) {
    texts.append(harness.Box(QString::fromUtf8(qv::BoxName(box).data(), qv::BoxName(box).size())).text());
  }
  return texts;
}

}  // namespace

class MainWindowSearchTest : public QObject {
  Q_OBJECT

 private slots:
  // A new harness per test function keeps focus, box text and dialogs from leaking between tests.
  // A failed QVERIFY in init fails the test function that follows.
  void init() {
    harness_ = std::make_unique<MainWindowHarness>();
    // sharedTradeNameShowsTheLastRecord starts on data of its own.
    if (QTest::currentTestFunction() != QLatin1String("sharedTradeNameShowsTheLastRecord")) QVERIFY(harness_->Start());
  }
  // Destroys the window and its fakes before the next init builds new ones.
  void cleanup() { harness_.reset(); }

  // Each row is a list of (box, text) steps typed in order and the names the list must then show,
  // in order. Refined rows type into the group's lead box first and its refinement box second. The
  // "one letter" row shows that a single character lists nothing. The price row "12.30" matches
  // two products at that price.
  void everyBoxGroupSearches_data() {
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("trade name") << Steps{{"Text1", "pan"}} << QStringList{"Panadol", "Panadol Extra"};
    QTest::newRow("one letter lists nothing") << Steps{{"Text1", "p"}} << QStringList{};
    QTest::newRow("trade name refined") << Steps{{"Text1", "aug"}, {"Text4", "sy"}} << QStringList{"Augmentin syrup"};
    QTest::newRow("international name") << Steps{{"TTTgeneric", "PARAC"}}
                                        << QStringList{"Adol", "Panadol", "Panadol Extra"};
    QTest::newRow("international name refined") << Steps{{"TTTgeneric", "parac"}, {"Text5", "caf"}}
                                                << QStringList{"Panadol Extra"};
    QTest::newRow("price as typed") << Steps{{"Text3", "12.30"}} << QStringList{"Amoxil 500", "Brufen 400"};
    QTest::newRow("class") << Steps{{"Text15", "nsaid"}} << QStringList{"Brufen 400", "Cataflam eye"};
    QTest::newRow("class refined") << Steps{{"Text15", "analg"}, {"Text9", "nsa"}}
                                   << QStringList{"Brufen 400", "Cataflam eye"};
    QTest::newRow("information sheet") << Steps{{"Text16", "broad"}} << QStringList{"Augmentin 1g"};
    QTest::newRow("second company") << Steps{{"Text10", "alex"}} << QStringList{"Panadol"};
    QTest::newRow("trade name and shape") << Steps{{"Text8", "aug"}, {"Text7", "susp"}}
                                          << QStringList{"Augmentin syrup"};
    QTest::newRow("trade name and strength") << Steps{{"Text2", "bru"}, {"Text6", "400"}} << QStringList{"Brufen 400"};
    QTest::newRow("international name and strength") << Steps{{"Text12", "amox"}, {"Text11", "500"}}
                                                     << QStringList{"Amoxil 500"};
    QTest::newRow("international name and shape") << Steps{{"Text13", "parac"}, {"Text14", "syr"}}
                                                  << QStringList{"Adol"};
  }
  // ClickAndType clicks each box before typing. Since clicking a lead box empties every box, the
  // lead step must come before its refinement step.
  void everyBoxGroupSearches() {
    QFETCH(Steps, steps);
    QFETCH(QStringList, listed);
    for (const auto& [box, text] : steps) harness_->ClickAndType(box, text);
    QCOMPARE(harness_->ListedNames(), listed);
  }

  // Text1 and Text4 form one group, so the refined list holds one name. Clicking TTTgeneric, a
  // lead of another group, empties every search box and the list.
  void enteringALeadBoxEmptiesEveryBoxAndTheList() {
    harness_->ClickAndType("Text1", "pan");
    harness_->ClickAndType("Text4", "ex");
    QCOMPARE(harness_->ListedNames(), QStringList{"Panadol Extra"});
    QTest::mouseClick(&harness_->Box("TTTgeneric"), Qt::LeftButton);
    QCOMPARE(AllBoxTexts(*harness_), QStringList(qv::kBoxCount, QString()));
    QVERIFY(harness_->ListedNames().isEmpty());
  }

  // Clicking Text4, a refinement box of the same group, keeps "pan" and the two Panadol names.
  // Clicking Text1 again still clears it, even though it held the current search.
  void reenteringTheSameLeadBoxStartsAfresh() {
    harness_->ClickAndType("Text1", "pan");
    QTest::mouseClick(&harness_->Box("Text4"), Qt::LeftButton);
    QCOMPARE(harness_->Box("Text1").text(), QStringLiteral("pan"));
    QCOMPARE(harness_->ListedNames().size(), 2);
    QTest::mouseClick(&harness_->Box("Text1"), Qt::LeftButton);
    QVERIFY(harness_->Box("Text1").text().isEmpty());
    QVERIFY(harness_->ListedNames().isEmpty());
  }

  // Text7 refines Text8, as the "trade name and shape" row shows. Clicking Text7 while Text8 is
  // empty sends the focus to Text8. It also clears every box, including Text1, which still held
  // "pan".
  void refinementBoxHandsTheFocusToItsEmptyLead() {
    harness_->ClickAndType("Text1", "pan");
    QTest::mouseClick(&harness_->Box("Text7"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), &harness_->Box("Text8"));
    QCOMPARE(AllBoxTexts(*harness_), QStringList(qv::kBoxCount, QString()));
    QVERIFY(harness_->ListedNames().isEmpty());
  }

  // F7 opens the price range panel with the focus in TTTPriceFrom. Clicking a lead box afterwards
  // empties the search boxes but leaves "5" in TTTPriceFrom, so the price boxes are outside the
  // clearing.
  void priceRangeBoxesAreNoSearchBoxes() {
    QTest::keyClick(&harness_->Box("Text1"), Qt::Key_F7);
    QTest::keyClicks(&harness_->Box("TTTPriceFrom"), "5");
    QTest::mouseClick(&harness_->Box("Text1"), Qt::LeftButton);
    QCOMPARE(harness_->Box("TTTPriceFrom").text(), QStringLiteral("5"));
  }

  // LLLSearchAt toggles between "Any Letter" and "First Letter". Toggling does not search again,
  // so "mox" keeps Amoxil listed until the text changes. Backspace and "x" bring the box back to
  // "mox", which now matches nothing because no name starts with it. "AMO" then matches at the
  // start, whatever the case.
  void searchModeAppliesFromTheNextChange() {
    auto& mode = harness_->Button("LLLSearchAt");
    harness_->ClickAndType("Text1", "mox");
    QCOMPARE(harness_->ListedNames(), QStringList{"Amoxil 500"});
    QTest::mouseClick(&mode, Qt::LeftButton);
    QCOMPARE(mode.text(), QStringLiteral("First Letter"));
    QCOMPARE(harness_->ListedNames(), QStringList{"Amoxil 500"});
    QTest::keyClick(&harness_->Box("Text1"), Qt::Key_Backspace);
    QTest::keyClicks(&harness_->Box("Text1"), "x");
    QVERIFY(harness_->ListedNames().isEmpty());
    // Text1 has the focus already: a click does not empty it again.
    for (int i = 0; i < 3; ++i) QTest::keyClick(&harness_->Box("Text1"), Qt::Key_Backspace);
    QTest::keyClicks(&harness_->Box("Text1"), "AMO");
    QCOMPARE(harness_->ListedNames(), QStringList{"Amoxil 500"});
    QTest::mouseClick(&mode, Qt::LeftButton);
    QCOMPARE(mode.text(), QStringLiteral("Any Letter"));
  }

  // The font grows from 10 to 12 points only while the right button is down. Release restores it.
  void modeButtonGrowsWhileHeld() {
    auto& mode = harness_->Button("LLLSearchAt");
    QTest::mousePress(&mode, Qt::RightButton);
    QCOMPARE(mode.font().pointSizeF(), 12.0);
    QTest::mouseRelease(&mode, Qt::RightButton);
    QCOMPARE(mode.font().pointSizeF(), 10.0);
    QCOMPARE(mode.text(), QStringLiteral("Any Letter"));  // no click with the right button
  }

  // Row 1 is the second name, "Panadol Extra". The card switches to slot 7: LLL_3 shows the trade
  // name and LLL_4 the international name.
  void pickingANameShowsItsCard() {
    harness_->ClickAndType("Text1", "pan");
    harness_->ClickListRow(1);
    QCOMPARE(harness_->Window().CurrentDrug(), 7);
    QCOMPARE(harness_->Button("LLL_3").text(), QStringLiteral("Panadol Extra"));
    QCOMPARE(harness_->Button("LLL_4").text(), QStringLiteral("Paracetamol+Caffeine"));
    QCOMPARE(harness_->ListedNames().size(), 2);  // the list keeps its entries
  }

  // The standard drugs plus two records named "Twin" at slots 20 and 30, differing only in the
  // international name. Start runs here because init skipped it for this function.
  void sharedTradeNameShowsTheLastRecord() {
    auto drugs = qv::test::StandardDrugs();
    qv::test::FixtureDrug first;
    first.slot = 20;
    first.trade = "Twin";
    first.generic = "First";
    qv::test::FixtureDrug second = first;
    second.slot = 30;
    second.generic = "Second";
    drugs.push_back(first);
    drugs.push_back(second);
    QVERIFY(harness_->Start(drugs));
    harness_->ClickAndType("Text1", "twin");
    QCOMPARE(harness_->ListedNames(), (QStringList{"Twin", "Twin"}));
    // Both rows read "Twin", yet row 0 still shows slot 30 and "Second". A pick by name lands on
    // the last record carrying that name.
    harness_->ClickListRow(0);
    QCOMPARE(harness_->Window().CurrentDrug(), 30);
    QCOMPARE(harness_->Button("LLL_4").text(), QStringLiteral("Second"));
  }

  // The first Down only moves the focus; 1664 is the card shown at start-up. Each later Down in
  // the list shows the next row's card: row 0 is Panadol at slot 3, row 1 is Panadol Extra at slot
  // 7.
  void downKeyLeadsFromABoxThroughTheList() {
    harness_->ClickAndType("Text1", "pan");
    auto& list = harness_->Find<QListView>("List1");
    QTest::keyClick(&harness_->Box("Text1"), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), &list);
    QCOMPARE(harness_->Box("Text1").text(), QStringLiteral("pan"));
    QCOMPARE(harness_->Window().CurrentDrug(), 1664);  // the key only moved the focus
    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(harness_->Window().CurrentDrug(), 3);
    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(harness_->Window().CurrentDrug(), 7);
    QCOMPARE(harness_->Button("LLL_3").text(), QStringLiteral("Panadol Extra"));
  }

  // F5 opens exactly one dialog headed "Drug Information" and puts "Show drug information" on the
  // clipboard. The box keeps its text.
  void f5ShowsTheDrugInformationFromAnyBox() {
    harness_->ClickAndType("TTTgeneric", "am");
    FakeDialogs& dialogs = harness_->dialogs;
    QTest::keyClick(&harness_->Box("TTTgeneric"), Qt::Key_F5);
    QCOMPARE(dialogs.seen.size(), 1);
    QCOMPARE(dialogs.seen[0].heading, QStringLiteral("Drug Information"));
    QCOMPARE(harness_->clipboard.texts, QStringList{"Show drug information"});
    QCOMPARE(harness_->Box("TTTgeneric").text(), QStringLiteral("am"));
  }

  // Return in the From box passes the focus to the To box. Enter in the To box closes the panel
  // and lists by price between 10 and 13; the trailing " LE" is accepted. The result is not
  // narrowed by "pan": Amoxil and Brufen at 12.30 are listed. Text1 still shows its text.
  void priceRangePanelTakesEnterThroughItsBoxes() {
    harness_->ClickAndType("Text1", "pan");
    QTest::keyClick(&harness_->Box("Text1"), Qt::Key_F7);
    auto& panel = harness_->Find<QWidget>("PPPPrice");
    QVERIFY(panel.isVisible());
    QCOMPARE(QApplication::focusWidget(), &harness_->Box("TTTPriceFrom"));
    QTest::keyClicks(&harness_->Box("TTTPriceFrom"), "10");
    QTest::keyClick(&harness_->Box("TTTPriceFrom"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), &harness_->Box("TTTPriceTo"));
    QTest::keyClicks(&harness_->Box("TTTPriceTo"), "13 LE");
    QTest::keyClick(&harness_->Box("TTTPriceTo"), Qt::Key_Enter);
    QVERIFY(!panel.isVisible());
    QCOMPARE(harness_->ListedNames(), (QStringList{"Amoxil 500", "Brufen 400", "Panadol"}));
    QCOMPARE(harness_->Box("Text1").text(), QStringLiteral("pan"));  // search boxes stay as they were
  }

  // Label5 opens the panel just as F7 does. Pressing F7 again, from the To box of the open panel,
  // leaves both price boxes empty and the focus back in the From box.
  void reopeningThePriceRangePanelEmptiesItsBoxes() {
    QTest::mouseClick(&harness_->Button("Label5"), Qt::LeftButton);
    QTest::keyClicks(&harness_->Box("TTTPriceFrom"), "10");
    QTest::keyClick(&harness_->Box("TTTPriceFrom"), Qt::Key_Return);
    QTest::keyClicks(&harness_->Box("TTTPriceTo"), "20");
    QTest::keyClick(&harness_->Box("TTTPriceTo"), Qt::Key_F7);
    QVERIFY(harness_->Box("TTTPriceFrom").text().isEmpty());
    QVERIFY(harness_->Box("TTTPriceTo").text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), &harness_->Box("TTTPriceFrom"));
  }

  // Label18 closes the panel without Enter. With no upper bound the list ends up empty, and the
  // earlier "pan" names are gone.
  void priceRangeWithoutUpperBoundListsNothing() {
    harness_->ClickAndType("Text1", "pan");
    QTest::mouseClick(&harness_->Button("Label5"), Qt::LeftButton);
    QTest::keyClicks(&harness_->Box("TTTPriceFrom"), "10");
    QTest::mouseClick(&harness_->Button("Label18"), Qt::LeftButton);
    QVERIFY(!harness_->Find<QWidget>("PPPPrice").isVisible());
    QVERIFY(harness_->ListedNames().isEmpty());
  }

  // The dialog appears when Text2 holds exactly "DRUGCODE" and shows the code of the current card,
  // 1664. Typing "X" past it shows nothing. Backspacing back to the keyword shows the dialog a
  // second time.
  void drugCodeKeywordShowsTheCodeOfTheCard() {
    FakeDialogs& dialogs = harness_->dialogs;
    harness_->ClickAndType("Text2", "DRUGCODE");
    QCOMPARE(dialogs.seen.size(), 1);
    QCOMPARE(dialogs.seen[0].text, QString::fromStdString(qv::DrugCode(1664)));
    QCOMPARE(dialogs.seen[0].title, QStringLiteral("Qorvanta"));
    QTest::keyClicks(&harness_->Box("Text2"), "X");
    QCOMPARE(dialogs.seen.size(), 1);
    QTest::keyClick(&harness_->Box("Text2"), Qt::Key_Backspace);
    QCOMPARE(dialogs.seen.size(), 2);
  }

  // Lower case, a leading blank, or the right word in Text8 must each show no dialog.
  void drugCodeKeywordCountsOnlyExactlyInText2_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::newRow("lower case") << "Text2" << "drugcode";
    QTest::newRow("blank before") << "Text2" << " DRUGCODE";
    QTest::newRow("another box") << "Text8" << "DRUGCODE";
  }
  void drugCodeKeywordCountsOnlyExactlyInText2() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    FakeDialogs& dialogs = harness_->dialogs;
    harness_->ClickAndType(box, text);
    QVERIFY(dialogs.seen.isEmpty());
  }

 private:
  // Owned here and rebuilt for each test function by init.
  std::unique_ptr<MainWindowHarness> harness_;
};

// QTEST_MAIN supplies main() with the application object. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(MainWindowSearchTest)
#include "MainWindowSearchTest.moc"
