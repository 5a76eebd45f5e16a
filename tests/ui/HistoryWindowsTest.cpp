// SPDX-License-Identifier: MIT
// The windows of the release history. "What changed": F9 opens it on the
// release in use against the one before, its tabs and filter narrow the
// rows, a double-click puts the exact slot on the card, and it exports what
// it shows. "Price history": F6 shows the prices of the drug on the card.

#include <QApplication>
#include <QChartView>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "history/ReleaseRecording.h"
#include "support/Fixture.h"
#include "support/ui/MainWindowHarness.h"
#include "ui/changes/WhatChangedWindow.h"
#include "ui/pricehistory/PriceHistoryWindow.h"

using qv::test::FixtureDrug;
using qv::test::MainWindowHarness;

namespace {

FixtureDrug Drug(int slot, std::string trade, float price, std::string company = "Nile") {
  return {.slot = slot, .trade = std::move(trade), .generic = "Amoxicillin", .company = std::move(company),
          .price = price, .packCount = 20, .packUnit = "tablets", .form = "Tablet", .concentration = 500,
          .concUnit = "mg", .pharmClass = "Penicillins"};
}

// October, recorded from a table; the release in use is November: Alpha
// moved to slot 9 and up 20 %, Beta down 25 %, Delta withdrawn, Eta new,
// Zeta of another company.
qv::DrugTable October() {
  return qv::test::MakeTable({Drug(1, "Alpha", 10), Drug(2, "Beta", 20), Drug(4, "Delta", 5), Drug(5, "Zeta", 8)});
}
std::vector<FixtureDrug> November() {
  return {Drug(9, "Alpha", 12), Drug(2, "Beta", 15), Drug(6, "Eta", 7), Drug(5, "Zeta", 8, "Delta Pharma")};
}

}  // namespace

class HistoryWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    qputenv("XDG_DATA_HOME", xdg_.path().toUtf8());
    harness_ = std::make_unique<MainWindowHarness>();
    QVERIFY(harness_->Start(November()));
    std::vector<std::string> notes;
    qv::HistoryStore store = qv::HistoryStore::OpenToRecord(qv::HistoryFilePath(), notes);
    store.Record(October(), {"2026-12-13", "2026-10-01", "october", "oct"});
    qv::Release inUse;
    const std::filesystem::path folder = harness_->DataFolder().toStdString();
    QVERIFY(!qv::ReadRelease(folder, inUse));
    qv::ReleaseFacts facts = qv::FactsOf(inUse, folder, "2026-12-13");
    facts.dataDate = "2026-11-01";
    store.Record(inUse.drugs, facts);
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

  void DoubleClickPutsTheExactSlotOnTheCard() {
    Open();
    const QModelIndex alpha = Table().model()->index(0, 0);
    Table().setCurrentIndex(alpha);
    QTest::keyClick(&Table(), Qt::Key_Return);
    QCOMPARE(harness_->Window().CurrentDrug(), 9);
    QTest::keyClick(&Table(), Qt::Key_Escape);
    QVERIFY(!Window()->isVisible());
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
    QVERIFY(window->findChild<QChartView*>("PriceChart")->chart()->series().size() == 1);
    harness_->Window().DrugShow(6);  // Eta, new in November: it follows the card
    QCOMPARE(table->rowCount(), 1);
  }

  void AnUnreadableHistoryIsNamed() {
    std::filesystem::remove(qv::HistoryFilePath());
    QFile bad(QString::fromStdString(qv::HistoryFilePath().string()));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write(QByteArray(4096, 'x'));
    bad.close();
    Open();
    const QString header = Window()->findChild<QLabel*>("ChangesHeader")->text();
    QVERIFY2(header.contains(QString::fromStdString(qv::HistoryFilePath().string())), qPrintable(header));
    QCOMPARE(Table().model()->rowCount(), 0);
  }

 private:
  qv::WhatChangedWindow* Window() const {
    return harness_->Window().findChild<qv::WhatChangedWindow*>("WhatChanged");
  }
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
