// SPDX-License-Identifier: MIT
#pragma once
// A caption or a picture that only shows: a heading, a title, a banner. Its
// caption is drawn as CaptionText.h says; screen readers hear it as text (or
// a picture). Controls that act are CaptionButtons.

#include <QLabel>

namespace qv {

class CaptionLabel : public QLabel {
  Q_OBJECT
 public:
  explicit CaptionLabel(QWidget* parent = nullptr);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace qv
