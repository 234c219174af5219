// The value-judgement table on a document window: layouts per weighting method, the header rows, the
// MAVT/AHP weights and the DEA ratio groups cell by cell, refills, and its tab.
#include "InfoTableFixture.h"

#include <tables/TableServices.h>

#include <state/DocumentState.h>

#include <platform/controls/TabStrip.h>

#include <QGuiApplication>

#include <array>
#include <vector>

namespace {

using namespace infotable;
using platform::Variant;


// Gives short names to the three steps on the document's own window. Format sets the grid's size,
// widths and alignments for the weighting method; display and refresh both fill the cells, but
// only display marks the document as modified.
struct VJFixture : InfoTableFixture {
    void format() { tables::FormatVJInfoTable(window); }
    void display() { tables::DisplayVJInfoTable(window); }
    void refresh() { tables::RefreshVJInfoTable(window); }

    // Three attributes "Price", "", "Comfort" with weights, lower and upper bounds.
    void mavtWeights(const char* key)
    {
        // The middle attribute has no name, which shows that its row is still written with its
        // numbers.
        attributes({{"Price", "0"}, {"", "0"}, {"Comfort", "1"}});
        r.DocWeights.VJType = QString::fromLatin1(key);
        // The numbers exercise the rounding to four decimals. 0.09375 and the lower bound 0.03125
        // are exact ties and go to the even digit: 0.0938 and 0.0312. The bound 1234.5 shows that
        // no thousands separator is used here.
        r.DocWeights.Weights = {1.0 / 3, 0.25, 0.09375};
        r.DocWeights.WeightsL = {0.03125, 0, -0.5};
        r.DocWeights.WeightsH = {2.0 / 3, 1, 1234.5};
    }
    // Attributes C1 (cost), B1, B2 (benefit), C2 (cost); references C1 and B2.
    void deaRatios(const char* key)
    {
        attributes({{"C1", "1"}, {"B1", "0"}, {"B2", "0"}, {"C2", "1"}});
        r.DocWeights.VJType = QString::fromLatin1(key);
        // The references are attribute indexes counted from 0 over the whole document, not within
        // a group: 0 is C1 and 2 is B2. They are Variants because a document can also leave them
        // Empty.
        r.DocWeights.CRefAttID = Variant(common::Integer(0));
        r.DocWeights.BRefAttID = Variant(common::Integer(2));
        // Each kind of region occurs once: B1 has differing bounds and shows a range, C2 has equal
        // bounds and shows one number, and B2 has differing bounds but is a reference, so its
        // point is shown.
        r.DocWeights.WeightsL = {1, 0.8, 0.9, 0.5};
        r.DocWeights.Weights = {1, 1, 1, 0.5};
        r.DocWeights.WeightsH = {1, 1.25, 1.1, 0.5};
    }
};

// The row count is the number of attributes plus 9 for the MAVT and AHP keys and plus 11 for the
// DEA keys, which need a second caption row and a blank row between the groups. Three attributes
// thus give 12 and 14 rows, none 9 and 11.
TEST(ValueJudgementTable, EachMethodHasItsLayoutAndOtherKeysOnlyTheFocusAndMergeSettings)
{
    struct Case {
        const char* key;
        int AttNum;
        int rows, cols;
        std::vector<double> widths;
    };
    const std::vector<double> mavt{405, 3000, 1995, 1995, 1995, 2010};
    const std::vector<double> dea{405, 4005, 2400, 4005, 600};
    const std::vector<Case> cases = {
        {"MAVT_DIRECT", 3, 12, 6, mavt},
        {"MAVT_TRADEOFFS", 3, 12, 6, mavt},
        {"AHP_PAIRWISE_COMPARISONS", 0, 9, 6, mavt},
        {"MAVT_DIRECT", 31, 40, 6, mavt},
        {"DEA_DIRECT", 3, 14, 5, dea},
        {"DEA_TRADEOFFS", 0, 11, 5, dea},
        {"DEA_TRADEOFFS", 31, 42, 5, dea},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.AttNum));
        VJFixture t;
        t.r.DocWeights.VJType = QString::fromLatin1(c.key);
        t.r.DecisionFileHeader.AttNum = static_cast<common::Integer>(c.AttNum);
        t.format();
        EXPECT_EQ(t.vj.rows(), c.rows);
        EXPECT_EQ(t.vj.cols(), c.cols);
        EXPECT_EQ(widths(t.vj), c.widths);
        EXPECT_EQ(t.vj.fixedRows(), 0);
        EXPECT_EQ(t.vj.fixedCols(), 0);
        // Row 0 and column 0 are ordinary cells in view, not scrolled away behind former headings.
        EXPECT_EQ(t.vj.topRow(), 0);
        EXPECT_EQ(t.vj.leftCol(), 0);
        EXPECT_EQ(t.vj.focusRect(), 0);
        EXPECT_EQ(t.vj.mergeCells(), 2);
        // Merging is allowed for row 1 alone of these two, so that the title can span two columns
        // while equal texts further down stay apart.
        EXPECT_TRUE(t.vj.mergeRow(1));
        EXPECT_FALSE(t.vj.mergeRow(2));
        // The MAVT and AHP layouts align these columns left. The DEA layouts leave them at 9, the
        // alignment the columns also have under a key without a layout.
        for (int col = 1; col <= 4; ++col)
            EXPECT_EQ(t.vj.colAlignment(col), c.cols == 6 ? Left : 9) << col;
    }
    // Keys are matched exactly, including case, so "mavt_direct" finds no layout.
    for (const char* key : {"", "No approach used", "MAVT_PAIRWISE", "mavt_direct"}) {
        SCOPED_TRACE(key);
        VJFixture t;
        t.r.DocWeights.VJType = QString::fromLatin1(key);
        t.r.DecisionFileHeader.AttNum = 5;
        t.format();
        // With five attributes a layout would give 14 or 16 rows. The 10 rows and 4 columns show
        // that the grid kept the size it had, while the fixed rows, focus and merge settings were
        // still applied.
        EXPECT_EQ(t.vj.rows(), 10);
        EXPECT_EQ(t.vj.cols(), 4);
        EXPECT_EQ(t.vj.fixedRows(), 0);
        EXPECT_EQ(t.vj.fixedCols(), 0);
        EXPECT_EQ(t.vj.focusRect(), 0);
        EXPECT_EQ(t.vj.mergeCells(), 2);
        EXPECT_TRUE(t.vj.mergeRow(1));
        for (int col = 0; col < 4; ++col)
            EXPECT_EQ(t.vj.colAlignment(col), 9) << col;
    }
}

