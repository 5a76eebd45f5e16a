// SPDX-License-Identifier: MIT
#pragma once
// The rows of "What changed" as a plain table model: the change rows of the
// history library, every one, in their order. ChangeFilterProxy chooses and
// sorts the rows shown by the roles below.

#include <QAbstractTableModel>
#include <QStringList>
#include <array>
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
  // What a column sorts by: numbers as numbers (no number below every
  // other), texts letter case folded.
  static constexpr int kSortRole = Qt::UserRole;
  // The row's ChangeKind, as an int.
  static constexpr int kKindRole = Qt::UserRole + 1;

  explicit ChangeTableModel(QObject* parent = nullptr);

  void SetRows(std::vector<ChangeRow> rows);
  void SetHeadings(const QStringList& headings);
  const ChangeRow& ChangeAt(int row) const { return rows_[static_cast<std::size_t>(row)].change; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  struct Row {
    ChangeRow change;
    std::array<QString, kColumnCount> text;
  };

  std::vector<Row> rows_;
  QStringList headings_;
};

}  // namespace qv
