#pragma once
// One main window on a data folder of its own, with a fake clock, clipboard
// and browser and a settings file in a temporary folder.

#include <QDate>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "DataFolder.h"
#include "Fakes.h"
#include "ui/main/MainWindow.h"

class QLineEdit;

namespace qv {
class ClickLabel;
}

namespace qv::test {

class MainWindowHarness {
 public:
  // A date on which the start-up notice is not due.
  static QDate QuietDay() { return QDate(2014, 6, 1); }

  explicit MainWindowHarness(QDate today = QuietDay());
  ~MainWindowHarness();

  // Writes the data folder, then opens a window on it: true when start-up
  // went through and the window is shown and active.
  bool Start(const std::vector<FixtureDrug>& drugs = StandardDrugs(),
             const std::vector<std::string>& classes = StandardClasses(), bool withVersion = true);
  // Opens a new window on the data folder and settings file already there,
  // closing the one before: the next start of the program.
  bool Restart();

  MainWindow& Window() { return *window_; }
  QString DataFolder() const;
  QString SettingsPath() const;

  template <typename T>
  T& Find(const QString& name) const {
    T* found = window_->findChild<T*>(name);
    if (found == nullptr) qFatal("no control %s", qPrintable(name));
    return *found;
  }
  ClickLabel& Label(const QString& name) const;
  QLineEdit& Box(const QString& name) const;
  // The names the result list shows, top to bottom.
  QStringList ListedNames() const;

  FakeClock clock;
  FakeClipboard clipboard;
  FakeUrlOpener opener;

 private:
  bool Open();

  QTemporaryDir dir_;
  std::unique_ptr<MainWindow> window_;
};

}  // namespace qv::test
