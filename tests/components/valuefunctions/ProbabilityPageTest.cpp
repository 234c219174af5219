// The variable probability page: the slider's range between a point's neighbours worked out in single
// precision by hand, and the page driven with the mouse, the keys and the markers; middles and values of
// judged functions are scipy's Akima values with the grid search.
#include "TechniquePageFixture.h"

#include <ProbabilityScale.h>
#include <frmCvnVarP.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/RangeControls.h>

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace curvana;
using namespace curvana::test;

TEST(ProbabilityScale, RangesPositionsAndProbabilities)
{
    // Eleven linear benefit points, point 5 between 0.4 and 0.6.
    const ProbabilityRange eleven = probabilityRange(0.4f, 0.6f, 0.5f);
    EXPECT_NEAR(eleven.lo, 0.4000000060, 3e-9);
    EXPECT_NEAR(eleven.hi, 0.6000000238, 3e-9);
    EXPECT_NEAR(eleven.width, 0.19, 2e-8);
    EXPECT_NEAR(eleven.step, 0.019, 3e-9);
    EXPECT_EQ(eleven.position, 5);
    EXPECT_NEAR(probabilityAt(eleven.lo, eleven.step, 0), 0.4050000012, 3e-9);
    EXPECT_NEAR(probabilityAt(eleven.lo, eleven.step, 10), 0.5950000286, 3e-9);

    // Five linear cost points, point 2 between point 3 (0.25) and point 1 (0.75).
    CvnMainData d = oneAttribute({10, 17.5, 25, 32.5, 40}, {1, 0.75, 0.5, 0.25, 0}, 10, 40, "1");
    float lo = 0, hi = 0;
    neighbourValues(d, 0, 2, lo, hi);
    EXPECT_EQ(lo, 0.25f);
    EXPECT_EQ(hi, 0.75f);
    const ProbabilityRange five = probabilityRange(lo, hi, 0.5f);
    EXPECT_NEAR(five.step, 0.0490000024, 3e-9);
    EXPECT_EQ(five.position, 5);
    const float p[11] = {0.255f, 0.304f, 0.353f, 0.402f, 0.451f, 0.5f, 0.549f, 0.598f, 0.647f, 0.696f, 0.745f};
    for (int v = 0; v <= 10; ++v)
        EXPECT_NEAR(probabilityAt(lo, five.step, v), p[v], 1e-7) << v;

    // Neighbours 0.01 apart leave no room; a value outside the range stands at an end.
    EXPECT_FALSE(probabilityRange(0.495f, 0.505f, 0.5f).usable());
    EXPECT_EQ(probabilityRange(0.25f, 0.75f, 0.9f).position, 10);
    EXPECT_EQ(probabilityRange(0.25f, 0.75f, 0.1f).position, 0);
}

TEST(ProbabilityPage, TrackClicksKeysAndTheStaleRange)
{
    Open<frmCvnVarP> v(threeAttributes(), VariableProbability, 0);
    frmCvnVarP& p = *v.page;
    EXPECT_EQ(p.caption(), "Value Function Wizard: Variable Probability");
    EXPECT_EQ(p.CurPoint(), 2);
    EXPECT_EQ(p.sldProbability().value(), 5);
    EXPECT_NEAR(p.ProbStep(), 0.0490000024, 3e-9);
    p.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p));

    // The thumb dragged from 5 to 7: shown at once, stored at the release of the left button.
    platform::Slider& s = p.sldProbability();
    emit s.events().MouseDown(platform::LeftButton, 0, 0, 0);
    s.setSliderDown(true);
    s.setSliderPosition(7);
    EXPECT_EQ(s.dragToolTip(), "0.598");
    EXPECT_EQ(v.w().SmpY(0, 2), Variant(0.5f)) << "not stored while the button is down";
    EXPECT_TRUE(v.data->run.AttDone[0]);
    emit s.events().MouseUp(platform::LeftButton, 0, 0, 0);
    s.setSliderDown(false);
    EXPECT_EQ(s.value(), 7);
    EXPECT_EQ(v.w().SmpY(0, 2), Variant(0.598f));
    EXPECT_EQ(s.dragToolTip(), "0.598");
    EXPECT_EQ(v.w().VFunType(0), integer(1));
    EXPECT_TRUE(v.data->run.AttDone[0]);
    EXPECT_EQ(v.technique(0), VariableProbability);
    EXPECT_EQ(p.cmbAttributes().list(0), Mark + "Price");
    EXPECT_EQ(v.marked(), RiskAverse);
    EXPECT_NEAR(CDbl(v.w().ScoreMiddle(0)), 27.13, 0.006);

    // An arrow key stores at once.
    s.setFocus();
    QTest::keyClick(&s, Qt::Key_Left);
    EXPECT_EQ(s.value(), 6);
    EXPECT_EQ(v.w().SmpY(0, 2), Variant(0.549f));

    // The wheel stores at once too.
    QWheelEvent wheel(QPointF(10, 10), s.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&s, &wheel);
    EXPECT_NE(s.value(), 6);
    EXPECT_EQ(v.w().SmpY(0, 2), Variant(probabilityAt(0.25f, p.ProbStep(), s.value())));

    // Restored to the received five points from nine with point 7 current: the middle point and its range.
    p.cmbSmpSize().setListIndex(2);
    p.picScorePoint_MouseDown(7, platform::LeftButton, 0, 60, 100);
    ASSERT_EQ(p.CurPoint(), 7);
    p.cmdRestore().setValue(true);
    EXPECT_EQ(p.CurPoint(), 2);
    EXPECT_NEAR(p.ProbStep(), 0.0490000024, 3e-9);
    EXPECT_EQ(p.sldProbability().value(), 5);

    // Points at their margins, then Linear: the slider gets the linear neighbours' range again.
    Open<frmCvnVarP> l(threeAttributes(), VariableProbability, 1, [](CvnMainData& d) {
        d.working.VFunType(1) = integer(1);
        d.working.techniques()(1) = integer(VariableProbability);
        d.working.SmpY(1, 1) = Variant(0.005f);
        d.working.SmpY(1, 3) = Variant(0.995f);
    });
    EXPECT_NEAR(l.page->ProbStep(), 0.098, 1e-7);
    l.page->cmdLinear().setValue(true);
    EXPECT_NEAR(l.page->ProbStep(), 0.049, 1e-7);
    l.page->show();
    l.page->sldProbability().setFocus();
    QTest::keyClick(&l.page->sldProbability(), Qt::Key_End);
    EXPECT_EQ(l.page->sldProbability().value(), 10);
    EXPECT_NEAR(l.y(1, 2), 0.745, 1e-7);

    // Neighbours too close: no slider for the point, its score still dragged.
    Open<frmCvnVarP> c(threeAttributes(), VariableProbability, 1, [](CvnMainData& d) {
        d.working.VFunType(1) = integer(1);
        d.working.techniques()(1) = integer(VariableProbability);
        d.working.SmpY(1, 1) = Variant(0.495f);
        d.working.SmpY(1, 3) = Variant(0.505f);
    });
    EXPECT_FALSE(c.page->sldProbability().isEnabled());
}
