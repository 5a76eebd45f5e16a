// SPDX-License-Identifier: MIT
// The drug card and the buttons around it: font fitting and press feedback,
// copying card lines, the drug information, alternatives and similar
// products, skins kept across starts, the language switch and the screens
// of the menu row.

#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QTest>

#include "core/presentation/InfoTexts.h"
#include "core/presentation/Skins.h"
#include "support/ui/FakeDialogs.h"
#include "support/ui/MainWindowHarness.h"
#include "ui/widgets/CaptionButton.h"
#include "ui/widgets/CaptionLabel.h"
#include "ui/widgets/Colours.h"

using qv::test::FixtureDrug;
using qv::test::MainWindowHarness;
using qv::test::FakeDialogs;

namespace {

// Removes every carriage return, so a text whose lines end in "\r\n" compares equal to an
// expectation written with plain "\n".
QString WithoutCr(QString text) { return text.remove(QLatin1Char('\r')); }

}  // namespace

class MainWindowCardTest : public QObject {
  Q_OBJECT

 private slots:
  // A fresh harness for each test, so a skin, language or search left by one test never reaches
  // the next.
  void init() {
    harness_ = std::make_unique<MainWindowHarness>();
    // cardLinesAreFittedToTheirLength starts on data of its own.
    if (QTest::currentTestFunction() != QLatin1String("cardLinesAreFittedToTheirLength")) QVERIFY(harness_->Start());
  }
  // Drops the window before the next init builds another.
  void cleanup() { harness_.reset(); }

