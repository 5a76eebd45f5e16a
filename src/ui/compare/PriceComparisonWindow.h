// SPDX-License-Identifier: MIT
#pragma once
// The window "Price comparison": the entries of the result list with their
// prices, cheapest per unit first, measured against the drug on the card.
// It holds no rules: rows, equivalence and order come from the core. One
// window, not modal; the main window keeps it up to date while it is open.
// Esc and Ctrl+W close it; Tab goes from the table to the check box and the
// export button; the table's context menu copies, shows on card and exports.

#include <QString>
#include <QWidget>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/data/DrugTable.h"

class QAction;
class QCheckBox;
class QLabel;
class QPushButton;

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
  // The data release the rows come from, as the exported file names it (UTF-8).
  void SetDataRelease(std::string release);
  // The release in use as the release history names it ("release 3, data of
  // 1 Dec 2026", UTF-8), shown in the header, and by slot the prices of the
  // release before it (the column Was).
  void SetReleaseInUse(std::string releaseUtf8, std::unordered_map<int, double> earlierBySlot);
  // Title, headers, check box, buttons and menu in Arabic (or back in English).
  void SetArabic(bool arabic);

  // A header line, then the selected rows, in the order shown, one
  // tab-separated line each.
  void CopySelection();
  // Writes the rows shown, in their order, as CSV for a spreadsheet: a UTF-8
  // byte order mark, a comment line naming the card's drug and the data
  // release, a header, then one row each with the column "Equivalent" last;
  // replacing `path` atomically. The reason when it could not.
  std::optional<QString> ExportCsv(const QString& path) const;

 signals:
  // A row was double-clicked, Enter pressed on it or "Show on card" chosen:
  // its place in the result list and its slot, which goes on the card even
  // when other slots share its trade name.
  void DrugPicked(int listIndex, int slot);

 protected:
  // Closes with the window it belongs to: left open, it would keep the
  // program running after the main window has closed.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::vector<QString> ShownRow(int proxyRow) const;
  QString Caption(std::string_view english) const;
  void ShowCaptions();
  void PickRow(const QModelIndex& index);
  void ChooseExportFile();

  Clipboard& clipboard_;
  PriceTableModel* model_;
  PriceSortProxy* proxy_;
  PriceTableView* view_;
  QCheckBox* onlyEquivalents_;
  QPushButton* exportButton_;
  QLabel* releaseInUse_;
  QAction* copyAction_;
  QAction* showOnCardAction_;
  QAction* exportAction_;
  std::string release_;
  std::string releaseInUseText_;
};

}  // namespace qv
