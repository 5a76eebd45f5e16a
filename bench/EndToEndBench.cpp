// SPDX-License-Identifier: MIT
// End to end, through the real main window on the offscreen platform: a key
// typed into Text1 until the result list's model holds the new result and
// the list has been painted; the price comparison, "What changed", "Price
// history" and "Recent and favourites", opened (and sorted) until painted.

#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTableView>
#include <QtTest/QTest>
#include <memory>
#include <stdexcept>
#include <utility>

#include "EndToEndNames.h"
#include "FullDatabase.h"
#include "ReleaseHistories.h"
#include "Suites.h"
#include "core/card/Card.h"
#include "ui/changes/WhatChangedWindow.h"
#include "ui/compare/PriceComparisonWindow.h"
#include "ui/compare/PriceTableModel.h"
#include "ui/main/MainServices.h"
#include "ui/main/MainWindow.h"
#include "ui/pricehistory/PriceHistoryWindow.h"

namespace qv::bench {
namespace {

// The application and the window on the full database, made once.
struct Window {
  Window() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app = std::make_unique<QApplication>(argc, argv);
    MainServices services = HeadlessServices();
    services.settingsPath.clear();  // never touch the user's settings
    window = std::make_unique<MainWindow>(services);
    if (!window->Load(FullDatabaseFolder())) throw std::runtime_error("the window cannot load the database");
    window->ShowCentred();
    text1 = window->findChild<QLineEdit*>(QStringLiteral("Text1"));
    list = window->findChild<QAbstractItemView*>(QStringLiteral("List1"));
    if (!text1 || !list) throw std::runtime_error("Text1 or List1 not found");
    text1->setFocus();
    QApplication::processEvents();
  }
  int argc = 1;
  char name[15] = "qorvanta-bench";
  char* argv[2] = {name, nullptr};
  std::unique_ptr<QApplication> app;
  std::unique_ptr<MainWindow> window;
  QLineEdit* text1 = nullptr;
  QAbstractItemView* list = nullptr;
};

std::unique_ptr<Window>& OpenWindow() {
  static std::unique_ptr<Window> window;
  return window;
}

Window& TheWindow() {
  auto& window = OpenWindow();
  if (!window) window = std::make_unique<Window>();
  return *window;
}

// Text1 holds `before`; the timed part is one key that makes it `before` + key.
void TypeKey(benchmark::State& state, const QString& before, Qt::Key key) {
  Window& w = TheWindow();
  int rows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    w.text1->setText(before);
    QApplication::processEvents();
    state.ResumeTiming();
    QTest::keyClick(w.text1, key);
    w.list->viewport()->repaint();
    rows = w.list->model()->rowCount();
  }
  state.counters["hits"] = rows;
}

static_assert(kCompareColumns.size() == PriceColumn::kCount);

// List1 holds every drug (Text1 two blanks), and the price comparison is open on it.
QTableView& OpenComparisonOnEverything(Window& w) {
  if (w.list->model()->rowCount() < kFileSlots) {
    w.text1->setText(QString());
    QTest::keyClicks(w.text1, QStringLiteral("  "));
  }
  w.window->OpenPriceComparison();
  auto* table = w.window->findChild<QTableView*>(QStringLiteral("PriceTable"));
  if (table == nullptr) throw std::runtime_error("the price comparison has no table");
  QApplication::processEvents();
  return *table;
}

void OpenComparison(benchmark::State& state) {
  Window& w = TheWindow();
  QTableView& table = OpenComparisonOnEverything(w);
  for (auto _ : state) {
    state.PauseTiming();
    table.window()->close();
    QApplication::processEvents();
    state.ResumeTiming();
    w.window->OpenPriceComparison();
    table.viewport()->repaint();
  }
  state.counters["hits"] = table.model()->rowCount();
}

void SortComparison(benchmark::State& state, int column) {
  QTableView& table = OpenComparisonOnEverything(TheWindow());
  const int other = column == PriceColumn::UnitPrice ? PriceColumn::TradeName : PriceColumn::UnitPrice;
  for (auto _ : state) {
    state.PauseTiming();
    table.sortByColumn(other, Qt::AscendingOrder);
    table.viewport()->repaint();
    state.ResumeTiming();
    table.sortByColumn(column, Qt::AscendingOrder);
    table.viewport()->repaint();
  }
  state.counters["hits"] = table.model()->rowCount();
}

QTableView& ChangesTable(WhatChangedWindow& window) {
  auto* table = window.findChild<QTableView*>(QStringLiteral("ChangesTable"));
  if (table == nullptr) throw std::runtime_error("What changed has no table");
  return *table;
}