  // Rows sit on each side of both limits: up to 50 characters keep 12 points, 51 to 60 get 10, and
  // 61 or more get 8.
  void cardLinesAreFittedToTheirLength_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<double>("points");
    QTest::newRow("50") << 50 << 12.0;
    QTest::newRow("51") << 51 << 10.0;
    QTest::newRow("60") << 60 << 10.0;
    QTest::newRow("61") << 61 << 8.0;
    QTest::newRow("100") << 100 << 8.0;
  }
  // The trade name is length-1 letters 'q' and a final 'z' (length 50 gives 49 q's then z). Typing
  // "qz" in Text8 and taking the first row must land on slot 40, the added drug, so the font
  // checked on LLL_3 is the one fitted to that name.
  void cardLinesAreFittedToTheirLength() {
    QFETCH(int, length);
    QFETCH(double, points);
    FixtureDrug drug;
    drug.slot = 40;
    drug.trade = std::string(static_cast<std::size_t>(length - 1), 'q') + "z";
    auto drugs = qv::test::StandardDrugs();
    drugs.push_back(drug);
    QVERIFY(harness_->Start(drugs));
    harness_->ClickAndType("Text8", "qz");
    harness_->ClickListRow(0);
    QCOMPARE(harness_->Window().CurrentDrug(), 40);
    QCOMPARE(harness_->Button("LLL_3").font().pointSizeF(), points);
  }

  // The right button gives the same 7-point press as the left one. While LLL_3 is held, LLL_4
  // stays at 12 points, so only the pressed line shrinks.
  void pressOnACardLineShrinksItThenRefitsTheCard() {
    auto& registration = harness_->Button("LLL_0");
    auto& tradeName = harness_->Button("LLL_3");
    QTest::mousePress(&tradeName, Qt::LeftButton);
    QCOMPARE(tradeName.font().pointSizeF(), 7.0);
    QCOMPARE(harness_->Button("LLL_4").font().pointSizeF(), 12.0);
    QTest::mouseRelease(&tradeName, Qt::LeftButton);
    QCOMPARE(tradeName.font().pointSizeF(), 12.0);  // released at 10, then fitted again
    QTest::mousePress(&registration, Qt::RightButton);
    QCOMPARE(registration.font().pointSizeF(), 7.0);
    QTest::mouseRelease(&registration, Qt::RightButton);
    QCOMPARE(registration.font().pointSizeF(), 10.0);  // the registration line is never fitted
  }

  void buttonsGrowWhileHeld_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("design");
    QTest::newRow("similar") << "LLLSimilar_16" << 9.75;
    QTest::newRow("alternative") << "LLLConc" << 12.0;
    QTest::newRow("class alternative") << "Label1" << 12.0;
  }
  // Whatever the design size (9.75 or 12), every button shows 12 points while held and 10 after
  // release.
  void buttonsGrowWhileHeld() {
    QFETCH(QString, name);
    QFETCH(double, design);
    auto& button = harness_->Button(name);
    QCOMPARE(button.font().pointSizeF(), design);
    QTest::mousePress(&button, Qt::LeftButton);
    QCOMPARE(button.font().pointSizeF(), 12.0);
    QTest::mouseRelease(&button, Qt::LeftButton);
    QCOMPARE(button.font().pointSizeF(), 10.0);
  }

  // Each click adds one clipboard entry, in click order. LLL_8's text is copied with its runs of
  // three spaces kept as they are.
  void clickOnACardLineCopiesIt() {
    QTest::mouseClick(&harness_->Button("LLL_4"), Qt::LeftButton);
    QTest::mouseClick(&harness_->Button("LLL_8"), Qt::LeftButton);
    QCOMPARE(harness_->clipboard.texts,
             (QStringList{"Amoxicillin+Clavulanic", "25.5   LE   for   14 tablet"}));
  }

  // whileOpen runs while the sheet is shown. Recording one clipboard entry there proves the line's
  // own caption was copied before the sheet opened. The sheet holds the drug name, a blank line,
  // then its information text.
  void informationLineCopiesThenShowsTheSheet() {
    FakeDialogs& dialogs = harness_->dialogs;
    int copiedWhileOpen = -1;
    dialogs.whileOpen = [&](const qv::test::SeenDialog&) { copiedWhileOpen = harness_->clipboard.texts.size(); };
    QTest::mouseClick(&harness_->Button("LLL_16"), Qt::LeftButton);
    QCOMPARE(dialogs.seen.size(), 1);
    QCOMPARE(copiedWhileOpen, 1);
    QCOMPARE(harness_->clipboard.texts, QStringList{"Show drug information"});
    QCOMPARE(dialogs.seen[0].heading, QStringLiteral("Drug Information"));
    QCOMPARE(WithoutCr(dialogs.seen[0].text), QStringLiteral("Amoxicillin+Clavulanic\n\nBroad spectrum antibiotic."));
  }

  // A drug with no sheet shows the fallback on LLL_16. F5 on the list opens the same sheet a click
  // would, built as name, blank line and fallback.
  void drugWithoutSheetShowsTheFallback() {
    harness_->ClickAndType("Text1", "adol");
    harness_->ClickListRow(0);
    auto& list = harness_->Find<QListView>("List1");
    const QString fallback = harness_->Button("LLL_16").text();
    QVERIFY(fallback.startsWith(QStringLiteral("We Will Complete in next versions,Visit our website ")));
    FakeDialogs& dialogs = harness_->dialogs;
    QTest::keyClick(&list, Qt::Key_F5);
    QCOMPARE(dialogs.seen.size(), 1);
    QCOMPARE(WithoutCr(dialogs.seen[0].text), QStringLiteral("Paracetamol\n\n") + fallback);
  }

  void alternativesListRelatedProducts_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("listed");
    // The card shows slot 1664, Augmentin 1g: Amoxicillin+Clavulanic 1000 mg, GSK, film coated tablets.
    QTest::newRow("same class") << "Label1" << QStringList{"Augmentin 1g", "Augmentin syrup"};
    QTest::newRow("same concentration") << "LLLConc" << QStringList{"Augmentin 1g", "Augmentin syrup"};
    QTest::newRow("same company") << "Label4"
                                  << QStringList{"Amoxil 500", "Augmentin 1g", "Augmentin syrup", "Panadol",
                                                 "Panadol Extra"};
    QTest::newRow("similars") << "LLLSimilar_0" << QStringList{"Augmentin 1g", "Augmentin syrup"};
    QTest::newRow("oral solid") << "LLLSimilar_1" << QStringList{"Augmentin 1g"};
    QTest::newRow("oral liquid") << "LLLSimilar_2" << QStringList{"Augmentin syrup"};
    QTest::newRow("eye") << "LLLSimilar_16" << QStringList{};
  }
  // Typing "pan" does not move the card, which stays on Augmentin 1g. The lists follow the card:
  // they replace the search results, and the typed text is kept.
  void alternativesListRelatedProducts() {
    QFETCH(QString, button);
    QFETCH(QStringList, listed);
    harness_->ClickAndType("Text1", "pan");
    QTest::mouseClick(&harness_->Button(button), Qt::LeftButton);
    QCOMPARE(harness_->ListedNames(), listed);
    QCOMPARE(harness_->Box("Text1").text(), QStringLiteral("pan"));  // the boxes are left alone
  }

  // Label22 is the language switch. After it, the similar and class buttons must give the same
  // results they give in English.
  void alternativesStillWorkAfterTheLanguageSwitch() {
    QTest::mouseClick(&harness_->Button("Label22"), Qt::LeftButton);
    QTest::mouseClick(&harness_->Button("LLLSimilar_2"), Qt::LeftButton);
    QCOMPARE(harness_->ListedNames(), QStringList{"Augmentin syrup"});
    QTest::mouseClick(&harness_->Button("Label1"), Qt::LeftButton);
    QCOMPARE(harness_->ListedNames().size(), 2);
  }

  // Starting from Default, five clicks step through the cycle and end on Default again. After each
  // click a restart must read the choice back. The card line and the list must then show the
  // colours that FindSkin gives for that name.
  void skinButtonCyclesAndEveryStartKeepsTheChoice() {
    QVERIFY(!QFile::exists(harness_->SettingsPath()));  // nothing is written before the first click
    const QStringList order = {"Black", "Quartz", "Japan", "FaceBook", "Default"};
    for (const QString& name : order) {
      QTest::mouseClick(&harness_->Button("LLLSkin"), Qt::LeftButton);
      QCOMPARE(harness_->Button("LLLSkin").text(), name);
      QVERIFY(harness_->Restart());
      QCOMPARE(harness_->Button("LLLSkin").text(), name);
      const auto skin = qv::FindSkin(name.toStdString());
      QVERIFY(skin.has_value());
      QCOMPARE(qv::BackgroundOf(harness_->Button("LLL_15")), qv::ToColor(skin->cardBack));
      QCOMPARE(qv::ForegroundOf(harness_->Button("LLL_15")), qv::ToColor(skin->cardText));
      QCOMPARE(qv::BackgroundOf(harness_->Find<QListView>("List1")), qv::ToColor(skin->listBack));
      QCOMPARE(qv::ForegroundOf(harness_->Find<QListView>("List1")), qv::ToColor(skin->listText));
    }
  }

  // One click selects Black. The checked card line takes a new colour, while the skin button, the
  // search box and a similar button keep their design colours.
  void skinColoursOnlyTheCardAndTheList() {
    QTest::mouseClick(&harness_->Button("LLLSkin"), Qt::LeftButton);
    QCOMPARE(qv::BackgroundOf(harness_->Button("LLL_8")), QColor(100, 100, 100));
    QCOMPARE(qv::BackgroundOf(harness_->Button("LLLSkin")), QColor(45, 150, 189));
    QCOMPARE(qv::BackgroundOf(harness_->Box("Text1")), QColor(192, 255, 192));
    QCOMPARE(qv::BackgroundOf(harness_->Button("LLLSimilar_0")), QColor(0, 128, 0));
  }

  // Skin and search mode are changed first, to show that the switch leaves their texts in English
  // while the captions turn Arabic and some alignments change. A second click does not switch
  // back. Only a restart brings English again, so the Arabic choice does not outlast a restart.
  void languageSwitchGoesOneWay() {
    auto& language = harness_->Button("Label22");
    QTest::mouseClick(&harness_->Button("LLLSkin"), Qt::LeftButton);
    QTest::mouseClick(&harness_->Button("LLLSearchAt"), Qt::LeftButton);
    QTest::mouseClick(&language, Qt::LeftButton);
    QCOMPARE(harness_->Label("Label2").text(), QString::fromUtf8("بالاسم التجاري"));
    QCOMPARE(harness_->Label("Label16").text(), QString::fromUtf8("م.ع"));
    QCOMPARE(harness_->Button("Label14").text(), QString::fromUtf8("تصنيفات الفارماكولوجيا"));
    QCOMPARE(harness_->Button("LLLConc").text(), QString::fromUtf8("بدائل بنفس التركيز"));
    QCOMPARE(language.text(), QStringLiteral("Arabic"));
    QCOMPARE(harness_->Button("LLLSkin").text(), QStringLiteral("Black"));
    QCOMPARE(harness_->Button("LLLSearchAt").text(), QStringLiteral("First Letter"));
    QCOMPARE(harness_->Button("Label23").text(), QStringLiteral("Info"));
    QCOMPARE(harness_->Button("LLLSimilar_1").text(), QStringLiteral("Oral Solid"));
    QVERIFY(harness_->Label("Label8").alignment().testFlag(Qt::AlignLeft));
    QVERIFY(harness_->Label("Label12").alignment().testFlag(Qt::AlignHCenter));
    QTest::mouseClick(&language, Qt::LeftButton);
    QCOMPARE(harness_->Label("Label2").text(), QString::fromUtf8("بالاسم التجاري"));
    QVERIFY(harness_->Restart());
    QCOMPARE(harness_->Label("Label2").text(), QStringLiteral("Trade name"));
  }

  void menuScreensShowTheirTexts_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("text");
    QTest::newRow("Info") << "Label23" << "Info" << QString::fromStdString(qv::InfoText());
    QTest::newRow("download banner") << "Picture4" << "Zavo download" << QString::fromStdString(qv::DownloadText());
  }
  // Carriage returns are stripped on both sides before the texts are compared. The empty opener
  // list shows that these screens open no page.
  void menuScreensShowTheirTexts() {
    QFETCH(QString, control);
    QFETCH(QString, heading);
    QFETCH(QString, text);
    FakeDialogs& dialogs = harness_->dialogs;
    QTest::mouseClick(&harness_->Button(control), Qt::LeftButton);
    QCOMPARE(dialogs.seen.size(), 1);
    QCOMPARE(dialogs.seen[0].heading, heading);
    QCOMPARE(WithoutCr(dialogs.seen[0].text), WithoutCr(text));
    QVERIFY(harness_->opener.opened.isEmpty());
  }

  // whileOpen counts the opened pages while the "Updating" viewer is still shown. Zero there and
  // one afterwards proves the download page opens only once the viewer has closed.
  void updateOpensTheDownloadPageOnceTheViewerHasClosed() {
    FakeDialogs& dialogs = harness_->dialogs;
    int openedWhileViewerShown = -1;
    dialogs.whileOpen = [&](const qv::test::SeenDialog&) { openedWhileViewerShown = harness_->opener.opened.size(); };
    QTest::mouseClick(&harness_->Button("Label15"), Qt::LeftButton);
    QCOMPARE(dialogs.seen.size(), 1);
    QCOMPARE(dialogs.seen[0].heading, QStringLiteral("Updating"));
    QCOMPARE(openedWhileViewerShown, 0);
    QCOMPARE(harness_->opener.opened.size(), 1);
    const auto address = qv::UpdateDownloadAddress();
    QVERIFY(harness_->opener.opened[0].endsWith(QString::fromUtf8(address.data(), address.size())));
  }

  void aboutShowsTheContactWindow() {
    FakeDialogs& dialogs = harness_->dialogs;
    QTest::mouseClick(&harness_->Button("Label24"), Qt::LeftButton);
    QCOMPARE(dialogs.seen.size(), 1);
    QCOMPARE(dialogs.seen[0].objectName, QStringLiteral("FormPersons"));
  }

  // The fake dialog closes without a level being picked. The list is then left empty rather than
  // keeping the results of the "pan" search typed before.
  void classBrowserClosedWithoutALevelLeavesTheListEmpty() {
    harness_->ClickAndType("Text1", "pan");
    FakeDialogs& dialogs = harness_->dialogs;
    QTest::mouseClick(&harness_->Button("Label14"), Qt::LeftButton);
    QCOMPARE(dialogs.seen.size(), 1);
    QCOMPARE(dialogs.seen[0].objectName, QStringLiteral("FormPharm"));
    QVERIFY(harness_->ListedNames().isEmpty());
  }

 private:
  std::unique_ptr<MainWindowHarness> harness_;
};

QTEST_MAIN(MainWindowCardTest)
#include "MainWindowCardTest.moc"
