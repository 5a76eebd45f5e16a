// SPDX-License-Identifier: MIT
#include "WhatChangedWindow.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "ChangeFilterProxy.h"
#include "csv/CsvFile.h"
#include "history/ReleaseChanges.h"
#include "history/ReleaseInUse.h"
#include "ui/widgets/Captions.h"
#include "ui/widgets/CloseKeys.h"
#include "ui/widgets/FocusFrame.h"
#include "ui/widgets/LogCategories.h"
#include "ui/widgets/PrintedReport.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/ReleaseTexts.h"
#include "ui/widgets/SavedFile.h"
#include "ui/widgets/TabOrder.h"
#include "ui/widgets/TableTabKeys.h"

namespace qv {
namespace {

// English; kHistoryCaptions holds the Arabic beside them.
constexpr std::string_view kHeadings[] = {"Trade name", "Strength", "Form",    "Pack",  "Old price", "New price",
                                          "Change LE",  "Change %", "Company", "Class", "Changed"};
// Keeps the English headings and the model's columns in step; a column without a heading stops the
// build.
static_assert(std::size(kHeadings) == WhatChangedWindow::kColumnCount);

// The tabs, in order: everything, then one kind each.
struct KindTab {
  // An English key passed to Caption, which translates it when the window is in Arabic.
  const char* caption;
  bool all;         // every kind
  ChangeKind kind;  // else this one
};
// The tab index is the array index; ShowRows reads kTabs by the current tab. The kind of "All" is
// never read, since `all` is true.
constexpr KindTab kTabs[] = {{"All", true, ChangeKind::Other},
                             {"New", false, ChangeKind::New},
                             {"Withdrawn", false, ChangeKind::Withdrawn},
                             {"Price rises", false, ChangeKind::PriceRise},
                             {"Price cuts", false, ChangeKind::PriceCut},
                             {"Other changes", false, ChangeKind::Other}};

}  // namespace

WhatChangedWindow::WhatChangedWindow(HistorySession& history, QWidget* parent)
    : QWidget(parent, Qt::Window), history_(history) {
  // OpenForScreenshot finds this window by this name.
  setObjectName(QStringLiteral("WhatChanged"));
  header_ = new QLabel(this);
  header_->setObjectName(QStringLiteral("ChangesHeader"));
  header_->setWordWrap(true);
  from_ = new QComboBox(this);
  from_->setObjectName(QStringLiteral("FromRelease"));
  to_ = new QComboBox(this);
  to_->setObjectName(QStringLiteral("ToRelease"));
  kinds_ = new QTabBar(this);
  kinds_->setObjectName(QStringLiteral("ChangeKinds"));
  // Tabs start empty; ShowCaptions sets their text, so a change of language can relabel them.
  for (std::size_t tab = 0; tab < std::size(kTabs); ++tab) kinds_->addTab(QString());
  filter_ = new QLineEdit(this);
  filter_->setObjectName(QStringLiteral("ChangesFilter"));
  filter_->setClearButtonEnabled(true);
  exportButton_ = new QPushButton(this);
  exportButton_->setObjectName(QStringLiteral("ExportChangesCsv"));
  printButton_ = new QPushButton(this);
  printButton_->setObjectName(QStringLiteral("PrintChanges"));
  pdfButton_ = new QPushButton(this);
  pdfButton_->setObjectName(QStringLiteral("ExportChangesPdf"));
  fromLabel_ = new QLabel(this);
  toLabel_ = new QLabel(this);

  model_ = new ChangeTableModel(this);
  proxy_ = new ChangeFilterProxy(this);
  // The view shows proxy rows, which OnRowActivated maps back to model rows.
  proxy_->setSourceModel(model_);
  view_ = new QTableView(this);
  view_->setObjectName(QStringLiteral("ChangesTable"));
  view_->setModel(proxy_);
  view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->verticalHeader()->hide();
  view_->setSortingEnabled(true);
  // Opens with the biggest rise in percent first; rows without a percent sort as kNoNumber and
  // come last.
  view_->sortByColumn(ChangePercent, Qt::DescendingOrder);
  // The eventFilter catches Enter on the table.
  view_->installEventFilter(this);

  auto* pair = new QHBoxLayout;
  pair->addWidget(fromLabel_);
  pair->addWidget(from_);
  pair->addWidget(toLabel_);
  pair->addWidget(to_);
  pair->addStretch();
  pair->addWidget(filter_);
  pair->addWidget(exportButton_);
  pair->addWidget(printButton_);
  pair->addWidget(pdfButton_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(header_);
  layout->addLayout(pair);
  layout->addWidget(kinds_);
  layout->addWidget(view_);
  resize(1100, 560);
  // Reading order: the pair, the filter and the buttons, the tabs, the table.
  SetTabOrder({from_, to_, filter_, exportButton_, printButton_, pdfButton_, kinds_, view_});
  LetTabLeaveTables(*this);
  FocusFrame::Follow(*this);

  // activated is emitted only for the user's choice, not for setCurrentIndex in ShowPair or
  // FillCombos, so those calls do not start ShowPair again.
  connect(from_, &QComboBox::activated, this, &WhatChangedWindow::OnPairChosen);
  connect(to_, &QComboBox::activated, this, &WhatChangedWindow::OnPairChosen);
  connect(kinds_, &QTabBar::currentChanged, this, &WhatChangedWindow::ShowRows);
  // The typed text is matched as fixed text, not as a pattern; the proxy ignores letter case.
  connect(filter_, &QLineEdit::textChanged, proxy_, &QSortFilterProxyModel::setFilterFixedString);
  connect(view_, &QTableView::doubleClicked, this, &WhatChangedWindow::OnRowActivated);
  connect(exportButton_, &QPushButton::clicked, this, &WhatChangedWindow::ChooseExportFile);
  connect(printButton_, &QPushButton::clicked, this, [this] { PrintReportAsked(this, Report()); });
  connect(pdfButton_, &QPushButton::clicked, this,
          [this] { ExportReportAsked(this, Report(), QStringLiteral("changes.pdf")); });
  CloseByKeys(*this, {QKeySequence(Qt::Key_Escape)});
  ShowCaptions();
  // Reload comes last, after the captions are set, so the combo items and the header are built in
  // the chosen language.
  Reload();
}

QString WhatChangedWindow::Caption(std::string_view english) const {
  return FromUtf8(HistoryCaption(english, arabic_));
}

void WhatChangedWindow::SetArabic(bool arabic) {
  // No change: no relabelling.
  if (arabic == arabic_) return;
  arabic_ = arabic;
  ShowCaptions();
}

void WhatChangedWindow::ShowCaptions() {
  setLayoutDirection(arabic_ ? Qt::RightToLeft : Qt::LeftToRight);
  setWindowTitle(Caption("What changed"));
  for (std::size_t tab = 0; tab < std::size(kTabs); ++tab) {
    kinds_->setTabText(static_cast<int>(tab), Caption(kTabs[tab].caption));
  }
  QStringList headings;
  for (std::string_view heading : kHeadings) headings << Caption(heading);
  model_->SetHeadings(headings);
  filter_->setPlaceholderText(Caption("Filter"));
  exportButton_->setText(Caption("Export CSV…"));
  printButton_->setText(Caption("Print…"));
  pdfButton_->setText(Caption("Export PDF…"));
  fromLabel_->setText(Caption("From"));
  toLabel_->setText(Caption("to"));
  // The combo items hold captions, so they are built again; FillCombos keeps each chosen release
  // by its id.
  FillCombos();
  ShowHeader();
}

void WhatChangedWindow::ShowHeader() {
  // On an error, or with no pair shown, the header shows only error_, which is empty when there is
  // no error.
  if (!error_.isEmpty() || !shown_) {
    header_->setText(error_);
    return;
  }
  // %1 is the newer release of the pair (second), %2 the older (first).
  header_->setText(
      Caption("Prices of %1 against %2")
          .arg(ShownDate(shown_->second.facts.dataDate, arabic_), ShownDate(shown_->first.facts.dataDate, arabic_)) +
      QStringLiteral("  ") + Caption("(prices in use: %1)").arg(InUseText()));
}

QString WhatChangedWindow::InUseText() const {
  const ReleaseInUse inUse = ReleaseInUseOf(releases_, inUse_);
  return ReleaseInUseText(inUse.release, FromUtf8(inUse.whyNot), arabic_);
}

// Nullopt when no release is in use or the history does not list it.
std::optional<std::string> WhatChangedWindow::ReleaseInUseHash() const {
  for (const RecordedRelease& release : releases_) {
    if (inUse_ == release.id) return release.facts.contentHash;
  }
  return std::nullopt;
}

PrintedReport WhatChangedWindow::Report() const {
  PrintedReport report;
  report.window = windowTitle();
  report.arabic = arabic_;
  report.subject << header_->text();
  // The caption of the tab shown, with the filter text added when there is one.
  QString shown = kinds_->tabText(kinds_->currentIndex());
  if (!filter_->text().isEmpty()) shown += QStringLiteral(", ") + Caption("filter \"%1\"").arg(filter_->text());
  report.subject << Caption("Shown: %1").arg(shown);
  // Headings and cells come from the proxy, so the report follows the sort and filter on screen.
  for (int column = 0; column < kColumnCount; ++column) {
    report.headings << proxy_->headerData(column, Qt::Horizontal).toString();
  }
  for (int row = 0; row < proxy_->rowCount(); ++row) {
    QStringList fields;
    for (int column = 0; column < kColumnCount; ++column) fields << proxy_->index(row, column).data().toString();
    report.rows.push_back(fields);
  }
  return report;
}

bool WhatChangedWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Return or Enter on a current row acts like a double-click; without a current row the key
    // goes on to the view.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && view_->currentIndex().isValid()) {
      OnRowActivated(view_->currentIndex());
      return true;
    }
  }
  // Every other event is left to the view.
  return false;
}

