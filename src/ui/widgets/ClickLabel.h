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
// wider than those. The font itself is never changed by either.

#include <QLabel>
#include <optional>

namespace qv {

class ClickLabel : public QLabel {
  Q_OBJECT
 public:
  explicit ClickLabel(QWidget* parent = nullptr);

  // Font sizes (points) while any mouse button is held and after release.
  void SetPressFeedback(double pressPoints, double releasePoints);

 signals:
  void pressed();
  void released();
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Feedback {
    double press;
    double release;
  };
  std::optional<Feedback> feedback_;
  bool leftPressed_ = false;
};

}  // namespace qv