// A layout changes only what it sets itself, so the result depends on the one before it. The DEA
// layout sets no alignment for columns 1 to 4, and the left alignment of the MAVT layout remains.
TEST(ValueJudgementTable, ADeaLayoutAfterAMavtOneKeepsTheLeftAlignedColumns)
{
    VJFixture t;
    t.r.DecisionFileHeader.AttNum = 2;
    t.r.DocWeights.VJType = QStringLiteral("MAVT_DIRECT");
    t.format();
    t.r.DocWeights.VJType = QStringLiteral("DEA_DIRECT");
    t.format();
    EXPECT_EQ(widths(t.vj), (std::vector<double>{405, 4005, 2400, 4005, 600}));
    for (int col = 1; col <= 4; ++col)
        EXPECT_EQ(t.vj.colAlignment(col), Left) << col;
    EXPECT_EQ(t.vj.colAlignment(0), 9);
    // And a key without a layout leaves the DEA geometry as it is.
    t.r.DocWeights.VJType = QStringLiteral("MAVT_PAIRWISE");
    t.format();
    // Two attributes plus 11 rows, as the DEA layout left them.
    EXPECT_EQ(t.vj.rows(), 13);
    EXPECT_EQ(widths(t.vj), (std::vector<double>{405, 4005, 2400, 4005, 600}));
}

