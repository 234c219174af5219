// The report's pages on the recording printer: an A4 sheet of 11906 x 16838 twips and the fixed metric (a
// character of a p-point font p x 10 twips wide, a line p x 24 twips high), so every position below is
// worked out by hand from the report's constants.
#include "TableFixture.h"

#include <tables/PRINTOUT.h>

#include <platform/controls/StaticControls.h>
#include <platform/testing/RecordingPrinter.h>

#include <QDate>

#include <cmath>

using platform::CanvasCall;
using platform::RecordingPrinter;

namespace {

// Kept in single precision so that the first case of the page-end test lies exactly on the limit.
// Neighbouring floats of this size are about 0.001 apart, so 15154.21f is clearly beyond it.
constexpr float PageEnd = 15154.2f; // single(0.9 x 16838)

// One printed text with its position in twips, its page counted from 1 and the font recorded with
// the call.
struct Printed {
    QString text;
    double x;
    double y;
    int page;
    platform::CanvasFont font;
};

// Keeps the print calls in drawing order and drops lines and boxes, so an index into the result
// counts texts alone. The tests rely on that when they step over the label's two items or the page
// header's two.
std::vector<Printed> printed(const RecordingPrinter& printer)
{
    std::vector<Printed> out;
    const auto& starts = printer.pageStarts();
    for (std::size_t i = 0; i < printer.calls().size(); ++i) {
        const CanvasCall& call = printer.calls()[i];
        if (call.kind != CanvasCall::Kind::Print)
            continue;
        // The number of page starts at or before this call is its page. A call that sits exactly
        // on a start belongs to the page beginning there: with starts 0 and 5, call 4 is on page 1
        // and call 5 on page 2.
        const int page = static_cast<int>(std::upper_bound(starts.begin(), starts.end(), i) - starts.begin());
        // Positions pass through the device's pixels: compared to a ten-thousandth of a twip.
        const auto near = [](double v) { return std::round(v * 1e4) / 1e4; };
        out.push_back({call.text, near(call.from.x()), near(call.from.y()), page, call.font});
    }
    return out;
}

QStringList textsOf(const RecordingPrinter& printer)
{
    QStringList texts;
    for (const Printed& p : printed(printer))
        texts << p.text;
    return texts;
}

// The result points into the printer's own list of calls, so read it before drawing anything more
// on that printer. It is null when no call of the kind was recorded, which is why callers assert
// on it first.
const CanvasCall* firstOf(const RecordingPrinter& printer, CanvasCall::Kind kind)
{
    for (const CanvasCall& call : printer.calls())
        if (call.kind == kind)
            return &call;
    return nullptr;
}

// "Description" and its colon as the sections leave them, the position kept after the colon.
void printLabelLine(RecordingPrinter& printer)
{
    // The font comes first because a column is as wide as one of its characters, here 100 twips.
    // Column 10 is then x 900, the label ends at 2000, and the colon at column 22 fills 2100 to
    // 2200. That leaves column 24, x 2300, still reachable on the same line.
    printer.setFont({QStringLiteral("Arial"), 10});
    printer.tab(10);
    printer.print(QStringLiteral("Description"), platform::PrintEnd::Keep);
    printer.tab(22);
    printer.print(QStringLiteral(":"), platform::PrintEnd::Keep);
}

// A position exactly on the limit stays on its page and draws nothing; the break needs a position
// strictly beyond it.
TEST(ReportPages, PageEndBeginsTheNextPageUnderItsHeader)
{
    struct Case {
        float y;
        bool breaks;
    };
    for (const Case c : {Case{PageEnd, false}, Case{15154.21f, true}}) {
        RecordingPrinter printer;
        // A font that neither the header nor the body uses, so the font checks below fail if the
        // header leaves the caller's font in place.
        printer.setFont({QStringLiteral("Times New Roman"), 12, true});
        tables::CheckPageEnd(printer, c.y);
        EXPECT_EQ(printer.page(), c.breaks ? 2 : 1) << c.y;
        if (!c.breaks) {
            EXPECT_TRUE(printer.calls().empty());
            continue;
        }
        const std::vector<Printed> items = printed(printer);
        ASSERT_EQ(items.size(), 2u);
        EXPECT_EQ(items[0].text, "Orvex Analysis Report -- Page: ");
        EXPECT_EQ(items[0].x, 800);
        EXPECT_EQ(items[0].y, 800);
        EXPECT_EQ(items[0].font, (platform::CanvasFont{QStringLiteral("Times New Roman"), 14}));
        // The number item right after the text's 31 characters of 140 twips.
        EXPECT_EQ(items[1].text, " 2");
        EXPECT_EQ(items[1].x, 800 + 31 * 140);
        EXPECT_EQ(items[1].page, 2);
        const CanvasCall* rule = firstOf(printer, CanvasCall::Kind::Line);
        ASSERT_NE(rule, nullptr);
        // The header text starts at 800 and is 14 x 24 = 336 high, so the rule lies 80 below its
        // lower edge. Its right end is 0.9 x 11906, compared with a tolerance because that product
        // is not exact in binary.
        EXPECT_EQ(rule->from, QPointF(600, 1216));
        EXPECT_NEAR(rule->to.x(), 10715.4, 1e-9);
        EXPECT_EQ(rule->to.y(), 1216);
        EXPECT_EQ(rule->drawWidth, 5);
        // The body font follows; the header leaves the position at the rule's right end.
        EXPECT_EQ(printer.font(), (platform::CanvasFont{QStringLiteral("Arial"), 10}));
        EXPECT_NEAR(printer.currentX(), 10715.4, 1e-9);
        EXPECT_EQ(printer.currentY(), 1216);
    }
}

TEST(ReportPages, TitleAtThePageEndLandsCentredUnderTheRule)
{
    RecordingPrinter printer;
    // Beyond the limit of 15154.2, so the page must break before the title is placed. Items 0 and
    // 1 are then the new page's header, and the title is item 2.
    printer.setCurrentY(15200);
    tables::PrintSectionTitle(printer, QStringLiteral("DECISION TABLE DATA"));
    const std::vector<Printed> items = printed(printer);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[2].text, "DECISION TABLE DATA");
    EXPECT_EQ(items[2].page, 2);
    // 19 characters of 140 twips are 2660 wide, which puts the left edge at 4623. The title takes
    // the rule's own y, without stepping down a line first.
    EXPECT_EQ(items[2].x, (11906 - 19 * 140) / 2.0);
    EXPECT_EQ(items[2].y, 1216);
    EXPECT_EQ(items[2].font, (platform::CanvasFont{QStringLiteral("Times New Roman"), 14, true}));
    // The title ends its line.
    EXPECT_EQ(printer.currentX(), 0);
    EXPECT_EQ(printer.currentY(), 1216 + 14 * 24);
}

