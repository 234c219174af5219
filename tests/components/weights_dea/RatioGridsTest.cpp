// The result grids of the judgement pages: the texts of each group's rows, the column widths from the
// measured headers, and the grids as the procedures lay them out and fill them.
#include "DeaFixture.h"

#include <ImportanceOrders.h>
#include <RatioGridTexts.h>
#include <RatioGrids.h>

#include <platform/controls/ControlProperties.h>
#include <platform/grid/FlexGrid.h>

#include <QWidget>

#include <gtest/gtest.h>

using namespace tlvdea;
using platform::Variant;

namespace {

// Builds the data in memory, with DecisionRead set by hand as no file is read. The order matters:
// the reset comes first so that it cannot undo the ranking, and the starting ratios are calculated
// last.
TlvMainData d6()
{
    TlvMainData d;
    d.records = deatest::d6Decision();
    d.DecisionRead = true;
    ResetJudgements(d);
    deatest::d6Ranking(d);
    CalcIniWeightRatios(d);
    return d;
}

// Stores the point ratio as the midpoint, so 1.2 and 1.6 give 1.4. Only a reference's row displays
// that point ratio; the other rows display the bounds.
void setInterval(TlvMainData& d, int att, double lower, double upper)
{
    d.WeightsL(att) = Variant(lower);
    d.WeightsH(att) = Variant(upper);
    d.Weights(att) = Variant((lower + upper) / 2);
}

// D6 after 0, 1 and 5 were recorded.
TlvMainData d6Judged()
{
    TlvMainData d = d6();
    setInterval(d, 0, 1.2, 1.6);
    setInterval(d, 1, 1.3, 2.5);
    setInterval(d, 5, 0.5, 0.8);
    return d;
}

} // namespace

// Numbers count positions within the group, not attributes: Attribute 6 is the third benefit and
// becomes Wb3. The divisor is the reference's position, so Attribute 5 gives Wc3. Attribute 4 was
// not judged and keeps its starting range of 1.00 to 1.00.
TEST(RatioGridRows, EachGroupListsItsAttributesAgainstItsReference)
{
    const TlvMainData d = d6Judged();
    const std::vector<RatioGridRow> benefit{
        {"1", "Attribute 1", "Wb1", "Wb1/Wb2", "1.20,     1.60"},
        {"2", "Attribute 3", "Wb2", "Wb2/Wb2", "1"},
        {"3", "Attribute 6", "Wb3", "Wb3/Wb2", "0.50,     0.80"},
    };
    EXPECT_EQ(RatioGridRows(d, Group::Benefit), benefit);
    const std::vector<RatioGridRow> cost{
        {"1", "Attribute 2", "Wc1", "Wc1/Wc3", "1.30,     2.50"},
        {"2", "Attribute 4", "Wc2", "Wc2/Wc3", "1.00,     1.00"},
        {"3", "Attribute 5", "Wc3", "Wc3/Wc3", "1"},
    };
    EXPECT_EQ(RatioGridRows(d, Group::Cost), cost);
}

TEST(RatioGridRows, NamesAreTrimmedTheReferenceShowsItsPointRatioAndStrangeOrientationsAreLeftOut)
{
    TlvMainData d;
    // Benefit 0 and 2, cost 1 (the reference of its group, alone), and attribute 3 of orientation 2.
    d.records = deatest::decision({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("2")});
    d.records.DocAttributes.AttName[2] = QStringLiteral("  Staff  ");
    ResetJudgements(d);
    d.BRefAttID = 0;
    d.CRefAttID = 1;
    for (int i = 0; i < 4; ++i)
        setInterval(d, i, 1, 1);
    d.Weights(0) = Variant(1.25); // the reference shows its point ratio as plain decimal text
    setInterval(d, 2, 0.8, 2.5);
    // Staff is the third attribute but gets number 2, because the cost attribute before it is not
    // counted. The reference shows 1.25 although its bounds are both 1, so its text comes from
    // Weights.
    const std::vector<RatioGridRow> benefit{{"1", "Attribute 1", "Wb1", "Wb1/Wb1", "1.25"},
                                            {"2", "Staff", "Wb2", "Wb2/Wb1", "0.80,     2.50"}};
    EXPECT_EQ(RatioGridRows(d, Group::Benefit), benefit);
    const std::vector<RatioGridRow> cost{{"1", "Attribute 2", "Wc1", "Wc1/Wc1", "1"}};
    EXPECT_EQ(RatioGridRows(d, Group::Cost), cost);
}

