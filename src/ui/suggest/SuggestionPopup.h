// SPDX-License-Identifier: MIT
#pragma once
// "Did you mean:" under a search box: the names the core suggests for a text
// that found nothing. It never takes the keyboard by itself: Down from the box
// (TakeFocus) moves into it; Enter or a click chooses a name, Esc closes it,
// typing on closes it and goes on in the box.

#include <QFrame>
#include <QPointer>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;

namespace qv {

class SuggestionPopup : public QFrame {
  Q_OBJECT
 public:
  explicit SuggestionPopup(QWidget* parent);

  // Shows `names` under `box` below the heading; hides when there are none.
  void ShowFor(QLineEdit& box, const QStringList& names, const QString& heading);
  // Moves the keyboard into the list, on its first name; false when hidden.
  bool TakeFocus();
  // The box the names were offered for.
  QLineEdit* Box() const { return box_; }

 signals:
  void Chosen(const QString& name);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BackToBox();
  void Choose(const QString& name);

  QLabel* heading_;
  QListWidget* list_;
  QPointer<QLineEdit> box_;
};

}  // namespace qv
