// SPDX-License-Identifier: MIT
// The main window as it opens: places, colours, fonts, control arrays, focus
// and whether every caption can be read in its box.

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRegularExpression>
#include <QTest>

#include "support/ui/MainWindowHarness.h"
#include "ui/widgets/CaptionButton.h"
#include "ui/widgets/CaptionLabel.h"
#include "ui/widgets/Colours.h"

using qv::test::MainWindowHarness;

class MainWindowLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  // The checks that only look share one window as it opens; those that
  // click or type open one of their own.
  void initTestCase() {
    // Started once for the whole class. If it fails, initTestCase fails and Qt Test runs none of
    // the other slots.
    harness_ = std::make_unique<MainWindowHarness>();
    QVERIFY(harness_->Start());
  }
  void cleanupTestCase() { harness_.reset(); }

  // Equal minimum and maximum sizes keep the window at 884 by 588. The icon must really supply a
  // 64 by 64 image, not just exist.
  void windowIsFixedFramelessAndOnTheTaskBar() {
    qv::MainWindow& window = harness_->Window();
    QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(window.isWindow());
    QCOMPARE(window.size(), QSize(884, 588));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(!window.windowIcon().isNull());
    QCOMPARE(window.windowIcon().actualSize(QSize(64, 64)), QSize(64, 64));
  }

  // Negative places are intended. For example, Label17 at y -12 starts 12 pixels above the top of
  // FFFMain. The two panels are checked at the places start-up gives them.
  void controlsStandWhereTheDesignPutsThem_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("pixels");  // twips / 15, relative to the container
    QTest::newRow("Text1") << "Text1" << "FFFMain" << QRect(7, 112, 89, 24);
    QTest::newRow("LLLSearchAt") << "LLLSearchAt" << "FFFMain" << QRect(785, 112, 94, 24);
    QTest::newRow("Label17 above the top") << "Label17" << "FFFMain" << QRect(45, -12, 21, 23);
    QTest::newRow("Label8 in Picture2") << "Label8" << "Picture2" << QRect(81, 1, 222, 15);
    QTest::newRow("Text6 in Picture1") << "Text6" << "Picture1" << QRect(97, 18, 54, 28);
    QTest::newRow("List1") << "List1" << "FFFMain" << QRect(7, 265, 329, 262);
    QTest::newRow("LLL(3)") << "LLL_3" << "FFFMain" << QRect(341, 264, 538, 27);
    QTest::newRow("LLL(16)") << "LLL_16" << "FFFMain" << QRect(341, 499, 538, 27);
    QTest::newRow("LLLSimilar(8)") << "LLLSimilar_8" << "FFFMain" << QRect(711, 556, 168, 24);
    QTest::newRow("Label18 in PPPPrice") << "Label18" << "PPPPrice" << QRect(192, 23, 94, 37);
    // Start-up moves the two floating panels into the window.
    QTest::newRow("PPPAds moved up") << "PPPAds" << "FFFMain" << QRect(159, 100, 630, 398);
    QTest::newRow("PPPPrice moved up") << "PPPPrice" << "FFFMain" << QRect(313, 87, 295, 68);
  }
  // The parent is checked first, because the rectangle only holds in that container's coordinates.
  void controlsStandWhereTheDesignPutsThem() {
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QRect, pixels);
    const QWidget& control = harness_->Find<QWidget>(name);
    QCOMPARE(control.parentWidget()->objectName(), container);
    QCOMPARE(control.geometry(), pixels);
  }

  // The indexes have gaps, for example no LLL_1 or LLL_2. A missing element or an extra one both
  // fail.
  void controlArraysHaveOnlyTheirElements_data() {
    QTest::addColumn<QString>("array");
    QTest::addColumn<QList<int>>("indexes");
    QTest::newRow("card lines") << "LLL" << QList<int>{0, 3, 4, 8, 9, 11, 13, 15, 16};
    QTest::newRow("similar buttons") << "LLLSimilar" << QList<int>{0, 1, 2, 3, 4, 5, 7, 8, 15, 16};
    QTest::newRow("banner holders") << "PPPArr" << QList<int>{0, 1, 2};
  }
  // The anchored pattern keeps "LLL" from matching names such as "LLLSimilar_0". The sort is
  // needed because findChildren returns widgets in child order, not by index.
  void controlArraysHaveOnlyTheirElements() {
    QFETCH(QString, array);
    QFETCH(QList<int>, indexes);
    const QRegularExpression element(QStringLiteral("^%1_(\\d+)$").arg(array));
    QList<int> found;
    for (const QWidget* widget : harness_->Window().findChildren<QWidget*>(element)) {
      found.append(element.match(widget->objectName()).captured(1).toInt());
    }
    std::sort(found.begin(), found.end());
    QCOMPARE(found, indexes);
  }

  // For example, &H00808000& has red 00, green 80 and blue 80 in hex, which gives (0, 128, 128)
  // for Label2's background. An invalid QColor means the background is not checked.
  void coloursAndFontsFollowTheDesign_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("back");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    // Colours written &H00BBGGRR& in the design, here as red, green, blue.
    QTest::newRow("search heading") << "Label2" << QColor(0, 128, 128) << QColor(255, 255, 192) << 8.25 << true;
    QTest::newRow("search box") << "Text1" << QColor(192, 255, 192) << QColor(0, 0, 255) << 9.75 << true;
    QTest::newRow("mode button") << "LLLSearchAt" << QColor(252, 255, 213) << QColor(45, 150, 189) << 9.75 << true;
    QTest::newRow("menu label") << "Label15" << QColor(45, 150, 189) << QColor(252, 255, 213) << 14.25 << false;
    QTest::newRow("language label") << "Label22" << QColor(45, 150, 189) << QColor(252, 255, 213) << 12.0 << true;
    QTest::newRow("alternative") << "LLLConc" << QColor(45, 150, 189) << QColor(255, 255, 192) << 12.0 << true;
    QTest::newRow("similar") << "LLLSimilar_15" << QColor(0, 128, 0) << QColor(128, 255, 128) << 9.75 << true;
    QTest::newRow("price OK") << "Label18" << QColor(90, 142, 205) << QColor(255, 255, 128) << 18.0 << true;
    QTest::newRow("panel title") << "Label12" << QColor() << QColor(0, 128, 128) << 8.25 << true;
  }
  void coloursAndFontsFollowTheDesign() {
    QFETCH(QString, name);
    QFETCH(QColor, back);
    QFETCH(QColor, text);
    QFETCH(double, points);
    QFETCH(bool, bold);
    const QWidget& control = harness_->Find<QWidget>(name);
    if (back.isValid()) QCOMPARE(qv::BackgroundOf(control), back);
    QCOMPARE(qv::ForegroundOf(control), text);
    QCOMPARE(control.font().pointSizeF(), points);
    QCOMPARE(control.font().bold(), bold);
  }

  void panelsHaveTheirBackgrounds() {
    QCOMPARE(qv::BackgroundOf(harness_->Find<QWidget>("Picture5")), QColor(168, 227, 226));
    QCOMPARE(qv::BackgroundOf(harness_->Find<QWidget>("PPPPrice")), QColor(0, 0, 128));
    QCOMPARE(harness_->Window().palette().color(QPalette::Window), QColor(0, 192, 192));
  }

  // Caught the substitution falling through to a face whose tall lines cut
  // every caption: the English captions must fit their boxes as they are.
  void everyEnglishCaptionFitsItsBox() {
    // A caption fits when its advance fits the label's width and one font line fits its height,
    // both measured inside contentsRect.
    for (const QWidget* label : harness_->Captions()) {
      const QString name = label->objectName();
      const QString caption = MainWindowHarness::CaptionOf(*label);
      if (caption.isEmpty() || name == "Label6" || name == "Label17")
        continue;  // those two stand partly above the window
      const QFontMetrics metrics(label->font());
      QVERIFY2(metrics.horizontalAdvance(caption) <= label->contentsRect().width(), qPrintable(name));
      QVERIFY2(metrics.height() <= label->contentsRect().height(), qPrintable(name));
    }
  }

  // A stretch of 50 draws the font at half its normal width. Each Arabic caption must fit its
  // width at least at that width, and height is not checked.
  void arabicCaptionsFitAtLeastCondensed() {
    MainWindowHarness own;
    QVERIFY(own.Start());
    QTest::mouseClick(&own.Button("Label22"), Qt::LeftButton);
    for (const QWidget* label : own.Captions()) {
      QFont narrowest = label->font();
      narrowest.setStretch(50);
      QVERIFY2(QFontMetrics(narrowest).horizontalAdvance(MainWindowHarness::CaptionOf(*label)) <=
                   label->contentsRect().width(),
               qPrintable(label->objectName()));
    }
  }

  // A window of its own, so focus is checked as it stands right after start, untouched by other
  // tests.
  void typingStartsInText1AndTabLeadsToTheList() {
    MainWindowHarness own;
    QVERIFY(own.Start());
    QCOMPARE(QApplication::focusWidget(), &own.Box("Text1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &own.Find<QListView>("List1"));
  }

  // Qt stacks sibling widgets in child order, the last drawn on top. So PPPPrice lies above
  // PPPAds, and both lie above the rest. PPPPrice is still hidden at start.
  void floatingPanelsLieAboveEverything() {
    QList<QString> order;
    for (const QObject* child : harness_->Window().children()) {
      if (child->isWidgetType()) order.append(child->objectName());
    }
    QCOMPARE(order.last(), QStringLiteral("PPPPrice"));
    QCOMPARE(order.at(order.size() - 2), QStringLiteral("PPPAds"));
    QVERIFY(!harness_->Find<QWidget>("PPPPrice").isVisible());
  }

 private:
  std::unique_ptr<MainWindowHarness> harness_;
};

QTEST_MAIN(MainWindowLayoutTest)
#include "MainWindowLayoutTest.moc"
