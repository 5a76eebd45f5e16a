// SPDX-License-Identifier: MIT
#pragma once
// A caption or a picture that acts: a button that looks as the design's
// labels look, its caption drawn as CaptionText.h says, with a single sunken
// border when bordered. It reports press, release and click (a left press
// released over it), in that order, and can give press feedback by changing
// its caption's font size while a mouse button is held on it.
//
// Like a label it takes no focus unless given a focus policy; then it shows a
// focus frame while it has the focus and clicks on Enter or Space. Screen
// readers hear a button named by its caption (or its accessible name), whose
// press action clicks. A caption's '&' is a letter, never a shortcut.

#include <QAbstractButton>
#include <QPixmap>
#include <optional>

namespace qv {

class CaptionButton : public QAbstractButton {
  Q_OBJECT
 public:
  explicit CaptionButton(QWidget* parent = nullptr);

  // The caption, as QAbstractButton::setText without its mnemonic shortcut.
  void setText(const QString& caption);
  // A picture drawn in place of a caption (an empty caption).
  void setPixmap(const QPixmap& picture);
  const QPixmap& pixmap() const { return picture_; }
  void setAlignment(Qt::Alignment alignment);
  Qt::Alignment alignment() const { return alignment_; }
  // A single sunken border, one pixel wide, inside its rectangle.
  void SetBordered(bool bordered);

  // Font sizes (points) while any mouse button is held and after release.
  void SetPressFeedback(double pressPoints, double releasePoints);

 protected:
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Feedback {
    double press;
    double release;
  };
  QPixmap picture_;
  Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
  bool bordered_ = false;
  std::optional<Feedback> feedback_;
  bool leftPressed_ = false;
};

}  // namespace qv
