// SPDX-License-Identifier: MIT
#include "PriceHistoryWindow.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "core/pricing/PriceText.h"
#include "core/release/ChangeText.h"
#include "core/text/Text.h"
#include "history/PriceHistory.h"
#include "history/ReleaseChanges.h"
#include "ui/pricehistory/PriceChart.h"
#include "ui/widgets/Captions.h"
#include "ui/widgets/CloseKeys.h"
#include "ui/widgets/FocusFrame.h"
#include "ui/widgets/LogCategories.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/ReleaseTexts.h"
#include "ui/widgets/TabOrder.h"
#include "ui/widgets/TableTabKeys.h"

namespace qv {
namespace {

// The chart's points: each release's data date and the price as shown.
std::vector<PriceChartPoint> ChartPoints(const std::vector<PriceHistoryRow>& rows) {
  // One point per row, in the same order, so point i of the chart is row i of the table; the
  // signal links in the constructor rely on that.
  std::vector<PriceChartPoint> points;
  points.reserve(rows.size());
  for (const PriceHistoryRow& row : rows) {
    // A data date that is not in ISO form (yyyy-MM-dd) gives an invalid QDate. The price goes
    // through PriceValue, as the table's price column does, so the chart and the table show the
    // same value.
    points.push_back({row.release, QDate::fromString(FromUtf8(row.dataDate), Qt::ISODate), PriceValue(row.price)});
  }
  return points;
}

}  // namespace

PriceHistoryWindow::PriceHistoryWindow(HistorySession& history, const DrugTable& table, QWidget* parent)
    : QWidget(parent, Qt::Window), history_(history), table_(table) {
  setObjectName(QStringLiteral("PriceHistory"));
  header_ = new QLabel(this);
  header_->setObjectName(QStringLiteral("PriceHistoryHeader"));
  header_->setWordWrap(true);
  chart_ = new PriceChart(this);
  chart_->setObjectName(QStringLiteral("PriceChart"));
  // The table starts with no rows. ShowCaptions and ShowRows cast each column index to
  // PriceChartColumn, so the columns follow the enum's order.
  rows_ = new QTableWidget(0, kPriceChartColumns, this);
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
  // Reading order: the buttons beside the header, the chart, the table.
  SetTabOrder({printButton_, pdfButton_, chart_, rows_});
  LetTabLeaveTables(*this);
  FocusFrame::Follow(*this);
  CloseByKeys(*this, {QKeySequence(Qt::Key_Escape)});
  connect(chart_, &PriceChart::CurrentPointChanged, rows_, [this](int point) {
    // The check skips a row that is already current, which ends the round trip through
    // currentCellChanged. max(…, 0) turns "no current column" (-1) into the first column.
    if (point >= 0 && point != rows_->currentRow()) rows_->setCurrentCell(point, std::max(rows_->currentColumn(), 0));
  });
  connect(rows_, &QTableWidget::currentCellChanged, chart_, [this](int row) {
    // The lambda takes only the new row; it is -1 when the table loses its current cell, for
    // example when it is emptied.
    if (row >= 0) chart_->SetCurrentPoint(row);
  });
  // The report is built on each click, so it carries the language and rows shown at that moment.
  connect(printButton_, &QPushButton::clicked, this, [this] { PrintReportAsked(this, Report()); });
  connect(pdfButton_, &QPushButton::clicked, this,
          [this] { ExportReportAsked(this, Report(), QStringLiteral("price-history.pdf")); });
  // The table stays empty until SetSlot or SetReleaseSlot is called.
  ShowCaptions();
}

QString PriceHistoryWindow::Caption(std::string_view english) const {
  return FromUtf8(HistoryCaption(english, arabic_));
}

void PriceHistoryWindow::SetArabic(bool arabic) {
  // Returning when nothing changed avoids a needless reload from the history store.
  if (arabic == arabic_) return;
  arabic_ = arabic;
  ShowCaptions();
  // The rows are loaded again because the header captions and the shown dates depend on the
  // language. `release_` tells which of the two calls showed the current rows.
  if (release_) {
    SetReleaseSlot(*release_, slot_);
  } else {
    SetSlot(slot_);
  }
}

void PriceHistoryWindow::ShowCaptions() {
  setLayoutDirection(arabic_ ? Qt::RightToLeft : Qt::LeftToRight);
  setWindowTitle(Caption("Price history"));
  chart_->SetArabic(arabic_);
  for (int column = 0; column < rows_->columnCount(); ++column) {
    // Each call replaces the heading item, and the table takes ownership of it.
    rows_->setHorizontalHeaderItem(column,
                                   new QTableWidgetItem(ColumnHeading(static_cast<PriceChartColumn>(column), arabic_)));
  }
  printButton_->setText(Caption("Print…"));
  pdfButton_->setText(Caption("Export PDF…"));
}

// The report reads back the text the widgets show, not the history rows, so it prints exactly what
// is on screen in the current language. Every cell exists because ShowRows sets them all.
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
  // The chart image is only added when there is at least one row.
  if (rows_->rowCount() > 0) report.chart = chart_->grab().toImage();
  return report;
}