TEST(ReportPages, WrappedTextCutsAtCharacterCounts)
{
    const QString a84(84, QLatin1Char('a'));
    struct Case {
        const char* what;
        QString text;
        QStringList lines;
    };
    // A line takes 84 characters, and the character after the cut decides its ending. A letter or
    // an opening parenthesis adds a hyphen, a comma is pulled up to make 85 characters, and a
    // blank adds nothing. Blanks at the start of the remainder are dropped, but one inside the 84
    // stays: 83 letters and four blanks give a first line ending in a blank, then "d".
    const Case cases[] = {
        {"exactly 84", a84, {a84}},
        {"85 letters", a84 + "b", {a84 + "-", "b"}},
        {"200 letters", QString(200, QLatin1Char('c')), {QString(84, 'c') + "-", QString(84, 'c') + "-", QString(32, 'c')}},
        {"a comma after the cut", a84 + ",  next", {a84 + ",", "next"}},
        {"an opening parenthesis after the cut", a84 + "(b)", {a84 + "-", "(b)"}},
        {"a blank after the cut", a84 + "   rest", {a84, "rest"}},
        {"blanks around the text", "  " + a84 + "b  ", {a84 + "-", "b"}},
        {"a piece starting with blanks", QString(83, 'a') + "    d", {QString(83, 'a') + " ", "d"}},
        {"empty", QString(), {}},
        {"all blanks", QStringLiteral("   "), {}},
    };
    for (const Case& c : cases) {
        RecordingPrinter printer;
        printer.setCurrentY(1000);
        printLabelLine(printer);
        tables::PrintWrappedText(printer, c.text, 84);
        const std::vector<Printed> items = printed(printer);
        // The first two items are the label and its colon; the wrapped lines come after them.
        ASSERT_EQ(items.size(), 2u + c.lines.size()) << c.what;
        for (qsizetype k = 0; k < c.lines.size(); ++k) {
            const Printed& line = items[2 + static_cast<std::size_t>(k)];
            EXPECT_EQ(line.text, c.lines[k]) << c.what;
            // Column 24 of the 100-twip body font, the first line on the label's own line.
            EXPECT_EQ(line.x, 2300) << c.what;
            EXPECT_EQ(line.y, 1000 + 240 * k) << c.what;
        }
        // Even with nothing printed the label's line has ended.
        EXPECT_EQ(printer.currentX(), 0) << c.what;
        // An empty text counts as one line here: the label was printed with its position kept, so
        // the wrapping must still end that line, or the next output would land beside the colon.
        EXPECT_EQ(printer.currentY(), 1000 + 240 * std::max<qsizetype>(c.lines.size(), 1)) << c.what;
    }
}

