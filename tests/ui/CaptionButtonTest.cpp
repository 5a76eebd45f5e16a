// SPDX-License-Identifier: MIT
// The caption that acts as a button: captions too wide even condensed, the
// keyboard and focus frame of a button that takes the focus, and what screen
// readers learn of it and of a caption that only shows.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QHelpEvent>
#include <QImage>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>
#include <memory>

#include "ui/widgets/CaptionButton.h"
#include "ui/widgets/CaptionLabel.h"
#include "ui/widgets/Fonts.h"

namespace {

// A card line at its smallest fitted size: 538 x 27 pixels, framed, centred.
std::unique_ptr<qv::CaptionButton> CardLine(const QString& caption, Qt::Alignment align = Qt::AlignCenter) {
  auto label = std::make_unique<qv::CaptionButton>();
  label->SetBordered(true);
  label->setFont(qv::DesignFont({qv::Face::MsSansSerif, 8, true}));
  label->setAlignment(align);
  label->setText(caption);
  label->resize(538, 27);
  return label;
}

QImage Rendered(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

QString ToolTipOf(QWidget& widget) {
  QToolTip::hideText();
  if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); })) return QStringLiteral("(an earlier tooltip stayed)");
  QHelpEvent help(QEvent::ToolTip, widget.rect().center(), widget.mapToGlobal(widget.rect().center()));
  QApplication::sendEvent(&widget, &help);
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// The same letters in the same places, give or take the fraction of a pixel
// by which text laid out from its right end may stand apart: alike once both
// are blurred over blocks of 4 x 4 pixels.
bool LooksAlike(const QImage& a, const QImage& b) {
  const QSize blocks = a.size() / 4;
  const QImage softA = a.scaled(blocks, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const QImage softB = b.scaled(blocks, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  for (int y = 0; y < blocks.height(); ++y) {
    for (int x = 0; x < blocks.width(); ++x) {
      if (std::abs(qGray(softA.pixel(x, y)) - qGray(softB.pixel(x, y))) > 48) return false;
    }
  }
  return true;
}

// 203 characters, as a company line of two full 100-character fields.
QString LongLine(const QString& word) {
  QString line;
  while (line.size() < 203) line += word;
  return line.left(203);
}

}  // namespace

class CaptionButtonTest : public QObject {
  Q_OBJECT

 private slots:
  void aCaptionTooWideIsCutAtItsEnd_data() {
    QTest::addColumn<QString>("caption");
    QTest::newRow("left to right") << LongLine(QStringLiteral("Menes Therapeutics Company "));
    QTest::newRow("right to left") << LongLine(QString::fromUtf8("شركة سيناء للمستحضرات الصيدلانية "));
  }

  // The beginning reads as it would in a label holding only the beginning.
  void aCaptionTooWideIsCutAtItsEnd() {
    QFETCH(QString, caption);
    const bool rightToLeft = caption.isRightToLeft();
    const auto line = CardLine(caption);
    QFont condensed = line->font();
    condensed.setStretch(50);
    const QString beginning = caption.left(40);
    const auto start = CardLine(beginning, (rightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    start->setFont(condensed);
    QCOMPARE(line->font().pointSizeF(), 8.0);
    QVERIFY2(QFontMetrics(condensed).horizontalAdvance(caption) > line->contentsRect().width(), "too wide even so");

    const QRect box = line->contentsRect();
    const int span = QFontMetrics(condensed).horizontalAdvance(beginning) - 20;  // the last letter may join on
    const QRect compared(rightToLeft ? box.right() + 1 - span : box.left(), box.top(), span, box.height());
    QVERIFY(LooksAlike(Rendered(*line).copy(compared), Rendered(*start).copy(compared)));
    QCOMPARE(ToolTipOf(*line), caption);
  }

  void aCaptionThatFitsHasNoToolTipOfItsOwn() {
    const auto line = CardLine(QStringLiteral("Menes Therapeutics , Giza"));
    QCOMPARE(ToolTipOf(*line), QString());
    line->setToolTip(QStringLiteral("set by its window"));
    line->setText(LongLine(QStringLiteral("Menes ")));
    QCOMPARE(ToolTipOf(*line), QStringLiteral("set by its window"));
  }

  void aFocusableLabelClicksOnEnterAndSpace_data() {
    QTest::addColumn<Qt::FocusPolicy>("policy");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("clicks");
    QTest::newRow("Return") << Qt::StrongFocus << int(Qt::Key_Return) << 1;
    QTest::newRow("Enter") << Qt::StrongFocus << int(Qt::Key_Enter) << 1;
    QTest::newRow("Space") << Qt::TabFocus << int(Qt::Key_Space) << 1;
    QTest::newRow("Esc is left to the window") << Qt::StrongFocus << int(Qt::Key_Escape) << 0;
    QTest::newRow("a letter") << Qt::StrongFocus << int(Qt::Key_A) << 0;
    QTest::newRow("a label without focus") << Qt::NoFocus << int(Qt::Key_Space) << 0;
  }

  void aFocusableLabelClicksOnEnterAndSpace() {
    QFETCH(Qt::FocusPolicy, policy);
    QFETCH(int, key);
    QFETCH(int, clicks);
    const auto label = CardLine(QStringLiteral("Level"));
    label->setFocusPolicy(policy);
    QSignalSpy clicked(label.get(), &qv::CaptionButton::clicked);
    QTest::keyClick(label.get(), Qt::Key(key));
    QCOMPARE(clicked.size(), clicks);
  }

  void theFocusedLabelShowsAFocusFrame() {
    QWidget window;
    window.resize(600, 80);
    auto* label = new qv::CaptionButton(&window);
    label->setText(QStringLiteral("Antibiotics"));
    label->setGeometry(10, 10, 513, 35);
    label->setFocusPolicy(Qt::StrongFocus);
    auto* other = new qv::CaptionButton(&window);
    other->setFocusPolicy(Qt::StrongFocus);
    other->setGeometry(10, 50, 100, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    const QImage without = Rendered(*label);
    QTest::keyClick(other, Qt::Key_Tab);  // the frame shows for focus the keyboard moved
    QVERIFY(label->hasFocus());
    const QImage with = Rendered(*label);
    QVERIFY(with != without);
    QTest::keyClick(label, Qt::Key_Tab);
    QVERIFY(other->hasFocus());
    QCOMPARE(Rendered(*label), without);
  }

  // A button is one by its kind, whatever listens to it; a caption that only shows is text.
  void screenReadersSeeButtonsAndCaptionsForWhatTheyAre() {
    const auto caption = std::make_unique<qv::CaptionLabel>();
    caption->setText(QStringLiteral("Oral Solid"));
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(caption.get());
    QVERIFY(text != nullptr);
    QCOMPARE(text->role(), QAccessible::StaticText);
    QCOMPARE(text->text(QAccessible::Name), QStringLiteral("Oral Solid"));
    QVERIFY(text->actionInterface() == nullptr ||
            !text->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));

    const auto label = CardLine(QStringLiteral("Oral Solid"));
    QAccessibleInterface* described = QAccessible::queryAccessibleInterface(label.get());
    QVERIFY(described != nullptr);
    QCOMPARE(described->role(), QAccessible::Button);
    int clicks = 0;
    QObject::connect(label.get(), &qv::CaptionButton::clicked, [&clicks] { ++clicks; });
    QCOMPARE(described->role(), QAccessible::Button);
    label->setText(QStringLiteral("Similars"));
    QCOMPARE(described->text(QAccessible::Name), QStringLiteral("Similars"));
    QVERIFY(described->actionInterface() != nullptr);
    described->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicks, 1);

    // A caption's '&' is a letter: no shortcut takes it, and it is heard.
    label->setText(QStringLiteral("Johnson & Johnson"));
    QVERIFY(label->shortcut().isEmpty());
    QCOMPARE(described->text(QAccessible::Name), QStringLiteral("Johnson & Johnson"));

    const auto picture = std::make_unique<qv::CaptionLabel>();
    picture->setPixmap(QPixmap(8, 8));
    QCOMPARE(QAccessible::queryAccessibleInterface(picture.get())->role(), QAccessible::Graphic);
  }
};

QTEST_MAIN(CaptionButtonTest)
#include "CaptionButtonTest.moc"
