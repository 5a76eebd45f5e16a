// SPDX-License-Identifier: MIT
#pragma once
// The rows "What changed" shows: those of one kind (or every kind) with the
// filter's text in any cell, letter case ignored, sorted by the column last
// chosen (ChangeTableModel::kSortRole); rows that sort equal keep the order
// they were shown in.

#include <QSortFilterProxyModel>
#include <optional>

#include "history/ChangeRows.h"

namespace qv {

class ChangeFilterProxy : public QSortFilterProxyModel {
  Q_OBJECT
 public:
  explicit ChangeFilterProxy(QObject* parent = nullptr);
  // None: every kind.
  void SetKind(std::optional<ChangeKind> kind);

 protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

 private:
  std::optional<ChangeKind> kind_;
};

}  // namespace qv
