// SPDX-License-Identifier: MIT
#include "TextViewer.h"

#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>

#include "core/Maker.h"
#include "core/presentation/InfoTexts.h"
#include "ui/widgets/CaptionButton.h"
#include "ui/widgets/CaptionLabel.h"
#include "ui/widgets/ControlTable.h"
#include "ui/widgets/Pictures.h"
#include "ui/widgets/QtText.h"
#include "util/ScreenCentre.h"
#include "util/WindowBand.h"

namespace qv {
namespace {

// The child boxes are placed inside this size by their own twips boxes, so it must stay at least
// as large as the text box kText needs: 645 + 6870 = 7515 wide and 1005 + 4695 = 5700 tall.
constexpr int kWidth = 8100, kHeight = 6375;  // twips
constexpr Look kHeading{Kind::Label, 0xFFFFC0, 0x0000FF, {Face::ArabicTransparent, 12, true}, true, Qt::AlignCenter};
constexpr Look kCloseX{Kind::Button, kSystemWindow, 0x0000FF, {Face::MsSansSerif, 13.5, false}, true, Qt::AlignCenter};
// The constructor looks these controls up by their object names through RequireControl, so
// renaming one here means renaming it there too.
constexpr ControlSpec kLabels[] = {
    {"LLLH", "", 645, 570, 6615, 420, "", &kHeading},
    {"Label2", "", 7245, 570, 285, 420, "x", &kCloseX},
};
// A rectangle in twips that Pixels turns into a pixel QRect.
struct TwipsBox {
  int left, top, width, height;
};
constexpr TwipsBox kText{645, 1005, 6870, 4695};
constexpr Bgr kTextBack = 0xBFF0EA, kTextFore = 0xAB6532;

// Each of the four fields is converted on its own, so width and height are scaled as lengths
// rather than worked out from converted corners.
QRect Pixels(const TwipsBox& box) {
  return {TwipsToPixels(box.left), TwipsToPixels(box.top), TwipsToPixels(box.width), TwipsToPixels(box.height)};
}

// The texts come with CR LF between lines.
QString WithLineFeeds(const QString& text) {
  // The order matters: CR LF pairs become a single LF first, and only then are lone CRs turned
  // into LFs. Done the other way round, "a\r\nb" would become "a\n\nb", adding a blank line.
  QString lines = text;
  lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return lines;
}

// A frameless modal dialog, built anew for each call of ShowTextViewer and destroyed when that
// call returns.
class TextViewer final : public QDialog {
 public:
  TextViewer(QWidget* parent, const QString& heading, const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QTextEdit* MakeText(const QString& text);
  // The window sees every key before the text does; true when it used it.
  bool HandleKey(const QKeyEvent& key);
  void ShowHint();

  // A Qt child of the dialog. It is kept so that focus can be sent back to it and its key presses
  // can be filtered.
  QTextEdit* text_ = nullptr;
  // The whole background, drawn unscaled by paintEvent.
  QPixmap picture_;
};

TextViewer::TextViewer(QWidget* parent, const QString& heading, const QString& text)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("FormHelpHot"));
  setFixedSize(TwipsToPixels(kWidth), TwipsToPixels(kHeight));

  BuildControls(*this, kLabels);
  RequireControl<CaptionLabel>(*this, "LLLH").setText(heading);
  // Accepting ends the exec() in ShowTextViewer.
  connect(&RequireControl<CaptionButton>(*this, "Label2"), &CaptionButton::clicked, this, &QDialog::accept);
  text_ = MakeText(text);

  picture_ = ViewerFramePicture();
  SetFormTopMost(*this, 0);
  // This comes after setFixedSize, so the centring uses the window's final size.
  CentreOnScreen(*this, parent);
}

// LLLD: read-only but selectable and copyable, wrapped, centred.
QTextEdit* TextViewer::MakeText(const QString& text) {
  auto* box = new QTextEdit(this);
  box->setObjectName(QStringLiteral("LLLD"));
  box->setGeometry(Pixels(kText));
  box->setFont(DesignFont({Face::ArabicTransparent, 12, true}));
  QPalette colours = box->palette();
  colours.setColor(QPalette::Base, ToColor(kTextBack));
  colours.setColor(QPalette::Text, ToColor(kTextFore));
  box->setPalette(colours);
  box->setAcceptRichText(false);
  box->setLineWrapMode(QTextEdit::WidgetWidth);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->setPlainText(WithLineFeeds(text));
  // setPlainText rebuilds the document's blocks, so the centring has to come after it. A cursor
  // over the whole document merges the alignment into every paragraph.
  QTextCursor all(box->document());
  all.select(QTextCursor::Document);
  QTextBlockFormat centred;
  centred.setAlignment(Qt::AlignHCenter);
  all.mergeBlockFormat(centred);
  // Read-only with selection flags: the user can select and copy the text but cannot edit it.
  box->setReadOnly(true);
  box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // Puts the cursor at the start, so the view opens at the top of the text.
  box->moveCursor(QTextCursor::Start);
  // With this filter, HandleKey sees each key press before the text box does. The keys it uses
  // never reach the box.
  box->installEventFilter(this);
  return box;
}

bool TextViewer::HandleKey(const QKeyEvent& key) {
  // Esc, Return, Enter and F5 all close the window, and F1 opens the hint. Every other key, such
  // as the arrows or Ctrl+C, returns false and goes on to the text box for scrolling and copying.
  switch (key.key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F5:
      accept();
      return true;
    case Qt::Key_F1:
      ShowHint();
      return true;
    default:
      return false;
  }
}

void TextViewer::ShowHint() {
  // The hint is parented to the viewer so it stays on top of it. Its text goes through
  // WithLineFeeds for the same CR handling as the main text.
  QMessageBox hint(QMessageBox::NoIcon, FromUtf8(maker::kProgramName),
                   WithLineFeeds(QString::fromStdString(ViewerHintText())), QMessageBox::Ok, this);
  hint.exec();
}

bool TextViewer::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses aimed at the text box are looked at; returning true stops the box from
  // getting them.
  if (watched == text_ && event->type() == QEvent::KeyPress && HandleKey(*static_cast<QKeyEvent*>(event))) return true;
  return QDialog::eventFilter(watched, event);
}

void TextViewer::keyPressEvent(QKeyEvent* event) {
  // This covers keys that reach the dialog itself, as when the text box does not have the focus.
  if (!HandleKey(*event)) QDialog::keyPressEvent(event);
}

void TextViewer::changeEvent(QEvent* event) {
  // Each time the window becomes active again, for example when the hint box closes, the focus
  // goes back to the text, so keys and scrolling go to it.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) text_->setFocus(Qt::ActiveWindowFocusReason);
  QDialog::changeEvent(event);
}

void TextViewer::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Given after the base showEvent, so the text has the focus from the first key onward.
  text_->setFocus(Qt::OtherFocusReason);
}

void TextViewer::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, picture_);
}

}  // namespace

void ShowTextViewer(QWidget* parent, const QString& heading, const QString& text) {
  // A stack object: exec() blocks until the dialog is accepted, and the window is destroyed on
  // return.
  TextViewer viewer(parent, heading, text);
  viewer.exec();
}

}  // namespace qv
