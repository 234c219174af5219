// The printed analysis report, drawn line by line on a printer as the classic report module did: a page
// header with the printer's page number, a page-end rule at nine tenths of the sheet, section titles,
// texts wrapped at a count of characters, grids printed as tab-column tables in blocks of four data
// columns, the framed cover and the six sections. Positions are twips from the printable area's corner;
// the sheet's width W and height H are the printer's.
#pragma once

#include "ReportTables.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <vector>

class QWidget;

namespace platform {
class FlexGrid;
class PrinterDevice;
} // namespace platform

namespace tables {

// The document a report prints: its window, whose labels and grids the sections find by name, and its
// slot, whose records they read.
struct ReportDocument {
    const QWidget* window = nullptr;
    int slot = 0;
};

// Page machinery.
//
// Beyond single(0.9 x H): a new page, its header, then "Arial" 10 not bold.
void CheckPageEnd(platform::PrinterDevice& printer, float y);
// "Orvex Analysis Report -- Page: " and the page number at (800, 800) in "Times New Roman" 14, and the
// rule of width 5 from x 600 to 0.9 x W, 80 under that line; the position stays at the rule's right end.
void PrintPageHeader(platform::PrinterDevice& printer);
// A page-end check, then the title centred in bold "Times New Roman" 14, ending the line.
void PrintSectionTitle(platform::PrinterDevice& printer, const QString& title);
// The text centred on the sheet with its top at y, in the current font, ending the line.
void PrintCenteredLine(platform::PrinterDevice& printer, const QString& text, std::int16_t y);
// The trimmed text in lines of at most `width` characters at tab column 24, a page-end check before each;
// a cut inside a word ends with "-", or with the punctuation that follows it. The first line continues
// the caller's line when the caller left it short of column 24; an empty or all-blank text only ends it.
void PrintWrappedText(platform::PrinterDevice& printer, const QString& text, std::int16_t width);
// One wrapped line: mode 1 the piece from its first non-blank, mode 2 the same without its first
// character (printed as the line before's end), then the suffix; any other mode prints nothing.
void SplitPrintLine(platform::PrinterDevice& printer, std::int16_t mode, const QString& piece, const QString& suffix);

// Grids, as displayed (their cells' texts; the current cell is left alone). A cell is cut with "..." where
// it would run past the right end of the header rule, and a merged row's repeated text prints once.
//
// The grid's column 0 as row headings, the caption in the top-left cell.
void PrintGridTable(platform::PrinterDevice& printer, const platform::FlexGrid& grid, const QString& caption);
// The same of the given rows and columns, in their order: the first column as row headings, the caption in
// place of the first row's first cell.
void PrintGridTable(platform::PrinterDevice& printer, const platform::FlexGrid& grid, const QString& caption,
                    const GridCells& cells);
// Every grid column as data, the rows headed "For " + prefix + row number, the caption top left.
void PrintGridByColumns(platform::PrinterDevice& printer, const platform::FlexGrid& grid, const QString& caption,
                        const QString& prefix);

// The framed cover with the title, the goal (split after 50 characters) and the date.
void PrintReportCover(platform::PrinterDevice& printer, const QString& title, const QString& goal, const QDate& date);

// The sections by code 0 to 5 (About Alternatives .. Results). The value table prints from its heading
// cell (row 1, column 1) to its last cell with a text; the judgement and result sections print the tables
// of the value-judgement and results tables (ReportTables.h), or "No data recorded." before the document
// has its weights or its priorities.
void PrintAboutAlternatives(platform::PrinterDevice& printer, const ReportDocument& document);
void PrintAboutCriteria(platform::PrinterDevice& printer, const ReportDocument& document);
void PrintDecisionData(platform::PrinterDevice& printer, const ReportDocument& document);
void PrintUtilityData(platform::PrinterDevice& printer, const ReportDocument& document);
void PrintProtocolData(platform::PrinterDevice& printer, const ReportDocument& document);
void PrintResults(platform::PrinterDevice& printer, const ReportDocument& document);

// The report's pages: the cover and a new page when asked, the first page header, then each section after
// a page-end check. The job is left open for the caller to end.
void PrintReport(platform::PrinterDevice& printer, const ReportDocument& document, const std::vector<int>& sections,
                 bool withCover, const QDate& date);

} // namespace tables
