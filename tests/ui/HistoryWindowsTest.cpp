// SPDX-License-Identifier: MIT
// The windows of the release history. "What changed": F9 opens it on the
// release in use against the one before, its tabs and filter narrow the
// rows, a double-click puts the exact slot on the card (or, for a product
// withdrawn, opens its price history), and it exports what
// it shows, as CSV and as PDF; it opens by itself once after the release in
// use changed. "Price history": F6 shows the prices of the drug on the card.
// Both in Arabic; the release in use in the comparison and About. A window
// keeps the release it loaded when another is installed beside it, and says
// so in a bar.

#include <QApplication>
#include <QFile>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "core/data/ClassTable.h"
#include "core/data/DataFiles.h"
#include "core/release/SaveDataFiles.h"
#include "history/ReleaseRecording.h"
#include "support/Fixture.h"
#include "support/UserDataVariable.h"
#include "support/ui/MainWindowHarness.h"
#include "support/ui/TwoReleases.h"
#include "ui/changes/WhatChangedWindow.h"
#include "ui/compare/PriceComparisonWindow.h"
#include "ui/main/ReleaseChangedBar.h"
#include "ui/pricehistory/PriceChart.h"
#include "ui/pricehistory/PriceHistoryWindow.h"
#include "ui/widgets/CaptionButton.h"
#include "ui/widgets/PrintedReport.h"

using qv::test::FixtureDrug;
using qv::test::MainWindowHarness;
using qv::test::November;
using qv::test::October;

