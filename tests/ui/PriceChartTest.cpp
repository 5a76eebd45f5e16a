// SPDX-License-Identifier: MIT
// The price chart of "Price history": its ticks and steps on price series
// that matter (one release, equal prices, no price between two, a rise, five
// years of releases), what it says of itself and of each point in English and
// Arabic, the keys and the mouse that move between points with the screen
// reader's text following, its focus frame, and files it must survive.

#include <QAccessible>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "ui/pricehistory/PriceChart.h"
#include "ui/pricehistory/PriceChartScale.h"
#include "ui/pricehistory/PriceChartText.h"

using qv::PriceChartPoint;
using qv::StepCorner;
using qv::StepRun;

// These declarations let addColumn and QFETCH carry these std::vector types in test data.
Q_DECLARE_METATYPE(std::vector<double>)
Q_DECLARE_METATYPE(std::vector<StepRun>)

namespace {

// Monthly releases from October 2026 on, numbered from 1, at these prices.
std::vector<PriceChartPoint> Monthly(const std::vector<double>& prices) {
  // Release numbers run 1..n and dates step one month from 1 Oct 2026. For example, i = 3 gives
  // release 4 on 1 Jan 2027, as the key test expects.
  std::vector<PriceChartPoint> points;
  for (std::size_t i = 0; i < prices.size(); ++i) {
    points.push_back({static_cast<std::int64_t>(i + 1), QDate(2026, 10, 1).addMonths(static_cast<int>(i)), prices[i]});
  }
  return points;
}

// The days of releases a month apart, from 0.
std::vector<double> MonthlyDays(std::size_t count) {
  std::vector<double> days;
  // Four releases give days 0, 30, 60 and 90; the steps rows are traced against these.
  for (std::size_t i = 0; i < count; ++i) days.push_back(30.0 * static_cast<double>(i));
  return days;
}

// A running month number, so consecutive months differ by 1 even across a year. Month(2026, 10) =
// 24312 + 9 = 24321, and Month(2027, 1) = 24324.
int Month(int year, int month) { return year * 12 + month - 1; }

// The changes from one release to the next are +2.8%, +5.8% and +3.1%: 8.05/7.83, 8.52/8.05 and
// 8.78/8.52. The texts below expect these figures.
const std::vector<double> kRise = {7.83, 8.05, 8.52, 8.78};

// The literals passed here are UTF-8 in the source, so fromUtf8 yields the Arabic text as written.
QString Arabic(const char* utf8) { return QString::fromUtf8(utf8); }

// A chart of `points` in a window under a button, shown.
struct ShownChart {
  // Declared first so it exists before the two members below take its address as parent. The
  // window owns both widgets and deletes them when it goes.
  QWidget window;
  // It comes before the chart in the layout, so Tab from it moves on to the chart.
  QPushButton* button = new QPushButton(QStringLiteral("Before"), &window);
  qv::PriceChart* chart = new qv::PriceChart(&window);

  // The chart's points are set before the 640 by 360 window is shown, so the first paint already
  // has data.
  explicit ShownChart(std::vector<PriceChartPoint> points) {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(button);
    layout->addWidget(chart);
    chart->SetPoints(std::move(points));
    window.resize(640, 360);
    window.show();
  }
  // The interface a screen reader queries for the chart. Its Name, Description, role and table are
  // what the tests check.
  QAccessibleInterface& Heard() const { return *QAccessible::queryAccessibleInterface(chart); }
};

}  // namespace

class PriceChartTest : public QObject {
  Q_OBJECT

