// SPDX-License-Identifier: MIT
// The list box of both windows: one row height whatever script a row holds,
// Arabic strokes never cut, and a tooltip for a row that does not show whole.

#include <QImage>
#include <QPainter>
#include <QStringListModel>
#include <QToolTip>
#include <QtTest>
#include <memory>

#include "ui/widgets/Fonts.h"
#include "ui/widgets/ListBox.h"

namespace {

// The result list's design font.
QFont ResultListFont() { return qv::DesignFont({qv::Face::ArabicTransparent, 12.75, true}); }

const QStringList kArabicNames = {
    QString::fromUtf8("بنادول"),          // tall alef and lam
    QString::fromUtf8("جيجي يج"),         // strokes below the line
    QString::fromUtf8("شَدَّة ضِدّ"),     // marks above and below
    QString::fromUtf8("Lipitor لِيبِيتُور"),  // both scripts in one row
};

// A list box of the result list's size and font over `names`, shown.
std::unique_ptr<qv::ListBox> ShownList(const QStringList& names) {
  auto list = std::make_unique<qv::ListBox>();
  list->setFont(ResultListFont());
  list->setModel(new QStringListModel(names, list.get()));
  list->resize(329, 262);
  list->show();
  if (!QTest::qWaitForWindowExposed(list.get())) return nullptr;
  return list;
}

// The box around the pixels of `image` that differ from its top-left pixel.
QRect InkBox(const QImage& image) {
  const QRgb background = image.pixel(0, 0);
  QRect ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != background) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

// `text` as one line drawn alone in the list's font and colours, with room
// all round: every stroke whole.
QImage AloneOnALine(const QString& text, const QWidget& list) {
  const QFontMetrics metrics(list.font());
  QImage image(metrics.horizontalAdvance(text) + 40, metrics.height() * 4, QImage::Format_RGB32);
  image.fill(list.palette().color(QPalette::Base));
  QPainter painter(&image);
  painter.setFont(list.font());
  painter.setPen(list.palette().color(QPalette::Text));
  painter.drawText(QPointF(20, metrics.height() * 2), text);
  return image;
}

}  // namespace

class ListBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void everyRowIsOneLineOfTheDesignFont() {
    const auto latinOnly = ShownList({"Augmentin"});
    const auto mixed = ShownList(QStringList{"Augmentin", "Brufen", "Zyrtec"} + kArabicNames);
    QVERIFY(latinOnly && mixed);
    const int lineHeight = latinOnly->visualRect(latinOnly->model()->index(0, 0)).height();
    QVERIFY2(lineHeight < QFontMetrics(ResultListFont()).height() * 3 / 2, "one line, not two");
    for (int row = 0; row < mixed->model()->rowCount(); ++row) {
      QCOMPARE(mixed->visualRect(mixed->model()->index(row, 0)).height(), lineHeight);
    }
  }

  // Each Arabic row of a full list shows every stroke of the line drawn
  // alone. A row may draw its text smaller to make room, keeping its shape;
  // a cut would make it flatter than it is.
  void arabicRowsShowEveryStroke() {
    const auto list = ShownList(QStringList{"Augmentin"} + kArabicNames + QStringList{"Zyrtec"});
    QVERIFY(list);
    const QImage shown = list->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int row = 1; row <= kArabicNames.size(); ++row) {
      const QString name = list->model()->index(row, 0).data().toString();
      const QRect rowBox = list->visualRect(list->model()->index(row, 0));
      const QRect inRow = InkBox(shown.copy(rowBox));
      const QRect alone = InkBox(AloneOnALine(name, *list));
      const double scale = double(inRow.width()) / alone.width();
      QVERIFY2(scale <= 1, qPrintable(name));
      QVERIFY2(std::abs(inRow.height() - alone.height() * scale) <= 1.5, qPrintable(name));
      if (alone.height() < rowBox.height() - 2) QVERIFY2(inRow.size() == alone.size(), qPrintable(name));
    }
  }
};

QTEST_MAIN(ListBoxTest)
#include "ListBoxTest.moc"
