// SPDX-License-Identifier: MIT
#include "PriceTableModel.h"

#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <utility>

#include "core/pricing/PriceText.h"
#include "ui/widgets/Captions.h"
#include "ui/widgets/QtText.h"

namespace qv {
namespace {

// The English captions; the Arabic ones are beside them in kComparisonCaptions.
constexpr std::string_view kHeaders[] = {"Trade name", "Strength", "Form",  "Pack",    "Price (LE)",
                                         "Was",        "Per unit", "Basis", "Company", "vs card"};
// Presents a PriceTable as a Qt table model: PriceTable holds the rows, their order, their
// equivalence and their comparison with the card. This model turns a row and column into text and
// display roles. New slots or earlier prices reset the model; a new card or a sort only reorders
// it through Resort, which keeps persistent indexes on their entries. A change of language only
// refreshes the headers. Every text is built on demand in Text.
static_assert(std::size(kHeaders) == PriceColumn::kCount);

// These columns are right-aligned whatever the language, so the digits line up.
bool IsNumberColumn(int column) {
  return column == PriceColumn::Price || column == PriceColumn::Was || column == PriceColumn::UnitPrice ||
         column == PriceColumn::VsCard;
}

// These columns get their whole text as a tooltip.
bool IsTextColumn(int column) {
  return column == PriceColumn::TradeName || column == PriceColumn::Form || column == PriceColumn::Basis ||
         column == PriceColumn::Company;
}

}  // namespace

PriceTableModel::PriceTableModel(const DrugTable& table, QObject* parent)
    : QAbstractTableModel(parent), prices_(table) {}

void PriceTableModel::SetSlots(const std::vector<int>& entries) {
  beginResetModel();
  prices_.SetSlots(entries);
  endResetModel();
}

void PriceTableModel::SetCard(int slot) {
  prices_.SetCard(slot);
  // With no rows there is nothing to reorder or report.
  if (rowCount() == 0) return;
  // The card's basis comes first in the cheapest-first order, which every
  // column falls back on for ties: sort again whatever the column.
  Resort(prices_.SortColumn(), prices_.SortDescending());
  // The card changes "vs card" and the bold of equivalents, so every cell is reported changed.
  emit dataChanged(index(0, 0), index(rowCount() - 1, PriceColumn::kCount - 1));
}

void PriceTableModel::SetEarlierPrices(std::unordered_map<int, double> earlierBySlot) {
  beginResetModel();
  prices_.SetEarlierPrices(std::move(earlierBySlot));
  endResetModel();
}

void PriceTableModel::SetArabic(bool arabic) {
  if (arabic == arabic_) return;
  arabic_ = arabic;
  emit headerDataChanged(Qt::Horizontal, 0, PriceColumn::kCount - 1);
}

QString PriceTableModel::Caption(std::string_view english) const {
  return FromUtf8(ComparisonCaption(english, arabic_));
}

// Works by entry: before maps each old row to its list index, and after the sort rowOfEntry maps
// each list index to its new row. Example: a selected cell in row 0 holding entry 7, which sorts
// to row 4, moves to row 4 in the same column.
void PriceTableModel::Resort(int column, bool descending) {
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  std::vector<int> before(static_cast<std::size_t>(rowCount()));
  for (int row = 0; row < rowCount(); ++row) before[row] = prices_.ListIndex(row);
  prices_.SortBy(column, descending);
  // Sized by EntryCount because list indexes, not rows, index it.
  std::vector<int> rowOfEntry(static_cast<std::size_t>(prices_.EntryCount()));
  for (int row = 0; row < rowCount(); ++row) rowOfEntry[prices_.ListIndex(row)] = row;
  const QModelIndexList from = persistentIndexList();
  QModelIndexList to;
  to.reserve(from.size());
  for (const QModelIndex& index : from) to.append(this->index(rowOfEntry[before[index.row()]], index.column()));
  changePersistentIndexList(from, to);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void PriceTableModel::sort(int column, Qt::SortOrder order) {
  // A negative or too large column leaves the order as it is.
  if (column < 0 || column >= PriceColumn::kCount) return;
  Resort(column, order == Qt::DescendingOrder);
}

QString PriceTableModel::Text(int row, int column) const {
  const PriceRow& r = prices_.Row(row);
  switch (column) {
    case PriceColumn::TradeName: return FromCp1256(r.tradeName);
    case PriceColumn::Strength: return FromCp1256(StrengthText(r));
    case PriceColumn::Form: return FromCp1256(r.form);
    case PriceColumn::Pack: return FromCp1256(PackText(r));
    case PriceColumn::Price: return FromUtf8(PriceText(r));
    case PriceColumn::Was: {
      // Empty when the row's slot has no earlier price.
      const std::optional<double> was = prices_.Was(row);
      return was ? FromUtf8(FormatFixed(*was, kPriceDecimals)) : QString();
    }
    case PriceColumn::UnitPrice: return FromUtf8(UnitPriceText(r));
    case PriceColumn::Basis: return FromCp1256(BasisText(r));
    case PriceColumn::Company: return FromCp1256(r.company);
    case PriceColumn::VsCard: {
      const std::optional<double> percent = prices_.VsCard(row);
      // Empty when there is no comparison with the card; otherwise a percent sign is appended.
      return percent ? FromUtf8(PercentText(*percent)) + QLatin1Char('%') : QString();
    }
    default: return {};
  }
}

// A table has no children: a valid parent has no rows.
int PriceTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : prices_.Size(); }

int PriceTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : PriceColumn::kCount; }

QVariant PriceTableModel::data(const QModelIndex& index, int role) const {
  // Rows past the end give nothing.
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const int row = index.row();
  const int column = index.column();
  switch (role) {
    case Qt::DisplayRole: return Text(row, column);
    case Qt::ToolTipRole: {
      // Long names are elided in their cells; the tip holds them whole.
      if (IsTextColumn(column)) return Text(row, column);
      // Only a row without a unit price gets a tip, which explains the cell's text.
      if (column == PriceColumn::UnitPrice && !prices_.Row(row).unitPrice) {
        return Caption("No price per unit: %1").arg(Text(row, column));
      }
      return {};
    }
    case Qt::TextAlignmentRole: {
      if (IsNumberColumn(column)) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
      // Text cells align by their own direction, so Arabic names sit right and English ones left.
      const bool rightToLeft = Text(row, column).isRightToLeft();
      return QVariant::fromValue((rightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    case Qt::FontRole: {
      // Equivalents of the card are bold in every column.
      if (!IsEquivalent(row)) return {};
      QFont bold;
      bold.setBold(true);
      return bold;
    }
    case Qt::ForegroundRole:
      // A missing unit price is drawn in the placeholder colour, so it stands apart from real
      // prices.
      if (column == PriceColumn::UnitPrice && !prices_.Row(row).unitPrice) {
        return QGuiApplication::palette().color(QPalette::PlaceholderText);
      }
      return {};
    default: return {};
  }
}

QVariant PriceTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= PriceColumn::kCount)
    return {};
  return Caption(kHeaders[section]);
}

}  // namespace qv
