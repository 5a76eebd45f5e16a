// SPDX-License-Identifier: MIT
#pragma once
// The table of the price comparison: whole rows are selected; Enter (like a
// double click) picks the current row, the copy key copies the selection,
// and Tab leaves the table.

#include <QTableView>

namespace qv {

class PriceTableView : public QTableView {
  Q_OBJECT
 public:
  explicit PriceTableView(QWidget* parent = nullptr);

 signals:
  void RowPicked(const QModelIndex& index);
  void CopyRequested();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace qv
