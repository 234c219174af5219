/*
 * Prints the analysis report on a printer canvas: an optional cover, then the chosen sections in
 * turn. PrintReport is the entry; its section routines take item texts from the slot's records and
 * table texts from grids found by name in the document window. The helpers share the canvas's
 * current position and font as their state. Sections check for the page end before they place text
 * and set a special font after the check, because CheckPageEnd may start a page and leave the body
 * font. Grid tables are copied to strings first, then printed in blocks of columns.
 */
#include "PRINTOUT.h"

#include "ReportContents.h"

#include <state/DocSlots.h>
#include <state/WorkflowStage.h>

#include <decision/CountBenefitAtts.h>
#include <platform/controls/StaticControls.h>
#include <platform/core/Conversions.h>
#include <platform/core/Format.h>
#include <platform/core/Strings.h>
#include <platform/drawing/Canvas.h>
#include <platform/drawing/FittedText.h>
#include <platform/drawing/PrinterDevice.h>
#include <platform/grid/FlexGrid.h>

#include <QWidget>

#include <algorithm>

namespace tables {

namespace {

using platform::Canvas;
using platform::PrintEnd;
using platform::PrinterDevice;

// Share of the page height beyond which a new page starts, and share of its width where the header
// rule and the printed cells end.
constexpr double PageEndFraction = 0.9;
constexpr double HeaderLeft = 800;
constexpr double HeaderTop = 800;
constexpr double RuleLeft = 600;
constexpr double RuleGap = 80;
constexpr int RuleWidth = 5;
constexpr int WrapColumn = 24;
constexpr std::int16_t WrapWidth = 84;

// Grid tables: four data columns to a block, the headings at column 10 and data every 21 columns on.
constexpr int ColumnsPerBlock = 4;
constexpr int HeadingColumn = 10;
constexpr int ColumnStep = 21;
constexpr double BlockGap = 350;
constexpr double RowGap = 50;

// Leaves italic and underline as they are, so a caller that turned one on has to turn it off
// itself, as the cover does after its italic lines.
void setFace(Canvas& c, const char* name, double size, bool bold)
{
    c.setFontName(QString::fromLatin1(name));
    c.setFontSize(size);
    c.setFontBold(bold);
}

void setFace(Canvas& c, const char* name, double size, bool bold, bool italic, bool underline)
{
    setFace(c, name, size, bold);
    c.setFontItalic(italic);
    c.setFontUnderline(underline);
}

void bodyFont(Canvas& c) { setFace(c, "Arial", 10, false); }
void detailFont(Canvas& c) { setFace(c, "Arial", 10, false, false, false); }

float pageEnd(const PrinterDevice& printer) { return static_cast<float>(PageEndFraction * printer.height()); }

void checkHere(PrinterDevice& printer) { CheckPageEnd(printer, static_cast<float>(printer.canvas().currentY())); }

void moveDown(Canvas& c, double twips) { c.setCurrentY(c.currentY() + twips); }

// Characters that end a cut line in place of a hyphen; not the opening parenthesis.
bool isPunctuation(QChar ch)
{
    // By character code: 33 to 39 runs from the exclamation mark to the apostrophe, 41 to 47 from
    // the closing parenthesis to the slash, 58 to 63 from the colon to the question mark; 40, the
    // opening parenthesis, falls between the first two.
    const char16_t u = ch.unicode();
    return (u >= 33 && u <= 39) || (u >= 41 && u <= 47) || (u >= 58 && u <= 63);
}

// The cells to print: one row per printed grid row, the row headings in column 0 and the data from column 1.
using GridPrintTable = std::vector<QStringList>;

// Cells of a merged row that equal their left neighbour show as one cell on screen: printed once.
bool mergedWithLeft(const platform::FlexGrid& grid, int row, int col, int leftCol)
{
    // leftCol is the column printed before this one; if columns between the two were left out,
    // they are not neighbours on screen and the text is printed again.
    return grid.mergeCells() != platform::FlexGrid::MergeNever && grid.mergeRow(row) && leftCol == col - 1
           && grid.textMatrix(row, col) == grid.textMatrix(row, leftCol);
}

// Builds the strings to print from the chosen cells. With a prefix each row gets a generated
// heading in front, so the grid's first chosen column becomes data column 1; without one, that
// column itself supplies the headings. With the prefix "Crit." the row at k = 2 begins "For
// Crit.2", while the row at k = 0, which holds the column headings, gets an empty one.
GridPrintTable copyGrid(const platform::FlexGrid& grid, const QString& caption, const QString* prefix,
                        const GridCells& cells)
{
    GridPrintTable table;
    for (std::size_t k = 0; k < cells.rows.size(); ++k) {
        const int r = cells.rows[k];
        QStringList row;
        if (prefix)
            row << (k == 0 ? QString() : QStringLiteral("For ") + *prefix + QString::number(k));
        for (std::size_t i = 0; i < cells.cols.size(); ++i) {
            const int c = cells.cols[i];
            const bool repeated = i > 0 && mergedWithLeft(grid, r, c, cells.cols[i - 1]);
            row << (repeated ? QString() : platform::Trim(grid.textMatrix(r, c)));
        }
        table.push_back(row);
    }
    // The caption takes the corner cell and replaces what stood there. This needs at least one row
    // with a cell in it, which the callers ensure through printable.
    table[0][0] = platform::Trim(caption);
    return table;
}

GridCells wholeGrid(const platform::FlexGrid& grid)
{
    GridCells cells;
    for (int r = 0; r < grid.rows(); ++r)
        cells.rows.push_back(r);
    for (int c = 0; c < grid.cols(); ++c)
        cells.cols.push_back(c);
    return cells;
}

// A cell printed from the current position, cut with "..." where it would run past the header rule's end,
// the right edge of the text on every page.
void printCell(PrinterDevice& printer, const QString& text)
{
    Canvas& c = printer.canvas();
    // The room left is measured from the current position, so the tab to the column has to come
    // first. Keep leaves the line open for the next column.
    c.print(platform::FittedText(c, text, PageEndFraction * printer.width() - c.currentX()), PrintEnd::Keep);
}

// Prints one row's share of a block: its heading again, then data columns firstColumn to
// lastColumn. The page check comes before the heading, so that heading and cells land on the same
// page.
void printGridRow(PrinterDevice& printer, const QStringList& row, int block, int firstColumn, int lastColumn)
{
    Canvas& c = printer.canvas();
    checkHere(printer);
    moveDown(c, RowGap);
    c.tab(HeadingColumn);
    printCell(printer, row[0]);
    // Empty cells at the row's end print nothing: their tabs would only push the line down after a long
    // heading.
    while (lastColumn >= firstColumn && row[lastColumn].isEmpty())
        --lastColumn;
    for (int col = firstColumn; col <= lastColumn; ++col) {
        // Taking off the earlier blocks' columns brings each block back to the same tab stops:
        // column 5 in block 1 goes to 10 + 21 * (5 - 4) = 31, like column 1 in block 0.
        c.tab(HeadingColumn + ColumnStep * (col - ColumnsPerBlock * block));
        printCell(printer, row[col]);
    }
    c.newLine();
}

void printGridTable(PrinterDevice& printer, const GridPrintTable& table)
{
    Canvas& c = printer.canvas();
    bodyFont(c);
    const int last = static_cast<int>(table[0].size()) - 1;
    // Rounds up: 9 data columns give (9 + 3) / 4 = 3 blocks, with columns 1 to 4, 5 to 8 and 9. A
    // table of headings alone gives 0, which the loop raises to one block so that it still prints.
    const int blocks = (last + ColumnsPerBlock - 1) / ColumnsPerBlock;
    for (int b = 0; b < std::max(blocks, 1); ++b) {
        moveDown(c, BlockGap);
        const int first = ColumnsPerBlock * b + 1;
        const int end = std::min(ColumnsPerBlock * b + ColumnsPerBlock, last);
        for (const QStringList& row : table)
            printGridRow(printer, row, b, first, end);
    }
}

// A table without a row or a column has no cell for its caption and nothing to print.
bool printable(const GridCells& cells) { return !cells.rows.empty() && !cells.cols.empty(); }

const platform::FlexGrid* findGrid(const ReportDocument& document, const char* name)
{
    return document.window ? document.window->findChild<const platform::FlexGrid*>(QString::fromLatin1(name)) : nullptr;
}

QString labelCaption(const ReportDocument& document, const char* name)
{
    const auto* label =
        document.window ? document.window->findChild<const platform::Label*>(QString::fromLatin1(name)) : nullptr;
    return label ? label->caption() : QString();
}

// A table a section names: printed with row headings from the grid (no prefix) or generated ones.
struct NamedTable {
    const char* grid;
    const char* caption;
    const char* prefix; // null: PrintGridTable
};

void printTables(PrinterDevice& printer, const ReportDocument& document, std::initializer_list<NamedTable> tables)
{
    for (const NamedTable& t : tables) {
        const platform::FlexGrid* grid = findGrid(document, t.grid);
        // Tables of grids the window does not have are left out.
        if (!grid)
            continue;
        if (t.prefix)
            PrintGridByColumns(printer, *grid, QString::fromLatin1(t.caption), QString::fromLatin1(t.prefix));
        else
            PrintGridTable(printer, *grid, QString::fromLatin1(t.caption));
    }
}

// The tables of an information table of the document window, once the document has come as far as
// `stage`; otherwise, or when the table shows nothing, one line saying so, so that a chosen section is
// never a bare title.
using InformationTables = std::vector<ReportTable> (*)(const platform::FlexGrid&, const common::DecisionRecords&);

void printInformationTables(PrinterDevice& printer, const ReportDocument& document, const char* gridName,
                            std::int16_t stage, InformationTables tablesOf)
{
    const common::DecisionRecords& records = state::docSlot(document.slot).records;
    const platform::FlexGrid* grid = findGrid(document, gridName);
    const std::vector<ReportTable> tables =
        grid && records.DocStatus.WorkflowStage >= stage ? tablesOf(*grid, records) : std::vector<ReportTable>{};
    // A table in the list means that the grid was found, so grid can be dereferenced here without
    // another test.
    for (const ReportTable& table : tables)
        PrintGridTable(printer, *grid, table.caption, table.cells);
    if (!tables.empty())
        return;
    Canvas& c = printer.canvas();
    bodyFont(c);
    moveDown(c, BlockGap);
    checkHere(printer);
    moveDown(c, RowGap);
    c.tab(HeadingColumn);
    c.print(QStringLiteral("No data recorded."));
}

// The count heading and count of an item section, after its title.
void printCount(PrinterDevice& printer, const char* title, const char* heading, const QString& count)
{
    Canvas& c = printer.canvas();
    checkHere(printer);
    moveDown(c, 350);
    PrintSectionTitle(printer, QString::fromLatin1(title));
    moveDown(c, 200);
    checkHere(printer);
    setFace(c, "Times New Roman", 12, true, true, true);
    c.tab(9);
    c.print(QString::fromLatin1(heading), PrintEnd::Keep);
    setFace(c, "Times New Roman", 12, false, false, false);
    c.tab(40);
    c.print(count);
    c.newLine();
    detailFont(c);
    moveDown(c, 200);
}

void printItemHeading(PrinterDevice& printer, const QString& heading)
{
    Canvas& c = printer.canvas();
    checkHere(printer);
    // Set after the page check, which could otherwise replace it with the body font.
    setFace(c, "Arial", 10, true, true, true);
    c.tab(9);
    c.print(heading);
}

// A "label : value" line of an item; the value is left to the caller when it is null.
void printLabel(PrinterDevice& printer, const char* label, const QString* value)
{
    Canvas& c = printer.canvas();
    c.tab(10);
    c.print(QString::fromLatin1(label), PrintEnd::Keep);
    c.tab(22);
    c.print(QStringLiteral(":"), PrintEnd::Keep);
    // The line stays open after the colon, and PrintWrappedText starts at the same column 24 that
    // a value would take here.
    if (!value)
        return;
    c.tab(24);
    c.print(*value);
}

// The item counts come from label texts in the window, so the callers clamp the result to the
// array size before they index the records.
int countOf(const QString& caption) { return platform::CInt(platform::Val(caption)); }

} // namespace

// Starts a new page once y lies beyond nine tenths of the page height; a y exactly on the limit
// stays. With a height of 15000 the limit is 13500. The header changes the font, so the body font
// is set after it, and a caller that needs another font has to set it after this call.
void CheckPageEnd(PrinterDevice& printer, float y)
{
    if (!(y > pageEnd(printer)))
        return;
    printer.newPage();
    PrintPageHeader(printer);
    bodyFont(printer.canvas());
}

// Sets its own absolute position and makes no page check, since CheckPageEnd itself calls it. It
// leaves the header font on, so whatever prints next has to choose its own.
void PrintPageHeader(PrinterDevice& printer)
{
    Canvas& c = printer.canvas();
    c.setCurrentX(HeaderLeft);
    c.setCurrentY(HeaderTop);
    setFace(c, "Times New Roman", 14, false);
    c.print(QStringLiteral("Orvex Analysis Report -- Page: "), PrintEnd::Keep);
    c.print(platform::Str(platform::Variant(static_cast<std::int16_t>(printer.page()))));
    c.setDrawWidth(RuleWidth);
    const double y = c.currentY() + RuleGap;
    c.line({RuleLeft, y}, {PageEndFraction * printer.width(), y});
}

void PrintSectionTitle(PrinterDevice& printer, const QString& title)
{
    checkHere(printer);
    Canvas& c = printer.canvas();
    setFace(c, "Times New Roman", 14, true, false, false);
    // textWidth depends on the font, so the face has to be set before the title is centred.
    c.setCurrentX((printer.width() - c.textWidth(title)) / 2);
    c.print(title);
}

// Centres the text in the font the caller has set; y is the line's absolute top. There is no page
// check, so the caller has to keep the line on the page.
void PrintCenteredLine(PrinterDevice& printer, const QString& text, std::int16_t y)
{
    Canvas& c = printer.canvas();
    c.setCurrentX((printer.width() - c.textWidth(text)) / 2);
    c.setCurrentY(y);
    c.print(text);
}

// Cuts the text every width characters, whether or not a word ends there. A cut inside a word gets
// a hyphen, a cut at a blank gets nothing, and a cut before punctuation pulls that sign up to the
// end of the line. endedWhole is false after such a pull and makes the next piece drop its first
// character. With width 3 the text "abc,def" gives the lines "abc,", "de-" and "f".
void PrintWrappedText(PrinterDevice& printer, const QString& text, std::int16_t width)
{
    const QString t = platform::Trim(text);
    if (t.isEmpty()) {
        // Ends the line even without text, as a label may still stand open on it.
        printer.canvas().newLine();
        return;
    }
    // Rounds up: 200 characters at width 84 give (200 + 83) / 84 = 3 pieces, of 84, 84 and 32
    // characters.
    const int count = static_cast<int>((t.size() + width - 1) / width);
    bool endedWhole = true;
    for (int i = 1; i < count; ++i) {
        const QString piece = t.mid((i - 1) * width, width);
        // Stays in range because i < count leaves at least one character after the cut.
        const QChar next = t.at(i * width);
        checkHere(printer);
        const std::int16_t mode = endedWhole ? 1 : 2;
        if (piece.back() == QLatin1Char(' ') || next == QLatin1Char(' ')) {
            SplitPrintLine(printer, mode, piece, QString());
            endedWhole = true;
        } else if (isPunctuation(next)) {
            SplitPrintLine(printer, mode, piece, QString(next));
            endedWhole = false;
        } else {
            SplitPrintLine(printer, mode, piece, QStringLiteral("-"));
            endedWhole = true;
        }
    }
    checkHere(printer);
    SplitPrintLine(printer, endedWhole ? 1 : 2, t.mid((count - 1) * width), QString());
}

// Mode 1 prints the piece whole, mode 2 without its first character, which the line before already
// shows; other modes print nothing. Leading blanks are dropped so that the lines align at
// WrapColumn.
void SplitPrintLine(PrinterDevice& printer, std::int16_t mode, const QString& piece, const QString& suffix)
{
    if (mode != 1 && mode != 2)
        return;
    Canvas& c = printer.canvas();
    c.tab(WrapColumn);
    c.print(platform::LTrim(mode == 2 ? piece.mid(1) : piece) + suffix);
}

void PrintGridTable(PrinterDevice& printer, const platform::FlexGrid& grid, const QString& caption)
{
    PrintGridTable(printer, grid, caption, wholeGrid(grid));
}

void PrintGridTable(PrinterDevice& printer, const platform::FlexGrid& grid, const QString& caption,
                    const GridCells& cells)
{
    if (printable(cells))
        printGridTable(printer, copyGrid(grid, caption, nullptr, cells));
}

// Here the grid's column 0 prints as data too, because the row headings are generated from prefix.
void PrintGridByColumns(PrinterDevice& printer, const platform::FlexGrid& grid, const QString& caption,
                        const QString& prefix)
{
    const GridCells cells = wholeGrid(grid);
    if (printable(cells))
        printGridTable(printer, copyGrid(grid, caption, &prefix, cells));
}

void PrintReportCover(PrinterDevice& printer, const QString& title, const QString& goal, const QDate& date)
{
    Canvas& c = printer.canvas();
    const double W = printer.width();
    const double H = printer.height();
    c.setCurrentX(W / 10);
    c.setCurrentY(H / 10);
    c.setDrawWidth(RuleWidth);
    c.line({W / 10, H / 10}, {W / 10 + 8 * W / 10, H / 10 + 8 * H / 10}, std::nullopt, platform::LineForm::Box);

    // Each line's top from the line before, rounded as the centred line takes it.
    const auto below = [&c](double gap) { return platform::CInt(platform::Variant(c.currentY() + gap)); };
    const auto top = [](double y) { return platform::CInt(platform::Variant(y)); };

    setFace(c, "Times New Roman", 36, false);
    PrintCenteredLine(printer, QStringLiteral("ANALYSIS REPORT"), top(H / 5));
    setFace(c, "Arial", 12, false);
    c.setFontItalic(true);
    PrintCenteredLine(printer, QStringLiteral("from"), below(200));
    setFace(c, "Arial", 14, false);
    c.setFontItalic(false);
    PrintCenteredLine(printer, QStringLiteral("MCDM ANALYSIS TOOL"), below(100));
    setFace(c, "Times New Roman", 28, true);
    c.setFontItalic(true);
    PrintCenteredLine(printer, QStringLiteral("Orvex"), below(100));
    setFace(c, "Times New Roman", 12, true);
    c.setFontItalic(false);
    PrintCenteredLine(printer, QStringLiteral("for Windows v1.0"), below(50));

    setFace(c, "Arial", 14, true, false, true);
    PrintCenteredLine(printer, QStringLiteral("TITLE"), top(H / 2));
    setFace(c, "Times New Roman", 12, true, false, false);
    PrintCenteredLine(printer, platform::Trim(title), below(50));
    setFace(c, "Arial", 14, true, false, true);
    PrintCenteredLine(printer, QStringLiteral("DECISION GOAL"), below(300));

    setFace(c, "Times New Roman", 12, true, false, false);
    // The added blank guarantees that the search below finds one. It also counts towards the
    // length, so a trimmed goal of exactly 50 characters is already split; if the added blank is
    // the one found, the second line is empty.
    const QString g = platform::Trim(goal) + QLatin1Char(' ');
    if (g.size() > 50) {
        // The first blank from position 35 on; the added one at the end at the latest.
        const qsizetype k = g.indexOf(QLatin1Char(' '), 34) + 1;
        PrintCenteredLine(printer, g.left(k), below(50));
        PrintCenteredLine(printer, g.mid(k), below(50));
    } else {
        PrintCenteredLine(printer, g, below(50));
    }

    setFace(c, "Arial", 14, true, false, true);
    PrintCenteredLine(printer, QStringLiteral("DATE"), below(300));
    setFace(c, "Times New Roman", 12, true, false, false);
    const QString day =
        platform::Format(platform::Variant(platform::toDate(date)), QStringLiteral("dddd, mmmm dd, yyyy"));
    c.setCurrentX((W - c.textWidth(day)) / 2);
    c.setCurrentY(c.currentY() + 50);
    c.print(day);
}

void PrintAboutAlternatives(PrinterDevice& printer, const ReportDocument& document)
{
    const QString caption = labelCaption(document, "lblAlternativeNo");
    printCount(printer, "ALTERNATIVES' INFORMATION", "Number of the Alternatives: ", caption);
    const common::DocAlternatives& alternatives = state::docSlot(document.slot).records.DocAlternatives;
    const int n = std::clamp(countOf(caption), 0, common::MaxAlternatives);
    for (int i = 0; i < n; ++i) {
        printItemHeading(printer, QStringLiteral("Alt.") + QString::number(i + 1));
        checkHere(printer);
        detailFont(printer.canvas());
        const QString name = platform::LTrim(alternatives.AltName[static_cast<std::size_t>(i)]);
        printLabel(printer, "Name", &name);
        checkHere(printer);
        printLabel(printer, "Description", nullptr);
        PrintWrappedText(printer, alternatives.AltDescription[static_cast<std::size_t>(i)], WrapWidth);
        printer.canvas().newLine();
    }
}

void PrintAboutCriteria(PrinterDevice& printer, const ReportDocument& document)
{
    const QString caption = labelCaption(document, "lblAttributeNo");
    printCount(printer, "CRITERIA'S INFORMATION", "Number of the Criteria: ", caption);
    const common::DocAttributes& attributes = state::docSlot(document.slot).records.DocAttributes;
    const int m = std::clamp(countOf(caption), 0, common::MaxAttributes);
    for (int j = 0; j < m; ++j) {
        const auto at = static_cast<std::size_t>(j);
        printItemHeading(printer, QStringLiteral("Crit.") + QString::number(j + 1));
        checkHere(printer);
        detailFont(printer.canvas());
        const QString name = platform::LTrim(attributes.AttName[at]);
        printLabel(printer, "Name", &name);
        checkHere(printer);
        // Cost is the one group tested; an attribute in any other group prints as
        // benefit-oriented.
        const QString property = common::GroupOf(attributes, j) == common::AttGroup::Cost
                                     ? QStringLiteral("Cost-oriented")
                                     : QStringLiteral("Benefit-oriented");
        printLabel(printer, "Property", &property);
        checkHere(printer);
        printLabel(printer, "Definition", nullptr);
        PrintWrappedText(printer, attributes.AttDefinition[at], WrapWidth);
        printer.canvas().newLine();
    }
}

void PrintDecisionData(PrinterDevice& printer, const ReportDocument& document)
{
    PrintSectionTitle(printer, QStringLiteral("DECISION TABLE DATA"));
    printTables(printer, document, {{"gridDTScores", "Decision Data", nullptr}});
}

void PrintUtilityData(PrinterDevice& printer, const ReportDocument& document)
{
    PrintSectionTitle(printer, QStringLiteral("UTILITY TABLE DATA"));
    // The value table's headings stand in row 1 and column 1 (row 0 and column 0 stay empty), and its last
    // columns and rows are spare: printed from its heading cell, every block repeats the names.
    if (const platform::FlexGrid* values = findGrid(document, "gridVTValues"))
        PrintGridTable(printer, *values, QStringLiteral("Utility Data"), UsedCells(*values, 1, 1));
    // These two grids get generated row headings, "For Crit.1" and so on, and their first column
    // prints as data.
    printTables(printer, document,
                {{"gridUTParameters", "U.F. Parameters", "Crit."},
                 {"gridUTPreferentialScores", "Preferential Scores", "Crit."}});
}

void PrintProtocolData(PrinterDevice& printer, const ReportDocument& document)
{
    PrintSectionTitle(printer, QStringLiteral("TRADE-OFF PROTOCOL"));
    printInformationTables(printer, document, "gridVJInfo", state::Stage::Weights, VJInfoReportTables);
}

void PrintResults(PrinterDevice& printer, const ReportDocument& document)
{
    PrintSectionTitle(printer, QStringLiteral("DATA ON RESULT AND ANALYSIS"));
    printInformationTables(printer, document, "gridPCInfo", state::Stage::Priorities, PCInfoReportTables);
}

// Runs the sections in the order given: a code listed twice prints twice, and an empty list leaves
// just the page header, after the cover if one is asked for.
void PrintReport(PrinterDevice& printer, const ReportDocument& document, const std::vector<int>& sections,
                 bool withCover, const QDate& date)
{
    using Section = void (*)(PrinterDevice&, const ReportDocument&);
    // The codes in sections index this array directly, so they have to lie between 0 and 5, and
    // reordering the entries changes what a code prints: 2 is the decision table, 5 the results.
    static constexpr Section routines[] = {PrintAboutAlternatives, PrintAboutCriteria, PrintDecisionData,
                                           PrintUtilityData,       PrintProtocolData,  PrintResults};
    // The cover takes a page of its own, without the page header.
    if (withCover) {
        PrintReportCover(printer, labelCaption(document, "lblTitle"), labelCaption(document, "lblObjective"), date);
        printer.newPage();
    }
    PrintPageHeader(printer);
    for (const int code : sections) {
        checkHere(printer);
        routines[code](printer, document);
    }
}

} // namespace tables
