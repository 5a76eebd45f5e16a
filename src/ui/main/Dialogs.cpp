// SPDX-License-Identifier: MIT
#include "Dialogs.h"

#include <QMessageBox>
#include <iostream>

#include "ui/classes/ClassBrowser.h"
#include "ui/viewer/ContactWindow.h"
#include "ui/viewer/TextViewer.h"

namespace qv {
namespace {

// Each override forwards to the free qv:: function of the same name. The qualifier is needed
// because, inside the class, the bare name would find the member itself.
class Modal : public Dialogs {
 public:
  void ShowMessage(QWidget* parent, const QString& title, const QString& text) override {
    // There is no icon and a single OK button. exec() runs a local event loop and returns only
    // once the box is closed.
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.exec();
  }
  void ShowTextViewer(QWidget* parent, const QString& heading, const QString& text) override {
    qv::ShowTextViewer(parent, heading, text);
  }
  void ShowContactWindow(QWidget* parent, UrlOpener& opener, const QString& releaseInUse) override {
    qv::ShowContactWindow(parent, opener, releaseInUse);
  }
  void ShowClassBrowser(QWidget* parent, const DrugTable& drugs, const ClassTable& classes,
                        ClassResultTable& results) override {
    qv::ShowClassBrowser(parent, drugs, classes, results);
  }
};

// Only the message and the text viewer are overridden, so the contact window and the class browser
// still open modally through Modal.
class Headless final : public Modal {
 public:
  void ShowMessage(QWidget*, const QString&, const QString& text) override { std::cerr << text.toStdString() << '\n'; }
  void ShowTextViewer(QWidget*, const QString& heading, const QString& text) override {
    std::cerr << heading.toStdString() << "\n\n" << text.toStdString() << '\n';
  }
};

}  // namespace

Dialogs& ModalDialogs() {
  // This is a function-local static: it is built on the first call, and the same object is handed
  // out for the rest of the run.
  static Modal dialogs;
  return dialogs;
}

Dialogs& HeadlessDialogs() {
  static Headless dialogs;
  return dialogs;
}

}  // namespace qv
