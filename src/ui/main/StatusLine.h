// SPDX-License-Identifier: MIT
#pragma once
// The main window's status line (object name StatusLine): one short
// sentence saying what a key just did, where nothing else would show it
// (Ctrl+D, Ctrl+Shift+C). It lies over the foot of the header band, above
// the search headings and under the floating panels, and goes away by
// itself after a few seconds.

#include <QLabel>

class QTimer;

namespace qv {

class StatusLine : public QLabel {
  Q_OBJECT
 public:
  explicit StatusLine(QWidget& window);

  void Say(const QString& text);

 private:
  QTimer* hide_;
};

}  // namespace qv
