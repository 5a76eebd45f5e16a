// SPDX-License-Identifier: MIT
#include "PriceComparisonWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "PriceSortProxy.h"
#include "PriceTableModel.h"
#include "PriceTableView.h"
#include "core/pricing/ComparisonExport.h"
#include "csv/CsvFile.h"
#include "ui/widgets/CloseKeys.h"
#include "ui/widgets/FocusFrame.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/SavedFile.h"
#include "ui/widgets/TabOrder.h"
#include "ui/widgets/TableTabKeys.h"
#include "util/Clipboard.h"

namespace qv {
namespace {

// Starting widths in pixels; every column can be widened by hand.
constexpr int kColumnWidths[] = {190, 80, 160, 100, 85, 75, 85, 90, 180, 70};
// Builds the price comparison window around a model, a filtering proxy and a view, and passes the
// user's actions on to them or out as signals. The model holds the rows and their order, and the
// proxy sits between the model and the view. Every row that comes from the view or its selection
// must therefore be mapped through the proxy before the model's ListIndex, Slot, Text or
// IsEquivalent is asked. The setters called by the main window pass the slots, card, prices and
// language into the model, and then refresh the captions through ShowCaptions. Copying and
// exporting both read rows in the order shown, through ShownRow.
static_assert(std::size(kColumnWidths) == PriceColumn::kCount);

// What a spreadsheet program needs to read the file as UTF-8 (Arabic names).
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// One field of a copied line: a tab or line break inside would split it.
QString Flat(QString text) {
  // Replaces characters in place, so the length stays the same: "a\tb" becomes "a b", and every
  // other character passes unchanged.
  for (QChar& c : text) {
    if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) c = QLatin1Char(' ');
  }
  return text;
}

}  // namespace