TEST(ReportPages, WrappedLineAfterABreakStartsOneLineBelowTheRule)
{
    RecordingPrinter printer;
    // The first piece still fits at 15100, but the next line would be at 15340, beyond 15154.2.
    // The break therefore falls between the two pieces: two label items, the first piece, two
    // header items and the last letter make six.
    printer.setCurrentY(15100);
    printLabelLine(printer);
    tables::PrintWrappedText(printer, QString(85, QLatin1Char('e')), 84);
    const std::vector<Printed> items = printed(printer);
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items[2].y, 15100);
    EXPECT_EQ(items[3].text, "Orvex Analysis Report -- Page: ");
    EXPECT_EQ(items[5].text, "e");
    EXPECT_EQ(items[5].page, 2);
    EXPECT_EQ(items[5].x, 2300);
    // The header leaves the position at x 10715.4, already past column 24 at 2300, so reaching
    // that column takes a new line: 1216 + 240 = 1456. A centred title does not have this step.
    EXPECT_EQ(items[5].y, 1216 + 240);
}

// A mode without a case of its own must neither draw nor move the position.
TEST(ReportPages, SplitLineOfAnotherModePrintsNothing)
{
    RecordingPrinter printer;
    tables::SplitPrintLine(printer, 3, QStringLiteral("piece"), QStringLiteral("-"));
    EXPECT_TRUE(printer.calls().empty());
    EXPECT_EQ(printer.currentY(), 0);
}

// A grid of the given size whose cells read "r<row>c<col>", with blanks around the texts.
std::unique_ptr<platform::FlexGrid> gridOf(int rows, int cols)
{
    auto grid = std::make_unique<platform::FlexGrid>();
    grid->setRows(rows);
    grid->setCols(cols);
    // With no fixed rows or columns every cell is an ordinary one, so the headings the report
    // prints come from its own handling of row 0 and column 0.
    grid->setFixedRows(0);
    grid->setFixedCols(0);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            grid->setTextMatrix(r, c, QStringLiteral(" r%1c%2 ").arg(r).arg(c));
    return grid;
}