// The header is checked for every key through both ways of filling. DEA tables state no date or
// time, the others do, and a key without a title leaves the whole table empty.
TEST(ValueJudgementTable, HeaderRowsNameTheMethodAndTheMomentAndDisplayAloneMarksTheDocument)
{
    struct Case {
        const char* key;
        const char* title; // null: no rows at all
        bool dea;
    };
    const std::vector<Case> cases = {
        {"MAVT_DIRECT", "Rating the attributes directly", false},
        {"MAVT_TRADEOFFS", "Numarical pairwise tradeoffs", false},
        {"AHP_PAIRWISE_COMPARISONS", "Pairwise Comparisons between the Attributes", false},
        {"DEA_DIRECT", "Rating the attributes directly", true},
        {"DEA_TRADEOFFS", "Numerical pairwise tradeoffs between the attributes", true},
        {"MAVT_PAIRWISE", nullptr, false},
        {"No approach used", nullptr, false},
        {"", nullptr, false},
        {"DEA_Tradeoffs", nullptr, false},
    };
    for (const Case& c : cases)
        for (const bool displayed : {true, false}) {
            SCOPED_TRACE(std::string(c.key) + (displayed ? " Display" : " Refresh"));
            VJFixture t;
            t.attributes({{"A", "0"}, {"B", "1"}});
            t.r.DocWeights.VJType = QString::fromLatin1(c.key);
            // Every cell starts with a leftover text, so a cell that the fill neither writes nor
            // clears fails the checks below.
            t.format();
            // Texts of an earlier fill are all emptied first.
            for (int row = 0; row < t.vj.rows(); ++row)
                for (int col = 0; col < t.vj.cols(); ++col)
                    t.vj.setTextMatrix(row, col, QStringLiteral("old"));
            // Cleared right before the fill, because setting up the document may already have
            // marked it; what is read afterwards comes from display or refresh alone.
            t.doc.state.IsModified = false;
            displayed ? t.display() : t.refresh();
            EXPECT_EQ(t.doc.state.IsModified, displayed);
            if (!c.title) {
                EXPECT_EQ(InfoTableFixture::rowsWithText(t.vj), std::vector<int>{});
                continue;
            }
            const QString approach = QStringLiteral("APPROACH: ") + QString::fromLatin1(c.title);
            // The title sets bold and colour but no alignment, so the cell is expected to have
            // whatever its column has, which differs between the layouts.
            EXPECT_EQ(look(t.vj, 1, 1), (Look{approach, t.vj.colAlignment(1), true, DarkRed}));
            EXPECT_EQ(look(t.vj, 1, 2), (Look{approach, t.vj.colAlignment(2), true, DarkRed}));
            // The same title stands in columns 1 and 2, and row 1 may merge, so the grid joins
            // them into one cell. The rectangle is column, row, width, height.
            EXPECT_EQ(t.vj.mergedRange(1, 1), QRect(1, 1, 2, 1));
            EXPECT_EQ(t.vj.textMatrix(2, 1), c.dea ? "DATE: None" : "DATE: 12/15/2023");
            EXPECT_EQ(t.vj.textMatrix(3, 1), c.dea ? "TIME: None" : "TIME: 3:04:05 PM");
            for (int col = 0; col < t.vj.cols(); ++col) {
                EXPECT_EQ(t.vj.textMatrix(0, col), "") << col;
                EXPECT_EQ(t.vj.textMatrix(4, col), "") << col;
            }
            for (int row = 0; row < 5; ++row)
                EXPECT_EQ(t.vj.textMatrix(row, 0), "") << row;
            EXPECT_EQ(t.vj.textMatrix(2, 2), "");
        }
}

TEST(ValueJudgementTable, MavtAndAhpWeightsShowPlainLeftAlignedRowsUnderBlueCaptions)
{
    // Holds the texts of the first method, against which the other two are compared: apart from
    // the title, the three keys have to fill the table identically.
    std::vector<QString> firstTexts;
    for (const char* key : {"MAVT_DIRECT", "MAVT_TRADEOFFS", "AHP_PAIRWISE_COMPARISONS"}) {
        SCOPED_TRACE(key);
        VJFixture t;
        t.mavtWeights(key);
        t.format();
        // An earlier fill left some attribute cells bold, blue and centred.
        for (int col = 1; col <= 4; ++col) {
            // The cell setters act on the current cell, so row and column are selected first.
            // Display has to take this formatting back, or the weights would keep the look of a
            // caption.
            t.vj.setRow(6);
            t.vj.setCol(col);
            t.vj.setCellFontBold(true);
            t.vj.setCellForeColor(Blue);
            t.vj.setCellAlignment(Centre);
        }
        t.display();
        const char* captions[] = {"ATTRIBUTES", "WEIGHTS", "LOWER BOUNDS", "UPPER BOUNDS"};
        for (int col = 1; col <= 4; ++col)
            EXPECT_EQ(look(t.vj, 5, col), (Look{QString::fromLatin1(captions[col - 1]), Left, true, Blue})) << col;
        // These are the numbers of mavtWeights as texts: rounded to four decimals, with trailing
        // zeros dropped, so 0.25 stays "0.25" and 1 shows as "1".
        const std::array<std::array<const char*, 4>, 3> rows{{
            {"Price", "0.3333", "0.0312", "0.6667"},
            {"", "0.25", "0", "1"},
            {"Comfort", "0.0938", "-0.5", "1234.5"},
        }};
        for (int i = 0; i < 3; ++i)
            for (int col = 1; col <= 4; ++col)
                EXPECT_EQ(look(t.vj, 6 + i, col), (Look{QString::fromLatin1(rows[i][col - 1]), Left, false, Black}))
                    << 6 + i << "," << col;
        // Rows 0 and 4 stay blank around the header, row 5 holds the captions and the attributes
        // start at row 6.
        EXPECT_EQ(InfoTableFixture::rowsWithText(t.vj), (std::vector<int>{1, 2, 3, 5, 6, 7, 8}));
        // Columns 0 and 5 are margins and stay empty in every row.
        for (int row = 0; row < t.vj.rows(); ++row) {
            EXPECT_EQ(t.vj.textMatrix(row, 0), "");
            EXPECT_EQ(t.vj.textMatrix(row, 5), "");
        }
        std::vector<QString> texts = InfoTableFixture::texts(t.vj);
        // The texts lie row by row in six columns, so row 1, columns 1 and 2 are entries 1 * 6 + 1
        // = 7 and 8.
        texts[7] = texts[8] = QString(); // row 1's title differs by method
        if (firstTexts.empty())
            firstTexts = texts;
        EXPECT_EQ(texts, firstTexts);
    }
}

