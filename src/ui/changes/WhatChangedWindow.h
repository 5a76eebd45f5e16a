// SPDX-License-Identifier: MIT
#pragma once
// The window "What changed": the changes between two recorded releases of
// the release history, by default the release in use and the one before.
// It holds no rules: the pair and the rows come from the history library,
// read through the main window's session. One window, not modal; Esc
// closes it.

#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ChangeTableModel.h"
#include "history/ChangeRows.h"
#include "history/HistorySession.h"
#include "ui/widgets/PrintedReport.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTableView;

namespace qv {

class ChangeFilterProxy;

class WhatChangedWindow : public QWidget {
  Q_OBJECT
 public:
  // The columns of the table, in order.
  using Column = ChangeTableModel::Column;
  using enum ChangeTableModel::Column;

  WhatChangedWindow(HistorySession& history, QWidget* parent = nullptr);

  // Reads the history again and shows the default pair.
  void Reload();
  // Shows the changes from release `from` to release `to`.
  void ShowPair(std::int64_t from, std::int64_t to);
  // Writes the rows shown, in their order, as CSV (UTF-8) with a header,
  // replacing `path` atomically. The reason when it could not.
  std::optional<QString> ExportCsv(const QString& path) const;
  // What "Print…" and "Export PDF…" print: the header, the tab and filter
  // shown, and the rows shown in their order.
  PrintedReport Report() const;
  // Captions in Arabic, right to left (or back in English).
  void SetArabic(bool arabic);
  // The content hash of the release in use when the history holds it.
  std::optional<std::string> ReleaseInUseHash() const;

 signals:
  // A row was double-clicked or Enter pressed on it: its slot in the release in use.
  void DrugPicked(int slot);
  // The same on a withdrawn row: its slot in the older release of the pair shown.
  void WithdrawnPicked(std::int64_t release, int slot);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString Caption(std::string_view english) const;
  void ShowCaptions();
  void ShowHeader();
  void FillCombos();
  void OnPairChosen();
  void ShowRows();
  // "release 3, data of 1 Dec 2026" in the captions' language.
  QString InUseText() const;
  void OnRowActivated(const QModelIndex& index);
  void ChooseExportFile();

  HistorySession& history_;
  std::vector<RecordedRelease> releases_;
  std::optional<std::int64_t> inUse_;
  std::int64_t shownTo_ = 0;
  std::optional<std::pair<RecordedRelease, RecordedRelease>> shown_;  // the pair shown
  QString error_;                                                     // why nothing is shown
  bool arabic_ = false;

  QLabel* header_;
  QComboBox* from_;
  QComboBox* to_;
  QTabBar* kinds_;
  QLineEdit* filter_;
  QLabel* fromLabel_;
  QLabel* toLabel_;
  QPushButton* exportButton_;
  QPushButton* printButton_;
  QPushButton* pdfButton_;
  ChangeTableModel* model_;
  ChangeFilterProxy* proxy_;
  QTableView* view_;
};

}  // namespace qv
