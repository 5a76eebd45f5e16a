// SPDX-License-Identifier: MIT
#include "PriceTableModel.h"

#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <algorithm>
#include <cmath>

#include "core/pricing/CheapestFirst.h"
#include "core/pricing/Equivalence.h"
#include "core/pricing/PriceText.h"
#include "core/search/TextRanks.h"
#include "ui/widgets/QtText.h"

namespace qv {
namespace {

const char* const kHeaders[] = {"Trade name", "Strength", "Form", "Pack", "Price (LE)", "Per unit", "Company",
                                "vs card"};
static_assert(std::size(kHeaders) == PriceTableModel::kColumnCount);

bool IsNumberColumn(int column) {
  return column == PriceTableModel::Price || column == PriceTableModel::UnitPrice ||
         column == PriceTableModel::VsCard;
}

bool IsTextColumn(int column) {
  return column == PriceTableModel::TradeName || column == PriceTableModel::Form || column == PriceTableModel::Company;
}

}  // namespace

PriceTableModel::PriceTableModel(const DrugTable& table, QObject* parent) : QAbstractTableModel(parent), table_(table) {}

void PriceTableModel::SetSlots(const std::vector<int>& entries) {
  beginResetModel();
  rows_ = MakePriceRows(table_, entries);
  cheapestRank_.assign(rows_.size(), 0);
  const std::vector<int> cheapest = CheapestFirstOrder(rows_);
  for (std::size_t place = 0; place < cheapest.size(); ++place) cheapestRank_[cheapest[place]] = static_cast<int>(place);
  MeasureAgainstCard();
  Order();
  endResetModel();
}

void PriceTableModel::SetCard(int slot) {
  card_ = MakePriceRow(table_, table_.HasSlot(slot) ? slot : 0);
  MeasureAgainstCard();
  if (rows_.empty()) return;
  if (sortColumn_ == VsCard) Resort();
  emit dataChanged(index(0, 0), index(rowCount() - 1, kColumnCount - 1));
}

void PriceTableModel::MeasureAgainstCard() {
  equivalent_.assign(rows_.size(), 0);
  percent_.assign(rows_.size(), std::nullopt);
  for (std::size_t entry = 0; entry < rows_.size(); ++entry) {
    if (!AreEquivalents(table_, card_, rows_[entry])) continue;
    equivalent_[entry] = 1;
    percent_[entry] = PercentAgainst(rows_[entry], card_);
  }
}

const std::vector<int>& PriceTableModel::Ranks(Field field) const {
  auto found = ranks_.find(field);
  if (found == ranks_.end()) found = ranks_.emplace(field, TextRanks(table_, field)).first;
  return found->second;
}

const std::vector<int>* PriceTableModel::TextKey(int column) const {
  switch (column) {
    case TradeName: return &table_.Index().rank;
    case Strength: return &Ranks(Field::ConcUnit);
    case Form: return &Ranks(Field::DosageForm);
    case Pack: return &Ranks(Field::PackUnit);
    case Company: return &Ranks(Field::Company);
    default: return nullptr;
  }
}

PriceTableModel::SortKey PriceTableModel::KeyOf(int entry, int column, const std::vector<int>* textKey) const {
  const PriceRow& row = rows_[entry];
  SortKey key{false, 0, 0, cheapestRank_[entry], entry};
  switch (column) {
    case Strength: key.number = row.concentration; break;
    case Pack: key.number = row.packCount; break;
    case Price:
      key.missing = !row.HasPrice();
      key.number = row.price;
      break;
    case UnitPrice:
      key.missing = !row.unitPrice;
      key.number = cheapestRank_[entry];
      break;
    case VsCard:
      key.missing = !percent_[entry];
      key.number = percent_[entry].value_or(0);
      break;
    default: break;
  }
  // A number that is no number (a damaged strength) has no place: last.
  key.missing = key.missing || std::isnan(key.number);
  if (textKey != nullptr) key.text = (*textKey)[row.slot];
  return key;
}

void PriceTableModel::Order() {
  // Small keys side by side in memory: a sort of 12000 rows takes about a
  // millisecond, where comparing the rows themselves would wait on memory.
  const std::vector<int>* textKey = TextKey(sortColumn_);
  std::vector<SortKey> keys(rows_.size());
  for (std::size_t entry = 0; entry < rows_.size(); ++entry) {
    keys[entry] = KeyOf(static_cast<int>(entry), sortColumn_, textKey);
  }
  const bool descending = sortOrder_ == Qt::DescendingOrder;
  std::sort(keys.begin(), keys.end(), [descending](const SortKey& a, const SortKey& b) {
    if (a.missing != b.missing) return b.missing;
    if (!a.missing) {
      // The number first, then the text (the unit after the number of strength and pack).
      if (a.number != b.number) return descending ? a.number > b.number : a.number < b.number;
      if (a.text != b.text) return descending ? a.text > b.text : a.text < b.text;
    }
    return a.cheapest < b.cheapest;
  });
  order_.resize(rows_.size());
  for (std::size_t row = 0; row < keys.size(); ++row) order_[row] = keys[row].entry;
}

void PriceTableModel::Resort() {
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  const std::vector<int> before = order_;
  Order();
  std::vector<int> rowOfEntry(order_.size());
  for (std::size_t row = 0; row < order_.size(); ++row) rowOfEntry[order_[row]] = static_cast<int>(row);
  const QModelIndexList from = persistentIndexList();
  QModelIndexList to;
  to.reserve(from.size());
  for (const QModelIndex& index : from) to.append(this->index(rowOfEntry[before[index.row()]], index.column()));
  changePersistentIndexList(from, to);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void PriceTableModel::sort(int column, Qt::SortOrder order) {
  if (column < 0 || column >= kColumnCount) return;
  sortColumn_ = column;
  sortOrder_ = order;
  Resort();
}

QString PriceTableModel::Text(int row, int column) const {
  const int entry = order_[row];
  const PriceRow& r = rows_[entry];
  switch (column) {
    case TradeName: return FromCp1256(r.tradeName);
    case Strength: return FromCp1256(StrengthText(r));
    case Form: return FromCp1256(r.form);
    case Pack: return FromCp1256(PackText(r));
    case Price: return FromUtf8(PriceText(r));
    case UnitPrice: return FromUtf8(UnitPriceText(r));
    case Company: return FromCp1256(r.company);
    case VsCard: return percent_[entry] ? FromUtf8(PercentText(*percent_[entry])) + QLatin1Char('%') : QString();
    default: return {};
  }
}

int PriceTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int PriceTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

QVariant PriceTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const int row = index.row();
  const int column = index.column();
  switch (role) {
    case Qt::DisplayRole: return Text(row, column);
    case Qt::ToolTipRole: {
      // Long names are elided in their cells; the tip holds them whole.
      if (IsTextColumn(column)) return Text(row, column);
      if (column == UnitPrice && !rows_[order_[row]].unitPrice) {
        return QStringLiteral("No price per unit: ") + Text(row, column);
      }
      return {};
    }
    case Qt::TextAlignmentRole: {
      if (IsNumberColumn(column)) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
      const bool rightToLeft = Text(row, column).isRightToLeft();
      return QVariant::fromValue((rightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    case Qt::FontRole: {
      if (!IsEquivalent(row)) return {};
      QFont bold;
      bold.setBold(true);
      return bold;
    }
    case Qt::ForegroundRole:
      if (column == UnitPrice && !rows_[order_[row]].unitPrice) {
        return QGuiApplication::palette().color(QPalette::PlaceholderText);
      }
      return {};
    default: return {};
  }
}

QVariant PriceTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kColumnCount) return {};
  return QString::fromLatin1(kHeaders[section]);
}

}  // namespace qv
