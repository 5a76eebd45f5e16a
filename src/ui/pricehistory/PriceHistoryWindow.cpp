// SPDX-License-Identifier: MIT
#include "PriceHistoryWindow.h"

#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QShortcut>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "core/pricing/PriceText.h"
#include "core/release/ChangeText.h"
#include "core/text/Text.h"
#include "history/PriceHistory.h"
#include "history/ReleaseChanges.h"
#include "ui/widgets/QtText.h"

namespace qv {
namespace {

constexpr const char* kHeadings[] = {"Release", "Date of its data", "Price", "Change"};

qint64 DayOf(const std::string& isoDate) {
  return QDateTime(QDate::fromString(FromUtf8(isoDate), Qt::ISODate), QTime(0, 0), Qt::UTC)
      .toMSecsSinceEpoch();
}

// Each price holds until the next release: a step up or down at each date.
QChart* StepChart(const std::vector<PriceHistoryRow>& rows) {
  auto* chart = new QChart;
  chart->legend()->hide();
  if (rows.empty()) return chart;
  auto* series = new QLineSeries;
  double low = PriceValue(rows.front().price);
  double high = low;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const double price = PriceValue(rows[i].price);
    if (i > 0) series->append(static_cast<qreal>(DayOf(rows[i].dataDate)), PriceValue(rows[i - 1].price));
    series->append(static_cast<qreal>(DayOf(rows[i].dataDate)), price);
    low = std::min(low, price);
    high = std::max(high, price);
  }
  // The last price is drawn for a month more, so that it shows as a step too.
  series->append(static_cast<qreal>(DayOf(rows.back().dataDate)) + 30.0 * 24 * 3600 * 1000,
                 PriceValue(rows.back().price));
  chart->addSeries(series);
  auto* dates = new QDateTimeAxis;
  dates->setFormat(QStringLiteral("d MMM yyyy"));
  chart->addAxis(dates, Qt::AlignBottom);
  series->attachAxis(dates);
  auto* prices = new QValueAxis;
  prices->setRange(std::max(0.0, low - (high - low) * 0.1 - 1), high + (high - low) * 0.1 + 1);
  prices->setTitleText(QStringLiteral("LE"));
  chart->addAxis(prices, Qt::AlignLeft);
  series->attachAxis(prices);
  return chart;
}

}  // namespace

PriceHistoryWindow::PriceHistoryWindow(std::filesystem::path historyFile, const DrugTable& table, QWidget* parent)
    : QWidget(parent, Qt::Window), historyFile_(std::move(historyFile)), table_(table) {
  setObjectName(QStringLiteral("PriceHistory"));
  setWindowTitle(QStringLiteral("Price history"));
  header_ = new QLabel(this);
  header_->setObjectName(QStringLiteral("PriceHistoryHeader"));
  header_->setWordWrap(true);
  chart_ = new QChartView(this);
  chart_->setObjectName(QStringLiteral("PriceChart"));
  chart_->setRenderHint(QPainter::Antialiasing);
  rows_ = new QTableWidget(0, static_cast<int>(std::size(kHeadings)), this);
  rows_->setObjectName(QStringLiteral("PriceHistoryTable"));
  for (int column = 0; column < rows_->columnCount(); ++column) {
    rows_->setHorizontalHeaderItem(column, new QTableWidgetItem(QString::fromLatin1(kHeadings[column])));
  }
  rows_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  rows_->verticalHeader()->hide();
  rows_->horizontalHeader()->setStretchLastSection(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(header_);
  layout->addWidget(chart_, 3);
  layout->addWidget(rows_, 2);
  resize(720, 560);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void PriceHistoryWindow::SetSlot(int slot) {
  std::vector<PriceHistoryRow> rows;
  QString header;
  try {
    HistoryStore store = HistoryStore::OpenToRead(historyFile_);
    const bool product = table_.HasSlot(slot) && slot >= 1 && slot < kVersionSlot;
    const auto known = product ? ProductInHistory(store, table_, slot) : std::nullopt;
    header = product ? FromCp1256(ProductLabel(table_, slot)) : QStringLiteral("No drug on the card");
    if (known) {
      rows = PriceHistoryOf(store, *known);
    } else if (product) {
      header += QStringLiteral(": in no recorded release");
    }
  } catch (const HistoryError& error) {
    header = FromUtf8(error.what());
  }
  header_->setText(header);
  QChart* old = chart_->chart();  // the view does not delete a chart it is given another for
  chart_->setChart(StepChart(rows));
  delete old;
  rows_->setRowCount(static_cast<int>(rows.size()));
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    const PriceHistoryRow& row = rows[static_cast<std::size_t>(i)];
    const QString cells[] = {QString::number(row.release), FromUtf8(ShownDate(row.dataDate)),
                             FromUtf8(FormatFixed(PriceValue(row.price), kPriceDecimals)),
                             row.changePercent ? FromUtf8(PercentText(*row.changePercent) + "%") : QString()};
    for (int column = 0; column < rows_->columnCount(); ++column) {
      rows_->setItem(i, column, new QTableWidgetItem(cells[column]));
    }
  }
}

}  // namespace qv
