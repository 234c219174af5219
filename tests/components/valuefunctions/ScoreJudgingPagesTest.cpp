// The pages that judge scores at fixed values: the difference standard sequence with its equal-labelled
// brackets and bisection with its halving plan, drawn on a recording canvas of the rating picture's size
// (393 x 129 px over 120 x 112 units, markers W = 2.7480916 units wide), and driven as a user would.
#include "TechniquePageFixture.h"

#include <LotteryTable.h>
#include <SamplePoints.h>
#include <frmCvnBisection.h>
#include <frmCvnDiffStdSeq.h>
#include <frmCvnVarC.h>

#include <platform/controls/Buttons.h>
#include <platform/testing/RecordingCanvas.h>

#include <gtest/gtest.h>

using namespace curvana;
using namespace curvana::test;
using platform::CanvasCall;
using Kind = platform::CanvasCall::Kind;

namespace {

// A marker is 9 px wide: 9 * 120 / 393 = 2.7480916 units at the horizontal scale that
// ratingPicture sets.
constexpr double W = 2.7480916;
const platform::OleColor Red = platform::RGB(255, 0, 0);
const platform::OleColor Blue = platform::RGB(0, 0, 255);
const platform::OleColor Teal = platform::RGB(0, 128, 128);
const platform::OleColor Pink = platform::RGB(255, 128, 255);

// Both coordinates must agree to 1e-5 units. That absorbs the rounding of W and of the hand-worked
// positions, while a shift of a single pixel (about 0.3 units across) still fails.
bool near(QPointF a, QPointF b) { return std::abs(a.x() - b.x()) < 1e-5 && std::abs(a.y() - b.y()) < 1e-5; }

// Finds the first recorded line drawn from one point to the other, or null. Direction counts: the
// same line drawn backwards does not match. The result points into the calls passed in, so it must
// not outlive them.
const CanvasCall* line(const std::vector<CanvasCall>& calls, QPointF from, QPointF to)
{
    for (const CanvasCall& c : calls)
        if (c.kind == Kind::Line && near(c.from, from) && near(c.to, to))
            return &c;
    return nullptr;
}

// Keeps the printed texts in drawing order, which the tests rely on when they match a text to its
// bracket or point by index.
std::vector<CanvasCall> texts(const std::vector<CanvasCall>& calls)
{
    std::vector<CanvasCall> out;
    for (const CanvasCall& c : calls)
        if (c.kind == Kind::Print)
            out.push_back(c);
    return out;
}

// One attribute on 0 to 100 with n linear points.
std::shared_ptr<CvnMainData> evenRange(const char* property, int n, int maxVal)
{
    auto d = document({{QStringLiteral("Share"), property, 0, 50, 100, {0, 100}}}, maxVal);
    // Both records get the size, so the working function does not start out with a different
    // number of points from the received one.
    d->received.SmpSize(0) = integer(n);
    d->working.SmpSize(0) = integer(n);
    return d;
}

platform::RecordingCanvas& ratingPicture(platform::RecordingCanvas& pic)
{
    // Scores 0 to 100 get a margin of 10 units at each side, and y grows downwards from -6 to 106.
    // The calls are cleared after scaling, so that the first call a test sees is the first one
    // DrawSequence makes.
    pic.scale(-10, -6, 110, 106);
    pic.clearCalls();
    return pic;
}

} // namespace

