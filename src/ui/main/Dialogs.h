// SPDX-License-Identifier: MIT
#pragma once
// Every message box and modal window the main window opens goes through this
// service, so that tests answer them without a modal loop. Each call returns
// once the window has been closed.

class QString;
class QWidget;

namespace qv {

class ClassResultTable;
class ClassTable;
class DrugTable;
class UrlOpener;

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A message box with the one button OK.
  virtual void ShowMessage(QWidget* parent, const QString& title, const QString& text) = 0;
  // The text viewer FormHelpHot.
  virtual void ShowTextViewer(QWidget* parent, const QString& heading, const QString& text) = 0;
  // The contact window FormPersons, naming the release in use.
  virtual void ShowContactWindow(QWidget* parent, UrlOpener& opener, const QString& releaseInUse) = 0;
  // The classification browser FormPharm; a level click fills `results`.
  virtual void ShowClassBrowser(QWidget* parent, const DrugTable& drugs, const ClassTable& classes,
                                ClassResultTable& results) = 0;
};

// The program's own modal windows.
Dialogs& ModalDialogs();
// For a run that nobody answers: messages and viewers are written to stderr
// and count as closed at once; the other windows open as usual.
Dialogs& HeadlessDialogs();

}  // namespace qv