// F9 to a painted table: the history read, the release in use found, the
// changes between it and the one before computed and listed.
void OpenWhatChanged(benchmark::State& state) {
  TheWindow();
  const RecordedPair& pair = FullAndNextRecorded();
  int rows = 0;
  for (auto _ : state) {
    auto window = std::make_unique<WhatChangedWindow>(pair.historyFile, pair.dataFolder);
    window->show();
    QTableView& table = ChangesTable(*window);
    table.viewport()->repaint();
    rows = table.model()->rowCount();
    state.PauseTiming();
    window.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["hits"] = rows;
}

// The changes already computed: the tab "All" chosen after "New" (one row),
// until the table of every change is painted.
void ListAllChanges(benchmark::State& state) {
  TheWindow();
  const RecordedPair& pair = FullAndNextRecorded();
  WhatChangedWindow window(pair.historyFile, pair.dataFolder);
  window.show();
  auto* kinds = window.findChild<QTabBar*>(QStringLiteral("ChangeKinds"));
  if (kinds == nullptr) throw std::runtime_error("What changed has no tabs");
  QTableView& table = ChangesTable(window);
  int rows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    kinds->setCurrentIndex(1);
    table.viewport()->repaint();
    state.ResumeTiming();
    kinds->setCurrentIndex(0);
    table.viewport()->repaint();
    rows = table.model()->rowCount();
  }
  state.counters["hits"] = rows;
}

// F6 on the drug on the card, the history of 24 monthly releases read, until painted.
void OpenPriceHistory(benchmark::State& state) {
  TheWindow();
  const DrugTable& table = FullTable();
  for (auto _ : state) {
    PriceHistoryWindow window(MonthlyHistory(), table);
    window.SetSlot(kFirstCardSlot);
    window.show();
    window.repaint();
    state.PauseTiming();
    window.close();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}

// F2 until "Recent and favourites" is painted.
void OpenRecent(benchmark::State& state) {
  Window& w = TheWindow();
  for (auto _ : state) {
    w.window->OpenRecentWindow();
    auto* recent = w.window->findChild<QWidget*>(QStringLiteral("FFFRecent"));
    if (recent == nullptr) throw std::runtime_error("Recent and favourites did not open");
    recent->repaint();
    state.PauseTiming();
    recent->close();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}

}  // namespace

void CloseEndToEndWindow() { OpenWindow().reset(); }

void RegisterEndToEndBenchmarks() {
  SetEndToEndTarget(kTypedKeyRare);
  benchmark::RegisterBenchmark(kTypedKeyRare, [](benchmark::State& state) {
    TypeKey(state, QStringLiteral("timol"), Qt::Key_M);
  })->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(0.05)->Repetitions(5)->ReportAggregatesOnly(true);
  SetEndToEndTarget(kTypedKeyAll);
  benchmark::RegisterBenchmark(kTypedKeyAll, [](benchmark::State& state) {
    TypeKey(state, QStringLiteral(" "), Qt::Key_Space);
  })->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(0.05)->Repetitions(5)->ReportAggregatesOnly(true);
  SetCompareTarget(kCompareOpen);
  benchmark::RegisterBenchmark(kCompareOpen, OpenComparison)
      ->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(0.05)->Repetitions(5)->ReportAggregatesOnly(true);
  for (int column = 0; column < PriceColumn::kCount; ++column) {
    const std::string name = CompareSortName(kCompareColumns[column]);
    SetCompareTarget(name);
    benchmark::RegisterBenchmark(name.c_str(), [column](benchmark::State& state) { SortComparison(state, column); })
        ->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(0.05)->Repetitions(5)->ReportAggregatesOnly(true);
  }
  using Step = void (*)(benchmark::State&);
  for (const auto& [name, step] : {std::pair<const char*, Step>{kPriceHistoryOpen, OpenPriceHistory},
                                   std::pair<const char*, Step>{kRecentOpen, OpenRecent}}) {
    SetOtherWindowTarget(name);
    benchmark::RegisterBenchmark(name, step)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime()
        ->MinTime(0.05)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
  }
  for (const auto& [name, step] : {std::pair<const char*, Step>{kChangesOpen, OpenWhatChanged},
                                   std::pair<const char*, Step>{kChangesListed, ListAllChanges}}) {
    SetChangesTarget(name);
    benchmark::RegisterBenchmark(name, step)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime()
        ->MinTime(0.05)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
  }
}

}  // namespace qv::bench