void WhatChangedWindow::Reload() {
  // Cleared first, so a failed read shows nothing left over from the last one.
  releases_.clear();
  inUse_.reset();
  shown_.reset();
  error_.clear();
  try {
    releases_ = history_.Releases();
    inUse_ = history_.InUse();
    FillCombos();
    // Picks the default pair from the releases read, the release in use and the history file.
    const auto [from, to] = DefaultChangePair(releases_, inUse_, history_.File());
    ShowPair(from, to);
  } catch (const HistoryError& error) {
    qCWarning(lcHistory) << error.what();
    // Lists the releases read before the error, if any, so the combos match releases_.
    FillCombos();
    error_ = FromUtf8(error.what());
    ShowHeader();
    // Empties the table so the rows of the last pair do not stay under the error.
    model_->SetRows({});
    ShowRows();
  }
}

void WhatChangedWindow::FillCombos() {
  for (QComboBox* combo : {from_, to_}) {
    // The choice is kept by release id, not by position, across the clear.
    const QVariant chosen = combo->currentData();
    combo->clear();
    for (const auto& release : releases_) {
      combo->addItem(Caption("%1: data of %2").arg(release.id).arg(ShownDate(release.facts.dataDate, arabic_)),
                     QVariant::fromValue(release.id));
    }
    // When the chosen release is gone, findData gives -1 and the combo is left empty; OnPairChosen
    // then waits until both combos have a choice.
    combo->setCurrentIndex(combo->findData(chosen));
  }
}

