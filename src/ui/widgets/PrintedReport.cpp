// SPDX-License-Identifier: MIT
#include "PrintedReport.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDate>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <algorithm>

#include "QtText.h"
#include "SavedFile.h"
#include "core/Maker.h"
#include "ui/widgets/Captions.h"

namespace qv {
namespace {

// Point size of the table and chart text; the page header uses one point more and the title four
// more.
constexpr double kBodyPoints = 8.5;
// Margin on every side of the A4 page; the device's width and height in PaintReport are the area
// inside these margins.
constexpr double kMarginMillimetres = 12;

// Looks up the English caption in the history captions' table, in Arabic when asked, and turns its
// UTF-8 into a QString.
QString Caption(std::string_view english, bool arabic) { return FromUtf8(HistoryCaption(english, arabic)); }

// Shared by PaintReport and the printer behind the print dialog, so both work on the same A4
// portrait page.
QPageLayout A4Layout() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                     QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
                     QPageLayout::Millimeter);
}

// The chart and the table as one document laid out for `device` on pages of
// `page`; the chart takes at most half a page, so the table starts under it.
void BuildBody(const PrintedReport& report, QTextDocument& document, QPaintDevice& device, QSizeF page) {
  // In the device's own units (dots), since the document is laid out on `device` below.
  const qreal width = page.width();
  const Qt::LayoutDirection direction = report.arabic ? Qt::RightToLeft : Qt::LeftToRight;
  // Fonts are then measured at the device's resolution, so lines break where they will be painted
  // and not at the screen's.
  document.documentLayout()->setPaintDevice(&device);
  QFont font = document.defaultFont();
  font.setPointSizeF(kBodyPoints);
  document.setDefaultFont(font);
  QTextOption option = document.defaultTextOption();
  option.setTextDirection(direction);
  document.setDefaultTextOption(option);
  // With no margin the text width is exactly the width of the area between the page margins.
  document.setDocumentMargin(0);
  document.setTextWidth(width);

  QTextCursor cursor(&document);
  // One layout at the end, not one for every cell.
  cursor.beginEditBlock();
  QTextBlockFormat block;
  block.setLayoutDirection(direction);
  cursor.setBlockFormat(block);
  // A null chart adds nothing, and the table starts at the top of the first page.
  if (!report.chart.isNull()) {
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("chart")), report.chart);
    QTextImageFormat image;
    image.setName(QStringLiteral("chart"));
    // max(1, …) keeps a chart of zero width from dividing by zero.
    const qreal aspect = static_cast<qreal>(report.chart.height()) / std::max(1, report.chart.width());
    // A 1000 x 500 chart on a width of 2000 and a page height of 3000 gives aspect 0.5 and height
    // min(1000, 1500) = 1000; a tall chart is cut down to half a page.
    const qreal height = std::min(width * aspect, page.height() / 2);
    // Images are sized at the screen's 96 dots per inch and scaled to the device's.
    const qreal toScreen = 96.0 / device.logicalDpiY();
    // The width comes from the capped height, so a chart made smaller keeps its proportions.
    image.setWidth(height / aspect * toScreen);
    image.setHeight(height * toScreen);
    cursor.insertImage(image);
    // A new block after the image, so the table comes under the chart and does not share its line.
    cursor.insertBlock(block);
  }
  QTextTableFormat table;
  table.setLayoutDirection(direction);
  table.setHeaderRowCount(1);  // repeated at the top of every page
  table.setBorder(0.5);
  table.setBorderCollapse(true);
  table.setCellPadding(2);
  table.setCellSpacing(0);
  table.setWidth(QTextLength(QTextLength::PercentageLength, 100));
  // One row more than the data for the headings; at least one column, even when there are no
  // headings, in which case no cell is filled.
  QTextTable* cells =
      cursor.insertTable(static_cast<int>(report.rows.size()) + 1, std::max<int>(1, report.headings.size()), table);
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  // The table's layout does not mirror itself: right to left, the first
  // column goes into the last cell.
  const int columns = report.headings.size();
  const auto cell = [&](int row, int column) {
    // With 3 columns right to left, column 0 goes into cell 2 and column 2 into cell 0.
    QTextCursor at = cells->cellAt(row, report.arabic ? columns - 1 - column : column).firstCursorPosition();
    // Each cell's block takes the report's direction, so Arabic text is aligned and ordered right
    // to left inside it.
    at.setBlockFormat(block);
    return at;
  };
  for (int column = 0; column < columns; ++column) cell(0, column).insertText(report.headings[column], bold);
  for (int row = 0; row < static_cast<int>(report.rows.size()); ++row) {
    const QStringList& fields = report.rows[static_cast<std::size_t>(row)];
    // A row with fewer fields than headings leaves its last cells empty; fields beyond the
    // headings are not printed.
    for (int column = 0; column < fields.size() && column < columns; ++column) {
      cell(row + 1, column).insertText(fields[column]);
    }
  }
  // The document is laid out here once, for all the cells filled above.
  cursor.endEditBlock();
}

}  // namespace

