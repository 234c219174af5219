// The printout of a sensitivity analysis: a header, then two bar charts one after the other, every
// alternative or attribute on a line of its own with its name, a filled bar and its numbers at character
// columns. The weights effect, the MAVT score effect and the DEA score effect print through this one
// routine and differ only in what they hand it.
#pragma once

#include <platform/drawing/OleColor.h>

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace platform {
class PrinterDevice;
}

namespace common {

// The title block: the title at (800, 800) in "Times New Roman" 14, then a rule of width 5 from x 600 to
// nine tenths of the sheet width, 80 twips under the title's line. Font and width stay as set.
void PrintHeader(platform::PrinterDevice& printer, const QString& Title);

struct PrintedBar {
    QString name;     // printed trimmed at the name column, cut with "..." where it would reach the bars
    double length = 0; // the bar's length in twips, from the bar column
    bool marked = false; // the selected item: a black bar instead of a cyan one
    QStringList numbers; // printed at the chart's number columns, in order
};

struct PrintedChart {
    // The heading line: the caption at the name column, a scale of eleven marks from the bar column when
    // scaleLength is above 0 (mark i at i / 10 of it, i / 10 formatted with scaleFormat), then each
    // caption at its column.
    QString nameCaption;
    double scaleLength = 0;
    QString scaleFormat;
    std::vector<std::pair<int, QString>> headings;
    std::vector<int> numberColumns;
    std::vector<PrintedBar> bars;
};

// The columns, in characters of the body font, and the fixed sizes of the printout.
inline constexpr int NameColumn = 10;
inline constexpr int BarColumn = 32;
inline constexpr double ChartGap = 350;
inline constexpr double PrintedBarHeight = 160;
// More lines than this together put the second chart on a page of its own.
inline constexpr int LinesOnFirstPage = 40;

// Prints the two charts under the header as one job on the program's printer (PrintTarget). Without a printer and without a file named, the
// user first names a PDF file (a cancel prints nothing); the hourglass shows while the job is drawn; a job
// that fails is reported ("Printing failed: " and the printer's reason) and the caller goes on.
void PrintAnalysisCharts(const QString& Title, const PrintedChart& first, const PrintedChart& second);

} // namespace common
