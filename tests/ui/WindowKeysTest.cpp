// SPDX-License-Identifier: MIT
// The windows beside the main one by keys alone: "What changed" (F9), "Price
// history" (F6), the price comparison (F8) and "Recent and favourites" (F2).
// Tab and Shift+Tab visit every control in reading order and leave the
// tables, Ctrl+Tab too; Esc in an open drop-down closes only the drop-down;
// a window closed gives the keyboard back to the control of the main window
// that had it. The control with the keyboard is framed, in every skin.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>

#include "core/presentation/Contrast.h"
#include "history/ReleaseRecording.h"
#include "support/UserDataVariable.h"
#include "support/ui/MainWindowHarness.h"
#include "support/ui/TwoReleases.h"
#include "ui/widgets/CaptionButton.h"
#include "ui/widgets/Colours.h"

using qv::test::MainWindowHarness;

namespace {

// The key as the user presses it, to whatever has the keyboard.
void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  if (!QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; })) QFAIL("nothing has the keyboard");
  QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
}

qv::Rgb RgbOf(const QColor& colour) {
  return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
          static_cast<std::uint8_t>(colour.blue())};
}

QString Focused() {
  const QWidget* focused = QApplication::focusWidget();
  return focused != nullptr ? focused->objectName() : QStringLiteral("(none)");
}

// The windows, the key of the main window that opens each, and its controls
// in reading order from the one Tab reaches after the table.
struct WindowCase {
  Qt::Key opens;
  const char* window;
  const char* table;
  QStringList cycle;  // from the table round to it again
};

const WindowCase kWindows[] = {
    {Qt::Key_F9,
     "WhatChanged",
     "ChangesTable",
     {"ChangesTable", "FromRelease", "ToRelease", "ChangesFilter", "ExportChangesCsv", "PrintChanges",
      "ExportChangesPdf", "ChangeKinds"}},
    {Qt::Key_F6,
     "PriceHistory",
     "PriceHistoryTable",
     {"PriceHistoryTable", "PrintPriceHistory", "ExportPriceHistoryPdf", "PriceChart"}},
    {Qt::Key_F8, "PriceComparison", "PriceTable", {"PriceTable", "OnlyEquivalents", "ExportCsv"}},
    {Qt::Key_F2, "FFFRecent", "ListRecent", {"ListRecent", "ListFavourites", "CmdShowOnCard", "CmdDelete", "CmdClose"}},
};

}  // namespace

class WindowKeysTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    qputenv(qv::test::kUserDataVariable.c_str(), xdg_.path().toUtf8());
    harness_ = std::make_unique<MainWindowHarness>();
    QVERIFY(qv::test::StartOnTwoReleases(*harness_));
    // Rows in every table: the result list for the comparison, recent drugs
    // and a favourite, and Alpha, in both releases, on the card.
    harness_->ClickAndType(QStringLiteral("Text15"), QStringLiteral("Penicillins"));
    harness_->ClickListRow(2);
    Press(Qt::Key_D, Qt::ControlModifier);
    harness_->ClickListRow(0);
    QCOMPARE(harness_->Window().CurrentDrug(), 9);
  }
  void cleanup() {
    harness_.reset();
    std::filesystem::remove_all(qv::HistoryFilePath().parent_path());
  }

  // Tab from the table goes round every control back to it, and Shift+Tab
  // goes the same way back; Ctrl+Tab and Ctrl+Shift+Tab leave it as well.
  void tabVisitsEveryControlAndLeavesTheTable() {
    for (const WindowCase& c : kWindows) {
      QWidget* window = Open(c);
      QVERIFY2(window != nullptr, c.window);
      auto* table = window->findChild<QAbstractItemView*>(c.table);
      table->setFocus(Qt::TabFocusReason);
      table->setCurrentIndex(table->model()->index(0, 0));
      QStringList forth{Focused()};
      for (int step = 1; step <= c.cycle.size(); ++step) {
        Press(Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget()->window() == window,
                 qPrintable(QStringLiteral("%1: %2 in %3")
                                .arg(c.window, Focused(), QApplication::focusWidget()->window()->objectName())));
        forth << Focused();
      }
      QCOMPARE(forth, c.cycle + QStringList{c.table});
      QStringList back{Focused()};
      for (int step = 1; step <= c.cycle.size(); ++step) {
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        back << Focused();
      }
      QStringList reversed = forth;
      std::reverse(reversed.begin(), reversed.end());
      QCOMPARE(back, reversed);
      // The table's own cursor stays where it was: Tab never moved it.
      QCOMPARE(table->currentIndex(), table->model()->index(0, 0));
      Press(Qt::Key_Tab, Qt::ControlModifier);
      QCOMPARE(Focused(), c.cycle[1]);
      table->setFocus(Qt::TabFocusReason);
      Press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
      QCOMPARE(Focused(), c.cycle.last());
      Press(Qt::Key_Escape);
      QVERIFY2(!window->isVisible(), c.window);
    }
  }

  // Esc in the open list of a drop-down closes the list and leaves the
  // window open; the next Esc closes the window.
  void escInAnOpenDropDownClosesOnlyTheDropDown() {
    for (const char* name : {"FromRelease", "ToRelease"}) {
      QWidget* window = Open(kWindows[0]);
      auto* combo = window->findChild<QComboBox*>(name);
      combo->setFocus(Qt::TabFocusReason);
      Press(Qt::Key_Down, Qt::AltModifier);
      QTRY_VERIFY2(combo->view()->isVisible(), name);
      Press(Qt::Key_Escape);
      QTRY_VERIFY2(!combo->view()->isVisible(), name);
      QVERIFY2(window->isVisible(), name);
      QTRY_COMPARE(Focused(), QString::fromUtf8(name));
      Press(Qt::Key_Escape);
      QVERIFY2(!window->isVisible(), name);
    }
  }

  // Whichever control of the main window had the keyboard has it again once
  // the window it opened is closed, by Esc or by its own means; a search
  // box keeps its text and the list its entries.
  void closingGivesTheKeyboardBack() {
    for (const char* control : {"Text15", "List1", "Text10"}) {
      for (const WindowCase& c : kWindows) {
        const QString name = QStringLiteral("%1 from %2").arg(c.window, control);
        harness_->Window().activateWindow();
        QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == &harness_->Window(); }));
        harness_->Find<QWidget>(control).setFocus(Qt::OtherFocusReason);
        const QString typed = harness_->Box("Text15").text();
        const QStringList listed = harness_->ListedNames();
        QWidget* window = Open(c);
        QVERIFY2(window != nullptr, qPrintable(name));
        Press(Qt::Key_Escape);
        QVERIFY2(!window->isVisible(), qPrintable(name));
        QTRY_VERIFY2(QApplication::focusWidget() == &harness_->Find<QWidget>(control),
                     qPrintable(name + ": " + Focused()));
        QCOMPARE(harness_->Box("Text15").text(), typed);
        QCOMPARE(harness_->ListedNames(), listed);
      }
    }
  }

  // The control with the keyboard stands in a frame two pixels wide that
  // stands out at least 3:1 on its background, in every skin.
  void theFocusIsFramedInEverySkin() {
    QWidget& window = harness_->Window();
    // The advertisement lies over the list until a click or the first tick.
    QTest::mouseClick(&harness_->Button("PPPAds"), Qt::LeftButton);
    QVERIFY(!harness_->Button("PPPAds").isVisible());
    for (std::size_t skin = 0; skin < qv::kSkins.size(); ++skin) {
      for (const char* name : {"Text1", "TTTgeneric", "Text2", "List1"}) {
        QWidget& control = harness_->Find<QWidget>(name);
        control.setFocus(Qt::ActiveWindowFocusReason);
        QVERIFY(control.hasFocus());
        const QImage shot = window.grab().toImage();
        const QPoint origin = control.mapTo(&window, QPoint(0, 0));
        const int w = control.width();
        const int h = control.height();
        const qv::Rgb back = RgbOf(qv::BackgroundOf(control));
        for (const QPoint& at : {QPoint(0, h / 2), QPoint(1, h / 2), QPoint(w - 1, h / 2), QPoint(w - 2, h / 2),
                                 QPoint(w / 2, 0), QPoint(w / 2, 1), QPoint(w / 2, h - 1), QPoint(w / 2, h - 2)}) {
          const double contrast = qv::ContrastRatio(RgbOf(shot.pixelColor(origin + at)), back);
          QVERIFY2(
              contrast >= qv::kFocusFrameContrast,
              qPrintable(QStringLiteral("%1 in %2: %3:1").arg(name, harness_->Button("LLLSkin").text()).arg(contrast)));
        }
      }
      QTest::mouseClick(&harness_->Button("LLLSkin"), Qt::LeftButton);
    }
  }

  // Of the two lists of "Recent and favourites", the one with the keyboard
  // is framed, and only that one.
  void theRecentListWithTheKeyboardIsFramed() {
    QWidget* window = Open(kWindows[3]);
    QVERIFY(window != nullptr);
    auto* frame = window->findChild<QWidget*>("FocusFrame");
    QVERIFY(frame != nullptr);
    for (const char* name : {"ListRecent", "ListFavourites", "CmdShowOnCard"}) {
      QTRY_COMPARE(Focused(), QString::fromUtf8(name));
      const QWidget* list = window->findChild<QWidget*>(name);
      QVERIFY(frame->isVisible());
      QCOMPARE(frame->parentWidget(), list->parentWidget());
      QCOMPARE(frame->geometry(), list->geometry());
      Press(Qt::Key_Tab);
    }
  }

 private:
  // Opens the window of `c` by its key, pressed where the keyboard is in the
  // main window; the window once it has the keyboard.
  QWidget* Open(const WindowCase& c) {
    if (QApplication::activeWindow() != &harness_->Window()) {
      harness_->Window().activateWindow();
      if (!QTest::qWaitFor([this] { return QApplication::activeWindow() == &harness_->Window(); })) return nullptr;
    }
    QWidget* focused = harness_->Window().focusWidget();
    QTest::keyClick(focused != nullptr ? focused : &harness_->Window(), c.opens);
    auto* window = harness_->Window().findChild<QWidget*>(c.window);
    // A window beside the main one counts as active with it: wait until it
    // has the keyboard itself.
    if (window == nullptr || !QTest::qWaitFor([window] { return QApplication::activeWindow() == window; })) {
      return nullptr;
    }
    return window;
  }

  QTemporaryDir xdg_;
  std::unique_ptr<MainWindowHarness> harness_;
};

QTEST_MAIN(WindowKeysTest)
#include "WindowKeysTest.moc"
