// SPDX-License-Identifier: MIT
#pragma once
// The rows of "What changed" as a table model: the change rows of the
// history library, of which a tab and a filter choose the rows shown, sorted
// by the column last chosen (numbers as numbers, an empty number below every
// other, texts letter case folded; rows that sort equal keep the order they
// were shown in). A row's texts are made once, when first asked for (the
// view asks only for the rows it paints), and its folded texts when first
// sorted by.

#include <QAbstractTableModel>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "history/ChangeRows.h"

namespace qv {

class ChangeTableModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  // The columns, in order.
  enum Column {
    TradeName,
    Strength,
    Form,
    Pack,
    OldPrice,
    NewPrice,
    ChangeLe,
    ChangePercent,
    Company,
    Class,
    Changed,
    kColumnCount
  };

  explicit ChangeTableModel(QObject* parent = nullptr);

  // The rows to choose from, in their order; none is shown until Show().
  void SetRows(std::vector<ChangeRow> rows);
  // Shows the rows of `kind` (none: of every kind) with `filter` in any of
  // their cells, letter case ignored.
  void Show(std::optional<ChangeKind> kind, const QString& filter);
  void SetHeadings(const QStringList& headings);
  // The change shown at `row`.
  const ChangeRow& ChangeAt(int row) const { return rows_[shown_[static_cast<std::size_t>(row)]].change; }

  void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  struct Cells {
    ChangeRow change;
    std::array<double, kColumnCount> numberKey;         // numbers' columns
    mutable std::array<QString, kColumnCount> text;     // when `hasText`
    mutable std::array<QString, kColumnCount> textKey;  // texts' columns, folded, when `hasTextKey`
    mutable bool hasText = false;
    mutable bool hasTextKey = false;
  };
  const std::array<QString, kColumnCount>& Texts(const Cells& cells) const;
  const std::array<QString, kColumnCount>& TextKeys(const Cells& cells) const;
  void Sort();

  std::vector<Cells> rows_;
  std::vector<std::size_t> shown_;  // indexes into rows_, in the order shown
  QStringList headings_;
  int sortColumn_ = -1;
  Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

}  // namespace qv
