// SPDX-License-Identifier: MIT
#include "PriceChartAccessible.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

#include "PriceChart.h"

namespace qv {
namespace {

// One table row per point, counted fresh on each call so rows follow SetPoints without any notice.
int RowsOf(const PriceChart& chart) { return static_cast<int>(chart.Points().size()); }

// One field of one point. It reads the chart whenever asked, so a cell kept
// by a screen reader across new points says what is there now.
class AccessiblePointCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  // Row and column are fixed for the cell's life; the chart is held through a QPointer, so the
  // cell sees null once the chart widget is destroyed, instead of a dangling pointer.
  AccessiblePointCell(PriceChart* chart, int row, int column) : chart_(chart), row_(row), column_(column) {}

  // A cell stays registered after its row is gone, for example when SetPoints hands in fewer
  // points. It then turns invalid and gives empty text and an empty rect, rather than reading past
  // the end of the points.
  bool isValid() const override { return chart_ != nullptr && row_ < RowsOf(*chart_); }
  QObject* object() const override { return nullptr; }
  QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return table(); }
  QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }

  // Name and Value both give the same cell text; every other kind of text is empty.
  QString text(QAccessible::Text kind) const override {
    if (!isValid() || (kind != QAccessible::Name && kind != QAccessible::Value)) return {};
    return CellText(chart_->Points(), static_cast<std::size_t>(row_), static_cast<PriceChartColumn>(column_),
                    chart_->Arabic());
  }
  void setText(QAccessible::Text /*kind*/, const QString& /*text*/) override {}
  // PointArea is in the chart's own coordinates, while accessibility rects are on the screen, so
  // only the top-left corner is mapped to global coordinates and the size is kept.
  QRect rect() const override {
    if (!isValid()) return {};
    const QRect area = chart_->PointArea(row_);
    return {chart_->mapToGlobal(area.topLeft()), area.size()};
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  // Every cell of the current row is selected, but only column 0 reports focus, and only while the
  // chart has keyboard focus. This matches focusChild and TellFocusedPoint, which both name column
  // 0.
  QAccessible::State state() const override {
    QAccessible::State state;
    state.selectable = true;
    state.focusable = true;
    state.selected = isSelected();
    state.focused = isSelected() && column_ == 0 && chart_->hasFocus();
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
  }

  bool isSelected() const override { return isValid() && chart_->CurrentPoint() == row_; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return column_; }
  int rowIndex() const override { return row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  // The parent table is looked up through QAccessible each time rather than stored, so it is the
  // chart's own registered AccessiblePriceChart.
  QAccessibleInterface* table() const override { return QAccessible::queryAccessibleInterface(chart_); }

 private:
  QPointer<PriceChart> chart_;
  int row_;
  int column_;
};

// The chart: a table of its points, one row selected (the current point).
class AccessiblePriceChart : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit AccessiblePriceChart(PriceChart* chart) : QAccessibleWidget(chart, QAccessible::Chart) {}
  // Cells registered by cellAt are deleted with the table, so they do not outlive it in
  // QAccessible's registry.
  ~AccessiblePriceChart() override { ForgetCells(); }
  AccessiblePriceChart(const AccessiblePriceChart&) = delete;
  AccessiblePriceChart& operator=(const AccessiblePriceChart&) = delete;

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // Children are the cells in row-major order. With the 4 columns, child 9 is row 2, column 1 (9 /
  // 4, 9 % 4).
  int childCount() const override { return rowCount() * columnCount(); }
  QAccessibleInterface* child(int index) const override {
    return index < 0 ? nullptr : cellAt(index / columnCount(), index % columnCount());
  }
  // This is the inverse of child(). It accepts only a cell whose table() is this same interface,
  // which holds because cells find their table through queryAccessibleInterface on this chart.
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr || child->role() != QAccessible::Cell) return -1;
    auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
    if (cell == nullptr || cell->table() != this) return -1;
    return cell->rowIndex() * columnCount() + cell->columnIndex();
  }
  // With no points CurrentPoint() is -1, and cellAt gives null for it.
  QAccessibleInterface* focusChild() const override {
    return Chart().hasFocus() ? cellAt(Chart().CurrentPoint(), 0) : nullptr;
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  // Cells are made on first request and cached by their child index. Asking again returns the same
  // registered interface, so a screen reader keeps one stable object per cell until modelChange or
  // the destructor forgets them.
  QAccessibleInterface* cellAt(int row, int column) const override {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
    const int key = row * columnCount() + column;
    QAccessible::Id id = cells_.value(key);
    // A missing key reads as 0 from QHash::value; an id of 0 here means the cell was never made.
    if (id == 0) {
      id = QAccessible::registerAccessibleInterface(new AccessiblePointCell(&Chart(), row, column));
      cells_.insert(key, id);
    }
    return QAccessible::accessibleInterface(id);
  }
  // At most one row is ever selected, so the count is either all the columns or 0.
  int selectedCellCount() const override { return selectedRowCount() * columnCount(); }
  QList<QAccessibleInterface*> selectedCells() const override {
    QList<QAccessibleInterface*> cells;
    // The loop condition stops at once when no point is current, so no cell for row -1 is asked
    // for.
    for (int column = 0; column < columnCount() && selectedRowCount() > 0; ++column) {
      cells.append(cellAt(Chart().CurrentPoint(), column));
    }
    return cells;
  }
  QString columnDescription(int column) const override {
    if (column < 0 || column >= columnCount()) return {};
    return ColumnHeading(static_cast<PriceChartColumn>(column), Chart().Arabic());
  }
  QString rowDescription(int row) const override {
    // A row is described by the whole point's sentence; PointText returns empty for a row past the
    // end.
    return row < 0 ? QString() : PointText(Chart().Points(), static_cast<std::size_t>(row), Chart().Arabic());
  }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return Chart().CurrentPoint() >= 0 ? 1 : 0; }
  int columnCount() const override { return kPriceChartColumns; }
  int rowCount() const override { return RowsOf(Chart()); }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override {
    return selectedRowCount() > 0 ? QList<int>{Chart().CurrentPoint()} : QList<int>{};
  }
  bool isColumnSelected(int /*column*/) const override { return false; }
  bool isRowSelected(int row) const override { return row >= 0 && row == Chart().CurrentPoint(); }
  // Choosing a row goes through SetCurrentPoint, the same path as the keys and mouse. Rows out of
  // range are refused with false.
  bool selectRow(int row) override {
    if (row < 0 || row >= rowCount()) return false;
    Chart().SetCurrentPoint(row);
    return true;
  }
  bool selectColumn(int /*column*/) override { return false; }
  // Unselecting is refused, so while there are points exactly one row stays selected.
  bool unselectRow(int /*row*/) override { return false; }
  bool unselectColumn(int /*column*/) override { return false; }
  // Any change of the table's rows or columns drops every cached cell; the next cellAt builds
  // fresh ones.
  void modelChange(QAccessibleTableModelChangeEvent* /*event*/) override { ForgetCells(); }

 private:
  // The cast holds because the factory builds this interface only for PriceChart objects.
  PriceChart& Chart() const { return *static_cast<PriceChart*>(widget()); }
  void ForgetCells() {
    // std::as_const keeps the loop from detaching the hash.
    for (QAccessible::Id id : std::as_const(cells_)) QAccessible::deleteAccessibleInterface(id);
    cells_.clear();
  }

  mutable QHash<int, QAccessible::Id> cells_;  // made when first asked for
};

