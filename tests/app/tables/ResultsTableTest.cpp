// The results table on a document window: its layout, the upper block of priorities and ranks, the final
// weights (MAVT, AHP) and the DEA ratio groups cell by cell, the keys, refills, and its tab.
#include "InfoTableFixture.h"

#include <tables/TableServices.h>

#include <state/DocumentState.h>

#include <platform/controls/ControlProperties.h>
#include <platform/controls/TabStrip.h>

#include <QGuiApplication>
#include <QTest>
#include <QScrollBar>
#include <QWheelEvent>

#include <array>
#include <functional>
#include <vector>

namespace {

using namespace infotable;
using platform::Variant;


// Adds short calls for the results table operations and two loaders of sample results. The loaders
// write records and leave the grid alone, so a test sees their values after a fill. Loading also
// sets the counts of alternatives and attributes, on which the grid's row count depends, so a test
// that wants other counts has to set them after loading.
struct PTFixture : InfoTableFixture {
    // Lays the grid out for the counts in the records and clears old content outside the top left
    // four cells; it writes no results.
    void format() { tables::FormatPCInfoTable(window); }
    // Fills the grid and marks the document as modified, which refresh() does not do. If the grid
    // does not fit the counts, the fill lays it out first.
    void display() { tables::DisplayPCInfoTable(window); }
    void refresh() { tables::RefreshPCInfoTable(window); }