TEST(DifferenceSequence, BracketsFromMarkerToMarkerWithOneLabel)
{
    // The label is the value step 1 / (n - 1) on the chosen scale, with halves rounded up: nine
    // points give 12.5, shown as 13, or 0.125, shown as 0.13. Seven points give 16.67, shown as
    // 17. On the 0 to 1 scale two decimals are kept, hence 0.10 for eleven points.
    const struct {
        int n;
        int maxVal;
        const char* label;
    } labels[] = {{5, 100, "25"}, {5, 1, "0.25"}, {7, 100, "17"}, {7, 1, "0.17"},
                  {9, 100, "13"}, {9, 1, "0.13"}, {11, 100, "10"}, {11, 1, "0.10"}};
    for (const auto& l : labels) {
        // A cost attribute falls by the same steps as a benefit attribute rises, so the same
        // picture and labels are expected for both.
        for (const char* property : {"0", "1"}) {
            SCOPED_TRACE(testing::Message() << l.n << " points, scale " << l.maxVal << ", property " << property);
            Open<frmCvnDiffStdSeq> s(evenRange(property, l.n, l.maxVal), DifferenceStandardSequence);
            platform::RecordingCanvas pic(QSize(393, 129));
            s.page->DrawSequence(ratingPicture(pic));
            const auto& calls = pic.calls();
            ASSERT_FALSE(calls.empty());
            // The box has to come first, since a filled box drawn later would cover the brackets.
            EXPECT_EQ(calls[0].kind, Kind::FilledBox);
            EXPECT_TRUE(near(calls[0].from, {0, 0}) && near(calls[0].to, {100, 70}));
            const double step = 100.0 / (l.n - 1);
            // The outer brackets stand on the exact ends of the range, without the marker offset
            // used for the points between.
            for (double x : {0.0, 100.0})
                EXPECT_TRUE(line(calls, {x, 45}, {x, 70})) << x;
            for (int i = 1; i <= l.n - 2; ++i) {
                // Left edge of the marker centred on point i. An inner point carries two feet, at
                // one and two thirds of the marker's width: one closes the bracket on its left and
                // the other opens the bracket on its right.
                const double left = i * step - W / 2;
                EXPECT_TRUE(line(calls, {left + W / 3, 45}, {left + W / 3, 70})) << i;
                EXPECT_TRUE(line(calls, {left + 2 * W / 3, 45}, {left + 2 * W / 3, 70})) << i;
            }
            const auto prints = texts(calls);
            // There is one label for each gap between neighbours, so n points give n - 1. A wrong
            // count must stop the test here because the loop below indexes prints.
            ASSERT_EQ(prints.size(), static_cast<std::size_t>(l.n - 1));
            for (int j = 0; j < l.n - 1; ++j) {
                // Bracket j runs from the right foot of point j to the left foot of point j + 1,
                // with the range ends taken as they are. With five points, bracket 0 ends at 25 -
                // W / 6 = 24.5419847.
                const double a = j == 0 ? 0 : j * step - W / 2 + 2 * W / 3;
                const double b = j == l.n - 2 ? 100 : (j + 1) * step - W / 2 + W / 3;
                const double m = (a + b) / 2;
                const CanvasCall* bar = line(calls, {a, 45}, {b, 45});
                ASSERT_TRUE(bar) << j;
                EXPECT_EQ(bar->color, Red);
                EXPECT_TRUE(line(calls, {m, 35}, {m, 45})) << j;
                EXPECT_EQ(prints[j].text, l.label);
                EXPECT_EQ(prints[j].color, Blue);
                // A print is recorded at its left edge, so half the text width is added to check
                // that the label is centred on the stem.
                EXPECT_NEAR(prints[j].from.x() + pic.textWidth(l.label) / 2, m, 1e-5);
                EXPECT_NEAR(prints[j].from.y(), 20, 1e-5);
            }
        }
    }
    // The hand-worked numbers of five points.
    Open<frmCvnDiffStdSeq> s(evenRange("0", 5, 100), DifferenceStandardSequence);
    platform::RecordingCanvas pic(QSize(393, 129));
    s.page->DrawSequence(ratingPicture(pic));
    EXPECT_TRUE(line(pic.calls(), {24.5419847, 45}, {24.5419847, 70}));
    EXPECT_TRUE(line(pic.calls(), {0, 45}, {24.5419847, 45}));
    EXPECT_TRUE(line(pic.calls(), {12.2709924, 35}, {12.2709924, 45}));
    // An inner bracket loses W / 6 at both sides, so its stem stands exactly halfway between 50
    // and 75. The first bracket loses it only on the right, which moves its stem from 12.5 to
    // 12.2709924.
    EXPECT_TRUE(line(pic.calls(), {62.5, 35}, {62.5, 45}));
}