// The grid joins neighbouring cells with equal texts in rows that may merge. An attribute row must
// not, or a weight equal to both of its bounds would show as one wide cell.
TEST(ValueJudgementTable, EqualNumbersStaySeparateCellsAndNoAttributesLeaveTheCaptionsAlone)
{
    VJFixture t;
    t.attributes({{"Even", "0"}});
    t.r.DocWeights.VJType = QStringLiteral("MAVT_DIRECT");
    t.r.DocWeights.Weights[0] = t.r.DocWeights.WeightsL[0] = t.r.DocWeights.WeightsH[0] = 0.5;
    t.format();
    t.display();
    for (int col = 2; col <= 4; ++col) {
        EXPECT_EQ(t.vj.textMatrix(6, col), "0.5");
        // One column wide and one row high: the cell stands alone.
        EXPECT_EQ(t.vj.mergedRange(6, col), QRect(col, 6, 1, 1));
    }
    // Without attributes the layout shrinks to its 9 fixed rows, and the row of the former
    // attribute disappears with its texts.
    t.r.DecisionFileHeader.AttNum = 0;
    t.format();
    t.display();
    EXPECT_EQ(t.vj.rows(), 9);
    EXPECT_EQ(InfoTableFixture::rowsWithText(t.vj), (std::vector<int>{1, 2, 3, 5}));
}

