// SPDX-License-Identifier: MIT
#include "ChangeTableModel.h"

#include <optional>

#include "core/pricing/PriceText.h"
#include "ui/widgets/QtText.h"

namespace qv {
namespace {

// The number a column holds, for the columns of numbers.
std::optional<std::optional<double>> NumberOf(const ChangeRow& row, int column) {
  // An outer nullopt means a text column; an inner nullopt means a number column with no value in
  // this row.
  switch (column) {
    case ChangeTableModel::OldPrice: return row.oldPrice;
    case ChangeTableModel::NewPrice: return row.newPrice;
    case ChangeTableModel::ChangeLe: return row.changeAmount;
    case ChangeTableModel::ChangePercent: return row.changePercent;
    default: return std::nullopt;
  }
}

// Where there is no number: below every number.
constexpr double kNoNumber = -1e300;

// With signedText the text comes from PercentText, and `decimals` is not used.
QString NumberText(std::optional<double> value, int decimals, bool signedText = false) {
  if (!value) return {};
  return FromUtf8(signedText ? PercentText(*value) : FormatFixed(*value, decimals));
}

}  // namespace

ChangeTableModel::ChangeTableModel(QObject* parent) : QAbstractTableModel(parent) {}

// Every cell's text is made once here, so data() formats nothing when it is called for each cell.
void ChangeTableModel::SetRows(std::vector<ChangeRow> rows) {
  // Between begin and end the proxy and views drop their indexes; rows_ changes only inside this
  // pair.
  beginResetModel();
  rows_.clear();
  rows_.reserve(rows.size());
  for (ChangeRow& change : rows) {
    // The change is moved out of `rows`, which was taken by value, so the caller's vector is left
    // as it is.
    Row row{std::move(change), {}};
    const ChangeRow& c = row.change;
    row.text = {FromUtf8(c.tradeName),
                FromUtf8(c.strength),
                FromUtf8(c.form),
                FromUtf8(c.pack),
                NumberText(c.oldPrice, kPriceDecimals),
                NumberText(c.newPrice, kPriceDecimals),
                NumberText(c.changeAmount, kPriceDecimals),
                NumberText(c.changePercent, 1, true),
                FromUtf8(c.company),
                FromUtf8(c.pharmClass),
                FromUtf8(c.kind == ChangeKind::Other ? c.otherFields : c.changeText)};
    rows_.push_back(std::move(row));
  }
  endResetModel();
}

void ChangeTableModel::SetHeadings(const QStringList& headings) {
  headings_ = headings;
  // Only the header texts change: sections 0 through kColumnCount - 1, that is 0 to 10.
  emit headerDataChanged(Qt::Horizontal, 0, kColumnCount - 1);
}

int ChangeTableModel::rowCount(const QModelIndex& parent) const {
  // A flat table: a valid parent has no children.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ChangeTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

QVariant ChangeTableModel::data(const QModelIndex& index, int role) const {
  // isValid() rules out negative rows and columns; the other checks keep the array reads in range.
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= kColumnCount) return {};
  const Row& row = rows_[static_cast<std::size_t>(index.row())];
  const auto number = NumberOf(row.change, index.column());
  switch (role) {
    case Qt::DisplayRole: return row.text[index.column()];
    case kSortRole:
      // A missing number sorts as -1e300. Ascending, the empty cells come first; in the default
      // descending sort they come last.
      if (number) return number->value_or(kNoNumber);
      // Text columns sort case-folded, so "Amox" and "amox" sort equal and keep their shown order.
      return row.text[index.column()].toCaseFolded();
    case kKindRole: return static_cast<int>(row.change.kind);
    case Qt::TextAlignmentRole:
      // Right-aligned only where a number column has a value; empty number cells keep the default
      // alignment.
      if (number && *number) return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
      return {};
    default: return {};
  }
}

QVariant ChangeTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Vertical headers, other roles and sections past the headings given fall back to the base
  // class.
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= headings_.size()) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  return headings_[section];
}

}  // namespace qv
