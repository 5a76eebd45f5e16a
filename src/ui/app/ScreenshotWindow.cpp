// SPDX-License-Identifier: MIT
#include "ScreenshotWindow.h"

#include <QApplication>
#include <QLineEdit>

#include "ui/main/MainWindow.h"

namespace qv {
namespace {

// One entry for each name --window takes: the name matched exactly, the objectName looked up after
// opening (null keeps the main window), and how to open the window from the main window.
struct ScreenshotWindow {
  std::string_view name;
  const char* objectName;  // of the window opened; null: the main window
  void (*open)(MainWindow&);
};

constexpr ScreenshotWindow kWindows[] = {
    {"changes", "WhatChanged", [](MainWindow& window) { window.OpenWhatChanged(); }},
    {"price-history", "PriceHistory", [](MainWindow& window) { window.OpenPriceHistory(); }},
    {"recent", "FFFRecent", [](MainWindow& window) { window.OpenRecentWindow(); }},
    {"suggest", nullptr,
     [](MainWindow& window) {
       // The advertisement shown at start would hide the list; its click closes it.
       if (auto* advertisement = window.findChild<QWidget*>(QStringLiteral("PPPAds"))) advertisement->hide();
       auto* box = window.findChild<QLineEdit*>(QStringLiteral("Text1"));
       // Without the "Text1" box nothing is typed, but the main window is still returned and
       // grabbed.
       if (box == nullptr) return;
       box->setFocus();
       box->setText(QStringLiteral("amoxfrot"));
     }},
};

}  // namespace

// Exact, case-sensitive match against kWindows, so "Changes" is refused while "changes" is taken.
bool IsScreenshotWindow(std::string_view name) {
  for (const ScreenshotWindow& shown : kWindows) {
    if (shown.name == name) return true;
  }
  return false;
}

QWidget* OpenForScreenshot(MainWindow& window, const std::optional<std::string>& name) {
  if (!name) return &window;
  for (const ScreenshotWindow& shown : kWindows) {
    if (shown.name != *name) continue;
    shown.open(window);
    // Lets the events posted while opening run before the child is looked up and grabbed.
    QApplication::processEvents();
    if (shown.objectName == nullptr) return &window;
    // Null when no child has that objectName; main then reports that the window did not open.
    return window.findChild<QWidget*>(QString::fromLatin1(shown.objectName));
  }
  // An unknown name also gives null.
  return nullptr;
}

}  // namespace qv