// The model must exist before the proxy that wraps it, and the proxy before the view takes it as
// its model.
PriceComparisonWindow::PriceComparisonWindow(const DrugTable& table, Clipboard& clipboard, QWidget* parent)
    : QWidget(parent, Qt::Window), clipboard_(clipboard) {
  setObjectName(QStringLiteral("PriceComparison"));
  model_ = new PriceTableModel(table, this);
  proxy_ = new PriceSortProxy(*model_, this);
  view_ = new PriceTableView(this);
  view_->setModel(proxy_);
  // The static_assert above keeps kColumnWidths as long as PriceColumn::kCount, so every column
  // has a starting width.
  for (int column = 0; column < PriceColumn::kCount; ++column) {
    view_->horizontalHeader()->resizeSection(column, kColumnWidths[column]);
  }
  // The proxy hands every sort to the model, so this first order, cheapest per unit first, is a
  // sort of the model's own rows.
  view_->sortByColumn(PriceColumn::UnitPrice, Qt::AscendingOrder);
  view_->setSortingEnabled(true);

  onlyEquivalents_ = new QCheckBox(this);
  onlyEquivalents_->setObjectName(QStringLiteral("OnlyEquivalents"));
  exportButton_ = new QPushButton(this);
  exportButton_->setObjectName(QStringLiteral("ExportCsv"));

  // The table's context menu; Ctrl+C stays with the view's key handling.
  copyAction_ = new QAction(view_);
  copyAction_->setObjectName(QStringLiteral("CopyRows"));
  showOnCardAction_ = new QAction(view_);
  showOnCardAction_->setObjectName(QStringLiteral("ShowOnCard"));
  exportAction_ = new QAction(view_);
  exportAction_->setObjectName(QStringLiteral("ExportCsvAction"));
  // The actions get no text here; ShowCaptions sets it, through the SetCard call below.
  view_->addActions({copyAction_, showOnCardAction_, exportAction_});
  view_->setContextMenuPolicy(Qt::ActionsContextMenu);

  releaseInUse_ = new QLabel(this);
  releaseInUse_->setObjectName(QStringLiteral("ComparisonRelease"));
  auto* bar = new QHBoxLayout;
  bar->addWidget(onlyEquivalents_);
  bar->addStretch();
  bar->addWidget(releaseInUse_);
  bar->addStretch();
  bar->addWidget(exportButton_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  layout->addWidget(view_);
  resize(1100, 520);
  // The table first, then the check box and the button.
  SetTabOrder({view_, onlyEquivalents_, exportButton_});
  LetTabLeaveTables(*this);
  FocusFrame::Follow(*this);
  view_->setFocus();

  CloseByKeys(*this, {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
  // The check box drives the proxy directly: toggling it only refilters, and the model's order
  // stays as it is.
  connect(onlyEquivalents_, &QCheckBox::toggled, proxy_, &PriceSortProxy::SetOnlyEquivalents);
  connect(exportButton_, &QPushButton::clicked, this, &PriceComparisonWindow::ChooseExportFile);
  connect(exportAction_, &QAction::triggered, this, &PriceComparisonWindow::ChooseExportFile);
  connect(copyAction_, &QAction::triggered, this, &PriceComparisonWindow::CopySelection);
  // currentIndex is a proxy index, which PickRow maps back to the model; when there is no current
  // row, PickRow emits nothing.
  connect(showOnCardAction_, &QAction::triggered, this, [this] { PickRow(view_->currentIndex()); });
  connect(view_, &PriceTableView::CopyRequested, this, &PriceComparisonWindow::CopySelection);
  connect(view_, &PriceTableView::RowPicked, this, &PriceComparisonWindow::PickRow);
  // Sets the card to slot 0 and fills every caption through ShowCaptions; without it, the check
  // box, button and menu would have no text.
  SetCard(0);
  // With no parent nothing is watched, and the window closes only by its own keys or frame.
  if (parent != nullptr) parent->installEventFilter(this);
}

bool PriceComparisonWindow::eventFilter(QObject* watched, QEvent* event) {
  // Returns false in every case, so the parent still gets its own Close event after this window
  // has closed.
  if (watched == parentWidget() && event->type() == QEvent::Close) close();
  return false;
}

void PriceComparisonWindow::SetSlots(const std::vector<int>& entries) { model_->SetSlots(entries); }

void PriceComparisonWindow::SetCard(int slot) {
  model_->SetCard(slot);
  // A drug without an international name has no equivalents, not even
  // itself: there is nothing to narrow to, and an empty table would puzzle.
  const bool hasEquivalents = !model_->CardRow().genericName.empty();
  // Unchecking a checked box emits toggled(false), so the proxy stops filtering before the box is
  // disabled.
  if (!hasEquivalents) onlyEquivalents_->setChecked(false);
  onlyEquivalents_->setEnabled(hasEquivalents);
  ShowCaptions();
}

void PriceComparisonWindow::SetDataRelease(std::string release) { release_ = std::move(release); }

void PriceComparisonWindow::SetReleaseInUse(std::string releaseUtf8, std::unordered_map<int, double> earlierBySlot) {
  releaseInUseText_ = std::move(releaseUtf8);
  // The earlier prices go in through a full model reset, which the view treats as a new set of
  // rows.
  model_->SetEarlierPrices(std::move(earlierBySlot));
  ShowCaptions();
}

void PriceComparisonWindow::SetArabic(bool arabic) {
  model_->SetArabic(arabic);
  ShowCaptions();
}

QString PriceComparisonWindow::Caption(std::string_view english) const { return model_->Caption(english); }

// Called after every change of card, release or language; the check box text names the card's
// trade name, converted by FromCp1256.
void PriceComparisonWindow::ShowCaptions() {
  setWindowTitle(Caption("Price comparison"));
  onlyEquivalents_->setText(Caption("Only equivalents of %1").arg(FromCp1256(model_->CardRow().tradeName)));
  exportButton_->setText(Caption("Export CSV…"));
  releaseInUse_->setText(Caption("Prices in use: %1").arg(FromUtf8(releaseInUseText_)));
  copyAction_->setText(Caption("Copy"));
  showOnCardAction_->setText(Caption("Show on card"));
  exportAction_->setText(Caption("Export CSV…"));
}

void PriceComparisonWindow::PickRow(const QModelIndex& index) {
  if (!index.isValid()) return;
  // index is a proxy index; ListIndex and Slot expect the model's row.
  const int row = proxy_->mapToSource(index).row();
  emit DrugPicked(model_->ListIndex(row), model_->Slot(row));
}

// proxyRow counts the rows shown after filtering; it is mapped to the model's row before the texts
// are read, so the fields follow the order on screen.
std::vector<QString> PriceComparisonWindow::ShownRow(int proxyRow) const {
  const int row = proxy_->mapToSource(proxy_->index(proxyRow, 0)).row();
  std::vector<QString> fields;
  fields.reserve(PriceColumn::kCount);
  for (int column = 0; column < PriceColumn::kCount; ++column) fields.push_back(model_->Text(row, column));
  return fields;
}

void PriceComparisonWindow::CopySelection() {
  std::vector<int> rows;
  // selectedRows gives proxy rows in the order they were selected; sorting them puts them in the
  // order shown.
  for (const QModelIndex& index : view_->selectionModel()->selectedRows()) rows.push_back(index.row());
  // With nothing selected, the clipboard keeps what it held.
  if (rows.empty()) return;
  std::sort(rows.begin(), rows.end());
  QStringList header;
  for (int column = 0; column < PriceColumn::kCount; ++column) {
    header << Flat(model_->headerData(column, Qt::Horizontal).toString());
  }
  QStringList lines = {header.join(QLatin1Char('\t'))};
  for (int row : rows) {
    QStringList fields;
    for (const QString& field : ShownRow(row)) fields << Flat(field);
    lines << fields.join(QLatin1Char('\t'));
  }
  // Example: two selected rows give three lines, the header first, each ending in a line break.
  clipboard_.SetText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

// Unlike copying, the export takes every row the proxy shows, selected or not, and adds a column
// Equivalent after the PriceColumn::kCount columns.
std::optional<QString> PriceComparisonWindow::ExportCsv(const QString& path) const {
  csv::CsvWriter writer;
  std::vector<std::string> fields;
  for (int column = 0; column < PriceColumn::kCount; ++column) {
    fields.push_back(model_->headerData(column, Qt::Horizontal).toString().toStdString());
  }
  fields.push_back(Caption("Equivalent").toStdString());
  writer.AddRow(fields);
  for (int row = 0; row < proxy_->rowCount(); ++row) {
    fields.clear();
    for (const QString& field : ShownRow(row)) fields.push_back(field.toStdString());
    // The proxy row is mapped again because IsEquivalent takes a model row.
    fields.push_back(EquivalentText(model_->IsEquivalent(proxy_->mapToSource(proxy_->index(row, 0)).row())));
    writer.AddRow(fields);
  }
  // The byte order mark comes first, then the comment line ended by CRLF, then the CSV rows.
  std::string bytes(kUtf8ByteOrderMark);
  bytes.append(ComparisonCommentLine(model_->CardRow(), release_)).append("\r\n").append(writer.Bytes());
  // Returns the reason from SaveFileAtomically when the write fails, and nothing when it succeeds.
  return SaveFileAtomically(path, bytes);
}

void PriceComparisonWindow::ChooseExportFile() {
  // ExportAsked gets the window title, dialog title, default file name, filter and error text, and
  // calls the lambda with the path the user chose.
  ExportAsked(this,
              {windowTitle(), Caption("Export CSV"), QStringLiteral("price-comparison.csv"),
               Caption("CSV files (*.csv);;All files (*)"), Caption("The file could not be written.")},
              [this](const QString& path) { return ExportCsv(path); });
}

}  // namespace qv