// By rows, grid column 0 is the heading column, repeated in each block with the caption in place
// of its first cell; six columns leave five for data and so need two blocks. By columns, every
// grid column is data and the row headings are made from the prefix and the row number, so five
// columns already need two blocks.
TEST(ReportGrids, BlocksOfFourDataColumnsRepeatTheHeadings)
{
    struct Case {
        int cols;
        bool byColumns;
        std::vector<QStringList> blocks; // the texts of row 0 in each block
        QString rowHeading;               // of row 1
    };
    const Case cases[] = {
        {1, false, {{"Cap"}}, "r1c0"},
        {5, false, {{"Cap", "r0c1", "r0c2", "r0c3", "r0c4"}}, "r1c0"},
        {6, false, {{"Cap", "r0c1", "r0c2", "r0c3", "r0c4"}, {"Cap", "r0c5"}}, "r1c0"},
        {9, false, {{"Cap", "r0c1", "r0c2", "r0c3", "r0c4"}, {"Cap", "r0c5", "r0c6", "r0c7", "r0c8"}}, "r1c0"},
        {4, true, {{"Cap", "r0c0", "r0c1", "r0c2", "r0c3"}}, "For Crit.1"},
        {5, true, {{"Cap", "r0c0", "r0c1", "r0c2", "r0c3"}, {"Cap", "r0c4"}}, "For Crit.1"},
    };
    for (const Case& c : cases) {
        const auto grid = gridOf(3, c.cols);
        // A known current cell, checked again at the end, so that a printing routine which selects
        // cells to read them is noticed.
        grid->setRow(1);
        grid->setCol(0);
        RecordingPrinter printer;
        printer.setCurrentY(1000);
        if (c.byColumns)
            tables::PrintGridByColumns(printer, *grid, QStringLiteral(" Cap "), QStringLiteral("Crit."));
        else
            tables::PrintGridTable(printer, *grid, QStringLiteral(" Cap "));
        const std::vector<Printed> items = printed(printer);
        std::size_t at = 0;
        double y = 1000;
        for (const QStringList& header : c.blocks) {
            // Each block opens with a gap of 350, and each row adds 50 before it prints. Starting
            // from 1000, the rows lie at 1400, 1690 and 1980 and the block ends at 2220, so a
            // second block has its first row at 2620.
            y += 350 + 50;
            // Row 0: the heading column at column 10 (900 twips), data every 21 columns (2100 twips).
            for (qsizetype k = 0; k < header.size(); ++k) {
                ASSERT_LT(at, items.size()) << c.cols;
                EXPECT_EQ(items[at].text, header[k]) << c.cols;
                EXPECT_NEAR(items[at].x, 900 + 2100 * k, 1e-6) << c.cols;
                EXPECT_NEAR(items[at].y, y, 1e-6) << c.cols;
                ++at;
            }
            // Rows 1 and 2 follow, each 50 below the line before.
            y += 240 + 50;
            EXPECT_EQ(items[at].text, c.rowHeading);
            EXPECT_NEAR(items[at].y, y, 1e-6);
            // Only the heading of this row is compared; the step passes over its data cells, as
            // many as in row 0.
            at += static_cast<std::size_t>(header.size());
            y += 240 + 50;
            EXPECT_EQ(items[at].text, c.byColumns ? "For Crit.2" : "r2c0");
            at += static_cast<std::size_t>(header.size());
            y += 240;
        }
        EXPECT_EQ(at, items.size()) << c.cols;
        EXPECT_NEAR(printer.currentY(), y, 1e-6) << c.cols;
        // The texts are read without moving the grid's current cell.
        EXPECT_EQ(grid->row(), 1);
        EXPECT_EQ(grid->col(), 0);
    }
}

// An overlong cell is neither cut nor wrapped. The cell after it keeps its column and moves down
// one line, from 400 to 640.
TEST(ReportGrids, LongCellPushesTheRestOfItsRowToTheNextLine)
{
    const auto grid = gridOf(1, 3);
    grid->setTextMatrix(0, 1, QString(22, QLatin1Char('w')));
    RecordingPrinter printer;
    tables::PrintGridTable(printer, *grid, QStringLiteral("Cap"));
    const std::vector<Printed> items = printed(printer);
    ASSERT_EQ(items.size(), 3u);
    // 22 characters from 3000 reach 5200, beyond column 52 (5100): the next cell goes to the next line.
    EXPECT_EQ(items[2].text, "r0c2");
    EXPECT_EQ(items[2].x, 5100);
    EXPECT_EQ(items[2].y, 400 + 240);
}

// Without rows not even the caption is drawn, in either layout.
TEST(ReportGrids, GridWithoutCellsPrintsNothing)
{
    const auto grid = gridOf(0, 3);
    RecordingPrinter printer;
    tables::PrintGridTable(printer, *grid, QStringLiteral("Cap"));
    tables::PrintGridByColumns(printer, *grid, QStringLiteral("Cap"), QStringLiteral("Crit."));
    EXPECT_TRUE(printer.calls().empty());
}