void PaintReport(const PrintedReport& report, QPagedPaintDevice& device) {
  // The layout is set before the painter starts, so width() and height() below are those of an A4
  // page inside its margins.
  device.setPageLayout(A4Layout());
  QPainter painter(&device);
  const Qt::LayoutDirection direction = report.arabic ? Qt::RightToLeft : Qt::LeftToRight;
  painter.setLayoutDirection(direction);
  const qreal width = device.width();
  const qreal height = device.height();

  QFont headerFont = painter.font();
  headerFont.setPointSizeF(kBodyPoints + 1);
  QFont titleFont = headerFont;
  titleFont.setBold(true);
  titleFont.setPointSizeF(kBodyPoints + 4);
  const qreal line = QFontMetricsF(headerFont, &device).lineSpacing();
  const qreal titleLine = QFontMetricsF(titleFont, &device).lineSpacing();
  const qreal headerHeight = titleLine + line * (report.subject.size() + 1) + line * 0.5;
  const qreal footerHeight = line * 1.5;

  QTextDocument body;
  const qreal bodyHeight = height - headerHeight - footerHeight;
  BuildBody(report, body, device, QSizeF(width, bodyHeight));
  // Splits the body into pages exactly as tall as the space between header and footer, which
  // pageCount then counts.
  body.setPageSize(QSizeF(width, bodyHeight));
  const int pages = body.pageCount();

  const QString title = FromUtf8(maker::kProgramName) + QStringLiteral(" \u2013 ") + report.window;
  const QString printed = Caption("Printed %1", report.arabic)
                              .arg(QLocale::c().toString(QDate::currentDate(), QStringLiteral("d MMM yyyy")));
  // AlignAbsolute makes left and right the page's own sides, not swapped by the painter's
  // direction, so Arabic headers stand at the right edge.
  const int align = Qt::AlignAbsolute | (report.arabic ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop;
  for (int page = 0; page < pages; ++page) {
    // A new page only between pages; the painter has the first page from the start.
    if (page > 0) device.newPage();
    qreal y = 0;
    painter.setFont(titleFont);
    painter.drawText(QRectF(0, y, width, titleLine), align, title);
    y += titleLine;
    painter.setFont(headerFont);
    for (const QString& text : report.subject + QStringList{printed}) {
      painter.drawText(QRectF(0, y, width, line), align, text);
      y += line;
    }
    painter.save();
    // Moves the page's slice of the body to just under the header: with bodyHeight 2000 and header
    // 245, page 1 is shifted by 245 - 2000 = -1755, so body y 2000 to 4000 is painted at 245 to
    // 2245.
    painter.translate(0, headerHeight - page * bodyHeight);
    // The rectangle limits painting to this page's slice, in the body's own coordinates.
    body.drawContents(&painter, QRectF(0, page * bodyHeight, width, bodyHeight));
    // Undoes the shift before the footer, which is placed in page coordinates.
    painter.restore();
    painter.setFont(headerFont);
    // The footer sits on the last line of the area inside the margins.
    painter.drawText(QRectF(0, height - line, width, line), Qt::AlignHCenter | Qt::AlignBottom,
                     Caption("page %1 of %2", report.arabic).arg(page + 1).arg(pages));
  }
}

std::optional<QString> SaveReportAsPdf(const PrintedReport& report, const QString& path) {
  QByteArray bytes;
  {
    // The PDF is made in memory first, so the file on disk is replaced only once the whole report
    // has been painted; the scope ends the writer and buffer before the bytes are written out.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    // At 300 dots per inch every size in PaintReport and BuildBody is measured in these dots.
    pdf.setResolution(300);
    pdf.setTitle(report.window);
    pdf.setCreator(FromUtf8(maker::kProgramName));
    PaintReport(report, pdf);
  }
  // Nothing when the file was replaced, else "path: reason" from SaveFileAtomically.
  return SaveFileAtomically(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void PrintReportAsked(QWidget* parent, const PrintedReport& report) {
  // HighResolution paints at the printer's own resolution rather than the screen's.
  QPrinter printer(QPrinter::HighResolution);
  // Set before the dialog, so the dialog starts from A4 portrait; PaintReport sets A4 again before
  // painting.
  printer.setPageLayout(A4Layout());
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(Caption("Print…", report.arabic));
  // A dialog that is cancelled prints nothing.
  if (dialog.exec() != QDialog::Accepted) return;
  PaintReport(report, printer);
}

void ExportReportAsked(QWidget* parent, const PrintedReport& report, const QString& suggestedName) {
  // The lambda holds `report` by reference; ExportAsked calls it before it returns.
  ExportAsked(parent,
              {report.window, Caption("Export PDF", report.arabic), suggestedName,
               Caption("PDF files (*.pdf);;All files (*)", report.arabic),
               Caption("The file could not be written.", report.arabic)},
              [&report](const QString& path) { return SaveReportAsPdf(report, path); });
}

}  // namespace qv
