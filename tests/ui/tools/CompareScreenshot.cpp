// SPDX-License-Identifier: MIT
// compare-screenshot DATA_FOLDER FILE.png: the README's picture of the price
// comparison, made by the program itself on the offscreen platform. The main
// window starts on the data folder, "Similars" is clicked for the drug on the
// card, F8 is pressed, and the price comparison is saved as it stands.

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <cstdio>

#include "ui/compare/PriceComparisonWindow.h"
#include "ui/main/MainServices.h"
#include "ui/main/MainWindow.h"
#include "ui/widgets/CaptionButton.h"
#include "ui/widgets/CaptionLabel.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: compare-screenshot DATA_FOLDER FILE.png\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setStyle(QStringLiteral("Fusion"));

  qv::MainServices services = qv::HeadlessServices();
  services.settingsPath.clear();  // never touch the user's settings
  qv::MainWindow window(services);
  if (!window.Load(argv[1])) return 1;
  window.ShowCentred();
  QTest::mouseClick(window.findChild<qv::CaptionButton*>(QStringLiteral("LLLSimilar_0")), Qt::LeftButton);
  QTest::keyClick(window.findChild<QLineEdit*>(QStringLiteral("Text1")), Qt::Key_F8);
  auto* comparison = window.findChild<qv::PriceComparisonWindow*>(QStringLiteral("PriceComparison"));
  if (comparison == nullptr) {
    std::fprintf(stderr, "compare-screenshot: F8 opened no price comparison\n");
    return 1;
  }
  QApplication::processEvents();
  if (!comparison->grab().save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "compare-screenshot: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
