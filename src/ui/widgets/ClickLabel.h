// SPDX-License-Identifier: MIT
#pragma once
// A label that acts as a button: it reports press, release and click (a left
// press released over the label), in that order, and can give press feedback
// by changing its caption's font size while a mouse button is held on it.
//
// Captions are drawn on the line of the label's own face: letters taken from
// a fallback face (Arabic ones, from a face with taller lines) neither move
// the caption down nor get cut at the bottom. A caption wider than the label
// is drawn condensed, down to half its width, instead of being cut: the
// faces that stand in for the Windows fonts the layout was made for are
// wider than those. A caption too wide even so is cut at its end, never at
// its beginning, and shows whole in a tooltip. The font itself is never
// changed by any of this.
//
// A label given a focus policy takes the focus, shows a focus frame while it
// has it, and runs its click on Enter or Space. To screen readers a label
// whose click anyone listens to is a button named by its caption.

#include <QLabel>
#include <optional>

namespace qv {

class ClickLabel : public QLabel {
  Q_OBJECT
 public:
  explicit ClickLabel(QWidget* parent = nullptr);

  // Font sizes (points) while any mouse button is held and after release.
  void SetPressFeedback(double pressPoints, double releasePoints);
  // True when something listens to its click.
  bool ActsAsButton() const;

 signals:
  void pressed();
  void released();
  void clicked();

 protected:
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // The label's font condensed as far as the caption needs, down to half its
  // width, and the caption's width in it.
  struct CaptionFace {
    QFont face;
    qreal width;
  };
  CaptionFace FitCaption() const;
  void DrawCaption(QPainter& painter);
  void DrawFocusFrame(QPainter& painter);

  struct Feedback {
    double press;
    double release;
  };
  std::optional<Feedback> feedback_;
  bool leftPressed_ = false;
};

}  // namespace qv
