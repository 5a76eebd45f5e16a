// SPDX-License-Identifier: MIT
#include "PriceHistoryWindow.h"

#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <utility>

#include "core/presentation/Captions.h"
#include "core/pricing/PriceText.h"
#include "core/release/ChangeText.h"
#include "core/text/Text.h"
#include "history/PriceHistory.h"
#include "ui/widgets/LogCategories.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/ReleaseTexts.h"

namespace qv {
namespace {

// English; kHistoryCaptions holds the Arabic beside them.
constexpr std::string_view kHeadings[] = {"Release", "Date of its data", "Price", "Change"};

qint64 DayOf(const std::string& isoDate) {
  return QDateTime(QDate::fromString(FromUtf8(isoDate), Qt::ISODate), QTime(0, 0), Qt::UTC)
      .toMSecsSinceEpoch();
}

// Each price holds until the next release: a step up or down at each date.
QChart* StepChart(const std::vector<PriceHistoryRow>& rows, const QString& currency) {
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
  prices->setTitleText(currency);
  chart->addAxis(prices, Qt::AlignLeft);
  series->attachAxis(prices);
  return chart;
}

}  // namespace

PriceHistoryWindow::PriceHistoryWindow(HistorySession& history, const DrugTable& table, QWidget* parent)
    : QWidget(parent, Qt::Window), history_(history), table_(table) {
  setObjectName(QStringLiteral("PriceHistory"));
  header_ = new QLabel(this);
  header_->setObjectName(QStringLiteral("PriceHistoryHeader"));
  header_->setWordWrap(true);
  chart_ = new QChartView(this);
  chart_->setObjectName(QStringLiteral("PriceChart"));
  chart_->setRenderHint(QPainter::Antialiasing);
  rows_ = new QTableWidget(0, static_cast<int>(std::size(kHeadings)), this);
  rows_->setObjectName(QStringLiteral("PriceHistoryTable"));
  rows_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  rows_->verticalHeader()->hide();
  rows_->horizontalHeader()->setStretchLastSection(true);
  printButton_ = new QPushButton(this);
  printButton_->setObjectName(QStringLiteral("PrintPriceHistory"));
  pdfButton_ = new QPushButton(this);
  pdfButton_->setObjectName(QStringLiteral("ExportPriceHistoryPdf"));
  auto* top = new QHBoxLayout;
  top->addWidget(header_, 1);
  top->addWidget(printButton_);
  top->addWidget(pdfButton_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(chart_, 3);
  layout->addWidget(rows_, 2);
  resize(720, 560);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
  connect(printButton_, &QPushButton::clicked, this, [this] { PrintReportAsked(this, Report()); });
  connect(pdfButton_, &QPushButton::clicked, this,
          [this] { ExportReportAsked(this, Report(), QStringLiteral("price-history.pdf")); });
  ShowCaptions();
}

QString PriceHistoryWindow::Caption(std::string_view english) const {
  return FromUtf8(HistoryCaption(english, arabic_));
}

void PriceHistoryWindow::SetArabic(bool arabic) {
  if (arabic == arabic_) return;
  arabic_ = arabic;
  ShowCaptions();
  SetSlot(slot_);
}

void PriceHistoryWindow::ShowCaptions() {
  setLayoutDirection(arabic_ ? Qt::RightToLeft : Qt::LeftToRight);
  setWindowTitle(Caption("Price history"));
  for (int column = 0; column < rows_->columnCount(); ++column) {
    rows_->setHorizontalHeaderItem(column, new QTableWidgetItem(Caption(kHeadings[column])));
  }
  printButton_->setText(Caption("Print…"));
  pdfButton_->setText(Caption("Export PDF…"));
}

PrintedReport PriceHistoryWindow::Report() const {
  PrintedReport report;
  report.window = windowTitle();
  report.arabic = arabic_;
  report.subject << header_->text();
  for (int column = 0; column < rows_->columnCount(); ++column) {
    report.headings << rows_->horizontalHeaderItem(column)->text();
  }
  for (int row = 0; row < rows_->rowCount(); ++row) {
    QStringList fields;
    for (int column = 0; column < rows_->columnCount(); ++column) fields << rows_->item(row, column)->text();
    report.rows.push_back(fields);
  }
  if (rows_->rowCount() > 0) report.chart = chart_->grab().toImage();
  return report;
}

void PriceHistoryWindow::SetSlot(int slot) {
  slot_ = slot;
  std::vector<PriceHistoryRow> rows;
  QString header;
  try {
    HistoryStore& store = history_.Store();
    const bool product = table_.HasSlot(slot) && slot >= 1 && slot < kVersionSlot;
    const auto known = product ? ProductInHistory(store, table_, slot) : std::nullopt;
    header = product ? FromCp1256(ProductLabel(table_, slot)) : Caption("No drug on the card");
    if (known) {
      rows = PriceHistoryOf(store, *known);
    } else if (product) {
      header = Caption("%1: in no recorded release").arg(header);
    }
  } catch (const HistoryError& error) {
    qCWarning(lcHistory) << error.what();
    header = FromUtf8(error.what());
  }
  header_->setText(header);
  QChart* old = chart_->chart();  // the view does not delete a chart it is given another for
  chart_->setChart(StepChart(rows, Caption("LE")));
  delete old;
  rows_->setRowCount(static_cast<int>(rows.size()));
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    const PriceHistoryRow& row = rows[static_cast<std::size_t>(i)];
    const QString cells[] = {QString::number(row.release), ShownDate(row.dataDate, arabic_),
                             FromUtf8(FormatFixed(PriceValue(row.price), kPriceDecimals)),
                             row.changePercent ? FromUtf8(PercentText(*row.changePercent) + "%") : QString()};
    for (int column = 0; column < rows_->columnCount(); ++column) {
      rows_->setItem(i, column, new QTableWidgetItem(cells[column]));
    }
  }
}

}  // namespace qv