// Attributes are split by orientation and numbered from 1 within their group, in document order.
// B2 is the second benefit attribute and the reference, so B1 shows "Wb1/Wb2"; C1 is the first
// cost attribute and the reference, so C2 shows "Wc2/Wc1". The mark in column 0 stands in each
// reference's row.
TEST(ValueJudgementTable, DeaGroupsShowTheRatiosAgainstEachGroupsReference)
{
    VJFixture t;
    t.deaRatios("DEA_TRADEOFFS");
    t.format();
    t.display();
    const int captionAlignment = t.vj.colAlignment(1); // not set on the caption of column 1
    expectCells(t.vj, {
        {5, 1, {"BENEFIT-ORIENTED ATTRIBUTES", captionAlignment, true, Blue}},
        {5, 2, {"WEIGHT RATIOS", Centre, true, Blue}},
        {5, 3, {"THE VALUE PREFERENCE REGION", Centre, true, Blue}},
        {6, 1, {"B1", Left, false, Black}},
        {6, 2, {"Wb1/Wb2", Centre, false, Black}},
        {6, 3, {"[0.80,    1.25]", Centre, false, Black}},
        {7, 0, {Mark, Right, false, platform::vbWindowText}},
        {7, 1, {"B2", Left, false, Black}},
        {7, 2, {"Wb2/Wb2", Centre, false, Black}},
        {7, 3, {"1", Centre, false, Black}}, // the point, although the bounds differ
        {9, 1, {"COST-ORIENTED ATTRIBUTES", captionAlignment, true, Blue}},
        {9, 2, {"WEIGHT RATIOS", Centre, true, Blue}},
        {9, 3, {"THE VALUE PREFERENCE REGION", Centre, true, Blue}},
        {10, 0, {Mark, Right, false, platform::vbWindowText}},
        {10, 1, {"C1", Left, false, Black}},
        {10, 2, {"Wc1/Wc1", Centre, false, Black}},
        {10, 3, {"1", Centre, false, Black}},
        {11, 1, {"C2", Left, false, Black}},
        {11, 2, {"Wc2/Wc1", Centre, false, Black}},
        {11, 3, {"0.5", Centre, false, Black}},
    });
    // Row 8 separates the groups. The cost caption is at row 5 + 2 benefit attributes + 2 = 9.
    EXPECT_EQ(InfoTableFixture::rowsWithText(t.vj), (std::vector<int>{1, 2, 3, 5, 6, 7, 9, 10, 11}));
    for (int row = 0; row < t.vj.rows(); ++row) {
        EXPECT_EQ(t.vj.textMatrix(row, 4), "") << row;
        // Rows 7 and 10 hold the two references; no other row may have a mark.
        if (row != 7 && row != 10) {
            EXPECT_EQ(t.vj.textMatrix(row, 0), "") << row;
        }
    }

    // The other DEA key: the same cells from row 5 on.
    const std::vector<QString> tradeoffs = InfoTableFixture::texts(t.vj);
    // Only the key changes and no new layout is made, so the refill has to work in the grid as it
    // stands.
    t.r.DocWeights.VJType = QStringLiteral("DEA_DIRECT");
    t.doc.state.IsModified = false;
    t.refresh();
    EXPECT_FALSE(t.doc.state.IsModified);
    const std::vector<QString> direct = InfoTableFixture::texts(t.vj);
    // The first five rows of five columns, the header with the title that differs, are skipped.
    EXPECT_EQ(std::vector<QString>(direct.begin() + 5 * 5, direct.end()),
              std::vector<QString>(tradeoffs.begin() + 5 * 5, tradeoffs.end()));
    EXPECT_EQ(t.vj.textMatrix(1, 1), "APPROACH: Rating the attributes directly");
}