 private slots:
  void priceTicks_data() {
    QTest::addColumn<std::vector<double>>("prices");
    QTest::addColumn<std::vector<double>>("ticks");
    // One price of 8.78 gets half-unit ticks from 7.5 to 10, with room above and below.
    QTest::newRow("one release: room above and below")
        << std::vector<double>{8.78} << std::vector<double>{7.5, 8, 8.5, 9, 9.5, 10};
    QTest::newRow("equal prices") << std::vector<double>{5, 5, 5} << std::vector<double>{4.5, 5, 5.5};
    // A price of 0 is left out of the range: only 10 and 12 shape the axis.
    QTest::newRow("a price of 0 is no price")
        << std::vector<double>{10, 0, 12} << std::vector<double>{9, 10, 11, 12, 13};
    QTest::newRow("a rise") << kRise << std::vector<double>{7.5, 8, 8.5, 9};
    std::vector<double> years;
    for (int i = 0; i < 60; ++i) years.push_back(10 + i);
    // Sixty prices from 10 to 69 get steps of 20 from 0 to 80.
    QTest::newRow("many releases") << years << std::vector<double>{0, 20, 40, 60, 80};
    // With no price at all the axis falls back to 0..1 in steps of 0.2.
    QTest::newRow("no price at all") << std::vector<double>{0, 0} << std::vector<double>{0, 0.2, 0.4, 0.6, 0.8, 1};
    // Even a lowest price of 0.05 with a highest of 100 starts the axis at 0, not below it.
    QTest::newRow("never below 0") << std::vector<double>{0.05, 100} << std::vector<double>{0, 50, 100, 150};
  }
  void priceTicks() {
    QFETCH(std::vector<double>, prices);
    QFETCH(std::vector<double>, ticks);
    // Each tick is compared within 1e-9 to allow for floating-point steps. low and high must equal
    // the end ticks. Every drawn price must lie strictly between them, for example 8.78 inside
    // (7.5, 10).
    const qv::PriceTicks axis = qv::PriceAxis(prices, 6);
    QCOMPARE(axis.ticks.size(), ticks.size());
    for (std::size_t i = 0; i < ticks.size(); ++i)
      QVERIFY2(std::abs(axis.ticks[i] - ticks[i]) < 1e-9, qPrintable(QString::number(axis.ticks[i])));
    QCOMPARE(axis.low, axis.ticks.front());
    QCOMPARE(axis.high, axis.ticks.back());
    for (double price : prices) QVERIFY(!qv::IsDrawnPrice(price) || (axis.low < price && price < axis.high));
  }

  void steps_data() {
    QTest::addColumn<std::vector<double>>("prices");
    QTest::addColumn<std::vector<StepRun>>("runs");
    // Corners are (day, price) pairs on the days from MonthlyDays; 100 is the day the last price
    // is carried to.
    QTest::newRow("one release holds to the end")
        << std::vector<double>{8.78} << std::vector<StepRun>{{{0, 8.78}, {100, 8.78}}};
    QTest::newRow("equal prices: one flat line")
        << std::vector<double>{5, 5, 5} << std::vector<StepRun>{{{0, 5}, {100, 5}}};
    // With days 0, 30 and 60, the 10 holds until the priceless release at day 30. The line breaks
    // there and resumes with 12 at day 60 up to 100.
    QTest::newRow("no price breaks the line")
        << std::vector<double>{10, 0, 12} << std::vector<StepRun>{{{0, 10}, {30, 10}}, {{60, 12}, {100, 12}}};
    // Each release draws a flat segment to the next release day, then a vertical one to the new
    // price at that same day.
    QTest::newRow("a rise: a step at each release")
        << kRise
        << std::vector<StepRun>{
               {{0, 7.83}, {30, 7.83}, {30, 8.05}, {60, 8.05}, {60, 8.52}, {90, 8.52}, {90, 8.78}, {100, 8.78}}};
    // Neither leading nor trailing releases without a price draw anything. Only 4, from day 30 to
    // day 60, remains.
    QTest::newRow("no price first and last")
        << std::vector<double>{0, 4, 0} << std::vector<StepRun>{{{30, 4}, {60, 4}}};
    QTest::newRow("nothing to draw") << std::vector<double>{0, 0} << std::vector<StepRun>{};
  }
  void steps() {
    QFETCH(std::vector<double>, prices);
    QFETCH(std::vector<StepRun>, runs);
    QVERIFY(qv::Steps(MonthlyDays(prices.size()), prices, 100) == runs);
  }

