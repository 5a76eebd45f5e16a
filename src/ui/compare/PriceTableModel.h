#pragma once
// The rows of the price comparison: one price row for each entry of the
// result list, in list order, and the drug on the card they are measured
// against. Texts are converted only when the view asks for a visible cell.

#include <QAbstractTableModel>
#include <vector>

#include "core/data/DrugTable.h"
#include "core/pricing/PriceRow.h"

namespace qv {

class PriceTableModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Column { TradeName, Strength, Form, Pack, Price, UnitPrice, Company, VsCard, kColumnCount };

  explicit PriceTableModel(const DrugTable& table, QObject* parent = nullptr);

  // The entries of the result list, in its order.
  void SetSlots(const std::vector<int>& entries);
  // The drug on the card (a slot of the table).
  void SetCard(int slot);

  const PriceRow& Row(int row) const { return rows_[row]; }
  const PriceRow& CardRow() const { return card_; }
  bool IsEquivalent(int row) const { return equivalent_[row]; }
  // Negative, 0 or positive as row `left` comes before, with or after row
  // `right` by one column, ascending. The per-unit column orders cheapest first.
  int CompareRows(int left, int right, int column) const;
  // Place of a row in cheapest-first order (ties: list order).
  int CheapestRank(int row) const { return cheapestRank_[row]; }
  // False for a row with nothing to sort by in that column (no price, no
  // price per unit, not an equivalent): it goes last whichever way is chosen.
  bool HasValue(int row, int column) const;
  // The text of a cell as shown, full length.
  QString Text(int row, int column) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  void MeasureAgainstCard();

  const DrugTable& table_;
  std::vector<PriceRow> rows_;
  std::vector<int> cheapestRank_;  // place of each row in cheapest-first order
  PriceRow card_;  // until SetCard: an empty row, the equivalent of nothing
  std::vector<char> equivalent_;  // of the card's drug
  std::vector<std::optional<double>> percent_;
};

}  // namespace qv
