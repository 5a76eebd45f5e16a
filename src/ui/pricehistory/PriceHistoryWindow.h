// SPDX-License-Identifier: MIT
#pragma once
// The window "Price history": the price of the drug on the card in every
// recorded release, as a step chart with the table under it; the point
// current in the chart is the row current in the table, and back. The rows come
// from the history library. One window, not modal; it follows the card while
// open; Esc closes it.

#include <QWidget>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/data/DrugTable.h"
#include "history/HistorySession.h"
#include "history/PriceHistory.h"
#include "ui/widgets/PrintedReport.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace qv {

class PriceChart;

class PriceHistoryWindow : public QWidget {
  Q_OBJECT
 public:
  // `table`: the release the main window loaded, whose slots the card shows.
  PriceHistoryWindow(HistorySession& history, const DrugTable& table, QWidget* parent = nullptr);

  // Shows the price history of the product in `slot` of the table.
  void SetSlot(int slot);
  // Shows the price history of the product in `slot` of recorded release
  // `release`, withdrawn since or not.
  void SetReleaseSlot(std::int64_t release, int slot);
  // Captions in Arabic, right to left (or back in English).
  void SetArabic(bool arabic);
  // What "Print…" and "Export PDF…" print: the product, the chart and the table.
  PrintedReport Report() const;

 private:
  QString Caption(std::string_view english) const;
  void ShowCaptions();
  void ShowRows(const std::vector<PriceHistoryRow>& rows);

  HistorySession& history_;
  const DrugTable& table_;
  QLabel* header_;
  PriceChart* chart_;
  QTableWidget* rows_;
  QPushButton* printButton_;
  QPushButton* pdfButton_;
  int slot_ = 0;
  std::optional<std::int64_t> release_;  // the release of slot_ when not the table's
  bool arabic_ = false;
};

}  // namespace qv
