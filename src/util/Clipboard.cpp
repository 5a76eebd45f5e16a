// SPDX-License-Identifier: MIT
#include "Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace qv {
namespace {

class DesktopClipboard final : public Clipboard {
 public:
  void SetText(const QString& text) override {
    // Without a GUI application there is no clipboard to write; that is no
    // reason to stop the program.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) return;
    clipboard->clear();
    clipboard->setText(text);
  }
};

}  // namespace

Clipboard& SystemClipboard() {
  static DesktopClipboard clipboard;
  return clipboard;
}

}  // namespace qv