// Covers references that do not fit their group and groups without members. Both captions appear
// in every case, even with nothing below them.
TEST(ValueJudgementTable, DeaGroupVariants)
{
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> attributes;
        Variant BRefAttID, CRefAttID;
        // Expected texts of columns 0 to 3 from row 5 on, one row each.
        RowTexts rows;
    };
    // Short aliases that keep the expected rows below readable as a table.
    const QString &BC = BenefitCaption, &CC = CostCaption, &WR = RatioCaption, &VPR = RegionCaption;
    // A reference outside its own group gets the number 0, so the ratios read "Wb1/Wb0" and no
    // benefit row is marked. An Empty reference reads as index 0, and the 1.0 in the third case
    // reads as index 1, which marks C2.
    const std::vector<Case> cases = {
        {"a benefit reference naming a cost attribute",
         {{"C1", "1"}, {"B1", "0"}, {"B2", "0"}},
         Variant(common::Integer(0)),
         Variant(common::Integer(0)),
         {{"", BC, WR, VPR}, {"", "B1", "Wb1/Wb0", "2"}, {"", "B2", "Wb2/Wb0", "3"}, {"", "", "", ""},
          {"", CC, WR, VPR}, {Mark, "C1", "Wc1/Wc1", "1"}}},
        {"an Empty benefit reference marks attribute 0",
         {{"B1", "0"}, {"B2", "0"}},
         Variant(),
         Variant(),
         {{"", BC, WR, VPR}, {Mark, "B1", "Wb1/Wb1", "1"}, {"", "B2", "Wb2/Wb1", "2"}, {"", "", "", ""},
          {"", CC, WR, VPR}}},
        {"no benefit attribute",
         {{"C1", "1"}, {"C2", "1"}},
         Variant(),
         Variant(1.0),
         {{"", BC, WR, VPR}, {"", "", "", ""}, {"", CC, WR, VPR}, {"", "C1", "Wc1/Wc2", "1"},
          {Mark, "C2", "Wc2/Wc2", "2"}}},
        {"no attribute", {}, Variant(), Variant(), {{"", BC, WR, VPR}, {"", "", "", ""}, {"", CC, WR, VPR}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VJFixture t;
        int j = 0;
        for (const auto& [name, orientation] : c.attributes) {
            t.r.DocAttributes.AttName[j] = QString::fromLatin1(name);
            t.r.DocAttributes.AttProperty[j] = QString::fromLatin1(orientation);
            // Each attribute's point value is its position, its bounds equal.
            t.r.DocWeights.Weights[j] = t.r.DocWeights.WeightsL[j] = t.r.DocWeights.WeightsH[j] = j + 1;
            ++j;
        }
        t.r.DecisionFileHeader.AttNum = static_cast<common::Integer>(j);
        t.r.DocWeights.VJType = QStringLiteral("DEA_DIRECT");
        t.r.DocWeights.BRefAttID = c.BRefAttID;
        t.r.DocWeights.CRefAttID = c.CRefAttID;
        t.format();
        t.display();
        // The layout has to offer all the expected rows before their texts are read.
        ASSERT_EQ(t.vj.rows(), j + 11);
        expectTextsFrom(t.vj, 5, c.rows);
    }
}

// Display reuses the grid of the last layout as long as the rows fit. The first half moves the
// groups within an unchanged number of attributes, the second adds attributes until they no longer
// fit.
TEST(ValueJudgementTable, ARefillStaysWithinItsLayoutAndOnlyLaysOutWhenTheAttributesOutgrewIt)
{
    VJFixture t;
    t.deaRatios("DEA_TRADEOFFS");
    t.format();
    t.display();
    // B1 turns cost-oriented: the cost captions move from row 9 to row 8, and C1's name lands in row 9.
    t.r.DocAttributes.AttProperty[1] = QStringLiteral("1");
    // No format in between: with one benefit attribute left, the cost caption belongs in row 5 + 1
    // + 2 = 8, and the fill has to clear and restyle the rows it used differently before.
    t.display();
    EXPECT_EQ(t.vj.rows(), 15) << "the grid keeps its layout";
    EXPECT_EQ(widths(t.vj), (std::vector<double>{405, 4005, 2400, 4005, 600}));
    // B2 is now the only benefit attribute, so it moves up a row and its number changes from 2 to
    // 1, in the numerator and in the denominator.
    EXPECT_EQ(look(t.vj, 6, 1), (Look{"B2", Left, false, Black}));
    EXPECT_EQ(t.vj.textMatrix(6, 2), "Wb1/Wb1");
    EXPECT_EQ(t.vj.textMatrix(7, 1), "");
    EXPECT_EQ(look(t.vj, 8, 1).text, "COST-ORIENTED ATTRIBUTES");
    // This row held the bold blue cost caption before, so the name and ratio must come out plain
    // and black.
    EXPECT_EQ(look(t.vj, 9, 1), (Look{"C1", Left, false, Black}));
    EXPECT_EQ(look(t.vj, 9, 2), (Look{"Wc1/Wc1", Centre, false, Black}));
    // B1 is now the second cost attribute in document order, between C1 and C2. It keeps its own
    // bounds of 0.8 and 1.25, and C2 moves from number 2 to number 3.
    EXPECT_EQ(t.vj.textMatrix(10, 2), "Wc2/Wc1");
    EXPECT_EQ(t.vj.textMatrix(10, 3), "[0.80,    1.25]");
    EXPECT_EQ(t.vj.textMatrix(11, 2), "Wc3/Wc1");
    EXPECT_EQ(InfoTableFixture::rowsWithText(t.vj), (std::vector<int>{1, 2, 3, 5, 6, 8, 9, 10, 11}));

    // Seven attributes where the last layout had room for three.
    VJFixture m;
    m.mavtWeights("MAVT_DIRECT");
    m.format();
    m.display();
    // Twelve rows end at index 11, which leaves room for attributes in rows 6 to 11, six at most.
    ASSERT_EQ(m.vj.rows(), 12);
    m.attributes({{"a1", "0"}, {"a2", "0"}, {"a3", "0"}, {"a4", "0"}, {"a5", "0"}, {"a6", "0"}, {"a7", "0"}});
    // A distinct weight for the seventh attribute shows that its numbers, and not only its name,
    // reach the added row.
    m.r.DocWeights.Weights[6] = 0.125;
    state::SetWorkflowStage(m.window, 40);
    m.display();
    // The seventh attribute needs row 12, which the old grid does not have, so display makes the
    // layout itself: 7 + 9 = 16 rows.
    EXPECT_EQ(m.vj.rows(), 16);
    EXPECT_EQ(m.vj.cols(), 6);
    EXPECT_EQ(m.vj.textMatrix(11, 1), "a6");
    EXPECT_EQ(m.vj.textMatrix(12, 1), "a7");
    EXPECT_EQ(m.vj.textMatrix(12, 2), "0.125");
    EXPECT_EQ(InfoTableFixture::rowsWithText(m.vj).back(), 12);
}

} // namespace
