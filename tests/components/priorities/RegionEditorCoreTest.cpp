// The region editor's arithmetic without a window, on the DEA page's computation with the real solver:
// the one range of both scales and its refusal, the bars as drawn, drags turned back into intervals (the
// rule each bar was drawn by kept), the linking of equally important attributes without the reference,
// the target and its highlighted mark, and the captions.
#include "DeaFixtures.h"

#include <RegionEditor.h>

#include <platform/ui/MsgBox.h>

#include <cmath>
#include <limits>

namespace prilvane::testing {
namespace {

constexpr double Tol = 1e-4;

// The editor over a harness, with both scales laid out as the page lays them out (no label text).
struct Editor {
    explicit Editor(const DeaDecision& d) : h(d), editor(*h.core, h.records.DocAttributes, h.records.DocWeights) {}

    void layOut()
    {
        const auto range = editor.Range();
        ASSERT_TRUE(range);
        for (int group : {BenefitGroup, CostGroup})
            editor.LayOutScale(group, range->first, range->second, 60,
                               std::vector<double>(static_cast<std::size_t>(editor.count(group)), 0.0));
    }
    // A mark of row pos moved to x, as the page moves it: refused outside the working bar.
    bool drag(int group, int pos, MarkEnd end, float x)
    {
        if (!editor.CheckMarkPosition(pos, group, x))
            return false;
        editor.SetBarEnd(pos, group, end, x);
        linked = editor.UpdateVPRFromMarks(pos, group);
        return true;
    }
    ValuePrefRegion interval(int att) const { return h.core->state().VPRIntervals[static_cast<std::size_t>(att)]; }

