#pragma once
// Answers the modal windows the main window opens: while a watcher lives,
// every modal window that shows up is recorded and closed at once, the way a
// user would dismiss it, so the code that opened it carries on.

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

namespace qv::test {

struct SeenModal {
  QString objectName;  // the window's object name ("FormHelpHot", ...)
  QString title;       // window title (message boxes: the program's name)
  QString text;        // message box text, or the viewer's text LLLD
  QString heading;     // the viewer's heading LLLH; empty for other windows
};

class ModalWatcher : public QObject {
  Q_OBJECT
 public:
  ModalWatcher();
  QList<SeenModal> seen;
  // Runs while each modal window is still open, before it is closed.
  std::function<void(const SeenModal&)> whileOpen;

 private:
  void Poll();
  QTimer timer_;
};

}  // namespace qv::test