    // Three alternatives, four attributes, an MAVT result on the value scale 100.
    void mavtResult(const char* key)
    {
        alternatives({"Alt A", "Alt B", "Alt C"});
        attributes({{"Price", "1"}, {"Comfort", "0"}, {"Safety", "0"}, {"Looks", "0"}});
        // The key decides which lower block the fill writes, while the model text only feeds the
        // heading in row 1. Taking the key as a parameter lets one set of numbers run under
        // several approaches.
        r.DocWeights.VJType = QString::fromLatin1(key);
        r.DocResults.ResultModel = QStringLiteral("Multiple Attributes Additive Value Function");
        r.DocValueFunctions.MaxVal = 100;
        // Stored on the scale set by MaxVal just above: 72.5 out of 100 prints as "72.50%", and
        // 12.25 as "12.25%".
        const double priorities[] = {72.5, 50, 12.25};
        for (int i = 0; i < 3; ++i) {
            r.DocResults.AltPriorityVal[i] = Variant(priorities[i]);
            r.DocResults.AltPriOrder[i] = Variant(static_cast<common::Integer>(i + 1));
        }
        // Three of the four attributes get a final weight. The fourth, Looks, stays Empty, which
        // the cell by cell test expects to print as "0". The thirds and sixths show the rounding
        // to four decimals: 0.3333 and 0.1667.
        r.DocResults.FinalWeights[0] = Variant(0.5);
        r.DocResults.FinalWeights[1] = Variant(1.0 / 3);
        r.DocResults.FinalWeights[2] = Variant(1.0 / 6);
    }
    // Attributes C1 (cost), B1, B2 (benefit), C2 (cost); references C1 and B2; efficiencies.
    void deaResult(const char* key)
    {
        alternatives({"Alt A", "Alt B", "Alt C"});
        attributes({{"C1", "1"}, {"B1", "0"}, {"B2", "0"}, {"C2", "1"}});
        r.DocWeights.VJType = QString::fromLatin1(key);
        // References are zero-based positions in the full attribute list, not within the cost or
        // benefit group: 0 is C1 and 2 is B2. The ratio texts count within the group from one, so
        // B2 appears as Wb2 and C1 as Wc1.
        r.DocWeights.CRefAttID = Variant(common::Integer(0));
        r.DocWeights.BRefAttID = Variant(common::Integer(2));
        r.DocResults.ResultModel = QStringLiteral("Value-focused DEA model - VRTS");
        r.DocValueFunctions.MaxVal = 100; // not read for DEA
        // Efficiencies run from 0 to 1 whatever MaxVal holds, so 0.655 prints as "65.50%" although
        // the scale above is 100.
        const double efficiencies[] = {1, 0.8, 0.655};
        for (int i = 0; i < 3; ++i) {
            r.DocResults.AltPriorityVal[i] = Variant(efficiencies[i]);
            r.DocResults.AltPriOrder[i] = Variant(static_cast<common::Integer>(i + 1));
        }
        auto& res = r.DocResults;
        // In attribute order C1, B1, B2, C2. B1 prints as an interval, "[0.80,    1.25]". B2 is
        // its group's reference and prints its point value "1" even though its bounds are 0.9 and
        // 1.1. C2 is no reference, but its equal bounds collapse to the single number "2".
        const double lower[] = {1, 0.8, 0.9, 2}, point[] = {1, 1, 1, 2}, upper[] = {1, 1.25, 1.1, 2};
        for (int j = 0; j < 4; ++j) {
            res.FinalWeightsL[j] = Variant(lower[j]);
            res.FinalWeights[j] = Variant(point[j]);
            res.FinalWeightsU[j] = Variant(upper[j]);
        }
    }
};

// The row count is alternatives plus attributes plus 14, so 3 and 4 give 21, no data gives 14, and
// 51 and 31 give 96. The second half soils cells inside and outside the top left corner and lays
// the grid out again to see what survives.
TEST(ResultsTable, LayoutSizesTheGridForTheDocumentsCountsAndDropsAllButTheFirstCells)
{
    struct Case {
        int n, m, rows;
    };
    for (const Case& c : {Case{3, 4, 21}, Case{0, 0, 14}, Case{51, 31, 96}}) {
        SCOPED_TRACE(c.rows);
        PTFixture t;
        // The counts are set directly, without names or results, because the layout depends on the
        // numbers alone.
        t.r.DecisionFileHeader.AltNum = static_cast<common::Integer>(c.n);
        t.r.DecisionFileHeader.AttNum = static_cast<common::Integer>(c.m);
        t.format();
        EXPECT_EQ(t.pc.rows(), c.rows);
        EXPECT_EQ(t.pc.cols(), 5);
        EXPECT_EQ(widths(t.pc), (std::vector<double>{405, 3000, 2100, 3495, 2370}));
        EXPECT_EQ(t.pc.fixedRows(), 0);
        EXPECT_EQ(t.pc.fixedCols(), 0);
        EXPECT_EQ(t.pc.topRow(), 0);
        EXPECT_EQ(t.pc.leftCol(), 0);
        EXPECT_EQ(t.pc.focusRect(), 0);
        EXPECT_EQ(t.pc.mergeCells(), 2);
        for (int row = 0; row < t.pc.rows(); ++row)
            EXPECT_EQ(t.pc.mergeRow(row), row == 1) << row;
    }
    // A re-layout keeps the four cells of rows and columns 0 and 1, and nothing else.
    PTFixture t;
    t.mavtResult("MAVT_DIRECT");
    t.format();
    t.display();
    // Row and column select the current cell, and the text and format setters that follow act on
    // it. Both must therefore be set before each group of writes.
    t.pc.setRow(0);
    t.pc.setCol(0);
    t.pc.setText(QStringLiteral("kept"));
    t.pc.setCellFontBold(true);
    // Cell (2, 3) lies outside the four kept cells, so its text, weight, colour and alignment must
    // all return to the defaults.
    t.pc.setRow(2);
    t.pc.setCol(3);
    t.pc.setCellFontBold(true);
    t.pc.setCellForeColor(Blue);
    t.pc.setCellAlignment(Centre);
    t.pc.setText(QStringLiteral("gone"));
    t.format();
    EXPECT_EQ(look(t.pc, 0, 0), (Look{"kept", 9, true, platform::vbWindowText}));
    EXPECT_EQ(look(t.pc, 1, 1).text, "MODEL: Multiple Attributes Additive Value Function");
    EXPECT_TRUE(look(t.pc, 1, 1).bold);
    // The fill had put the model text here as well, for the merged heading. Column 2 is not kept,
    // so after a new layout the heading stands in column 1 alone until the next fill.
    EXPECT_EQ(look(t.pc, 1, 2), (Look{"", 9, false, platform::vbWindowText}));
    EXPECT_EQ(look(t.pc, 2, 3), (Look{"", 9, false, platform::vbWindowText}));
    EXPECT_EQ(look(t.pc, 7, 1), (Look{"", 9, false, platform::vbWindowText}));
}

// The three keys share one route through the fill: alternatives with performance and rank, then a
// plain list of final weights. With three alternatives the weight title lands in row 11, its
// headings in row 12 and the attributes in rows 13 to 16.
TEST(ResultsTable, MavtResultsCellByCell)
{
    // Grid texts of the first key's run, kept as the reference for the other two. A key that began
    // to print something of its own would fail the comparison at the end of the loop.
    std::vector<QString> first;
    for (const char* key : {"MAVT_DIRECT", "MAVT_TRADEOFFS", "AHP_PAIRWISE_COMPARISONS"}) {
        SCOPED_TRACE(key);
        PTFixture t;
        t.mavtResult(key);
        t.format();
        // An earlier fill left an alternative's name cell bold and blue.
        t.pc.setRow(7);
        t.pc.setCol(1);
        t.pc.setCellFontBold(true);
        t.pc.setCellForeColor(Blue);
        // Row 7 must come out plain and black below, so the fill has to write weight and colour on
        // name cells itself instead of counting on a freshly laid out grid.
        t.display();
        const QString model = QStringLiteral("MODEL: Multiple Attributes Additive Value Function");
        expectCells(t.pc, {
            {1, 1, {model, 9, true, DarkRed}},
            {1, 2, {model, 9, true, DarkRed}},
            {2, 1, {"DATE: 12/15/2023", 9, false, platform::vbWindowText}},
            {3, 1, {"TIME: 3:04:05 PM", 9, false, platform::vbWindowText}},
            {5, 1, {"1. ALTERNAYIVE PRIORITIES", Left, true, DarkRed}},
            {6, 1, {"ALTERNATIVES", Left, true, Blue}},
            {6, 2, {"PERFORMANCES", Left, true, Blue}},
            {6, 3, {"RANK ORDER", Left, true, Blue}},
            {7, 1, {"Alt A", Left, false, Black}},
            {7, 2, {"72.50%", Left, false, Black}},
            {7, 3, {"1", Left, false, Black}},
            {8, 1, {"Alt B", Left, false, Black}},
            {8, 2, {"50.00%", Left, false, Black}},
            {8, 3, {"2", Left, false, Black}},
            {9, 1, {"Alt C", Left, false, Black}},
            {9, 2, {"12.25%", Left, false, Black}},
            {9, 3, {"3", Left, false, Black}},
            {11, 1, {"2. FINAL ATTRIBUTE WEIGHTS", Left, true, DarkRed}},
            {12, 1, {"ATTRIBUTES", Left, true, Blue}},
            {12, 2, {"WEIGHTS", Left, true, Blue}},
            {13, 1, {"Price", Left, false, Black}},
            {13, 2, {"0.5", Left, false, Black}},
            {14, 1, {"Comfort", Left, false, Black}},
            {14, 2, {"0.3333", Left, false, Black}},
            {15, 1, {"Safety", Left, false, Black}},
            {15, 2, {"0.1667", Left, false, Black}},
            {16, 1, {"Looks", Left, false, Black}},
            {16, 2, {"0", Left, false, Black}}, // an Empty final weight
        });
        // The rectangle is column, row, width, height: columns 1 and 2 of row 1 form one cell.
        // They merge because row 1 is marked for merging and both hold the same text, so the fill
        // must write the heading twice.
        EXPECT_EQ(t.pc.mergedRange(1, 1), QRect(1, 1, 2, 1));
        EXPECT_EQ(InfoTableFixture::rowsWithText(t.pc),
                  (std::vector<int>{1, 2, 3, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16}));
        // Column 0 is where the DEA block marks its reference attributes, so it has to stay empty
        // for these keys. Column 4 carries no text under either block.
        for (int row = 0; row < t.pc.rows(); ++row) {
            EXPECT_EQ(t.pc.textMatrix(row, 0), "") << row;
            EXPECT_EQ(t.pc.textMatrix(row, 4), "") << row;
        }
        std::vector<QString> texts = InfoTableFixture::texts(t.pc);
        if (first.empty())
            first = texts;
        EXPECT_EQ(texts, first);
    }
}

// For the MAVT and AHP keys the percentage is the priority divided by MaxVal, so 7.25 on a scale
// of 10 gives "72.50%". The DEA keys ignore MaxVal and take the priority as a fraction of one.
TEST(ResultsTable, ThePerformancesColumnFollowsTheValueScaleAndShowsNothingUncomputed)
{
    struct Case {
        const char* key;
        int MaxVal;
        Variant priority, rank;
        const char* performance;
        const char* rankText;
    };
    // Scales 1, 10 and 100 are the ones that yield a percentage here; with 0 or 50 the performance
    // cell stays blank while the rank still prints. An Empty priority or rank gives a blank cell,
    // not a zero, and a rank held as the double 2.0 prints as "2".
    const std::vector<Case> cases = {
        {"MAVT_DIRECT", 1, 0.725, 1, "72.50%", "1"},
        {"MAVT_TRADEOFFS", 10, 7.25, 2.0, "72.50%", "2"},
        {"AHP_PAIRWISE_COMPARISONS", 100, 72.5, 1, "72.50%", "1"},
        {"MAVT_DIRECT", 0, 72.5, 1, "", "1"},
        {"MAVT_DIRECT", 50, 72.5, 1, "", "1"},
        {"MAVT_DIRECT", 100, Variant(), Variant(), "", ""},
        {"DEA_TRADEOFFS", 100, 1.0, 1, "100.00%", "1"},
        {"DEA_DIRECT", 0, 0.8, 2, "80.00%", "2"},
        {"DEA_DIRECT", 1, Variant(), Variant(), "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.MaxVal));
        PTFixture t;
        t.alternatives({"Only"});
        t.attributes({{"B", "0"}});
        t.r.DocWeights.VJType = QString::fromLatin1(c.key);
        t.r.DocValueFunctions.MaxVal = static_cast<common::Integer>(c.MaxVal);
        t.r.DocResults.AltPriorityVal[0] = c.priority;
        t.r.DocResults.AltPriOrder[0] = c.rank;
        t.format();
        t.display();
        // Alignment and colour are expected even where the text is blank, so the fill formats the
        // cell whether or not it has a value to show.
        EXPECT_EQ(look(t.pc, 7, 2), (Look{QString::fromLatin1(c.performance), Left, false, Black}));
        EXPECT_EQ(t.pc.textMatrix(7, 3), c.rankText);
    }
}

// With one alternative, a key that has a block fills row 7 and starts the weights at row 9. Any
// other key here stops after the headings in row 6, so not even the alternative's name appears.
// Keys are matched with case: "Dea_Direct" counts as unknown.
TEST(ResultsTable, KeysWithoutABlockShowTheUpperRowsOnlyAndOnlyDisplayMarksTheDocument)
{
    // The DEA rows differ from the others by the gap between the groups: the benefit heading and
    // B1 take rows 10 and 11, row 12 is blank, and the cost heading and C1 take rows 13 and 14.
    const std::vector<std::pair<const char*, std::vector<int>>> keys = {
        {"MAVT_DIRECT", {1, 2, 3, 5, 6, 7, 9, 10, 11, 12}},
        {"MAVT_TRADEOFFS", {1, 2, 3, 5, 6, 7, 9, 10, 11, 12}},
        {"AHP_PAIRWISE_COMPARISONS", {1, 2, 3, 5, 6, 7, 9, 10, 11, 12}},
        {"DEA_DIRECT", {1, 2, 3, 5, 6, 7, 9, 10, 11, 13, 14}},
        {"DEA_TRADEOFFS", {1, 2, 3, 5, 6, 7, 9, 10, 11, 13, 14}},
        {"MAVT_PAIRWISE", {1, 2, 3, 5, 6}},
        {"No approach used", {1, 2, 3, 5, 6}},
        {"", {1, 2, 3, 5, 6}},
        {"Dea_Direct", {1, 2, 3, 5, 6}},
    };
    for (const auto& [key, rows] : keys)
        for (const bool displayed : {true, false}) {
            SCOPED_TRACE(std::string(key) + (displayed ? " Display" : " Refresh"));
            PTFixture t;
            t.alternatives({"One"});
            t.attributes({{"B1", "0"}, {"C1", "1"}});
            t.r.DocWeights.VJType = QString::fromLatin1(key);
            t.format();
            // Cleared after the layout and right before the fill, so that the flag read afterwards
            // tells what the fill alone did.
            t.doc.state.IsModified = false;
            displayed ? t.display() : t.refresh();
            EXPECT_EQ(t.doc.state.IsModified, displayed);
            EXPECT_EQ(InfoTableFixture::rowsWithText(t.pc), rows);
            // No result model was stored, so the heading shows its prefix alone, and it does so
            // for unknown keys too.
            EXPECT_EQ(t.pc.textMatrix(1, 1), "MODEL: ");
        }
}

// Attributes are regrouped by orientation and keep their stored order within a group: the stored
// C1, B1, B2, C2 print as B1, B2 in rows 13 and 14, then C1, C2 in rows 17 and 18. Both DEA keys
// must give the same grid.
TEST(ResultsTable, DeaResultsCellByCell)
{
    for (const char* key : {"DEA_TRADEOFFS", "DEA_DIRECT"}) {
        SCOPED_TRACE(key);
        PTFixture t;
        t.deaResult(key);
        t.format();
        t.display();
        const QString model = QStringLiteral("MODEL: Value-focused DEA model - VRTS");
        expectCells(t.pc, {
            {1, 1, {model, 9, true, DarkRed}},
            {7, 1, {"Alt A", Left, false, Black}},
            {7, 2, {"100.00%", Left, false, Black}},
            {8, 2, {"80.00%", Left, false, Black}},
            {9, 2, {"65.50%", Left, false, Black}},
            {9, 3, {"3", Left, false, Black}},
            {11, 1, {"2. FINAL ATTRIBUTE WEIGHTS", Left, true, DarkRed}},
            {12, 1, {"BENEFIT-ORIENTED ATTRIBUTES", Left, true, Blue}},
            {12, 2, {"WEIGHT RATIOS", Centre, true, Blue}},
            {12, 3, {"THE VALUE PREFERENCE REGION", Centre, true, Blue}},
            {13, 1, {"B1", Left, false, Black}},
            {13, 2, {"Wb1/Wb2", Centre, false, Black}},
            {13, 3, {"[0.80,    1.25]", Centre, false, Black}},
            {14, 0, {Mark, Right, false, platform::vbWindowText}},
            {14, 1, {"B2", Left, false, Black}},
            {14, 2, {"Wb2/Wb2", Centre, false, Black}},
            {14, 3, {"1", Centre, false, Black}},
            {16, 1, {"COST-ORIENTED ATTRIBUTES", Left, true, Blue}},
            {16, 2, {"WEIGHT RATIOS", Centre, true, Blue}},
            {16, 3, {"THE VALUE PREFERENCE REGION", Centre, true, Blue}},
            {17, 0, {Mark, Right, false, platform::vbWindowText}},
            {17, 1, {"C1", Left, false, Black}},
            {17, 2, {"Wc1/Wc1", Centre, false, Black}},
            {17, 3, {"1", Centre, false, Black}},
            {18, 1, {"C2", Left, false, Black}},
            {18, 2, {"Wc2/Wc1", Centre, false, Black}},
            {18, 3, {"2", Centre, false, Black}},
        });
        EXPECT_EQ(InfoTableFixture::rowsWithText(t.pc),
                  (std::vector<int>{1, 2, 3, 5, 6, 7, 8, 9, 11, 12, 13, 14, 16, 17, 18}));
        // Rows 14 and 17 hold the two references, B2 and C1, and are the only ones that may carry
        // a mark in column 0.
        for (int row = 0; row < t.pc.rows(); ++row) {
            EXPECT_EQ(t.pc.textMatrix(row, 4), "") << row;
            if (row != 14 && row != 17) {
                EXPECT_EQ(t.pc.textMatrix(row, 0), "") << row;
            }
        }
        // The fill ends on the last cost row's region.
        EXPECT_EQ(t.pc.row(), 18);
        EXPECT_EQ(t.pc.col(), 3);
    }
}

// Covers groups that are empty, references that point into the wrong group and weights that were
// never computed. Both group headings appear even when a group has no attributes, and a blank row
// still separates them.
TEST(ResultsTable, DeaGroupVariantsAndAResultNeverComputed)
{
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> attributes;
        Variant BRefAttID;
        bool computed;
        RowTexts rows; // from row n + 9 = 10 on
    };
    const QString &BC = BenefitCaption, &CC = CostCaption, &WR = RatioCaption, &VPR = RegionCaption;
    // A reference outside its own group finds no number there, so the ratio ends in 0: benefit
    // reference 0 names the cost attribute C1 and gives "Wb1/Wb0". The last case does the same on
    // the cost side, where reference 0 is the benefit attribute B1 and C1 prints "Wc1/Wc0". The
    // double 1.0 is accepted as position 1.
    const std::vector<Case> cases = {
        {"a benefit reference naming a cost attribute",
         {{"C1", "1"}, {"B1", "0"}, {"B2", "0"}},
         Variant(common::Integer(0)),
         true,
         {{"", BC, WR, VPR}, {"", "B1", "Wb1/Wb0", "2"}, {"", "B2", "Wb2/Wb0", "3"}, {"", "", "", ""},
          {"", CC, WR, VPR}, {Mark, "C1", "Wc1/Wc1", "1"}}},
        {"no benefit attribute",
         {{"C1", "1"}, {"C2", "1"}},
         Variant(),
         true,
         {{"", BC, WR, VPR}, {"", "", "", ""}, {"", CC, WR, VPR}, {Mark, "C1", "Wc1/Wc1", "1"},
          {"", "C2", "Wc2/Wc1", "2"}}},
        {"no cost attribute",
         {{"B1", "0"}, {"B2", "0"}},
         Variant(1.0),
         true,
         {{"", BC, WR, VPR}, {"", "B1", "Wb1/Wb2", "1"}, {Mark, "B2", "Wb2/Wb2", "2"}, {"", "", "", ""},
          {"", CC, WR, VPR}}},
        {"weights stored, priorities never computed",
         {{"B1", "0"}, {"B2", "0"}, {"C1", "1"}},
         Variant(common::Integer(1)),
         false,
         {{"", BC, WR, VPR}, {"", "B1", "Wb1/Wb2", ""}, {Mark, "B2", "Wb2/Wb2", ""}, {"", "", "", ""},
          {"", CC, WR, VPR}, {"", "C1", "Wc1/Wc0", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PTFixture t;
        t.alternatives({"Only"});
        int j = 0;
        for (const auto& [name, orientation] : c.attributes) {
            t.r.DocAttributes.AttName[j] = QString::fromLatin1(name);
            t.r.DocAttributes.AttProperty[j] = QString::fromLatin1(orientation);
            // Point and both bounds get the same value, position plus one, so a region prints as a
            // single number that reveals which attribute it came from. Without this step the
            // weights stay Empty and the region cell is blank.
            if (c.computed)
                t.r.DocResults.FinalWeights[j] = t.r.DocResults.FinalWeightsL[j] = t.r.DocResults.FinalWeightsU[j] =
                    Variant(static_cast<double>(j + 1));
            ++j;
        }
        // The names were written straight into the records, so the count has to be stored by hand
        // before the layout reads it.
        t.r.DecisionFileHeader.AttNum = static_cast<common::Integer>(j);
        t.r.DocWeights.VJType = QStringLiteral("DEA_DIRECT");
        t.r.DocWeights.BRefAttID = c.BRefAttID;
        t.r.DocWeights.CRefAttID = Variant(common::Integer(0));
        t.format();
        t.refresh();
        // Stops the case if the grid has the wrong size, since the comparison below reads rows by
        // position. One alternative and three attributes give 18 rows.
        ASSERT_EQ(t.pc.rows(), 1 + j + 14);
        expectTextsFrom(t.pc, 10, c.rows);
    }
}

// A fill writes the cells it has data for and does not clear the others; clearing belongs to the
// layout. The first part shows this with an outdated mark, the second with a changed count, which
// makes the fill run the layout itself.
TEST(ResultsTable, ARefillKeepsWhatItDoesNotWriteUntilTheCountsChange)
{
    PTFixture t;
    t.deaResult("DEA_TRADEOFFS");
    t.format();
    t.display();
    // The benefit reference moves from attribute 2 to 1: the old mark stays until the next layout.
    t.r.DocWeights.BRefAttID = Variant(common::Integer(1));
    t.display();
    EXPECT_EQ(t.pc.textMatrix(13, 0), Mark);
    EXPECT_EQ(t.pc.textMatrix(14, 0), Mark);
    EXPECT_EQ(t.pc.textMatrix(13, 2), "Wb1/Wb1");
    t.format();
    t.display();
    EXPECT_EQ(t.pc.textMatrix(13, 0), Mark);
    EXPECT_EQ(t.pc.textMatrix(14, 0), "");

    // An alternative added since the last layout: the refill lays the grid out first.
    t.alternatives({"Alt A", "Alt B", "Alt C", "Alt D"});
    t.r.DocResults.AltPriorityVal[3] = Variant(0.5);
    state::SetWorkflowStage(t.window, 40);
    t.display();
    // Four alternatives, four attributes and 14 give 22. Every row below the alternatives moves
    // down by one, so the weight title goes from row 11 to row 12 and row 11 becomes the blank
    // separator.
    EXPECT_EQ(t.pc.rows(), 22);
    EXPECT_EQ(t.pc.textMatrix(10, 1), "Alt D");
    EXPECT_EQ(t.pc.textMatrix(12, 1), "2. FINAL ATTRIBUTE WEIGHTS");
    EXPECT_EQ(InfoTableFixture::rowsWithText(t.pc),
              (std::vector<int>{1, 2, 3, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 17, 18, 19}));
    EXPECT_EQ(t.pc.textMatrix(11, 1), "") << "nothing of the old block stays";
}

// Calls the fill without a layout before it. The two rows of a new grid do not match the 21 that
// three alternatives and four attributes need, so the fill has to lay the grid out before it
// writes.
TEST(ResultsTable, ANewDocumentsGridIsLaidOutByItsFirstFill)
{
    PTFixture t;
    t.mavtResult("MAVT_DIRECT");
    ASSERT_EQ(t.pc.rows(), 2);
    t.display();
    EXPECT_EQ(t.pc.rows(), 21);
    EXPECT_EQ(t.pc.cols(), 5);
    EXPECT_EQ(t.pc.textMatrix(16, 1), "Looks");
    EXPECT_EQ(t.pc.textMatrix(20, 1), "");
}

// A tab's panel index is one less than its tab number: tab 4 brings panel 3 forward and tab 5
// panel 4. The judgements have their data from stage 60 and the results from stage 70, and below
// those stages panel 0 is raised first.
TEST(InformationTabs, EachComesForwardWithItsPanelAfterTheTabsOwnHandlingAndThenArrangesTheToolbars)
{
    struct Case {
        int tab, stage;
        std::vector<int> raised; // the panels that came forward: by the tab's handling, then by the operation
    };
    // Below the stage that has the table's data the tab's handling brings the situation panel forward;
    // the operation's panel still ends in front. (A panel already in front does not move again.)
    const std::vector<Case> cases = {{4, 60, {3}}, {4, 40, {0, 3}}, {5, 70, {4}}, {5, 60, {0, 4}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tab) + " at stage " + std::to_string(c.stage));
        InfoTableFixture t;
        state::SetWorkflowStage(t.window, static_cast<std::int16_t>(c.stage));
        // Neither the situation panel nor the target may start in front, or its move would go
        // unnoticed. This happens before the witness exists, so it is not among the recorded
        // moves.
        platform::zOrder(*t.window.Container[1], 0); // the decision table in front before
        TabWitness witness(t.window);
        c.tab == 4 ? tables::ShowVJInfoTableTab(t.window) : tables::ShowPCInfoTableTab(t.window);
        EXPECT_EQ(t.window.tsTablePanels->selectedItem(), c.tab);
        EXPECT_EQ(witness.raised, c.raised);
        // A list of exactly one entry, so the toolbars are arranged once per call and for the tab
        // just chosen.
        EXPECT_EQ(witness.arranged, (std::vector<TabWitness::Arranged>{{c.tab, c.tab, c.tab - 1}}));
        EXPECT_EQ(witness.frontPanel(), c.tab - 1);
        EXPECT_EQ(state::CurrentTableTab, c.tab);
        // A wait cursor set during the operation must have been taken off again by the time it
        // returns.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

} // namespace

namespace {

// The grid's cell (r, c) clicked with the mouse.
void clickCell(platform::FlexGrid& grid, int r, int c)
{
    // The click goes to the viewport because an item view receives its mouse events there and
    // visualRect() uses its coordinates. The cell must be scrolled into view, or the point falls
    // outside.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(r, c)).center());
}

} // namespace

// Runs the same input against the judgements grid and the results grid in a real, exposed window,
// because clicks, wheel and scroll bar depend on actual geometry. The counts are large enough that
// the last row starts out of view.
TEST(InformationSheets, ClicksAndArrowsMoveTheCurrentCellTypingChangesNothingAndTheWheelAndScrollBarReachTheEnd)
{
    PTFixture t;
    t.window.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&t.window));
    t.deaResult("DEA_TRADEOFFS");
    // Position 50 is the 51st alternative, the last one under the count set next. The counts
    // follow deaResult() because that call sets them to 3 and 4.
    t.r.DocAlternatives.AltName[50] = QStringLiteral("Last");
    t.r.DecisionFileHeader.AltNum = 51;
    t.r.DecisionFileHeader.AttNum = 31;
    for (platform::FlexGrid* grid : {&t.vj, &t.pc}) {
        SCOPED_TRACE(grid->objectName().toStdString());
        grid == &t.vj ? tables::FormatVJInfoTable(t.window) : tables::FormatPCInfoTable(t.window);
        grid == &t.vj ? tables::DisplayVJInfoTable(t.window) : tables::DisplayPCInfoTable(t.window);
        // The grid's panel has to be in front before the clicks below, and the events processed
        // next let the geometry settle.
        grid == &t.vj ? tables::ShowVJInfoTableTab(t.window) : tables::ShowPCInfoTableTab(t.window);
        QApplication::processEvents();
        const std::vector<QString> before = InfoTableFixture::texts(*grid);
        clickCell(*grid, 2, 1);
        EXPECT_EQ(grid->row(), 2);
        EXPECT_EQ(grid->col(), 1);
        // Down and Right start from the clicked cell (2, 1) and must end on (3, 2), which shows
        // that the click also gave the grid a position for the keys to move from.
        QTest::keyClick(grid, Qt::Key_Down);
        QTest::keyClick(grid, Qt::Key_Right);
        EXPECT_EQ(grid->row(), 3);
        EXPECT_EQ(grid->col(), 2);
        QTest::keyClicks(grid, "x9");
        QTest::keyClick(grid, Qt::Key_Delete);
        EXPECT_EQ(InfoTableFixture::texts(*grid), before) << "typing changes nothing";
        EXPECT_EQ(grid->focusRect(), 0);
        // The wheel, and clicks on the scroll bar below its handle, scroll from the top until the last row
        // is in view.
        const int last = grid->rows() - 1;
        EXPECT_EQ(grid->rows(), grid == &t.vj ? 42 : 96);
        // One notch of the wheel downwards, sent straight to the viewport, where a scroll area
        // handles wheel events.
        const auto wheel = [grid] {
            QWheelEvent down(QPointF(50, 50), grid->viewport()->mapToGlobal(QPointF(50, 50)), {}, {0, -120},
                             Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(grid->viewport(), &down);
        };
        // The grid's own vertical scroll bar, the one on view.
        QScrollBar* bar = nullptr;
        // Looks at direct children alone because Qt keeps a scroll area's built-in bars inside
        // container widgets, so those are not found here.
        for (QScrollBar* b : grid->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly))
            if (b->orientation() == Qt::Vertical && b->isVisible())
                bar = b;
        ASSERT_NE(bar, nullptr);
        // Aims just above the bottom arrow, taking the arrow button to be as tall as the bar is
        // wide. The point lies in the groove below the handle, where a click scrolls by a page.
        const auto pageDown = [bar] {
            QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - bar->width() - 3));
        };
        // std::function gives the two lambdas one type, so a single loop can run both ways of
        // scrolling.
        for (const auto& [way, scroll] : {std::pair<const char*, std::function<void()>>{"wheel", wheel},
                                          {"scroll bar", pageDown}}) {
            SCOPED_TRACE(way);
            // Back to the top first, otherwise the scroll bar would begin where the wheel stopped
            // and its check would pass without scrolling.
            grid->setTopRow(0);
            QApplication::processEvents();
            // More repeats than are needed do no harm, since scrolling stops at the end of the
            // range.
            for (int k = 0; k < 60; ++k)
                scroll();
            QApplication::processEvents();
            EXPECT_GT(grid->topRow(), 0);
            // Testing the bottom corner of the last row's cell demands that the row is visible
            // down to its lower edge, not just partly.
            EXPECT_TRUE(grid->viewport()->rect().contains(grid->visualRect(grid->model()->index(last, 1)).bottomLeft()))
                << "row " << last << " in view";
        }
    }
}
