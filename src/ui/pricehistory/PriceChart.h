// SPDX-License-Identifier: MIT
#pragma once
// The price of one product over the recorded releases, as steps: each price
// holds from its release until the next. Prices on the left axis, months in
// the window's language under the chart. One point is current: the mouse
// picks the nearest, the arrow keys (Home, End) move between them, and the
// line over the chart reads its release, price and change. A focus stop with
// a 2-pixel frame while it has the focus. Screen readers hear the summary as
// its name, the current point as its description, and the points as a table
// (PriceChartAccessible.h).

#include <QWidget>
#include <vector>

#include "PriceChartText.h"

namespace qv {

class PriceChart : public QWidget {
  Q_OBJECT
 public:
  explicit PriceChart(QWidget* parent = nullptr);

  // Oldest first. The last point becomes the current one.
  void SetPoints(std::vector<PriceChartPoint> points);
  const std::vector<PriceChartPoint>& Points() const { return points_; }
  // Texts in Arabic (or back in English); the chart itself is not mirrored:
  // time runs left to right in both.
  void SetArabic(bool arabic);
  bool Arabic() const { return arabic_; }

  // The current point; -1 when there are none.
  int CurrentPoint() const { return current_; }
  void SetCurrentPoint(int index);
  // Where the point `index` is drawn, in the chart's coordinates (a point
  // without a price sits on the bottom axis); empty for no such point.
  QRect PointArea(int index) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  void CurrentPointChanged(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  struct Frame;
  Frame Measure() const;
  int NearestPoint(const Frame& frame, double x) const;
  void Describe();

  std::vector<PriceChartPoint> points_;
  bool arabic_ = false;
  int current_ = -1;
};

}  // namespace qv
