// SPDX-License-Identifier: MIT
#pragma once
// Stands in for the message boxes and modal windows of the main window: each
// call is recorded and counts as closed by the user at once.

#include <QList>
#include <QString>
#include <functional>

#include "ui/main/Dialogs.h"

namespace qv::test {

struct SeenDialog {
  QString objectName;  // the window's design name ("FormHelpHot", ...); empty for a message box
  QString title;       // a message box's title
  QString text;        // a message box's text, the viewer's text LLLD, or the release the contact window names
  QString heading;     // the viewer's heading LLLH
};

class FakeDialogs : public Dialogs {
 public:
  void ShowMessage(QWidget*, const QString& title, const QString& text) override { Show({{}, title, text, {}}); }
  void ShowTextViewer(QWidget*, const QString& heading, const QString& text) override {
    Show({QStringLiteral("FormHelpHot"), {}, text, heading});
  }
  void ShowContactWindow(QWidget*, UrlOpener&, const QString& releaseInUse) override {
    Show({QStringLiteral("FormPersons"), {}, releaseInUse, {}});
  }
  void ShowClassBrowser(QWidget*, const DrugTable&, const ClassTable&, ClassResultTable&) override {
    Show({QStringLiteral("FormPharm"), {}, {}, {}});
  }

  QList<SeenDialog> seen;  // oldest first
  // Runs while each one is still open, before it counts as closed.
  std::function<void(const SeenDialog&)> whileOpen;

 private:
  void Show(const SeenDialog& dialog) {
    seen.append(dialog);
    if (whileOpen) whileOpen(dialog);
  }
};

}  // namespace qv::test
