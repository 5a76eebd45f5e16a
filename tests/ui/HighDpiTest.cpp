// SPDX-License-Identifier: MIT
// The windows at a device pixel ratio of 2: every picture is drawn at full
// resolution. A picture drawn for ratio 1 and enlarged shows as blocks of
// 2 x 2 equal pixels; one drawn for ratio 2 has edges, text and gradients
// that vary inside those blocks.

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QtTest>
#include <memory>

#include "support/ui/MainWindowHarness.h"
#include "support/ui/ModalDriver.h"
#include "ui/widgets/CaptionButton.h"
#include "ui/widgets/Pictures.h"

using qv::test::MainWindowHarness;
using qv::test::ModalWatchdog;
using qv::test::OnNextModal;

namespace {

// The share of the 2 x 2 pixel blocks of `area` (device-independent pixels)
// whose four pixels are not all the same.
double FinerThanAPixel(const QImage& shot, const QRect& area) {
  const QRect pixels(area.topLeft() * 2, area.size() * 2);
  int blocks = 0, varied = 0;
  for (int y = pixels.top(); y + 1 <= pixels.bottom(); y += 2) {
    for (int x = pixels.left(); x + 1 <= pixels.right(); x += 2) {
      const QRgb first = shot.pixel(x, y);
      ++blocks;
      if (shot.pixel(x + 1, y) != first || shot.pixel(x, y + 1) != first || shot.pixel(x + 1, y + 1) != first) ++varied;
    }
  }
  return blocks == 0 ? 0 : double(varied) / blocks;
}

using DrawPicture = QPixmap (*)();

// Enough varied blocks to tell a drawing at ratio 2 from an enlarged one.
constexpr double kDrawnFine = 0.02;

QImage Shot(QWidget& window) {
  const QPixmap shot = window.grab();
  return shot.toImage().convertToFormat(QImage::Format_RGB32);
}

QRect AreaOf(const QWidget& window, const char* name) {
  const auto* control = window.findChild<QWidget*>(QString::fromLatin1(name));
  return QRect(control->mapTo(&window, QPoint(0, 0)), control->size());
}

}  // namespace

class HighDpiTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), 2.0); }

  void mainWindowPictures_data() {
    QTest::addColumn<QString>("picture");
    QTest::newRow("header banner") << "";
    QTest::newRow("banner") << "PPPAddElinMana";
    QTest::newRow("download banner") << "Picture4";
    QTest::newRow("advertisement") << "PPPAds";
  }
  void mainWindowPictures() {
    QFETCH(QString, picture);
    MainWindowHarness harness;
    QVERIFY(harness.Start());
    QWidget& window = harness.Window();
    const QImage shot = Shot(window);
    QCOMPARE(shot.size(), window.size() * 2);
    const QRect area = picture.isEmpty() ? QRect(0, 0, 884, 91) : AreaOf(window, qPrintable(picture));
    QVERIFY2(FinerThanAPixel(shot, area) > kDrawnFine, qPrintable(QString::number(FinerThanAPixel(shot, area))));
  }

  // Each picture at its size in device-independent pixels, drawn at ratio 2,
  // every field of its text filled.
  void everyPictureIsDrawnWhole_data() {
    QTest::addColumn<DrawPicture>("draw");
    QTest::addColumn<QSize>("size");
    QTest::newRow("header banner") << &qv::HeaderBanner << QSize(884, 91);
    QTest::newRow("banner offer") << +[] { return qv::BannerPicture(0); } << QSize(330, 67);
    QTest::newRow("banner 1") << +[] { return qv::BannerPicture(1); } << QSize(330, 67);
    QTest::newRow("banner 2") << +[] { return qv::BannerPicture(2); } << QSize(329, 66);
    QTest::newRow("download banner") << &qv::DownloadBanner << QSize(541, 37);
    QTest::newRow("advertisement") << &qv::AdvertisementPicture << QSize(628, 396);
    QTest::newRow("team") << &qv::TeamPicture << QSize(644, 274);
    QTest::newRow("viewer frame") << &qv::ViewerFramePicture << QSize(540, 425);
    QTest::newRow("icon") << +[] { return qv::ProgramIcon().pixmap(QSize(64, 64), 2.0); } << QSize(64, 64);
  }
  void everyPictureIsDrawnWhole() {
    QFETCH(DrawPicture, draw);
    QFETCH(QSize, size);
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^picture ")));
    const QPixmap picture = draw();
    QCOMPARE(picture.devicePixelRatio(), 2.0);
    QCOMPARE(picture.size(), size * 2);
    // Drawn, not left transparent: its middle row holds opaque colour.
    const QImage image = picture.toImage();
    int opaque = 0;
    for (int x = 0; x < image.width(); ++x) opaque += qAlpha(image.pixel(x, image.height() / 2)) == 255;
    QVERIFY(opaque > image.width() / 2);
  }

  // The build renders every picture at 1x, 1.5x and 2x, each at its size
  // times the scale, so that a screen of any of those ratios gets its own.
  void everyPictureIsBuiltAtEachScale_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    const struct {
      const char* name;
      QSize size;
    } pictures[] = {{"header-banner", {884, 91}}, {"banner-offer", {330, 67}},    {"banner-stock", {330, 67}},
                    {"banner-prices", {329, 66}}, {"download-banner", {541, 37}}, {"advertisement", {628, 396}},
                    {"team", {644, 274}},         {"viewer-frame", {540, 425}},   {"program-icon", {64, 64}}};
    for (const auto& picture : pictures) {
      for (const char* scale : {"1", "1.5", "2"}) {
        const QString file =
            QStringLiteral(":/pictures/%1@%2x.png").arg(QLatin1String(picture.name), QLatin1String(scale));
        QTest::newRow(qPrintable(file)) << file << picture.size * QString::fromLatin1(scale).toDouble();
      }
    }
  }
  void everyPictureIsBuiltAtEachScale() {
    QFETCH(QString, file);
    QFETCH(QSize, size);
    (void)qv::HeaderBanner();  // the pictures' resources are loaded with the first
    const QPixmap picture(file);
    QCOMPARE(picture.size(), size);
  }

  void theIconHasAPictureForEachRatio() {
    const QIcon icon = qv::ProgramIcon();
    for (qreal ratio : {1.0, 1.5, 2.0}) {
      const QPixmap picture = icon.pixmap(QSize(64, 64), ratio);
      QCOMPARE(picture.size(), QSize(64, 64) * ratio);
      QCOMPARE(picture.devicePixelRatio(), ratio);
    }
  }

  void iconsHaveAPictureForRatio2() {
    const QIcon icon = qv::ProgramIcon();
    QCOMPARE(icon.pixmap(QSize(64, 64), 2.0).size(), QSize(128, 128));
    const QImage drawn = icon.pixmap(QSize(64, 64), 2.0).toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(FinerThanAPixel(drawn, QRect(0, 0, 64, 64)) > kDrawnFine);
  }

  // Labels draw a picture made for ratio 1 enlarged smoothly, which the
  // blocks cannot tell: the pictures they hold must be made for ratio 2.
  void labelsHoldPicturesForRatio2() {
    MainWindowHarness harness;
    QVERIFY(harness.Start());
    QStringList holders;
    for (const QWidget* holder : harness.Captions()) {
      const auto* label = qobject_cast<const QLabel*>(holder);
      const QPixmap picture =
          label != nullptr ? label->pixmap() : static_cast<const qv::CaptionButton*>(holder)->pixmap();
      if (picture.isNull()) continue;
      holders.append(holder->objectName());
      QVERIFY2(picture.devicePixelRatio() == 2.0, qPrintable(holder->objectName()));
    }
    holders.sort();
    // Every caption that holds a picture: the three hidden banner holders, the
    // banner, the download banner and the advertisement.
    const QStringList expected = {"PPPAddElinMana", "PPPAds", "PPPArr_0", "PPPArr_1", "PPPArr_2", "Picture4"};
    QCOMPARE(holders, expected);
  }

  // Strips of the window's background picture that nothing covers.
  void viewerAndContactWindowBackgrounds_data() {
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QRect>("area");
    QTest::newRow("text viewer's border") << "Label23" << QRect(0, 0, 40, 425);
    QTest::newRow("contact window's title") << "Label24" << QRect(0, 0, 640, 40);
  }
  void viewerAndContactWindowBackgrounds() {
    QFETCH(QString, opener);
    QFETCH(QRect, area);
    MainWindowHarness harness(MainWindowHarness::QuietDay(), MainWindowHarness::DialogsUsed::Modal);
    QVERIFY(harness.Start());
    ModalWatchdog watchdog;
    double fine = 0;
    OnNextModal([&](QWidget& window) {
      const QImage shot = Shot(window);
      fine = FinerThanAPixel(shot, area);
      window.close();
    });
    QTest::mouseClick(&harness.Find<QWidget>(opener), Qt::LeftButton);
    QVERIFY2(fine > kDrawnFine, qPrintable(QString::number(fine)));
    QVERIFY(!watchdog.Fired());
  }
};

int main(int argc, char** argv) {
  qputenv("QT_SCALE_FACTOR", "2");
  QApplication app(argc, argv);
  HighDpiTest test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}

#include "HighDpiTest.moc"
