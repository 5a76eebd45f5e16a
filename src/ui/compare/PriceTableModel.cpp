#include "PriceTableModel.h"

#include <QFont>
#include <QGuiApplication>
#include <QPalette>

#include "core/pricing/CheapestFirst.h"
#include "core/pricing/Equivalence.h"
#include "core/pricing/PriceText.h"
#include "core/text/Text.h"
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

template <typename T>
int Compare(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

PriceTableModel::PriceTableModel(const DrugTable& table, QObject* parent)
    : QAbstractTableModel(parent), table_(table) {}

void PriceTableModel::SetSlots(const std::vector<int>& entries) {
  beginResetModel();
  rows_ = MakePriceRows(table_, entries);
  cheapestRank_.assign(rows_.size(), 0);
  const std::vector<int> order = CheapestFirstOrder(rows_);
  for (std::size_t place = 0; place < order.size(); ++place) cheapestRank_[order[place]] = static_cast<int>(place);
  MeasureAgainstCard();
  endResetModel();
}

void PriceTableModel::SetCard(int slot) {
  card_ = MakePriceRow(table_, table_.HasSlot(slot) ? slot : 0);
  MeasureAgainstCard();
  if (!rows_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, kColumnCount - 1));
}

void PriceTableModel::MeasureAgainstCard() {
  equivalent_.assign(rows_.size(), 0);
  percent_.assign(rows_.size(), std::nullopt);
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    if (!AreEquivalents(card_, rows_[row])) continue;
    equivalent_[row] = 1;
    percent_[row] = PercentAgainst(rows_[row], card_);
  }
}

bool PriceTableModel::HasValue(int row, int column) const {
  switch (column) {
    case Price: return rows_[row].HasPrice();
    case UnitPrice: return rows_[row].unitPrice.has_value();
    case VsCard: return percent_[row].has_value();
    default: return true;
  }
}

int PriceTableModel::CompareRows(int left, int right, int column) const {
  const PriceRow& a = rows_[left];
  const PriceRow& b = rows_[right];
  int order = 0;
  switch (column) {
    case TradeName: order = Compare(table_.Index().rank[a.slot], table_.Index().rank[b.slot]); break;
    case Strength:
      order = Compare(a.concentration, b.concentration);
      if (order == 0) order = CompareShown(a.concentrationUnit, b.concentrationUnit);
      break;
    case Form: order = CompareShown(a.form, b.form); break;
    case Pack:
      order = Compare(a.packCount, b.packCount);
      if (order == 0) order = CompareShown(a.packUnit, b.packUnit);
      break;
    case Price: order = Compare(a.price, b.price); break;
    case UnitPrice: order = Compare(cheapestRank_[left], cheapestRank_[right]); break;
    case Company: order = CompareShown(a.company, b.company); break;
    case VsCard: order = Compare(*percent_[left], *percent_[right]); break;
    default: break;
  }
  return order;
}

QString PriceTableModel::Text(int row, int column) const {
  const PriceRow& r = rows_[row];
  switch (column) {
    case TradeName: return FromCp1256(r.tradeName);
    case Strength: return FromCp1256(r.strength);
    case Form: return FromCp1256(r.form);
    case Pack: return FromCp1256(PackText(r));
    case Price: return FromUtf8(PriceText(r));
    case UnitPrice: return FromUtf8(UnitPriceText(r));
    case Company: return FromCp1256(r.company);
    case VsCard: return percent_[row] ? FromUtf8(PercentText(*percent_[row])) : QString();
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
      if (column == UnitPrice && !rows_[row].unitPrice) return QStringLiteral("No price per unit: ") + Text(row, column);
      return {};
    }
    case Qt::TextAlignmentRole: {
      if (IsNumberColumn(column)) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
      const bool rightToLeft = Text(row, column).isRightToLeft();
      return QVariant::fromValue((rightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    case Qt::FontRole: {
      if (!equivalent_[row]) return {};
      QFont bold;
      bold.setBold(true);
      return bold;
    }
    case Qt::ForegroundRole:
      if (column == UnitPrice && !rows_[row].unitPrice) return QGuiApplication::palette().color(QPalette::PlaceholderText);
      return {};
    default: return {};
  }
}

QVariant PriceTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kColumnCount) return {};
  return QString::fromLatin1(kHeaders[section]);
}

}  // namespace qv