void WhatChangedWindow::OnPairChosen() {
  // Nothing is shown until both combos have a choice.
  if (from_->currentIndex() < 0 || to_->currentIndex() < 0) return;
  ShowPair(from_->currentData().toLongLong(), to_->currentData().toLongLong());
}

void WhatChangedWindow::ShowPair(std::int64_t from, std::int64_t to) {
  // Stays empty on failure, so the table is emptied.
  std::vector<ChangeRow> rows;
  shown_.reset();
  error_.clear();
  try {
    const ReleaseChanges changes = ChangesBetween(history_.Store(), from, to);
    rows = ChangeRowsOf(changes);
    // Set only when the changes were read; OnRowActivated compares it with the release in use.
    shownTo_ = to;
    shown_.emplace(changes.from, changes.to);
    // The combos follow the pair even when it was chosen by Reload or a caller rather than by the
    // user.
    from_->setCurrentIndex(from_->findData(QVariant::fromValue(from)));
    to_->setCurrentIndex(to_->findData(QVariant::fromValue(to)));
  } catch (const HistoryError& error) {
    qCWarning(lcHistory) << error.what();
    error_ = FromUtf8(error.what());
  }
  ShowHeader();
  // Rows come after the header, then the kind filter is applied again.
  model_->SetRows(std::move(rows));
  ShowRows();
}

void WhatChangedWindow::ShowRows() {
  // When the bar has no current tab (-1), the first tab, "All", is used.
  const KindTab& shown = kTabs[std::max(kinds_->currentIndex(), 0)];
  proxy_->SetKind(shown.all ? std::nullopt : std::optional<ChangeKind>(shown.kind));
}

void WhatChangedWindow::OnRowActivated(const QModelIndex& index) {
  if (!index.isValid()) return;
  // Sorting and filtering reorder rows, so the proxy index is mapped to its model row before
  // ChangeAt.
  const ChangeRow& change = model_->ChangeAt(proxy_->mapToSource(index).row());
  // A withdrawn product is in no release after: only its price history shows it.
  if (change.kind == ChangeKind::Withdrawn && shown_) {
    // The first of the pair is the older release, the one in which oldSlot is the product's slot.
    emit WithdrawnPicked(shown_->first.id, change.oldSlot);
    return;
  }
  // Only the release in use has its slots on the card.
  if (inUse_ == shownTo_ && change.newSlot != 0) emit DrugPicked(change.newSlot);
}

// Built from the proxy, so the file holds the rows shown, in their order, with the headings in the
// captions' language.
std::optional<QString> WhatChangedWindow::ExportCsv(const QString& path) const {
  csv::CsvWriter writer;
  std::vector<std::string> fields;
  fields.reserve(kColumnCount);
  for (int column = 0; column < kColumnCount; ++column) {
    fields.push_back(proxy_->headerData(column, Qt::Horizontal).toString().toStdString());
  }
  writer.AddRow(fields);
  for (int row = 0; row < proxy_->rowCount(); ++row) {
    fields.clear();
    for (int column = 0; column < kColumnCount; ++column) {
      fields.push_back(proxy_->index(row, column).data().toString().toStdString());
    }
    writer.AddRow(fields);
  }
  return SaveFileAtomically(path, writer.Bytes());
}

void WhatChangedWindow::ChooseExportFile() {
  // Passes the window title, dialog captions, default file name, filters and failure text, with a
  // callback that writes the chosen path through ExportCsv.
  ExportAsked(this,
              {windowTitle(), Caption("Export CSV"), QStringLiteral("changes.csv"),
               Caption("CSV files (*.csv);;All files (*)"), Caption("The file could not be written.")},
              [this](const QString& path) { return ExportCsv(path); });
}

}  // namespace qv