TEST(ReportCover, FrameLinesAndDate)
{
    RecordingPrinter printer;
    tables::PrintReportCover(printer, QStringLiteral(" Company car "), QStringLiteral("Choose a car"),
                             QDate(2023, 12, 15));
    const CanvasCall* frame = firstOf(printer, CanvasCall::Kind::Box);
    ASSERT_NE(frame, nullptr);
    // The frame runs from a tenth to nine tenths of the sheet in both directions.
    EXPECT_NEAR(frame->from.x(), 1190.6, 1e-9);
    EXPECT_NEAR(frame->from.y(), 1683.8, 1e-9);
    EXPECT_NEAR(frame->to.x(), 10715.4, 1e-9);
    EXPECT_NEAR(frame->to.y(), 15154.2, 1e-9);
    EXPECT_EQ(frame->drawWidth, 5);

    const std::vector<Printed> items = printed(printer);
    // The title loses its outer blanks, while the goal gains one at its end. That blank counts in
    // the centring: 13 characters of 120 twips put the goal at x 5173.
    const QStringList expected = {"ANALYSIS REPORT", "from", "MCDM ANALYSIS TOOL", "Orvex", "for Windows v1.0",
                                  "TITLE", "Company car", "DECISION GOAL", "Choose a car ", "DATE",
                                  "Friday, December 15, 2023"};
    EXPECT_EQ(textsOf(printer), expected);
    ASSERT_EQ(items.size(), 11u);
    using Font = platform::CanvasFont;
    const QString tnr = QStringLiteral("Times New Roman"), arial = QStringLiteral("Arial");
    struct Line {
        Font font;
        double top;
    };
    // Each top: the line before's top and height (size x 24), then the gap; 3368 = CInt(H / 5), 8419 = CInt(H / 2).
    const Line lines[] = {
        {Font{tnr, 36}, 3368},
        {Font{arial, 12, false, true}, 3368 + 864 + 200},
        {Font{arial, 14}, 4432 + 288 + 100},
        {Font{tnr, 28, true, true}, 4820 + 336 + 100},
        {Font{tnr, 12, true}, 5256 + 672 + 50},
        {Font{arial, 14, true, false, true}, 8419},
        {Font{tnr, 12, true}, 8419 + 336 + 50},
        {Font{arial, 14, true, false, true}, 8805 + 288 + 300},
        {Font{tnr, 12, true}, 9393 + 336 + 50},
        {Font{arial, 14, true, false, true}, 9779 + 288 + 300},
        {Font{tnr, 12, true}, 10367 + 336 + 50},
    };
    for (std::size_t k = 0; k < items.size(); ++k) {
        EXPECT_EQ(items[k].font, lines[k].font) << k;
        EXPECT_EQ(items[k].y, lines[k].top) << k;
        // Centred on the sheet by the fixed metric.
        EXPECT_EQ(items[k].x, (11906 - items[k].text.size() * items[k].font.size * 10) / 2) << k;
    }
    EXPECT_EQ(printer.page(), 1);
}

// The limit applies to the goal with its added blank: 49 letters make 50 characters and stay
// whole, 50 letters make 51 and are split. The cut is at the first blank from position 35 on, so
// the blank at position 5 in the last case is ignored. Where the added blank is the one found, the
// second line is empty.
TEST(ReportCover, GoalSplitsAfterFiftyCharacters)
{
    struct Case {
        QString goal;
        QStringList lines;
    };
    const Case cases[] = {
        {QString(49, 'g'), {QString(49, 'g') + " "}},
        {QString(50, 'g'), {QString(50, 'g') + " ", ""}},
        // The first blank at or after position 35 is at 41: 41 characters, then the other 20.
        {"aaa bbb" + QString(33, 'c') + " " + QString(19, 'd'), {"aaa bbb" + QString(33, 'c') + " ", QString(19, 'd') + " "}},
        {"aaaa " + QString(55, 'e'), {"aaaa " + QString(55, 'e') + " ", ""}},
    };
    for (const Case& c : cases) {
        RecordingPrinter printer;
        tables::PrintReportCover(printer, QStringLiteral("T"), c.goal, QDate(2023, 12, 15));
        const QStringList texts = textsOf(printer);
        const qsizetype at = texts.indexOf(QStringLiteral("DECISION GOAL"));
        const qsizetype date = texts.indexOf(QStringLiteral("DATE"));
        // The goal's lines are whatever was printed between the two headings.
        QStringList printedLines = texts.mid(at + 1, date - at - 1);
        QStringList expected = c.lines;
        expected.removeAll(QString()); // an empty line is not drawn, only stepped over
        EXPECT_EQ(printedLines, expected) << c.goal.toStdString();
        // Every goal line, drawn or empty, lies 288 + 50 below the one before; DATE 300 below the last.
        const std::vector<Printed> items = printed(printer);
        // One goal line puts DATE at 10367; a second one, even if empty, moves it to 10705.
        EXPECT_EQ(items[static_cast<std::size_t>(date)].y, 9779 + 338 * (c.lines.size() - 1) + 288 + 300)
            << c.goal.toStdString();
    }
}

} // namespace