namespace {

// The text of a PDF as pdftotext reads it; empty when it cannot.
QString PdfText(const QString& path) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
  if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

class HistoryWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    qputenv(qv::test::kUserDataVariable.c_str(), xdg_.path().toUtf8());
    harness_ = std::make_unique<MainWindowHarness>();
    QVERIFY(qv::test::StartOnTwoReleases(*harness_));
  }
  void cleanup() {
    harness_.reset();
    std::filesystem::remove_all(qv::HistoryFilePath().parent_path());
  }

  void F9OpensTheReleaseInUseAgainstTheOneBefore() {
    Open();
    QCOMPARE(Window()->findChild<QLabel*>("ChangesHeader")->text(),
             QStringLiteral("Prices of 1 Nov 2026 against 1 Oct 2026  (prices in use: release 2, data of 1 Nov 2026)"));
    QCOMPARE(Column(qv::WhatChangedWindow::TradeName).first(), QStringLiteral("Alpha"));  // the largest rise first
    QCOMPARE(Column(qv::WhatChangedWindow::ChangePercent).first(), QStringLiteral("+20.0"));
    QCOMPARE(Column(qv::WhatChangedWindow::ChangeLe).first(), QStringLiteral("2.00"));
    QCOMPARE(Table().model()->rowCount(), 5);  // Alpha, Beta, Eta, Delta, Zeta
  }

  void TabsAndFilterNarrowTheRows() {
    Open();
    auto* kinds = Window()->findChild<QTabBar*>("ChangeKinds");
    const struct {
      int tab;
      QStringList names;
    } cases[] = {{1, {"Eta"}}, {2, {"Delta"}}, {3, {"Alpha"}}, {4, {"Beta"}}, {5, {"Zeta"}}};
    for (const auto& c : cases) {
      kinds->setCurrentIndex(c.tab);
      QCOMPARE(Column(qv::WhatChangedWindow::TradeName), c.names);
    }
    kinds->setCurrentIndex(0);
    Window()->findChild<QLineEdit*>("ChangesFilter")->setText(QStringLiteral("delta"));  // Delta, and Zeta's company
    QCOMPARE(Table().model()->rowCount(), 2);
  }

  // A heading sorts the rows by its column: numbers as numbers, an empty
  // cell below every number, rows that sort equal in the order they were
  // shown in; the row chosen stays chosen.
  void HeadingsSortTheRows() {
    Open();
    Table().setCurrentIndex(Table().model()->index(0, 0));  // Alpha
    const struct {
      int column;
      Qt::SortOrder order;
      QStringList names;
    } cases[] = {
        {qv::WhatChangedWindow::OldPrice, Qt::AscendingOrder, {"Eta", "Zeta", "Delta", "Alpha", "Beta"}},
        {qv::WhatChangedWindow::OldPrice, Qt::DescendingOrder, {"Beta", "Alpha", "Delta", "Eta", "Zeta"}},
        {qv::WhatChangedWindow::ChangeLe, Qt::AscendingOrder, {"Delta", "Eta", "Zeta", "Beta", "Alpha"}},
        {qv::WhatChangedWindow::TradeName, Qt::DescendingOrder, {"Zeta", "Eta", "Delta", "Beta", "Alpha"}},
    };
    for (const auto& c : cases) {
      Table().sortByColumn(c.column, c.order);
      QCOMPARE(Column(qv::WhatChangedWindow::TradeName), c.names);
      QCOMPARE(Table().currentIndex().data().toString(), QStringLiteral("Alpha"));
    }
  }

  void DoubleClickPutsTheExactSlotOnTheCard() {
    Open();
    const QModelIndex alpha = Table().model()->index(0, 0);
    Table().setCurrentIndex(alpha);
    QTest::keyClick(&Table(), Qt::Key_Return);
    QCOMPARE(harness_->Window().CurrentDrug(), 9);
    QTest::keyClick(&Table(), Qt::Key_Escape);
    QVERIFY(!Window()->isVisible());
  }

  // A withdrawn product is on no card: Enter or a double-click on its row
  // opens its price history, as it was, and leaves the card as it is.
  void AWithdrawnRowOpensItsPriceHistory() {
    Open();
    Window()->findChild<QTabBar*>("ChangeKinds")->setCurrentIndex(2);  // Withdrawn: Delta
    const int card = harness_->Window().CurrentDrug();
    for (const bool byKey : {true, false}) {
      if (auto* shown = harness_->Window().findChild<qv::PriceHistoryWindow*>("PriceHistory")) shown->close();
      const QModelIndex delta = Table().model()->index(0, 0);
      Table().setCurrentIndex(delta);
      if (byKey) {
        QTest::keyClick(&Table(), Qt::Key_Return);
      } else {
        // Qt Test's double click needs the press of a first click before it.
        const QPoint at = Table().visualRect(delta).center();
        QTest::mouseClick(Table().viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(Table().viewport(), Qt::LeftButton, {}, at);
      }
      auto* window = harness_->Window().findChild<qv::PriceHistoryWindow*>("PriceHistory");
      QVERIFY(window != nullptr);
      QVERIFY(window->isVisible());
      QCOMPARE(window->findChild<QLabel*>("PriceHistoryHeader")->text(),
               QStringLiteral("Delta, 500 mg, Tablet, 20 tablets"));
      const QTableWidget* table = window->findChild<QTableWidget*>("PriceHistoryTable");
      QCOMPARE(table->rowCount(), 1);
      QCOMPARE(table->item(0, 0)->text(), QStringLiteral("1"));
      QCOMPARE(table->item(0, 2)->text(), QStringLiteral("5.00"));
    }
    QCOMPARE(harness_->Window().CurrentDrug(), card);
  }

  void ExportsTheRowsShown() {
    Open();
    Window()->findChild<QTabBar*>("ChangeKinds")->setCurrentIndex(3);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("changes.csv"));
    QVERIFY(!Window()->ExportCsv(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines[1].startsWith(QStringLiteral("\"Alpha\",\"500 mg\",\"Tablet\",\"20 tablets\",\"10.00\",\"12.00\"")),
             qPrintable(lines[1]));
  }

  void F6ShowsThePriceHistoryOfTheDrugOnTheCard() {
    Open();
    Table().setCurrentIndex(Table().model()->index(0, 0));  // Alpha, now in slot 9
    QTest::keyClick(&Table(), Qt::Key_Return);
    // F6 is a key of the main window: the user goes back to it first.
    harness_->Window().activateWindow();
    QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == &harness_->Window(); }));
    QWidget* mainFocus = harness_->Window().focusWidget();
    QTest::keyClick(mainFocus != nullptr ? mainFocus : &harness_->Window(), Qt::Key_F6);
    auto* window = harness_->Window().findChild<qv::PriceHistoryWindow*>("PriceHistory");
    QVERIFY(window != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->findChild<QLabel*>("PriceHistoryHeader")->text(),
             QStringLiteral("Alpha, 500 mg, Tablet, 20 tablets"));
    const QTableWidget* table = window->findChild<QTableWidget*>("PriceHistoryTable");
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("10.00"));
    QCOMPARE(table->item(1, 1)->text(), QStringLiteral("1 Nov 2026"));
    QCOMPARE(table->item(1, 3)->text(), QStringLiteral("+20.0%"));
    // The chart holds the same releases; the table follows its current point.
    auto* chart = window->findChild<qv::PriceChart*>("PriceChart");
    QCOMPARE(chart->accessibleName(),
             QStringLiteral("price from 10.00 to 12.00 LE over 2 releases, last change +20.0%"));
    QCOMPARE(table->currentRow(), 1);
    chart->setFocus();
    QTest::keyClick(chart, Qt::Key_Left);
    QCOMPARE(table->currentRow(), 0);
    QCOMPARE(chart->accessibleDescription(), QStringLiteral("Release 1, 1 Oct 2026: 10.00 LE"));
    harness_->Window().ShowDrug(6);  // Eta, new in November: it follows the card
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(chart->Points().size(), std::size_t(1));
  }

  // Print and Export PDF lay out what the window shows: the header with the
  // releases, the tab and filter, the rows, the date and "page N of M".
  void ExportPdfHoldsWhatIsShown() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
      QSKIP("pdftotext (poppler-utils, scripts/install-deps) reads the PDF's text");
    }
    Open();
    Window()->findChild<QTabBar*>("ChangeKinds")->setCurrentIndex(3);
    QVERIFY(Window()->findChild<QPushButton*>("PrintChanges") != nullptr);
    QVERIFY(Window()->findChild<QPushButton*>("ExportChangesPdf") != nullptr);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("changes.pdf"));
    QVERIFY(!qv::SaveReportAsPdf(Window()->Report(), path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5) == "%PDF-");
    const QString text = PdfText(path).simplified();
    for (const QString& expected :
         {QStringLiteral("Qorvanta \u2013 What changed"), QStringLiteral("Prices of 1 Nov 2026 against 1 Oct 2026"),
          QStringLiteral("release 2, data of 1 Nov 2026"), QStringLiteral("Shown: Price rises"),
          QStringLiteral("Alpha"), QStringLiteral("Printed "), QStringLiteral("page 1 of 1")}) {
      QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in: ") + text));
    }
    QVERIFY2(!text.contains(QStringLiteral("Beta")), "only the rows shown");

    // Many rows: the table runs over pages, each numbered of the whole.
    qv::PrintedReport report = Window()->Report();
    report.rows.assign(400, report.rows.front());
    QVERIFY(!qv::SaveReportAsPdf(report, path));
    const QString pages = PdfText(path);
    QVERIFY2(pages.contains(QStringLiteral("page 1 of ")) && !pages.contains(QStringLiteral("page 1 of 1\n")),
             qPrintable(pages.right(400)));
    const int count = pages.section(QStringLiteral("page 1 of "), 1).section(QLatin1Char('\n'), 0, 0).toInt();
    QVERIFY(count > 1);
    QVERIFY(pages.contains(QStringLiteral("page %1 of %1").arg(count)));

    // Price history: the product and its table under the chart.
    harness_->Window().OpenPriceHistory();
    auto* history = harness_->Window().findChild<qv::PriceHistoryWindow*>("PriceHistory");
    QVERIFY(history != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(history));
    history->SetSlot(9);  // Alpha
    const qv::PrintedReport prices = history->Report();
    QVERIFY(!prices.chart.isNull());
    QVERIFY(!qv::SaveReportAsPdf(prices, path));
    const QString priceText = PdfText(path).simplified();
    for (const QString& expected :
         {QStringLiteral("Qorvanta \u2013 Price history"), QStringLiteral("Alpha, 500 mg, Tablet, 20 tablets"),
          QStringLiteral("+20.0%"), QStringLiteral("page 1 of 1")}) {
      QVERIFY2(priceText.contains(expected), qPrintable(expected + QStringLiteral(" not in: ") + priceText));
    }

    // A folder in the file's place: refused with its name.
    const auto error = qv::SaveReportAsPdf(prices, dir.path());
    QVERIFY(error.has_value());
    QVERIFY(error->contains(dir.path()));
  }

  void ArabicCaptionsRightToLeft() {
    QTest::mouseClick(&harness_->Button(QStringLiteral("Label22")), Qt::LeftButton);
    Open();
    QCOMPARE(Window()->windowTitle(), QString::fromUtf8("ما الذي تغير"));
    QCOMPARE(Window()->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(Window()->findChild<QTabBar*>("ChangeKinds")->tabText(3), QString::fromUtf8("زيادات الأسعار"));
    QCOMPARE(Table().model()->headerData(0, Qt::Horizontal).toString(), QString::fromUtf8("الاسم التجاري"));
    // The dates in Arabic: the month's Arabic name, Arabic digits.
    const QString header = Window()->findChild<QLabel*>("ChangesHeader")->text();
    QVERIFY2(header.startsWith(QString::fromUtf8("أسعار ١ نوفمبر ٢٠٢٦ مقارنة بـ ١ أكتوبر ٢٠٢٦")), qPrintable(header));
    QVERIFY2(header.contains(QString::fromUtf8("الإصدار ٢، بيانات ١ نوفمبر ٢٠٢٦")), qPrintable(header));
    const qv::PrintedReport report = Window()->Report();
    QVERIFY(report.arabic);
    QCOMPARE(report.headings.first(), QString::fromUtf8("الاسم التجاري"));
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
      QTemporaryDir dir;
      const QString path = dir.filePath(QStringLiteral("changes.pdf"));
      QVERIFY(!qv::SaveReportAsPdf(report, path));
      // pdftotext gives the letters in their joined forms.
      const QString text = PdfText(path).normalized(QString::NormalizationForm_KC);
      for (const char* expected : {"ما الذي تغير", "صفحة", "الاسم"}) {
        QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(text));
      }
    }
    harness_->Window().OpenPriceHistory();
    auto* history = harness_->Window().findChild<qv::PriceHistoryWindow*>("PriceHistory");
    QVERIFY(history != nullptr);
    QCOMPARE(history->windowTitle(), QString::fromUtf8("تاريخ السعر"));
    QCOMPARE(history->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(history->findChild<QTableWidget*>("PriceHistoryTable")->horizontalHeaderItem(0)->text(),
             QString::fromUtf8("الإصدار"));
  }

  // The release in use in the comparison's header and in About; the
  // comparison's column Was holds the price of the release before.
  void TheReleaseInUseAndTheEarlierPrices() {
    harness_->ClickAndType(QStringLiteral("TTTgeneric"), QStringLiteral("amoxicillin"));
    harness_->Window().OpenPriceComparison();
    auto* comparison = harness_->Window().findChild<qv::PriceComparisonWindow*>("PriceComparison");
    QVERIFY(comparison != nullptr);
    QCOMPARE(comparison->findChild<QLabel*>("ComparisonRelease")->text(),
             QStringLiteral("Prices in use: release 2, data of 1 Nov 2026"));
    const QAbstractItemModel* model = comparison->findChild<QTableView*>("PriceTable")->model();
    QMap<QString, QString> was;
    for (int row = 0; row < model->rowCount(); ++row) {
      was[model->index(row, 0).data().toString()] = model->index(row, 5).data().toString();
    }
    QCOMPARE(model->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Was"));
    const QMap<QString, QString> expected = {
        {"Alpha", "10.00"}, {"Beta", "20.00"}, {"Eta", ""}, {"Zeta", ""}};  // Eta is new, Zeta kept its price
    QCOMPARE(was, expected);
    comparison->close();

    QTest::mouseClick(&harness_->Button(QStringLiteral("Label24")), Qt::LeftButton);
    QCOMPARE(harness_->dialogs.seen.last().objectName, QStringLiteral("FormPersons"));
    QCOMPARE(harness_->dialogs.seen.last().text, QStringLiteral("Release in use: release 2, data of 1 Nov 2026"));
  }

  // At the next start after the release in use changed, "What changed" opens
  // by itself, once; never with fewer than two releases or no history.
  void OpensByItselfOnceAfterTheReleaseChanged() {
    harness_->Restart();
    QTRY_VERIFY(Window() != nullptr && Window()->isVisible());
    QCOMPARE(Table().model()->rowCount(), 5);
    harness_->Restart();
    harness_->Window().OpenWhatChangedIfUnseen();  // the start-up's check, called at once
    QVERIFY2(Window() == nullptr, "seen already: not again");

    // One release only, then none: nothing to show, nothing opens.
    const std::filesystem::path history = qv::HistoryFilePath();
    std::filesystem::remove(history);
    std::vector<std::string> notes;
    qv::HistoryStore::OpenToRecord(history, notes).Record(October(), {"2026-12-13", "2026-10-01", "october", "oct"});
    QFile settings(harness_->SettingsPath());
    QVERIFY(settings.remove());
    for (bool withHistory : {true, false}) {
      if (!withHistory) std::filesystem::remove(history);
      harness_->Restart();
      harness_->Window().OpenWhatChangedIfUnseen();
      QVERIFY2(Window() == nullptr, withHistory ? "one release" : "no history");
    }
  }

  void AnUnreadableHistoryIsNamed() {
    std::filesystem::remove(qv::HistoryFilePath());
    QFile bad(QString::fromStdString(qv::HistoryFilePath().string()));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write(QByteArray(4096, 'x'));
    bad.close();
    harness_->Restart();  // a window reads the history it found at start
    Open();
    const QString header = Window()->findChild<QLabel*>("ChangesHeader")->text();
    QVERIFY2(header.contains(QString::fromStdString(qv::HistoryFilePath().string())), qPrintable(header));
    QCOMPARE(Table().model()->rowCount(), 0);
  }

  // December is installed beside a running window (a new folder swapped in
  // by renames, and recorded): the card, F8 and F9 still answer from
  // November, which the window loaded, and the bar says a restart uses the
  // new release.
  void AnInstallBesideTheWindowChangesNothingButTheBar() {
    QTemporaryDir place;
    const std::filesystem::path files = place.path().toStdString();
    const std::filesystem::path inUse = files / "DBI";
    std::filesystem::create_directories(inUse);
    for (const char* name : {qv::kDrugFileName, qv::kClassFileName}) {
      std::filesystem::copy_file(harness_->DataFolder().toStdString() + "/" + name, inUse / name);
    }
    const qv::MainServices services{harness_->clock,   harness_->clipboard,           harness_->opener,
                                    harness_->dialogs, (files / "settings").string(), {}};
    qv::MainWindow window(services);
    QVERIFY(window.Load(inUse));
    auto* bar = window.findChild<qv::ReleaseChangedBar*>("ReleaseChangedBar");
    QVERIFY(bar != nullptr);
    QVERIFY(bar->isHidden());
    bar->Check();
    QVERIFY2(bar->isHidden(), "the release loaded is still there");

    QSignalSpy changed(window.findChild<QFileSystemWatcher*>(), &QFileSystemWatcher::directoryChanged);
    qv::DrugTable december = qv::test::MakeTable({});
    for (FixtureDrug drug : November()) {
      if (drug.slot == 9) drug.price = 22;  // Alpha
      qv::test::PutRecord(december, drug);
    }
    december.Restore();
    const std::filesystem::path staged = files / "DBI.new";
    QVERIFY(!qv::SaveDataFiles(staged, december, qv::ClassTable{}));
    std::filesystem::rename(inUse, files / "DBI.previous");
    std::filesystem::rename(staged, inUse);
    qv::Release installed;
    QVERIFY(!qv::ReadRelease(inUse, installed));
    std::vector<std::string> notes;
    qv::ReleaseFacts facts = qv::FactsOf(installed, inUse, "2026-12-13");
    facts.dataDate = "2026-12-01";
    QCOMPARE(qv::HistoryStore::OpenToRecord(qv::HistoryFilePath(), notes).Record(installed.drugs, facts).id, 3);
    QVERIFY(changed.count() > 0 || changed.wait());
    bar->Check();
    QVERIFY(!bar->isHidden());
    QCOMPARE(bar->findChild<QLabel*>("ReleaseChangedText")->text(),
             QStringLiteral("A new release was installed: restart to use it"));
    QVERIFY(bar->findChild<QPushButton*>("RestartButton") != nullptr);

    window.OpenWhatChanged();
    auto* changes = window.findChild<qv::WhatChangedWindow*>("WhatChanged");
    QVERIFY(changes != nullptr);
    QCOMPARE(changes->findChild<QLabel*>("ChangesHeader")->text(),
             QStringLiteral("Prices of 1 Nov 2026 against 1 Oct 2026  (prices in use: release 2, data of 1 Nov 2026)"));
    window.OpenPriceComparison();
    auto* comparison = window.findChild<qv::PriceComparisonWindow*>("PriceComparison");
    QVERIFY(comparison != nullptr);
    QCOMPARE(comparison->findChild<QLabel*>("ComparisonRelease")->text(),
             QStringLiteral("Prices in use: release 2, data of 1 Nov 2026"));
    window.ShowDrug(9);  // Alpha: its price and the one before, as November has them
    comparison->SetSlots({9});
    const QAbstractItemModel* model = comparison->findChild<QTableView*>("PriceTable")->model();
    QCOMPARE(model->rowCount(), 1);
    QStringList cells;
    for (int column = 0; column < model->columnCount(); ++column) cells << model->index(0, column).data().toString();
    QVERIFY2(cells.contains(QStringLiteral("12.00")) && !cells.contains(QStringLiteral("22.00")),
             qPrintable(cells.join('|')));
    QCOMPARE(model->index(0, 5).data().toString(), QStringLiteral("10.00"));
  }

 private:
  qv::WhatChangedWindow* Window() const { return harness_->Window().findChild<qv::WhatChangedWindow*>("WhatChanged"); }
  void Open() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
    QVERIFY(Window() != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(Window()));
  }
  QTableView& Table() const { return *Window()->findChild<QTableView*>("ChangesTable"); }
  QStringList Column(int column) const {
    const QAbstractItemModel* model = Table().model();
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row) texts << model->index(row, column).data().toString();
    return texts;
  }

  QTemporaryDir xdg_;
  std::unique_ptr<MainWindowHarness> harness_;
};

QTEST_MAIN(HistoryWindowsTest)
#include "HistoryWindowsTest.moc"
