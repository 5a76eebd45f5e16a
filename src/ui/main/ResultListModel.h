// SPDX-License-Identifier: MIT
#pragma once
// The rows of the result list List1: a view over the slots of a ResultList,
// each shown as its trimmed trade name. Names are converted only when the
// view asks for a visible row, so a list of every drug appears at once.

#include <QAbstractListModel>
#include <string_view>

#include "core/data/DrugTable.h"
#include "core/search/ResultList.h"

namespace qv {

class ResultListModel : public QAbstractListModel {
  Q_OBJECT
 public:
  ResultListModel(const DrugTable& table, QObject* parent = nullptr);

  void SetList(ResultList list);
  void Clear();
  const ResultList& List() const { return list_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  // The name of a row as the data files hold it (code page 1256).
  std::string_view NameBytes(int row) const;

  const DrugTable& table_;
  ResultList list_;
};

}  // namespace qv