TEST(DifferenceSequence, DragAndRelease)
{
    Open<frmCvnDiffStdSeq> s(threeAttributes(), DifferenceStandardSequence, 1);
    frmCvnDiffStdSeq& p = *s.page;
    EXPECT_EQ(p.caption(), "Value Function Wizard: Difference Standard Sequences");
    p.show();
    QTest::mouseClick(&p.picScorePoint(2), Qt::LeftButton);
    EXPECT_EQ(p.lblCurScore().text(), "25.00");
    // The two gaps are the distances to the neighbouring scores: 25 - 17.5 and 32.5 - 25.
    EXPECT_EQ(p.lblScoreDiff().text(), "[7.50] : [7.50]");
    dragMarker(p.picScorePoint(2), -20, 0);
    // 20 px at 393 px per 120 units moves the centre to 44.096692, which as a Single is 44.096691: the
    // share 0.44096690 of 10 to 40.
    EXPECT_NEAR(CDbl(s.w().SmpX(1, 2)), 23.2290071, 1e-7);
    EXPECT_DOUBLE_EQ(s.y(1, 2), 0.5) << "values stay";
    EXPECT_EQ(s.w().VFunType(1), integer(1));
    EXPECT_EQ(p.lblCurScore().text(), "23.23");
    // Only the dragged point has moved. Its neighbours still stand at 17.5 and 32.5, so the gaps
    // are 23.23 - 17.5 = 5.73 and 32.5 - 23.23 = 9.27.
    EXPECT_EQ(p.lblScoreDiff().text(), "[5.73] : [9.27]");
    EXPECT_TRUE(s.data->run.AttDone[1]);
    EXPECT_EQ(s.technique(1), DifferenceStandardSequence);
    EXPECT_EQ(p.cmbAttributes().list(1), Mark + "Quality");
    // Half the value is now reached below 25, the middle of the range, which on a rising function
    // means risk averse.
    EXPECT_EQ(s.marked(), RiskAverse);
    // The middle score is searched on the curve and not copied from the point valued 0.5, which is
    // why it comes out a little below that point's 23.23.
    EXPECT_NEAR(CDbl(s.w().ScoreMiddle(1)), 22.96, 0.006);
}

