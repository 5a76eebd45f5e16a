// SPDX-License-Identifier: MIT
#include "ChangeTableModel.h"

#include <algorithm>

#include "core/pricing/PriceText.h"
#include "ui/widgets/QtText.h"

namespace qv {
namespace {

// The columns that hold numbers; the others hold texts.
constexpr bool IsNumber(int column) {
  return column == ChangeTableModel::OldPrice || column == ChangeTableModel::NewPrice ||
         column == ChangeTableModel::ChangeLe || column == ChangeTableModel::ChangePercent;
}

// Where there is no number: below every number.
constexpr double kNoNumber = -1e300;

QString NumberText(std::optional<double> value, int decimals, bool signedText = false) {
  if (!value) return {};
  return FromUtf8(signedText ? PercentText(*value) : FormatFixed(*value, decimals));
}

}  // namespace

ChangeTableModel::ChangeTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void ChangeTableModel::SetRows(std::vector<ChangeRow> rows) {
  beginResetModel();
  shown_.clear();
  rows_.clear();
  rows_.reserve(rows.size());
  for (ChangeRow& row : rows) {
    const std::array<std::optional<double>, kColumnCount> numbers = {
        {{}, {}, {}, {}, row.oldPrice, row.newPrice, row.changeAmount, row.changePercent, {}, {}, {}}};
    Cells cells{std::move(row), {}, {}, {}};
    for (int column = 0; column < kColumnCount; ++column) cells.numberKey[column] = numbers[column].value_or(kNoNumber);
    rows_.push_back(std::move(cells));
  }
  endResetModel();
}

const std::array<QString, ChangeTableModel::kColumnCount>& ChangeTableModel::Texts(const Cells& cells) const {
  if (!cells.hasText) {
    const ChangeRow& row = cells.change;
    cells.text = {FromUtf8(row.tradeName),
                  FromUtf8(row.strength),
                  FromUtf8(row.form),
                  FromUtf8(row.pack),
                  NumberText(row.oldPrice, kPriceDecimals),
                  NumberText(row.newPrice, kPriceDecimals),
                  NumberText(row.changeAmount, kPriceDecimals),
                  NumberText(row.changePercent, 1, true),
                  FromUtf8(row.company),
                  FromUtf8(row.pharmClass),
                  FromUtf8(row.kind == ChangeKind::Other ? row.otherFields : row.changeText)};
    cells.hasText = true;
  }
  return cells.text;
}

const std::array<QString, ChangeTableModel::kColumnCount>& ChangeTableModel::TextKeys(const Cells& cells) const {
  if (!cells.hasTextKey) {
    const auto& text = Texts(cells);
    for (int column = 0; column < kColumnCount; ++column) {
      if (!IsNumber(column)) cells.textKey[column] = text[column].toCaseFolded();
    }
    cells.hasTextKey = true;
  }
  return cells.textKey;
}

void ChangeTableModel::Show(std::optional<ChangeKind> kind, const QString& filter) {
  beginResetModel();
  shown_.clear();
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const Cells& row = rows_[i];
    if (kind && row.change.kind != *kind) continue;
    const auto hasFilter = [&](const QString& text) { return text.contains(filter, Qt::CaseInsensitive); };
    if (!filter.isEmpty() && std::none_of(Texts(row).begin(), Texts(row).end(), hasFilter)) continue;
    shown_.push_back(i);
  }
  Sort();
  endResetModel();
}

void ChangeTableModel::SetHeadings(const QStringList& headings) {
  headings_ = headings;
  emit headerDataChanged(Qt::Horizontal, 0, kColumnCount - 1);
}

void ChangeTableModel::sort(int column, Qt::SortOrder order) {
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  const QModelIndexList before = persistentIndexList();
  std::vector<std::size_t> rowsBefore;
  for (const QModelIndex& index : before) rowsBefore.push_back(shown_[static_cast<std::size_t>(index.row())]);
  sortColumn_ = column;
  sortOrder_ = order;
  Sort();
  // The selection and the current row stay on their rows.
  QModelIndexList after;
  for (qsizetype i = 0; i < before.size(); ++i) {
    const auto place =
        std::find(shown_.begin(), shown_.end(), rowsBefore[static_cast<std::size_t>(i)]) - shown_.begin();
    after.push_back(index(static_cast<int>(place), before[i].column()));
  }
  changePersistentIndexList(before, after);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void ChangeTableModel::Sort() {
  if (sortColumn_ < 0 || sortColumn_ >= kColumnCount) return;
  const int column = sortColumn_;
  if (!IsNumber(column)) {
    for (std::size_t row : shown_) TextKeys(rows_[row]);
  }
  const auto less = [&](std::size_t a, std::size_t b) {
    return IsNumber(column) ? rows_[a].numberKey[column] < rows_[b].numberKey[column]
                            : rows_[a].textKey[column] < rows_[b].textKey[column];
  };
  if (sortOrder_ == Qt::AscendingOrder) {
    std::stable_sort(shown_.begin(), shown_.end(), less);
  } else {
    std::stable_sort(shown_.begin(), shown_.end(), [&](std::size_t a, std::size_t b) { return less(b, a); });
  }
}

int ChangeTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int ChangeTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

QVariant ChangeTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= kColumnCount) return {};
  const Cells& row = rows_[shown_[static_cast<std::size_t>(index.row())]];
  switch (role) {
    case Qt::DisplayRole: return Texts(row)[index.column()];
    case Qt::TextAlignmentRole:
      if (IsNumber(index.column()) && !Texts(row)[index.column()].isEmpty()) {
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
      }
      return {};
    default: return {};
  }
}

QVariant ChangeTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= headings_.size()) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  return headings_[section];
}

}  // namespace qv