void PriceHistoryWindow::SetSlot(int slot) {
  slot_ = slot;
  // Clearing `release_` makes a later SetArabic reload through SetSlot.
  release_.reset();
  std::vector<PriceHistoryRow> rows;
  QString header;
  try {
    HistoryStore& store = history_.Store();
    // The slot counts as a product only if the table holds it and 1 <= slot < kVersionSlot.
    // Otherwise the header says there is no drug on the card, and the rows stay empty.
    const bool product = table_.HasSlot(slot) && slot >= 1 && slot < kVersionSlot;
    const auto known = product ? ProductInHistory(store, table_, slot) : std::nullopt;
    header = product ? FromCp1256(ProductLabel(table_, slot)) : Caption("No drug on the card");
    if (known) {
      rows = PriceHistoryOf(store, *known);
    } else if (product) {
      header = Caption("%1: in no recorded release").arg(header);
    }
  } catch (const HistoryError& error) {
    // On a HistoryError the message becomes the header and the rows stay empty, so the old chart
    // and table are cleared.
    qCWarning(lcHistory) << error.what();
    header = FromUtf8(error.what());
  }
  header_->setText(header);
  ShowRows(rows);
}

void PriceHistoryWindow::SetReleaseSlot(std::int64_t release, int slot) {
  slot_ = slot;
  release_ = release;
  std::vector<PriceHistoryRow> rows;
  QString header;
  try {
    HistoryStore& store = history_.Store();
    // A scratch table is filled with just this slot of the recorded release. The label then comes
    // from that release, even for a product withdrawn since. If ProductAt finds nothing or
    // FillSlots fails, both the header and the rows stay empty.
    DrugTable recorded(kFileSlots);
    const auto place = ProductAt(store, release, slot);
    if (place && store.FillSlots(release, {slot}, recorded)) {
      header = FromCp1256(ProductLabel(recorded, slot));
      rows = PriceHistoryOf(store, place->product);
    }
  } catch (const HistoryError& error) {
    qCWarning(lcHistory) << error.what();
    header = FromUtf8(error.what());
  }
  header_->setText(header);
  ShowRows(rows);
}

void PriceHistoryWindow::ShowRows(const std::vector<PriceHistoryRow>& rows) {
  rows_->setRowCount(static_cast<int>(rows.size()));
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    const PriceHistoryRow& row = rows[static_cast<std::size_t>(i)];
    // The cells must follow PriceChartColumn's order: Release, Date, Price, Change. The change
    // cell is empty when the row has no changePercent.
    const QString cells[] = {QString::number(row.release), ShownDate(row.dataDate, arabic_),
                             FromUtf8(FormatFixed(PriceValue(row.price), kPriceDecimals)),
                             row.changePercent ? FromUtf8(PercentText(*row.changePercent) + "%") : QString()};
    for (int column = 0; column < rows_->columnCount(); ++column) {
      rows_->setItem(i, column, new QTableWidgetItem(cells[column]));
    }
  }
  chart_->SetPoints(ChartPoints(rows));
}

}  // namespace qv
