// SPDX-License-Identifier: MIT
#pragma once
// The window "Recent and favourites" (object name FFFRecent): the drugs last
// shown on the card and those marked as favourites, newest first. Enter or a
// double-click shows the drug on the card, Delete takes an entry off its list
// and Ctrl+Z puts it back, Esc closes the window. A product the release in
// use does not hold is greyed and says so. The window holds no rules: the
// main window hands it the rows.

#include <QDialog>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace qv {

struct RecentRow {
  QString label;  // the product in one line
  int slot = 0;   // its slot in the release in use; 0: not in this release
};

class RecentWindow : public QDialog {
  Q_OBJECT
 public:
  RecentWindow(bool arabic, QWidget* parent);

  void SetLists(const std::vector<RecentRow>& recent, const std::vector<RecentRow>& favourites);
  // A line under the lists: what Ctrl+D did, or a problem with the file.
  void SetNote(const QString& note);
  // Brings the window up with the keyboard in the recent list (the
  // favourites when there is nothing recent), on its first entry.
  void BringUp();
  // Makes entry `index` of a list current, with the keyboard in that list.
  void Select(bool favourite, int index);

 signals:
  void ShowRequested(int slot);
  void RemoveRequested(bool favourite, int index);
  void UndoRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QListWidget* MakeList(const QString& name);
  void Fill(QListWidget& list, const std::vector<RecentRow>& rows);
  QListWidget* FocusedList() const;
  void ShowCurrent(QListWidget& list);
  void RemoveCurrent(QListWidget& list);

  bool arabic_;
  QListWidget* recent_;
  QListWidget* favourites_;
  QPushButton* show_;
  QPushButton* delete_;
  QPushButton* close_;
  QLabel* note_;
  QListWidget* lastList_;  // the list the buttons act on
};

}  // namespace qv
