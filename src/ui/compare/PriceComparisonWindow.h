// SPDX-License-Identifier: MIT
#pragma once
// The window "Price comparison": the entries of the result list with their
// prices, cheapest per unit first, measured against the drug on the card.
// It holds no rules: rows, equivalence and order come from the core. One
// window, not modal; the main window keeps it up to date while it is open.

#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "core/data/DrugTable.h"

class QCheckBox;

namespace qv {

class Clipboard;
class PriceSortProxy;
class PriceTableModel;
class PriceTableView;

class PriceComparisonWindow : public QWidget {
  Q_OBJECT
 public:
  PriceComparisonWindow(const DrugTable& table, Clipboard& clipboard, QWidget* parent = nullptr);

  // The entries of the result list, in its order.
  void SetSlots(const std::vector<int>& entries);
  // The drug on the card: the equivalents and "vs card" follow it.
  void SetCard(int slot);

  // The selected rows, in the order shown, one tab-separated line each.
  void CopySelection();
  // Writes the rows shown, in their order, as CSV (UTF-8) with a header,
  // replacing `path` atomically. The reason when it could not.
  std::optional<QString> ExportCsv(const QString& path) const;

 signals:
  // A row was double-clicked or Enter pressed on it: its place in the result list.
  void DrugPicked(int listIndex);

 protected:
  // Closes with the window it belongs to: left open, it would keep the
  // program running after the main window has closed.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::vector<QString> ShownRow(int proxyRow) const;
  void ChooseExportFile();

  Clipboard& clipboard_;
  PriceTableModel* model_;
  PriceSortProxy* proxy_;
  PriceTableView* view_;
  QCheckBox* onlyEquivalents_;
};

}  // namespace qv
