/*
 * Draws the printed report of an analysis as one print job: a title block, then two bar charts.
 * PrintAnalysisCharts runs the whole drawing inside RunPrintJob, and each step starts from the
 * position the step before it left on the printer's canvas, so the order of the calls is the
 * layout. For each chart, printChart sets the body font, moves down by the gap, and prints the
 * heading and then one line per bar. The second chart follows the first on the same sheet or goes
 * to a new page with the header repeated.
 */
#include "AnalysisPrintout.h"

#include <platform/core/Format.h>
#include <platform/core/Variant.h>
#include <platform/drawing/Canvas.h>
#include <platform/drawing/FittedText.h>
#include <platform/drawing/Printer.h>
#include <platform/ui/Hourglass.h>

#include <cmath>
#include <memory>

namespace common {

namespace {

using platform::Canvas;

void bodyFont(Canvas& c)
{
    c.setFont(platform::CanvasFont{QStringLiteral("Arial"), 10});
}

// The text as it fits from `column` to the column before `nextColumn`: every item keeps one line with its
// bar beside it, which the page rule counts on, and a heading stays on the heading line.
QString fitted(const Canvas& c, const QString& text, int column, int nextColumn)
{
    // The width stops one character column short of nextColumn, so a cut text keeps a gap before
    // the next item; a bar's name runs from column 10 to column 31.
    return platform::FittedText(c, text, c.columnX(nextColumn - 1) - c.columnX(column));
}

void printHeading(Canvas& c, const PrintedChart& chart)
{
    c.tab(NameColumn);
    c.print(chart.nameCaption, platform::PrintEnd::Keep);
    c.tab(BarColumn);
    if (chart.scaleLength > 0) {
        const double x0 = c.currentX();
        for (int i = 0; i <= 10; ++i) {
            // Marks are set from x0, not from the end of the mark before: with a scaleLength of
            // 3000, mark 3 starts 900 to the right of the bar column.
            c.setCurrentX(static_cast<float>(x0 + i / 10.0 * chart.scaleLength));
            c.print(platform::Format(platform::Variant(i / 10.0), chart.scaleFormat), platform::PrintEnd::Keep);
        }
    }
    for (std::size_t k = 0; k < chart.headings.size(); ++k) {
        const auto& [column, caption] = chart.headings[k];
        c.tab(column);
        // A caption is cut to end before its right neighbour; the last one has no neighbour and
        // prints in full.
        c.print(k + 1 < chart.headings.size() ? fitted(c, caption, column, chart.headings[k + 1].first) : caption,
                platform::PrintEnd::Keep);
    }
    c.newLine();
    c.newLine();
}

void printBars(Canvas& c, const PrintedChart& chart)
{
    for (const PrintedBar& bar : chart.bars) {
        c.tab(NameColumn);
        c.print(fitted(c, bar.name.trimmed(), NameColumn, BarColumn), platform::PrintEnd::Keep);
        c.tab(BarColumn);
        const double x = c.currentX();
        const double y = c.currentY();
        // The bar stands centred on its name's line.
        const double top = y + (c.textHeight(QString()) - PrintedBarHeight) / 2;
        c.line({x, top}, {x + bar.length, top + PrintedBarHeight},
               bar.marked ? platform::RGB(0, 0, 0) : platform::RGB(0, 255, 255), platform::LineForm::FilledBox);
        // The box leaves the position at its far corner; the numbers go on the bar's own line.
        c.setCurrentY(y);
        // The shorter of the two lists decides: numbers without a column are not printed, and
        // columns without a number stay blank.
        for (int k = 0; k < bar.numbers.size() && k < static_cast<int>(chart.numberColumns.size()); ++k) {
            c.tab(chart.numberColumns[static_cast<std::size_t>(k)]);
            c.print(bar.numbers[k], platform::PrintEnd::Keep);
        }
        c.newLine();
    }
}

void printChart(Canvas& c, const PrintedChart& chart)
{
    // The header leaves its 14 point title font set, and the tab columns are counted in characters
    // of the body font, so the font must be set before the first tab.
    bodyFont(c);
    c.setCurrentY(c.currentY() + ChartGap);
    printHeading(c, chart);
    printBars(c, chart);
}

} // namespace

void PrintHeader(platform::PrinterDevice& printer, const QString& Title)
{
    Canvas& c = printer.canvas();
    c.setScaleMode(platform::ScaleMode::User);
    c.setCurrentX(800);
    c.setCurrentY(800);
    c.setFont(platform::CanvasFont{QStringLiteral("Times New Roman"), 14});
    c.print(Title);
    c.setDrawWidth(5);
    const double y = c.currentY() + 80;
    c.line({600, y}, {std::trunc(printer.width()) * 0.9, y});
}

void PrintAnalysisCharts(const QString& Title, const PrintedChart& first, const PrintedChart& second)
{
    platform::PrinterDevice& printer = platform::PrintTarget();
    platform::RunPrintJob(printer, [&] {
        const platform::Hourglass busy;
        Canvas& c = printer.canvas();
        PrintHeader(printer, Title);
        printChart(c, first);
        // Only the bars are counted, not the heading lines: 40 bars in total stay together, 41
        // move the second chart to a new page.
        if (static_cast<int>(first.bars.size() + second.bars.size()) > LinesOnFirstPage) {
            printer.newPage();
            PrintHeader(printer, Title);
        }
        printChart(c, second);
    });
}

} // namespace common
