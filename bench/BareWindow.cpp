// SPDX-License-Identifier: MIT
// qorvanta-bare-window FILE: the floor of the window's start-up. An empty Qt
// window of the main window's size, saved as a PNG at its first frame the way
// `qorvanta --screenshot` saves the real one.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "ui/main/MainLayout.h"
#include "ui/widgets/ControlTable.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) return 2;
  const QString file = QString::fromLocal8Bit(argv[1]);
  QApplication::setStyle(QStringLiteral("Fusion"));
  QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
  window.setFixedSize(qv::TwipsToPixels(qv::kMainWidthTwips), qv::TwipsToPixels(qv::kMainHeightTwips));
  window.show();
  QTimer::singleShot(0, &window, [&window, file] { QApplication::exit(window.grab().save(file, "PNG") ? 0 : 1); });
  return QApplication::exec();
}