    DeaHarness h;
    RegionEditor editor;
    std::vector<int> linked;
};

void ExpectTriple(const ValuePrefRegion& r, float lower, float value, float upper)
{
    EXPECT_NEAR(r.Lower, lower, Tol);
    EXPECT_NEAR(r.Value, value, Tol);
    EXPECT_NEAR(r.Upper, upper, Tol);
}

// Benefit: the reference b0 and three intervals on the range 0.3 .. 2.5 (Step 100/7, OneX 4 Step), each of
// its own importance; cost: the reference and one interval inside that range.
DeaDecision Scale03To25()
{
    return {1,
            {"b0", "b1", "b2", "b3", "c0", "c1"},
            {"0", "0", "0", "0", "1", "1"},
            {"A0", "A1", "A2"},
            {{0.8, 0.2, 0.4, 0.3, 0.5, 0.4}, {0.3, 0.9, 0.6, 0.2, 0.3, 0.6}, {0.6, 0.4, 0.3, 0.7, 0.6, 0.5}},
            {1, 2, 0.4, 0.8, 1, 1},
            {1, 1.5, 0.3, 0.5, 1, 0.5},
            {1, 2.5, 0.5, 1.25, 1, 2},
            0,
            4};
}

TEST(RegionEditorCore, OneRangeOverBothGroupsAndTheBarsAsDrawn)
{
    Editor e(Scale03To25());
    e.layOut();
    const float step = 100.0f / 7;
    const float one = 4 * step;
    const VPRScale& b = e.editor.scale(BenefitGroup);
    EXPECT_NEAR(b.UnitStep, step, Tol);
    EXPECT_NEAR(b.OneX, one, Tol);
    EXPECT_EQ(b.UnitWidth, 60);
    struct Row {
        float x1, x2, width;
        RatioSide side;
    };
    const Row rows[] = {
        {one, one, 0, RatioSide::Linear},                                   // the reference
        {one + 0.5f * step, one + 1.5f * step, 1, RatioSide::Linear},        // (1.5, 2, 2.5)
        {one - step * 10 / 3, one - 2 * step, 4.0f / 3, RatioSide::Reciprocal}, // (0.3, 0.4, 0.5)
        {one - 2 * step, one - 0.8f * step, 1.2f, RatioSide::Reciprocal},    // (0.5, 0.8, 1.25)
    };
    for (std::size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(b.BarsDrawn[k].X1, rows[k].x1, Tol);
        EXPECT_NEAR(b.BarsDrawn[k].X2, rows[k].x2, Tol);
        EXPECT_NEAR(b.IntervalWidth[k], rows[k].width, Tol);
        EXPECT_EQ(b.DrawnSide[k], rows[k].side);
        // Four rows of 25 with no label: each bar centred on its row.
        EXPECT_NEAR(b.BarsDrawn[k].Y1, 25.0f * (k + 1) - 12.5f, Tol);
        EXPECT_EQ(b.Bars[k], b.BarsDrawn[k]);
    }
    // The drawing's default target: the widest Upper - Lower, the first non-reference to start with.
    EXPECT_EQ(b.TargetPos, 1);
    // The cost scale shares the range.
    EXPECT_NEAR(e.editor.scale(CostGroup).OneX, one, Tol);
    EXPECT_NEAR(e.editor.scale(CostGroup).BarsDrawn[1].X2, one + step, Tol);
}

TEST(RegionEditorCore, DragsReadTheBarEndsBackByTheRuleTheBarWasDrawnBy)
{
    struct Drag {
        int pos;
        MarkEnd end;
        double steps; // target x as OneX + steps Step; a NaN steps means Step / ratio on the left
        float ratio;
        float lower, value, upper, width;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each case starts from the scale as drawn; the last pair are two drags of one bar in a row.
    const std::vector<std::vector<Drag>> cases = {
        {{1, MarkEnd::Lower, 1, nan, 2.0f, 2.25f, 2.5f, 0.5f}},
        {{2, MarkEnd::Lower, -2.5, nan, 0.4f, 0.45f, 0.5f, 0.5f}},
        // Narrowed to a midpoint of 1, then again: both read on the reciprocal side it was drawn on.
        {{3, MarkEnd::Lower, std::nan(""), 0.75f, 0.75f, 1.0f, 1.25f, 1 / 0.75f - 1 / 1.25f},
         {3, MarkEnd::Upper, std::nan(""), 1.1f, 0.75f, 0.925f, 1.1f, 1 / 0.75f - 1 / 1.1f}},
    };
    for (const auto& drags : cases) {
        Editor e(Scale03To25());
        e.layOut();
        const VPRScale& b = e.editor.scale(BenefitGroup);
        for (const Drag& d : drags) {
            SCOPED_TRACE(::testing::Message() << "position " << d.pos << " to " << d.lower << ".." << d.upper);
            const float x = std::isnan(d.steps) ? b.OneX - b.UnitStep / d.ratio
                                                : b.OneX + static_cast<float>(d.steps) * b.UnitStep;
            ASSERT_TRUE(e.drag(BenefitGroup, d.pos, d.end, x));
            ExpectTriple(e.interval(d.pos), d.lower, d.value, d.upper);
            EXPECT_NEAR(b.IntervalWidth[static_cast<std::size_t>(d.pos)], d.width, Tol);
            EXPECT_EQ(e.linked, std::vector<int>{d.pos});
            // The drawn bar stays as it was drawn.
            EXPECT_NE(b.BarsDrawn[static_cast<std::size_t>(d.pos)], b.Bars[static_cast<std::size_t>(d.pos)]);
        }
    }
}

TEST(RegionEditorCore, MarksMoveOnlyInsideTheirWorkingBar)
{
    Editor e(Scale03To25());
    e.layOut();
    const VPRScale& b = e.editor.scale(BenefitGroup);
    const VPRBar bar = b.Bars[1];
    EXPECT_FALSE(e.drag(BenefitGroup, 1, MarkEnd::Lower, bar.X1 - 0.01f)); // outward
    EXPECT_FALSE(e.drag(BenefitGroup, 1, MarkEnd::Lower, bar.X2 + 0.01f));
    // Up to the other end, included: the interval closes to a point.
    ASSERT_TRUE(e.drag(BenefitGroup, 1, MarkEnd::Lower, bar.X2));
    ExpectTriple(e.interval(1), 2.5f, 2.5f, 2.5f);
    EXPECT_NEAR(b.IntervalWidth[1], 0, Tol);
    // Once moved inward a mark cannot go back out.
    EXPECT_FALSE(e.drag(BenefitGroup, 1, MarkEnd::Upper, bar.X2 + 0.01f));
    EXPECT_FALSE(e.drag(BenefitGroup, 1, MarkEnd::Lower, bar.X1));
    // The reference's bar has no width: only OneX itself passes.
    EXPECT_FALSE(e.drag(BenefitGroup, 0, MarkEnd::Upper, b.OneX - 0.01f));
    EXPECT_TRUE(e.editor.CheckMarkPosition(0, BenefitGroup, b.OneX));
    // No group but the two.
    EXPECT_FALSE(e.editor.CheckMarkPosition(0, 2, b.OneX));
    EXPECT_TRUE(e.editor.UpdateVPRFromMarks(0, 2).empty());
}

TEST(RegionEditorCore, EquallyImportantAttributesMoveTogetherButNeverTheReference)
{
    // Fixture C: Att0 [0.5, 1.5], Att2 [0.8, 1.2] and the reference Att6 (1, 1, 1) share importance rank 3.
    Editor e(FixtureC());
    e.layOut();
    const VPRScale& b = e.editor.scale(BenefitGroup);
    EXPECT_NEAR(b.UnitStep, 10, Tol);
    EXPECT_NEAR(b.OneX, 60, Tol);
    EXPECT_NEAR(b.BarsDrawn[0].X1, 55, Tol);
    EXPECT_NEAR(b.BarsDrawn[0].X2, 65, Tol);
    const auto& rank = e.h.core->state().AttImportanceRank;
    ASSERT_EQ(rank[0], 3);
    ASSERT_EQ(rank[2], 3);
    ASSERT_EQ(rank[6], 3);

    ASSERT_TRUE(e.drag(BenefitGroup, 0, MarkEnd::Upper, 63));
    EXPECT_EQ(e.linked, (std::vector<int>{0, 1}));
    for (int att : {0, 2})
        ExpectTriple(e.interval(att), 0.5f, 0.9f, 1.3f);
    EXPECT_EQ(e.interval(6), (ValuePrefRegion{1, 1, 1}));
    for (std::size_t pos : {0u, 1u}) {
        EXPECT_NEAR(b.Bars[pos].X1, 55, Tol);
        EXPECT_NEAR(b.Bars[pos].X2, 63, Tol);
        EXPECT_NEAR(b.IntervalWidth[pos], 0.8, Tol);
    }
    // Att2 keeps its row and the bar it was drawn with.
    EXPECT_EQ(b.Bars[1].Y1, b.BarsDrawn[1].Y1);
    EXPECT_NEAR(b.BarsDrawn[1].X1, 58, Tol);

    // The reference's own marks change nobody else (it can only stay at OneX).
    ASSERT_TRUE(e.drag(BenefitGroup, 3, MarkEnd::Upper, 60));
    EXPECT_EQ(e.linked, std::vector<int>{3});
    ExpectTriple(e.interval(0), 0.5f, 0.9f, 1.3f);

    // The drawing's default targets: Att8 (widest Upper - Lower, 1.5) and on the cost side Att3.
    EXPECT_EQ(b.TargetPos, 4);
    EXPECT_EQ(e.editor.scale(CostGroup).TargetPos, 1);
}

TEST(RegionEditorCore, ABoundOf0OrBelowLeavesNoRangeToDraw)
{
    struct Case {
        int att;
        double lower, upper;
        bool drawable;
    };
    for (const Case& c : {Case{1, 0, 2, false}, Case{3, -0.5, 1.5, false}, Case{3, 0.5, 0, false},
                          Case{1, 1e-45, 2, false}, Case{1, 0.000001, 1000000, true}}) {
        DeaDecision d = FixtureA();
        d.WeightsL[static_cast<std::size_t>(c.att)] = c.lower;
        d.WeightsH[static_cast<std::size_t>(c.att)] = c.upper;
        Editor e(d);
        const auto range = e.editor.Range();
        EXPECT_EQ(range.has_value(), c.drawable) << c.att << " " << c.lower << " " << c.upper;
        if (range) {
            EXPECT_FLOAT_EQ(range->first, 0.000001f);
            EXPECT_FLOAT_EQ(range->second, 1000000.0f);
        }
    }
    Editor a(FixtureA());
    const auto range = a.editor.Range();
    ASSERT_TRUE(range);
    EXPECT_FLOAT_EQ(range->first, 0.5f);
    EXPECT_FLOAT_EQ(range->second, 2.0f);
}

TEST(RegionEditorCore, TheTargetAndItsHighlightedMark)
{
    {
        // Fixture A: b2 is widest; corner 1 (b2/b1 = 0.3333/0.6667, nearer its lower bound 0.5) carries
        // the efficient solutions on average.
        Editor e(FixtureA());
        e.h.Evaluate(ReturnsToScale::Constant);
        e.layOut();
        const TargetChoice b = e.editor.SelectTargetAtt(BenefitGroup);
        EXPECT_EQ(b.pos, 1);
        EXPECT_EQ(b.highlight, MarkEnd::Lower);
        EXPECT_EQ(e.editor.scale(BenefitGroup).TargetPos, 1);
        EXPECT_EQ(e.editor.SelectTargetAtt(CostGroup).pos, 1);
        // Narrowed to (0.5, 0.75, 1) the scale's widest is 0.5, below the cost side's 1.0.
        ASSERT_TRUE(e.drag(BenefitGroup, 1, MarkEnd::Upper, e.editor.scale(BenefitGroup).OneX));
        EXPECT_NEAR(e.editor.GetMaxWidth(BenefitGroup), 0.5, Tol);
        EXPECT_NEAR(e.editor.GetMaxWidth(CostGroup), 1.0, Tol);
        EXPECT_EQ(e.editor.GetMaxWidth(2), 0.0f);
    }
    {
        // No stored solution (every program stopped at the iteration limit): a target, no highlight.
        Editor e(FixtureA());
        e.h.records.DocStatus.SimplexSettings.IterationTimes = 0;
        for (int i = 0; i < 4; ++i)
            e.h.ui.answerMessage(platform::vbOK);
        e.h.Evaluate(ReturnsToScale::Constant);
        ASSERT_EQ(e.h.core->state().EffSolCount, 0);
        e.layOut();
        const TargetChoice b = e.editor.SelectTargetAtt(BenefitGroup);
        EXPECT_EQ(b.pos, 1);
        EXPECT_FALSE(b.highlight);
    }
    {
        // A point interval as the widest (all of them points): nothing to tell apart.
        DeaDecision d = FixtureA();
        d.WeightsL = {1, 1, 1, 1};
        d.WeightsH = {1, 1, 1, 1};
        Editor e(d);
        e.h.Evaluate(ReturnsToScale::Constant);
        e.layOut();
        const TargetChoice b = e.editor.SelectTargetAtt(BenefitGroup);
        EXPECT_EQ(b.pos, 0);
        EXPECT_FALSE(b.highlight);
    }
}

TEST(RegionEditorCore, CaptionsOfTheTarget)
{
    Editor e(FixtureC());
    e.layOut();
    struct Case {
        int group, pos;
        const char *target, *reference, *frame, *lower, *upper, *uncertainty;
    };
    const Case cases[] = {
        // Below 1: the inverse ratio, bounds swapped and inverted.
        {BenefitGroup, 2, "Att4 (Wb3)", "Att6 (Wb4)", "Relative importance (weight ratio Wb4/Wb3)", "1.33/1", "4.00/1", "2.67"},
        {BenefitGroup, 0, "Att0 (Wb1)", "Att6 (Wb4)", "Relative importance (weight ratio Wb1/Wb4)", "0.50/1", "1.50/1", "1.0"},
        {CostGroup, 1, "Att3 (Wc2)", "Att1 (Wc1)", "Relative importance (weight ratio Wc2/Wc1)", "0.50/1", "2.00/1", "1.5"},
        {CostGroup, 0, "Att1 (Wc1)", "Att1 (Wc1)", "Relative importance (weight ratio Wc1/Wc1)", "1.00/1", "1.00/1", "0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        const TargetCaptions t = e.editor.DisplayTargetAttInfo(c.pos, c.group);
        EXPECT_EQ(t.ChartTarAtt, c.target);
        EXPECT_EQ(t.ChartRefAtt, c.reference);
        EXPECT_EQ(t.FrameWR, c.frame);
        EXPECT_EQ(t.WRLower, c.lower);
        EXPECT_EQ(t.WRUpper, c.upper);
        EXPECT_EQ(t.Unctnty, c.uncertainty);
    }
    EXPECT_EQ(e.editor.DisplayTargetAttInfo(0, 2).FrameWR, QString());
}

} // namespace
} // namespace prilvane::testing
