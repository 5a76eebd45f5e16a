// SPDX-License-Identifier: MIT
#include "PriceComparisonWindow.h"

#include <QCheckBox>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "PriceSortProxy.h"
#include "PriceTableModel.h"
#include "PriceTableView.h"
#include "core/data/AtomicFile.h"
#include "csv/CsvFile.h"
#include "ui/widgets/QtText.h"
#include "util/Clipboard.h"

namespace qv {
namespace {

// Starting widths in pixels; every column can be widened by hand.
constexpr int kColumnWidths[] = {190, 80, 160, 100, 85, 85, 180, 70};
static_assert(std::size(kColumnWidths) == PriceColumn::kCount);

// One field of a copied line: a tab or line break inside would split it.
QString Flat(QString text) {
  for (QChar& c : text) {
    if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) c = QLatin1Char(' ');
  }
  return text;
}

}  // namespace

PriceComparisonWindow::PriceComparisonWindow(const DrugTable& table, Clipboard& clipboard, QWidget* parent)
    : QWidget(parent, Qt::Window), clipboard_(clipboard) {
  setObjectName(QStringLiteral("PriceComparison"));
  setWindowTitle(QStringLiteral("Price comparison"));
  model_ = new PriceTableModel(table, this);
  proxy_ = new PriceSortProxy(*model_, this);
  view_ = new PriceTableView(this);
  view_->setModel(proxy_);
  for (int column = 0; column < PriceColumn::kCount; ++column) {
    view_->horizontalHeader()->resizeSection(column, kColumnWidths[column]);
  }
  view_->sortByColumn(PriceColumn::UnitPrice, Qt::AscendingOrder);
  view_->setSortingEnabled(true);

  onlyEquivalents_ = new QCheckBox(this);
  onlyEquivalents_->setObjectName(QStringLiteral("OnlyEquivalents"));
  auto* exportButton = new QPushButton(QStringLiteral("Export CSV…"), this);
  exportButton->setObjectName(QStringLiteral("ExportCsv"));

  auto* bar = new QHBoxLayout;
  bar->addWidget(onlyEquivalents_);
  bar->addStretch();
  bar->addWidget(exportButton);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  layout->addWidget(view_);
  resize(1000, 520);

  connect(onlyEquivalents_, &QCheckBox::toggled, proxy_, &PriceSortProxy::SetOnlyEquivalents);
  connect(exportButton, &QPushButton::clicked, this, &PriceComparisonWindow::ChooseExportFile);
  connect(view_, &PriceTableView::CopyRequested, this, &PriceComparisonWindow::CopySelection);
  connect(view_, &PriceTableView::RowPicked, this,
          [this](const QModelIndex& index) { emit DrugPicked(model_->ListIndex(proxy_->mapToSource(index).row())); });
  SetCard(0);
  if (parent != nullptr) parent->installEventFilter(this);
}

bool PriceComparisonWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Close) close();
  return false;
}

void PriceComparisonWindow::SetSlots(const std::vector<int>& entries) { model_->SetSlots(entries); }

void PriceComparisonWindow::SetCard(int slot) {
  model_->SetCard(slot);
  const PriceRow& card = model_->CardRow();
  onlyEquivalents_->setText(QStringLiteral("Only equivalents of ") + FromCp1256(card.tradeName));
  // A drug without an international name has no equivalents, not even
  // itself: there is nothing to narrow to, and an empty table would puzzle.
  const bool hasEquivalents = !card.genericName.empty();
  if (!hasEquivalents) onlyEquivalents_->setChecked(false);
  onlyEquivalents_->setEnabled(hasEquivalents);
}

std::vector<QString> PriceComparisonWindow::ShownRow(int proxyRow) const {
  const int row = proxy_->mapToSource(proxy_->index(proxyRow, 0)).row();
  std::vector<QString> fields;
  fields.reserve(PriceColumn::kCount);
  for (int column = 0; column < PriceColumn::kCount; ++column) fields.push_back(model_->Text(row, column));
  return fields;
}

void PriceComparisonWindow::CopySelection() {
  std::vector<int> rows;
  for (const QModelIndex& index : view_->selectionModel()->selectedRows()) rows.push_back(index.row());
  if (rows.empty()) return;
  std::sort(rows.begin(), rows.end());
  QStringList lines;
  for (int row : rows) {
    QStringList fields;
    for (const QString& field : ShownRow(row)) fields << Flat(field);
    lines << fields.join(QLatin1Char('\t'));
  }
  clipboard_.SetText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

std::optional<QString> PriceComparisonWindow::ExportCsv(const QString& path) const {
  csv::CsvWriter writer;
  std::vector<std::string> fields;
  for (int column = 0; column < PriceColumn::kCount; ++column) {
    fields.push_back(model_->headerData(column, Qt::Horizontal).toString().toStdString());
  }
  writer.AddRow(fields);
  for (int row = 0; row < proxy_->rowCount(); ++row) {
    fields.clear();
    for (const QString& field : ShownRow(row)) fields.push_back(field.toStdString());
    writer.AddRow(fields);
  }
  if (auto error = WriteFileAtomically(QFile::encodeName(path).toStdString(), writer.Bytes())) {
    return QStringLiteral("%1: %2").arg(path, FromUtf8(error->reason));
  }
  return std::nullopt;
}

void PriceComparisonWindow::ChooseExportFile() {
  const QString path =
      QFileDialog::getSaveFileName(this, QStringLiteral("Export CSV"), QStringLiteral("price-comparison.csv"),
                                   QStringLiteral("CSV files (*.csv);;All files (*)"));
  if (path.isEmpty()) return;
  if (const auto error = ExportCsv(path)) {
    QMessageBox::warning(this, windowTitle(), QStringLiteral("The file could not be written.\n") + *error);
  }
}

}  // namespace qv
