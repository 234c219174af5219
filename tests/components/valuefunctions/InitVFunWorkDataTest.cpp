// Working data derived when the user leaves the ranges step of the settings page.
#include "CvnFixture.h"

#include <ValueArithmetic.h>

#include <gtest/gtest.h>

using namespace curvana;
using namespace curvana::test;

namespace {

// A cost attribute over 10..50 with a received non-linear function and parameters.
CvnMainData costAttribute()
{
    CvnMainData d = oneAttribute({10, 20, 30, 40, 50}, {1, 0.8, 0.5, 0.3, 0}, 10, 50, "1", 1, 4);
    ReceivedVFunData& r = d.received;
    r.ScoreMiddle(0) = Variant(28.5);
    r.VFunParA(0) = Variant("-1.156518");
    r.VFunParB(0) = Variant(-2.0);
    r.VFunParC(0) = Variant(3.0);
    r.VFunParD(0) = Variant(4.0);
    LoadWorkingRanges(d);
    return d;
}

void widen(CvnMainData& d, double lo, double hi)
{
    d.working.ScoreMinimum(0) = Variant(lo);
    d.working.ScoreMaximum(0) = Variant(hi);
    d.run.RangeChanged[0] = true;
}

} // namespace

TEST(InitVFunWorkData, UnchangedRangeKeepsTheReceivedFunction)
{
    CvnMainData d = costAttribute();
    const VariantArray points = d.working.SmpX;
    InitVFunWorkData(d);
    const WorkingVFunData& w = d.working;
    EXPECT_EQ(CDbl(w.ScoreBest(0)), 10);
    EXPECT_EQ(CDbl(w.ScoreWorst(0)), 50);
    EXPECT_EQ(w.ScoreMiddle(0), d.received.ScoreMiddle(0));
    EXPECT_EQ(w.VFunParA(0), d.received.VFunParA(0));
    EXPECT_EQ(w.VFunParB(0), d.received.VFunParB(0));
    EXPECT_EQ(w.VFunParC(0), d.received.VFunParC(0));
    EXPECT_EQ(w.VFunParD(0), d.received.VFunParD(0));
    EXPECT_EQ(w.VFunType(0), d.received.VFunType(0));
    EXPECT_EQ(w.AttProperty(0), Variant("1"));
    EXPECT_EQ(w.SmpX, points);
}

TEST(InitVFunWorkData, WidenedRangeBecomesLinear)
{
    CvnMainData d = costAttribute();
    widen(d, 0, 60);
    InitVFunWorkData(d);
    const WorkingVFunData& w = d.working;
    EXPECT_EQ(CDbl(w.ScoreBest(0)), 0);
    EXPECT_EQ(CDbl(w.ScoreWorst(0)), 60);
    EXPECT_EQ(CDbl(w.ScoreMiddle(0)), 30);
    EXPECT_EQ(w.VFunType(0), integer(0));
    for (const VariantArray* p : {&w.VFunParA, &w.VFunParB, &w.VFunParC, &w.VFunParD})
        EXPECT_TRUE((*p)(0).isEmpty());
}

TEST(InitVFunWorkData, DEATreatsEveryAttributeAsBenefit)
{
    CvnMainData d = costAttribute();
    d.decision.SelMCDAMethod = DEAMethod;
    InitVFunWorkData(d);
    EXPECT_EQ(CDbl(d.working.AttProperty(0)), 0);
    EXPECT_EQ(CDbl(d.working.ScoreBest(0)), 50);
    EXPECT_EQ(CDbl(d.working.ScoreWorst(0)), 10);
}

TEST(InitVFunWorkData, SecondRunGivesTheSameData)
{
    for (bool changed : {false, true}) {
        CvnMainData d = costAttribute();
        if (changed)
            widen(d, 0, 60);
        InitVFunWorkData(d);
        const CvnMainData first = d;
        InitVFunWorkData(d);
        const WorkingVFunData& a = first.working;
        const WorkingVFunData& b = d.working;
        EXPECT_EQ(a.ScoreMinimum, b.ScoreMinimum);
        EXPECT_EQ(a.ScoreMaximum, b.ScoreMaximum);
        EXPECT_EQ(a.ScoreMiddle, b.ScoreMiddle);
        EXPECT_EQ(a.ScoreBest, b.ScoreBest);
        EXPECT_EQ(a.ScoreWorst, b.ScoreWorst);
        EXPECT_EQ(a.AttProperty, b.AttProperty);
        EXPECT_EQ(a.VFunParA, b.VFunParA);
        EXPECT_EQ(a.VFunType, b.VFunType);
        EXPECT_EQ(a.SmpX, b.SmpX);
        EXPECT_EQ(a.SmpY, b.SmpY);
    }
}

TEST(InitVFunWorkData, WidenedRangeRebuildsPointsOverTheOldRange)
{
    // Linear points over 10..40, range widened to 0..50 and no technique page opened: the exported
    // values must follow the linear function over the new range (score 10 is a fifth of the way).
    CvnMainData d = oneAttribute({10, 17.5, 25, 32.5, 40}, {0, 0.25, 0.5, 0.75, 1}, 10, 40, "0", 0, 1);
    LoadWorkingRanges(d);
    widen(d, 0, 50);
    InitVFunWorkData(d);
    EXPECT_EQ(workingNodesX(d, 0, 5), (std::vector<double>{0, 12.5, 25, 37.5, 50}));
    d.decision.AltPScore(0, 0) = Variant(10.0);
    CalAttVData(d, 0, 0, 1);
    EXPECT_NEAR(d.decision.AttVData(0, 0).doubleValue(), 0.2, 1e-12);
}

TEST(InitVFunWorkData, WidenedRangeKeepsPointsBuiltOverIt)
{
    // A technique page already built points over the widened range (Back to the first step, Next again):
    // they stay as the page left them.
    CvnMainData d = oneAttribute({10, 17.5, 25, 32.5, 40}, {0, 0.25, 0.5, 0.75, 1}, 10, 40, "0", 0, 1);
    LoadWorkingRanges(d);
    widen(d, 0, 50);
    const std::vector<double> built{0, 5, 20, 35, 50};
    for (int k = 0; k < 5; ++k)
        d.working.SmpX(0, k) = Variant(built[k]);
    InitVFunWorkData(d);
    EXPECT_EQ(workingNodesX(d, 0, 5), built);
}