// The columns are w1, a third of the grid, 1.6 x w1, 1.6 x w2 and 2.5 x w2. The factors apply to
// the unrounded widths: 1.6 x 100.5 gives 161, where the rounded 100 would give 160. The third is
// cut off, not rounded, so 7001 gives 2333.
TEST(RatioGridWidths, WholeTwipsHalvesToEvenAndAThirdOfTheGridWithoutRemainder)
{
    struct Case {
        double w1, w2, grid;
        std::array<int, 5> widths;
    };
    const Case cases[]{
        {600, 1000, 7000, {600, 2333, 960, 1600, 2500}},
        {600, 1000, 7001, {600, 2333, 960, 1600, 2500}},
        {600, 1000, 7002, {600, 2334, 960, 1600, 2500}},
        // 100.5 -> 100 and 1.6 x 100.5 = 160.8 -> 161; 2.5 x 101 = 252.5 -> 252 and 1.6 x 101 = 161.6 -> 162.
        {100.5, 101, 7000.5, {100, 2333, 161, 162, 252}},
        // 101.5 -> 102; a grid of 7001.5 twips is 7002 before the third is taken.
        {101.5, 99, 7001.5, {102, 2334, 162, 158, 248}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RatioGridWidths(c.w1, c.w2, c.grid), c.widths) << c.w1 << " " << c.w2 << " " << c.grid;
}

TEST(RatioGrids, TheProceduresLayOutAndFillBothGrids)
{
    const TlvMainData d = d6Judged();
    QWidget page;
    platform::FlexGrid gridBVJ(&page);
    platform::FlexGrid gridCVJ(&page);
    // The grids need their size before the layout, since the second column takes a third of the
    // grid's width.
    platform::moveControl(gridBVJ, 0, 0, 9000, 3000);
    platform::moveControl(gridCVJ, 0, 0, 9000, 3000);
    QFont bold = gridBVJ.font();
    // Only the benefit grid starts bold, so it is the one that proves the layout procedure resets
    // the font.
    bold.setBold(true);
    gridBVJ.setFont(bold);
    SetJVTableB(gridBVJ, page, d);
    SetJVTableC(gridCVJ, page, d);
    Fill_gridBVJ(gridBVJ, d);
    Fill_gridCVJ(gridCVJ, d);
    for (const platform::FlexGrid* g : {&gridBVJ, &gridCVJ}) {
        // One header row and the three attributes of each group.
        ASSERT_EQ(g->rows(), 4);
        ASSERT_EQ(g->cols(), 5);
        EXPECT_FALSE(g->font().bold());
        const QStringList headers{"ID", "Attributes", "Weights", "Weight ratios", "Ratio ranges"};
        for (int c = 0; c < 5; ++c) {
            EXPECT_EQ(g->textMatrix(0, c), headers[c]);
            EXPECT_EQ(g->colAlignment(c), platform::FlexGrid::AlignCenterCenter);
        }
        // A third of 9000 twips, as whole pixels of the grid.
        EXPECT_NEAR(g->colWidth(1), 3000, 15);
        EXPECT_GT(g->colWidth(3), g->colWidth(2));
    }
    // The last benefit row is Attribute 6 with its recorded range, while the last cost row is the
    // reference and shows its point ratio. A grid filled from the wrong group would fail here.
    EXPECT_EQ(gridBVJ.textMatrix(3, 4), "0.50,     0.80");
    EXPECT_EQ(gridBVJ.textMatrix(2, 3), "Wb2/Wb2");
    EXPECT_EQ(gridCVJ.textMatrix(3, 4), "1");
    EXPECT_EQ(gridCVJ.textMatrix(1, 1), "Attribute 2");
}
