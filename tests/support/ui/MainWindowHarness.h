// SPDX-License-Identifier: MIT
#pragma once
// One main window with a fake clock, clipboard, browser and dialogs and a
// settings file in a temporary folder of its own. It reads a data folder
// shared by every window of the test process on the same drugs and classes
// (SharedDataFolder), which no test writes to.

#include <QDate>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "DataFolder.h"
#include "FakeDialogs.h"
#include "Fakes.h"
#include "ui/main/MainWindow.h"

class QLineEdit;

namespace qv {
class CaptionButton;
class CaptionLabel;
}

namespace qv::test {

class MainWindowHarness {
 public:
  // A date on which the start-up notice is not due.
  static QDate QuietDay() { return QDate(2014, 6, 1); }

  // Which dialogs the window opens: the fake that records them (the usual
  // case), or the program's own modal windows, for tests of those windows
  // as the main window opens them.
  enum class DialogsUsed { Fake, Modal };

  explicit MainWindowHarness(QDate today = QuietDay(), DialogsUsed used = DialogsUsed::Fake);
  ~MainWindowHarness();

  // Opens a window on the standard data folder: true when start-up went
  // through and the window is shown and active.
  bool Start();
  // The same on the shared data folder holding `drugs` and `classes`.
  bool Start(const std::vector<FixtureDrug>& drugs, const std::vector<std::string>& classes = StandardClasses(),
             bool withVersion = true);
  // Opens a new window on the data folder and settings file already there,
  // closing the one before: the next start of the program.
  bool Restart();

  MainWindow& Window() { return *window_; }
  QString DataFolder() const;
  QString SettingsPath() const;
  QString RecentPath() const;  // the list of recent and favourite drugs

  template <typename T>
  T& Find(const QString& name) const {
    T* found = window_->findChild<T*>(name);
    if (found == nullptr) qFatal("no control %s", qPrintable(name));
    return *found;
  }
  CaptionLabel& Label(const QString& name) const;  // a caption that only shows
  CaptionButton& Button(const QString& name) const;
  // Every caption and caption button of the window, and their captions.
  QList<QWidget*> Captions() const;
  static QString CaptionOf(const QWidget& control);
  QLineEdit& Box(const QString& name) const;
  // The names the result list shows, top to bottom.
  QStringList ListedNames() const;

  // What a user does: clicks search box `box` (which may empty it, as
  // entering a lead box does) and types `text` into it, key by key; with
  // Typing::Replace the box is emptied before the typing.
  enum class Typing { Append, Replace };
  void ClickAndType(const QString& box, const QString& text, Typing typing = Typing::Append);
  // Clicks row `row` of the result list.
  void ClickListRow(int row);

  FakeClock clock;
  FakeClipboard clipboard;
  FakeUrlOpener opener;
  FakeDialogs dialogs;

 private:
  bool Open();

  DialogsUsed used_;
  QTemporaryDir dir_;
  QString dataFolder_;
  std::unique_ptr<MainWindow> window_;
};

}  // namespace qv::test
