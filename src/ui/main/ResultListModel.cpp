// SPDX-License-Identifier: MIT
#include "ResultListModel.h"

#include "ui/widgets/QtText.h"

namespace qv {

ResultListModel::ResultListModel(const DrugTable& table, QObject* parent) : QAbstractListModel(parent), table_(table) {}

// A model reset makes views drop their selection and current index. Names are read again only for
// the rows that get drawn.
void ResultListModel::SetList(ResultList list) {
  beginResetModel();
  list_ = std::move(list);
  endResetModel();
}

void ResultListModel::Clear() { SetList(ResultList()); }

std::string_view ResultListModel::NameBytes(int row) const { return list_.Name(table_, row); }

// The list is flat: only the root, an invalid parent, has rows.
int ResultListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : list_.Size(); }

QVariant ResultListModel::data(const QModelIndex& index, int role) const {
  // Only DisplayRole is answered, and a row past the end gives an empty QVariant.
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= list_.Size()) return {};
  return FromCp1256(NameBytes(index.row()));
}

}  // namespace qv
