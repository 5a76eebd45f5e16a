// SPDX-License-Identifier: MIT
#include "ContactWindow.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "core/Maker.h"
#include "core/presentation/InfoTexts.h"
#include "ui/widgets/CaptionButton.h"
#include "ui/widgets/CaptionLabel.h"
#include "ui/widgets/ControlTable.h"
#include "ui/widgets/Pictures.h"
#include "ui/widgets/QtText.h"
#include "util/ScreenCentre.h"
#include "util/UrlOpener.h"

namespace qv {
namespace {

// The sizes are in twips; they are turned into pixels when the size is fixed.
constexpr int kWidth = 9600, kHeight = 4575;  // twips
constexpr Bgr kBackground = 0xCD8E5A;
constexpr double kLinkPoints = 12, kLinkPressedPoints = 8;
constexpr Look kCaption{Kind::Label, kTransparent, 0xFFFFFF, {Face::MsSansSerif, kLinkPoints, true}, false,
                        Qt::AlignLeft | Qt::AlignVCenter};
constexpr Look kLink{Kind::Button, kTransparent,
                     0xFFFFFF,     {Face::MsSansSerif, kLinkPoints, true},
                     false,        Qt::AlignLeft | Qt::AlignVCenter};
// Label2's caption, the telephone numbers, is set when the window is built.
constexpr ControlSpec kLabels[] = {
    {"Label1", "", 210, 4170, 2940, 480, "Contact us on facebook", &kLink},
    {"Label2", "", 3945, 4185, 3435, 480, "", &kCaption},
    {"Label3", "", 8595, 4155, 720, 480, "Close", &kLink},
};

// The dialog lives in the anonymous namespace and is built only by ShowContactWindow.
class ContactWindow final : public QDialog {
 public:
  ContactWindow(QWidget* parent, UrlOpener& opener, const QString& releaseInUse);

 protected:
  // No key does anything here, Esc included.
  void keyPressEvent(QKeyEvent* event) override { event->accept(); }
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap picture_;
  // This is set only by a left press on the window itself. Presses on the child buttons go to
  // those buttons, so releasing over the window alone closes nothing.
  bool leftPressedOnWindow_ = false;
};

ContactWindow::ContactWindow(QWidget* parent, UrlOpener& opener, const QString& releaseInUse)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), picture_(TeamPicture()) {
  setObjectName(QStringLiteral("FormPersons"));
  setFixedSize(TwipsToPixels(kWidth), TwipsToPixels(kHeight));
  SetBackground(*this, ToColor(kBackground));

  // The controls are built from kLabels and then looked up by name. Each Look kind must give the
  // type asked for: a Label gives a CaptionLabel and a Button gives a CaptionButton.
  BuildControls(*this, kLabels);
  CaptionButton& facebook = RequireControl<CaptionButton>(*this, "Label1");
  CaptionLabel& phones = RequireControl<CaptionLabel>(*this, "Label2");
  CaptionButton& close = RequireControl<CaptionButton>(*this, "Label3");
  phones.setText(FromUtf8(ContactPhonesCaption()));
  // While pressed, the link's caption drops from 12 to 8 points.
  facebook.SetPressFeedback(kLinkPressedPoints, kLinkPoints);
  // `opener` is captured by reference; it outlives the dialog because exec returns before
  // ShowContactWindow does.
  connect(&facebook, &CaptionButton::clicked, this, [&opener] { ShellOpen(opener, FromUtf8(maker::kTeamMemberPage)); });
  connect(&close, &CaptionButton::clicked, this, &QDialog::accept);
  if (!releaseInUse.isEmpty()) {
    // Which prices the program shows; a click on it is a click on the picture.
    auto* release = new QLabel(releaseInUse, this);
    release->setObjectName(QStringLiteral("LabelRelease"));
    // Clicks pass through the release label to the window, so they close the window as a click on
    // the picture does.
    release->setAttribute(Qt::WA_TransparentForMouseEvents);
    release->setStyleSheet(QStringLiteral("color: white; background: rgba(0, 0, 0, 150); padding: 2px 6px;"));
    release->move(6, 6);
    release->adjustSize();
  }

  CentreOnScreen(*this, parent);
}

void ContactWindow::mousePressEvent(QMouseEvent* event) {
  leftPressedOnWindow_ = event->button() == Qt::LeftButton;
  event->accept();
}

// A click on the window itself, picture included, closes it.
void ContactWindow::mouseReleaseEvent(QMouseEvent* event) {
  // A click needs a left press and a left release inside the window. Dragging outside before
  // releasing closes nothing.
  const bool click =
      leftPressedOnWindow_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  leftPressedOnWindow_ = false;
  event->accept();
  if (click) accept();
}

void ContactWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The picture is drawn unscaled at the top-left corner.
  painter.drawPixmap(0, 0, picture_);
}

}  // namespace

void ShowContactWindow(QWidget* parent, UrlOpener& opener, const QString& releaseInUse) {
  // The dialog lives on the stack; exec blocks until it is accepted.
  ContactWindow window(parent, opener, releaseInUse);
  window.exec();
}

}  // namespace qv