  void manyReleasesStepForwardOnly() {
    std::vector<double> prices;
    // A price of 0 sits at indexes 0, 7, ..., 56, nine releases in all. Nothing is drawn before
    // index 0, eight runs lie between the zeros, and one runs after 56, making nine runs. The end
    // day is 1800, sixty releases times 30.
    for (int i = 0; i < 60; ++i) prices.push_back(i % 7 == 0 ? 0 : 10 + i);
    const auto runs = qv::Steps(MonthlyDays(60), prices, 1800);
    QCOMPARE(runs.size(), std::size_t(9));  // broken by each of the nine releases without a price
    for (const StepRun& run : runs) {
      for (std::size_t i = 1; i < run.size(); ++i) {
        QVERIFY(run[i].day >= run[i - 1].day);
        // Every pair of corners either shares a day (a vertical step) or a price (a flat segment),
        // and days never go back.
        QVERIFY(run[i].day == run[i - 1].day || run[i].price == run[i - 1].price);  // across, or up and down
      }
    }
  }

  void placedDays_data() {
    QTest::addColumn<std::vector<std::optional<double>>>("days");
    QTest::addColumn<std::vector<double>>("placed");
    // A missing date takes the placed day of the one before, and a date earlier than the one
    // before is raised to it. Missing dates at the start take the first known date. With no dates
    // at all, releases fall back to 30-day spacing from 0.
    QTest::newRow("in order") << std::vector<std::optional<double>>{1, 31, 62} << std::vector<double>{1, 31, 62};
    QTest::newRow("a date before the one before")
        << std::vector<std::optional<double>>{50, 20, 80} << std::vector<double>{50, 50, 80};
    QTest::newRow("no date: that of the one before, the first the first known")
        << std::vector<std::optional<double>>{std::nullopt, 40, std::nullopt, 90}
        << std::vector<double>{40, 40, 40, 90};
    QTest::newRow("no dates at all") << std::vector<std::optional<double>>{std::nullopt, std::nullopt}
                                     << std::vector<double>{0, 30};
  }
  void placedDays() {
    QFETCH(std::vector<std::optional<double>>, days);
    QFETCH(std::vector<double>, placed);
    QVERIFY(qv::PlacedDays(days) == placed);
  }