// The class name must match PriceChart's exactly, so a subclass with its own class name is not
// covered. Null leaves the object to other factories or QAccessible's defaults.
QAccessibleInterface* DescribePriceChart(const QString& className, QObject* object) {
  if (className == QLatin1String(PriceChart::staticMetaObject.className()) && object != nullptr &&
      object->isWidgetType()) {
    return new AccessiblePriceChart(static_cast<PriceChart*>(object));
  }
  return nullptr;
}

}  // namespace

void InstallAccessiblePriceChart() {
  // A function-local static is initialised once, even across threads, so repeated calls install
  // the factory only one time.
  static const bool installed = [] {
    QAccessible::installFactory(DescribePriceChart);
    return true;
  }();
  (void)installed;
}

// When no assistive technology is active, it returns early so no interfaces are built. With no
// current point, cellAt(-1, 0) gives null and no event is sent.
void TellFocusedPoint(PriceChart& chart) {
  if (!QAccessible::isActive()) return;
  QAccessibleInterface* described = QAccessible::queryAccessibleInterface(&chart);
  QAccessibleTableInterface* table = described != nullptr ? described->tableInterface() : nullptr;
  QAccessibleInterface* cell = table != nullptr ? table->cellAt(chart.CurrentPoint(), 0) : nullptr;
  if (cell == nullptr) return;
  QAccessibleEvent focused(cell, QAccessible::Focus);
  QAccessible::updateAccessibility(&focused);
}

}  // namespace qv
