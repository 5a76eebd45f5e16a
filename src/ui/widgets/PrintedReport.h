// SPDX-License-Identifier: MIT
#pragma once
// A window's table as it is printed or saved as PDF: A4 pages, each with a
// header (the program's name and the window's, what is shown, the date
// printed) and "page N of M" at the foot; the chart, when there is one,
// above the table; right to left when the captions are Arabic. The captions
// come from the history windows' table (HistoryCaption).

#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QPagedPaintDevice;
class QWidget;

namespace qv {

struct PrintedReport {
  QString window;        // "What changed", in the captions' language
  QStringList subject;   // lines saying what is shown: the releases, the tab, the product
  QStringList headings;  // the table's columns
  std::vector<QStringList> rows;
  QImage chart;         // null: none
  bool arabic = false;  // Arabic captions, right to left
};

// Paints the report on the pages of `device`, which has an A4 layout.
void PaintReport(const PrintedReport& report, QPagedPaintDevice& device);

// Writes the report as a PDF to `path`, replacing it atomically. The reason
// when it could not.
std::optional<QString> SaveReportAsPdf(const PrintedReport& report, const QString& path);

// "Print…": asks for a printer, then prints the report on A4.
void PrintReportAsked(QWidget* parent, const PrintedReport& report);
// "Export PDF…": asks for a file, then saves the report there as a PDF; a
// failure is said in a message box naming the file.
void ExportReportAsked(QWidget* parent, const PrintedReport& report, const QString& suggestedName);

}  // namespace qv