  void monthTicks_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("room");
    QTest::addColumn<std::vector<int>>("ticks");
    // The months in the rows are given by Month; room varies per row. Every row's tick count stays
    // within room, except the last, which keeps a single tick with room 0.
    QTest::newRow("every month") << Month(2026, 10) << Month(2027, 1) << 10
                                 << std::vector<int>{Month(2026, 10), Month(2026, 11), Month(2026, 12), Month(2027, 1)};
    QTest::newRow("quarters") << Month(2026, 1) << Month(2026, 12) << 4
                              << std::vector<int>{Month(2026, 1), Month(2026, 4), Month(2026, 7), Month(2026, 10)};
    QTest::newRow("half years") << Month(2026, 1) << Month(2026, 12) << 2
                                << std::vector<int>{Month(2026, 1), Month(2026, 7)};
    // Five years with room 8 fall to one tick per January, six ticks in all.
    QTest::newRow("five years: Januaries")
        << Month(2022, 1) << Month(2027, 1) << 8 << std::vector<int>{Month(2022, 1), Month(2023, 1), Month(2024, 1),
                                                                     Month(2025, 1), Month(2026, 1), Month(2027, 1)};
    // Years 1 to 9999 with room 6 give ticks every 2000 years, starting at 2000.
    QTest::newRow("centuries of a forged date")
        << Month(1, 1) << Month(9999, 12) << 6
        << std::vector<int>{Month(2000, 1), Month(4000, 1), Month(6000, 1), Month(8000, 1)};
    QTest::newRow("no room: still one") << Month(2026, 2) << Month(2026, 2) << 0 << std::vector<int>{Month(2026, 2)};
  }
  void monthTicks() {
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, room);
    QFETCH(std::vector<int>, ticks);
    QVERIFY(qv::MonthTicks(first, last, room) == ticks);
  }

  // English month labels are three letters, and the Arabic ones are full names. Price labels show
  // two decimals on a 0.5 step and none on a step of 20.
  void labels() {
    QCOMPARE(qv::MonthLabel(Month(2026, 10), false), QStringLiteral("Oct"));
    QCOMPARE(qv::MonthLabel(Month(2026, 9), false), QStringLiteral("Sep"));  // as the table writes it
    QCOMPARE(qv::MonthLabel(Month(2026, 10), true), Arabic("أكتوبر"));
    QCOMPARE(qv::MonthLabel(Month(2027, 1), true), Arabic("يناير"));
    QCOMPARE(qv::PriceTickLabel(8.5, 0.5), QStringLiteral("8.50"));
    QCOMPARE(qv::PriceTickLabel(40, 20), QStringLiteral("40"));
  }

  void summary_data() {
    QTest::addColumn<std::vector<double>>("prices");
    QTest::addColumn<bool>("arabic");
    QTest::addColumn<QString>("summary");
    // No release gives a plain statement. One release gives a single price. Longer runs give first
    // and last price, the count, and the last change with one decimal.
    QTest::newRow("no release") << std::vector<double>{} << false << QStringLiteral("no recorded price");
    QTest::newRow("one release") << std::vector<double>{8.78} << false
                                 << QStringLiteral("price 8.78 LE in one release");
    QTest::newRow("a rise") << kRise << false
                            << QStringLiteral("price from 7.83 to 8.78 LE over 4 releases, last change +3.1%");
    QTest::newRow("equal prices") << std::vector<double>{5, 5, 5} << false
                                  << QStringLiteral("price from 5.00 to 5.00 LE over 3 releases, last change 0.0%");
    // A last price of 0 is told as "no price" in both the range and the change. When the first
    // price is 0, the change part is left out.
    QTest::newRow("to no price") << std::vector<double>{10, 0} << false
                                 << QStringLiteral(
                                        "price from 10.00 to no price over 2 releases, last change no price");
    QTest::newRow("from no price: no change to tell")
        << std::vector<double>{0, 12} << false << QStringLiteral("price from no price to 12.00 LE over 2 releases");
    // The signed percentage sits between U+200E marks so that "+3.1%" stays left to right inside
    // the Arabic text.
    QTest::newRow("Arabic") << kRise << true
                            << Arabic("السعر من 7.83 إلى 8.78 جنيه، عدد الإصدارات: 4، آخر تغير \u200e+3.1%\u200e");
    QTest::newRow("Arabic, no release") << std::vector<double>{} << true << Arabic("لا يوجد سعر مسجل");
  }
  void summary() {
    QFETCH(std::vector<double>, prices);
    QFETCH(bool, arabic);
    QFETCH(QString, summary);
    // The same summary must come from ChartSummary and from the shown chart's accessible Name
    // after SetArabic. The role must be Chart.
    QCOMPARE(qv::ChartSummary(Monthly(prices), arabic), summary);
    ShownChart shown(Monthly(prices));
    shown.chart->SetArabic(arabic);
    QCOMPARE(shown.Heard().text(QAccessible::Name), summary);
    QCOMPARE(shown.Heard().role(), QAccessible::Chart);
  }

  void pointTexts() {
    const auto points = Monthly({7.83, 0, 8.52});
    QCOMPARE(qv::PointText(points, 0, false), QStringLiteral("Release 1, 1 Oct 2026: 7.83 LE"));
    // A release without a price reports "change no price".
    QCOMPARE(qv::PointText(points, 1, false), QStringLiteral("Release 2, 1 Nov 2026: no price, change no price"));
    // The release after a missing price gets no change part, as there is nothing to compare with.
    QCOMPARE(qv::PointText(points, 2, false), QStringLiteral("Release 3, 1 Dec 2026: 8.52 LE"));
    QCOMPARE(qv::PointText(points, 0, true), Arabic("الإصدار 1، 1 أكتوبر 2026: 7.83 جنيه"));
    QCOMPARE(qv::PointText(points, 1, true), Arabic("الإصدار 2، 1 نوفمبر 2026: لا يوجد سعر، التغير لا يوجد سعر"));
  }

  // Arrows, Home and End move the current point; the screen reader's
  // description and the table's selected row follow.
  void keysMoveBetweenPoints() {
    ShownChart shown(Monthly(kRise));
    QVERIFY(QTest::qWaitForWindowActive(&shown.window));
    shown.button->setFocus();
    // Tab from the button, the widget before the chart, must land on the chart.
    QTest::keyClick(shown.button, Qt::Key_Tab);
    QVERIFY2(shown.chart->hasFocus(), "the chart is a focus stop");
    QCOMPARE(shown.chart->CurrentPoint(), 3);  // the last release first
    // One row per release and four columns. Column 2 holds the price and column 3 the change,
    // which is empty for the first release. Cell (3, 1) is the date of release 4, 1 Jan 2027.
    QAccessibleTableInterface* table = shown.Heard().tableInterface();
    QVERIFY(table != nullptr);
    QCOMPARE(table->rowCount(), 4);
    QCOMPARE(table->columnCount(), 4);
    QCOMPARE(table->columnDescription(2), QStringLiteral("Price"));
    QCOMPARE(table->cellAt(2, 2)->text(QAccessible::Name), QStringLiteral("8.52"));
    QCOMPARE(table->cellAt(2, 3)->text(QAccessible::Name), QStringLiteral("+5.8%"));
    QCOMPARE(table->cellAt(0, 3)->text(QAccessible::Name), QString());
    QCOMPARE(table->cellAt(3, 1)->text(QAccessible::Name), QStringLiteral("1 Jan 2027"));

    // Left at release 0 and Right at release 3 stay put. Down moves like Right and Up like Left,
    // while Home and End jump to the ends.
    const struct {
      Qt::Key key;
      int current;
      QString heard;
    } moves[] = {
        {Qt::Key_Left, 2, QStringLiteral("Release 3, 1 Dec 2026: 8.52 LE, change +5.8%")},
        {Qt::Key_Home, 0, QStringLiteral("Release 1, 1 Oct 2026: 7.83 LE")},
        {Qt::Key_Left, 0, QStringLiteral("Release 1, 1 Oct 2026: 7.83 LE")},
        {Qt::Key_Right, 1, QStringLiteral("Release 2, 1 Nov 2026: 8.05 LE, change +2.8%")},
        {Qt::Key_Down, 2, QStringLiteral("Release 3, 1 Dec 2026: 8.52 LE, change +5.8%")},
        {Qt::Key_End, 3, QStringLiteral("Release 4, 1 Jan 2027: 8.78 LE, change +3.1%")},
        {Qt::Key_Right, 3, QStringLiteral("Release 4, 1 Jan 2027: 8.78 LE, change +3.1%")},
        {Qt::Key_Up, 2, QStringLiteral("Release 3, 1 Dec 2026: 8.52 LE, change +5.8%")},
    };
    // After every key, both the accessible description and the table's single selected row must
    // follow the current point.
    for (const auto& move : moves) {
      QTest::keyClick(shown.chart, move.key);
      QCOMPARE(shown.chart->CurrentPoint(), move.current);
      QCOMPARE(shown.Heard().text(QAccessible::Description), move.heard);
      QCOMPARE(table->selectedRows(), QList<int>{move.current});
      QVERIFY(table->cellAt(move.current, 0)->state().selected);
    }
    // A screen reader choosing a row moves the point too.
    QVERIFY(table->selectRow(1));
    QCOMPARE(shown.chart->CurrentPoint(), 1);
    // Tab goes on to the next control: the arrows are the chart's, Tab is not.
    QTest::keyClick(shown.chart, Qt::Key_Tab);
    QVERIFY(!shown.chart->hasFocus());
  }

  void hoverPicksTheNearestPoint() {
    ShownChart shown(Monthly(kRise));
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    // The spy counts CurrentPointChanged signals. Starting at point 3, moving to 1, 0 and 2 makes
    // three changes.
    QSignalSpy moved(shown.chart, &qv::PriceChart::CurrentPointChanged);
    for (int point : {1, 0, 2}) {
      // The pointer goes 2 pixels right of a point's centre and must still pick that point.
      // QTRY_COMPARE lets queued hover events arrive.
      QTest::mouseMove(shown.chart, shown.chart->PointArea(point).center() + QPoint(2, 0));
      QTRY_COMPARE(shown.chart->CurrentPoint(), point);
    }
    QCOMPARE(moved.count(), 3);
    // Points stand left to right, each price higher than the one before.
    for (int point = 1; point < 4; ++point) {
      QVERIFY(shown.chart->PointArea(point).center().x() > shown.chart->PointArea(point - 1).center().x());
      // Screen y grows downward, so a higher price sits at a smaller y.
      QVERIFY(shown.chart->PointArea(point).center().y() < shown.chart->PointArea(point - 1).center().y());
    }
  }

  // Two pixels round the chart while it has the focus, standing out 3:1
  // from its background; the palette's highlight unless it does not.
  void focusFrame_data() {
    QTest::addColumn<QColor>("highlight");
    QTest::addColumn<QColor>("frame");
    // The dark blue highlight stands out enough from white and is used as the frame. The pale
    // yellow one does not, so the black text colour is used.
    QTest::newRow("a strong highlight") << QColor(0x1f, 0x5f, 0xa8) << QColor(0x1f, 0x5f, 0xa8);
    QTest::newRow("a pale highlight: the text's colour") << QColor(0xf0, 0xe0, 0x80) << QColor(Qt::black);
  }
  void focusFrame() {
    QFETCH(QColor, highlight);
    QFETCH(QColor, frame);
    ShownChart shown(Monthly(kRise));
    QPalette colours = shown.chart->palette();
    // Base and Text are fixed to white and black, so the contrast check has known colours to work
    // against.
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    colours.setColor(QPalette::Highlight, highlight);
    shown.chart->setPalette(colours);
    QVERIFY(QTest::qWaitForWindowActive(&shown.window));
    shown.button->setFocus();
    // Grabbed while the button holds the focus, so both edge columns must show plain white there.
    const QImage unfocused = shown.chart->grab().toImage();
    shown.chart->setFocus();
    QVERIFY(shown.chart->hasFocus());
    const QImage focused = shown.chart->grab().toImage();
    const int middle = focused.height() / 2;
    // Columns 0 and 1 and their mirror columns at the right edge, at half height, are the
    // two-pixel frame. Row 1 at the middle checks the top edge.
    for (int x : {0, 1}) {
      QCOMPARE(focused.pixelColor(x, middle), frame);
      QCOMPARE(focused.pixelColor(focused.width() - 1 - x, middle), frame);
      QCOMPARE(unfocused.pixelColor(x, middle), QColor(Qt::white));
    }
    QCOMPARE(focused.pixelColor(focused.width() / 2, 1), frame);
  }

  // What a forged or damaged history can hold: the chart draws what it can
  // and says the rest.
  void survivesOddPoints() {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // An invalid date, NaN, a negative price, a huge price and a negative release number all at
    // once.
    const std::vector<PriceChartPoint> odd = {
        {1, QDate(), 5},                 // no date
        {2, QDate(9999, 12, 31), nan},   // the last day there is, not a number
        {3, QDate(1, 1, 1), -4},         // the first day, a negative price
        {-7, QDate(2026, 1, 1), 1e300},  // a huge price
    };
    ShownChart shown(odd);
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    QVERIFY(!shown.chart->grab().isNull());
    // The last point is current at the start here too, even with these values.
    QCOMPARE(shown.chart->CurrentPoint(), 3);
    QVERIFY(!qv::ChartSummary(odd, false).isEmpty());
    // Every point must still get a non-empty area and let the chart paint while it is current.
    for (int point = 0; point < 4; ++point) {
      shown.chart->SetCurrentPoint(point);
      QVERIFY(!shown.chart->grab().isNull());
      QVERIFY(!shown.chart->PointArea(point).isEmpty());
    }
    // With no points, the current point becomes -1 and the table has no rows. Painting, even at 1
    // by 1 pixel, must still produce an image.
    shown.chart->SetPoints({});
    QCOMPARE(shown.chart->CurrentPoint(), -1);
    QCOMPARE(shown.Heard().tableInterface()->rowCount(), 0);
    QVERIFY(!shown.chart->grab().isNull());
    shown.chart->resize(1, 1);
    QVERIFY(!shown.chart->grab().isNull());
  }
};

// QTEST_MAIN supplies main(), and the .moc include serves the Q_OBJECT class declared here.
QTEST_MAIN(PriceChartTest)
#include "PriceChartTest.moc"
