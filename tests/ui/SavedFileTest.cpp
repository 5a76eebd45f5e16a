// SPDX-License-Identifier: MIT
// An export asked for by a window: the file dialog asks in the window's
// captions, the file the user chose is written, a failure is told with the
// file's name under the window's title, and a cancel writes nothing.

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

#include "support/ui/ModalDriver.h"
#include "ui/widgets/SavedFile.h"

using qv::test::ModalWatchdog;
using qv::test::OnNextModal;

class SavedFileTest : public QObject {
  Q_OBJECT

 private slots:
  void exportAsksWritesAndTellsAFailure_data() {
    QTest::addColumn<bool>("chooses");     // the user picks a file, or cancels
    QTest::addColumn<bool>("writeFails");  // the writer answers with a reason
    QTest::newRow("written") << true << false;
    QTest::newRow("not written") << true << true;
    QTest::newRow("cancelled") << false << false;
  }

  void exportAsksWritesAndTellsAFailure() {
    QFETCH(bool, chooses);
    QFETCH(bool, writeFails);
    QTemporaryDir dir;
    const QString chosen = dir.filePath(QStringLiteral("prices.csv"));
    QWidget window;
    QString title, suggested, warningTitle, warning;
    QStringList filters, written;

    ModalWatchdog watchdog;
    OnNextModal([&](QWidget& modal) {
      auto& dialog = static_cast<QFileDialog&>(modal);
      title = dialog.windowTitle();
      filters = dialog.nameFilters();
      suggested = QFileInfo(dialog.selectedFiles().value(0)).fileName();
      if (!chooses) {
        dialog.reject();
        return;
      }
      OnNextModal(
          [&](QWidget& box) {
            warningTitle = box.windowTitle();
            warning = static_cast<QMessageBox&>(box).text();
            box.close();
          },
          &modal);
      dialog.selectFile(chosen);
      static_cast<QDialog&>(dialog).accept();  // as the Save button does
    });
    qv::ExportAsked(
        &window,
        {QStringLiteral("مقارنة الأسعار"), QStringLiteral("تصدير CSV"), QStringLiteral("price-comparison.csv"),
         QStringLiteral("CSV (*.csv);;All files (*)"), QStringLiteral("The file could not be written.")},
        [&](const QString& path) -> std::optional<QString> {
          written << path;
          if (writeFails) return path + QStringLiteral(": disk full");
          return std::nullopt;
        });
    if (writeFails) QTRY_VERIFY(!warning.isEmpty());
    QVERIFY(!watchdog.Fired());

    QCOMPARE(title, QStringLiteral("تصدير CSV"));
    QCOMPARE(filters, (QStringList{QStringLiteral("CSV (*.csv)"), QStringLiteral("All files (*)")}));
    QCOMPARE(suggested, QStringLiteral("price-comparison.csv"));
    QCOMPARE(written, chooses ? QStringList{chosen} : QStringList{});
    QCOMPARE(warningTitle, writeFails ? QStringLiteral("مقارنة الأسعار") : QString());
    QCOMPARE(warning, writeFails
                          ? QStringLiteral("The file could not be written.\n") + chosen + QStringLiteral(": disk full")
                          : QString());
  }
};

QTEST_MAIN(SavedFileTest)
#include "SavedFileTest.moc"