TEST(BisectionPlan, LotteryTablesAndSizes)
{
    CvnMainData d;
    BuildLotteryTable(d, 5);
    // Row i names the two points whose values point i halves, then the halving step: 1 for the
    // middle, 2 for the quarters. Point 3 lies between 2 and 4, in step 2. The end points name
    // themselves twice, with step 1.
    const int five[5][3] = {{0, 0, 1}, {0, 2, 2}, {0, 4, 1}, {2, 4, 2}, {4, 4, 1}};
    ASSERT_EQ(d.run.SeqPoints.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ((std::array<int, 3>{d.run.SeqPoints[i].first, d.run.SeqPoints[i].second, d.run.SeqPoints[i].third}),
                  (std::array<int, 3>{five[i][0], five[i][1], five[i][2]}))
            << i;
    // The same document is used again, so the new plan has to replace the old one: 9 rows, not 14.
    BuildLotteryTable(d, 9);
    const int nine[9][3] = {{0, 0, 1}, {0, 2, 3}, {0, 4, 2}, {2, 4, 3}, {0, 8, 1},
                            {4, 6, 3}, {4, 8, 2}, {6, 8, 3}, {8, 8, 1}};
    ASSERT_EQ(d.run.SeqPoints.size(), 9u);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ((std::array<int, 3>{d.run.SeqPoints[i].first, d.run.SeqPoints[i].second, d.run.SeqPoints[i].third}),
                  (std::array<int, 3>{nine[i][0], nine[i][1], nine[i][2]}))
            << i;
    // Repeated halving gives 5 or 9 points. Stored sizes 9 and 11 are shown as 9, the other sizes
    // listed as 5, including 0 for no size and 10, although it is larger than 9.
    const std::pair<int, int> sizes[] = {{0, 5}, {3, 5}, {5, 5}, {6, 5}, {7, 5}, {8, 5}, {9, 9}, {10, 5}, {11, 9}};
    for (const auto& [stored, shown] : sizes)
        EXPECT_EQ(frmCvnBisection::shownSize(stored), shown) << stored;
}

TEST(BisectionPlan, BracketsStemsAndLabels)
{
    Open<frmCvnBisection> b(evenRange("0", 5, 1), Bisection);
    platform::RecordingCanvas pic(QSize(393, 129));
    b.page->DrawSequence(ratingPicture(pic));
    const auto& calls = pic.calls();
    // Point 1, 2, 3 in index order: foot, foot, bar, stem.
    const QPointF expected[3][4][2] = {
        {{{0.5, 46}, {0.5, 57}}, {{49.5, 46}, {49.5, 57}}, {{0.5, 46}, {49.5, 46}}, {{25, 20}, {25, 46}}},
        {{{0, 58}, {0, 70}}, {{100, 58}, {100, 70}}, {{0, 58}, {100, 58}}, {{50, 20}, {50, 58}}},
        {{{50.5, 46}, {50.5, 57}}, {{99.5, 46}, {99.5, 57}}, {{50.5, 46}, {99.5, 46}}, {{75, 20}, {75, 46}}},
    };
    // The colour follows the halving step: red for the bracket of the middle point, teal for the
    // quarters.
    const platform::OleColor colours[3] = {Teal, Red, Teal};
    // Each inner point takes five calls in a row, four lines and its label, so k walks straight
    // through the recording and also checks the drawing order.
    std::size_t k = 1; // after the white box
    for (int p = 0; p < 3; ++p) {
        for (int l = 0; l < 4; ++l, ++k) {
            ASSERT_LT(k, calls.size());
            EXPECT_TRUE(near(calls[k].from, expected[p][l][0]) && near(calls[k].to, expected[p][l][1]))
                << "point " << p + 1 << " line " << l << ": " << calls[k].from.x() << "," << calls[k].from.y() << " - "
                << calls[k].to.x() << "," << calls[k].to.y();
            EXPECT_EQ(calls[k].color, colours[p]);
        }
        ASSERT_EQ(calls[k].kind, Kind::Print);
        EXPECT_EQ(calls[k].color, Blue);
        ++k;
    }
    const auto prints = texts(calls);
    // The inner points are labelled along with their brackets and the two ends last, in black, so
    // the texts are not in score order.
    const QStringList shown{"0.25", "0.50", "0.75", "0.00", "1.00"};
    const double centres[5] = {25, 50, 75, 0, 100};
    ASSERT_EQ(prints.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(prints[i].text, shown[i]);
        EXPECT_NEAR(prints[i].from.x() + pic.textWidth(shown[i]) / 2, centres[i], 1e-5);
        EXPECT_NEAR(prints[i].from.y(), 5, 1e-5);
        EXPECT_EQ(prints[i].color, i < 3 ? Blue : platform::OleColor(0));
    }

    // Nine points add the pink brackets of the eighth points; labels on the 0 to 100 scale.
    Open<frmCvnBisection> nine(evenRange("0", 9, 100), Bisection);
    platform::RecordingCanvas big(QSize(393, 129));
    nine.page->DrawSequence(ratingPicture(big));
    // Point 1 of nine halves points 0 and 2, at 0 and 25. Its bracket is drawn higher than those
    // of the quarters and set in by 1 unit at each side, not 0.5, so its feet stand at 1 and 24
    // and its stem at 12.5.
    const CanvasCall* foot = line(big.calls(), {1, 34}, {1, 44});
    ASSERT_TRUE(foot);
    EXPECT_EQ(foot->color, Pink);
    EXPECT_TRUE(line(big.calls(), {24, 34}, {24, 44}));
    EXPECT_TRUE(line(big.calls(), {12.5, 20}, {12.5, 34}));
    QStringList nineLabels;
    for (const CanvasCall& c : texts(big.calls()))
        nineLabels << c.text;
    // Halves are rounded up here too: 12.5, 37.5, 62.5 and 87.5 become 13, 38, 63 and 88. The ends
    // come last again.
    EXPECT_EQ(nineLabels, (QStringList{"13", "25", "38", "50", "63", "75", "88", "0", "100"}));
}

TEST(BisectionPage, SizesMovesAndJudgedRelease)
{
    // A 7-point curve-drawing function shows five points at equal values.
    auto d = threeAttributes();
    Open<frmCvnBisection> b(d, Bisection, 1, [](CvnMainData& data) {
        WorkingVFunData& w = data.working;
        w.VFunType(1) = integer(1);
        w.techniques()(1) = integer(CurveDrawing);
        w.SmpSize(1) = integer(7);
        // Unequal value steps, so that the quarters checked below can only come from points built
        // anew and not from a selection of these seven.
        const double y7[7] = {0, 0.3, 0.5, 0.6, 0.7, 0.9, 1};
        for (int k = 0; k < 7; ++k) {
            w.SmpX(1, k) = Variant(10 + 5.0 * k);
            w.SmpY(1, k) = Variant(y7[k]);
        }
    });
    frmCvnBisection& p = *b.page;
    EXPECT_EQ(p.caption(), "Value Function Wizard: Bisection");
    ASSERT_EQ(p.cmbSmpSize().listCount(), 2);
    EXPECT_EQ(p.cmbSmpSize().list(1), "9");
    // Showing the page already writes the reduced size to the working function: shownSize(7) is 5.
    EXPECT_EQ(b.w().SmpSize(1), integer(5));
    EXPECT_EQ(p.cmbSmpSize().listIndex(), 0);
    for (int k = 0; k < 5; ++k)
        EXPECT_NEAR(b.y(1, k), k / 4.0, 1e-7) << k;
    EXPECT_EQ(b.data->run.SeqPoints.size(), 5u);
    // Building points anew is not a judgement, so the attribute must not count as done until a
    // marker is released.
    EXPECT_FALSE(b.data->run.AttDone[1]);

    // The other size: a new plan and points, nothing judged.
    p.cmbSmpSize().setListIndex(1);
    EXPECT_EQ(b.w().SmpSize(1), integer(9));
    EXPECT_EQ(b.data->run.SeqPoints.size(), 9u);
    EXPECT_FALSE(b.data->run.AttDone[1]);
    EXPECT_EQ(p.lblCurScore().text(), "");

    // A move changes the score only; the judged release stamps, marks and makes the function non-linear.
    p.show();
    // The type is remembered and compared, so the check on the bare move holds whichever type the
    // resizing left behind.
    const Variant type = b.w().VFunType(1);
    p.MoveScorePoint(4, b.centreX(4) - 3);
    EXPECT_EQ(b.w().VFunType(1), type);
    // Unlike the direct call above, this goes through press, move and release, and the release is
    // what records the judgement.
    dragMarker(p.picScorePoint(4), -5, 0);
    EXPECT_TRUE(b.data->run.AttDone[1]);
    EXPECT_EQ(b.technique(1), Bisection);
    EXPECT_EQ(b.w().VFunType(1), integer(1));

    // A difference standard sequence of 9 points keeps them.
    auto e = threeAttributes();
    Open<frmCvnBisection> kept(e, Bisection, 2, [](CvnMainData& data) {
        WorkingVFunData& w = data.working;
        w.VFunType(2) = integer(1);
        w.techniques()(2) = integer(DifferenceStandardSequence);
        w.SmpSize(2) = integer(9);
        for (int k = 0; k < 9; ++k) {
            // The inner scores are set off by 0.1 from even spacing, so a rebuild would show:
            // point 1 stands at 1 + 0.25 + 0.1 = 1.35, where linear points would have 1.25.
            w.SmpX(2, k) = Variant(1 + 0.25 * k + (k > 0 && k < 8 ? 0.1 : 0));
            w.SmpY(2, k) = Variant(k / 8.0);
        }
    });
    // Both techniques use equal value steps and 9 is a size bisection can show, so neither reason
    // for resampling applies.
    EXPECT_EQ(kept.w().SmpSize(2), integer(9));
    EXPECT_DOUBLE_EQ(CDbl(kept.w().SmpX(2, 1)), 1.35);
}

TEST(CertaintyEquivalentPage, CurrentPointValueRuleAndRelease)
{
    // Quality received as a certainty-equivalent function with values 0, 0.3, 0.5, 0.8, 1.
    auto d = threeAttributes();
    ReceivedVFunData& r = d->received;
    r.VFunType(1) = integer(1);
    r.VFTechniqueID(1) = integer(VariableCertainty);
    // 0.3 and 0.8 are not what halving would give (0.25 and 0.75), so it can be seen whether a
    // value was kept or worked out again.
    const double values[5] = {0, 0.3, 0.5, 0.8, 1};
    for (int k = 0; k < 5; ++k)
        r.SmpY(1, k) = Variant(values[k]);
    // The working copy gets the same values and technique as the received one. The page then finds
    // points built by its own technique and keeps them on showing.
    d->working.SmpY = r.SmpY;
    d->working.techniques() = r.VFTechniqueID;
    Open<frmCvnVarC> v(d, VariableCertainty, 1);
    frmCvnVarC& p = *v.page;
    EXPECT_EQ(p.caption(), "Value Function Wizard: Variable Certainty Equivalent");
    EXPECT_TRUE(p.lblCurScore().isHidden());
    EXPECT_EQ(p.CurPoint(), 2);
    // Image 2 marks the point being judged, image 1 the others.
    EXPECT_EQ(p.markerImage(2), 2);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(v.y(1, k), values[k]) << "kept on showing";

    // Ends and other buttons choose nothing.
    for (const auto& [index, button] : {std::pair{0, platform::LeftButton}, std::pair{4, platform::LeftButton},
                                        std::pair{1, platform::RightButton}}) {
        p.picScorePoint_MouseDown(index, button, 0, 60, 100);
        EXPECT_EQ(p.CurPoint(), 2);
        EXPECT_EQ(p.markerImage(index), index == 2 ? 2 : 1);
    }

    // A move of point 1 takes the mean of its outcomes' values (points 0 and 2).
    p.show();
    dragMarker(p.picScorePoint(1), 3, 0);
    EXPECT_EQ(p.CurPoint(), 1);
    // The value 0.3 gives way to (0 + 0.5) / 2 = 0.25. The rule is applied when the point is
    // moved, not when the page is shown.
    EXPECT_EQ(v.w().SmpY(1, 1), Variant(0.25));
    EXPECT_GT(CDbl(v.w().SmpX(1, 1)), 17.5);
    EXPECT_EQ(v.w().VFunType(1), integer(1));
    EXPECT_TRUE(v.data->run.AttDone[1]);
    EXPECT_EQ(v.technique(1), VariableCertainty);

    // Nine points: the middle point 4 first; marker 1's lottery is between points 0 and 2.
    p.cmbSmpSize().setListIndex(1);
    // A change of size makes the middle point current again, whichever point was judged before;
    // here that was point 1.
    EXPECT_EQ(p.CurPoint(), 4);
    EXPECT_EQ(p.markerImage(4), 2);
    // Point 7 is chosen because it exists with nine points but not with five, which the restore
    // below depends on.
    p.picScorePoint_MouseDown(7, platform::LeftButton, 0, 60, 100);
    EXPECT_EQ(p.CurPoint(), 7);
    // The plan belongs to the size and not to the current point: row 1 is unchanged while point 7
    // is judged.
    EXPECT_EQ(v.data->run.SeqPoints[1].first, 0);
    EXPECT_EQ(v.data->run.SeqPoints[1].second, 2);

    // Restore to the received five points: point 7 no longer exists, the middle one is judged.
    p.cmdRestore().setValue(true);
    EXPECT_EQ(v.w().SmpSize(1), integer(5));
    // The current point indexes the plan, which is back to five rows, so 7 would lie past its end.
    EXPECT_EQ(p.CurPoint(), 2);
    EXPECT_EQ(v.data->run.SeqPoints.size(), 5u);
}
