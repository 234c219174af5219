// The curve-drawing and direct-rating pages driven as a user would: the lists, the markers pressed,
// dragged and released with the mouse, Linear, Restore and the page's buttons. Marker geometry comes from
// the design sizes: the value chart 393 x 349 px over 124 x 134 units (markers 8 x 8 px, H = 3.0716332,
// DragFactor 5235 / 134), the rating picture 393 x 129 px over 120 x 112 units (markers 9 x 15 px,
// W = 2.7480916, DragFactor 5895 / 116). Akima values and middles are scipy's.
#include "TechniquePageFixture.h"

#include <SamplePoints.h>
#include <PageLayout.h>
#include <frmCvnCurveDrawing.h>
#include <frmCvnDirectRating.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/drawing/PictureBox.h>
#include <platform/testing/ScriptedUi.h>
#include <platform/ui/MsgBox.h>

#include <QTest>

#include <gtest/gtest.h>

using namespace curvana;
using namespace curvana::test;
using platform::ScriptedUi;

namespace {

constexpr double CH = 3.0716332;

using CurveDrawingPage = Open<frmCvnCurveDrawing>;
using DirectRatingPage = Open<frmCvnDirectRating>;

} // namespace

TEST(TechniquePage, LoadShowsTheCurrentAttributeAndItsMarkers)
{
    CurveDrawingPage c(threeAttributes(), CurveDrawing, 1, [](CvnMainData& d) { d.run.AttDone[0] = true; });
    EXPECT_EQ(c.page->caption(), "Value Function Wizard: Curve Drawing");
    EXPECT_EQ(c.sink.events, QStringList{"SendMasseges Specify single-attribute value functions."});
    EXPECT_FALSE(c.page->cmdNext().isEnabled());
    EXPECT_TRUE(c.page->cmdBack().isEnabled());
    EXPECT_TRUE(c.page->cmdFinish().isEnabled());
    ASSERT_EQ(c.page->cmbSmpSize().listCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(c.page->cmbSmpSize().list(i), QString::number(5 + 2 * i));
    EXPECT_EQ(c.page->cmbSmpSize().listIndex(), 0);
    EXPECT_EQ(c.page->cmbAttributes().listIndex(), 1);
    EXPECT_EQ(c.page->cmbAttributes().list(0), Mark + "Price");
    EXPECT_EQ(c.page->cmbAttributes().list(1), "Quality");
    EXPECT_EQ(c.page->BusyState(), 0);
    EXPECT_NEAR(c.page->DragFactor(), 5235.0 / 134, 1e-9);

    // Quality, five linear points on 10 to 40: the inner markers centred on their points, the ends hidden.
    const char* tips[3] = {"17.50", "25.00", "32.50"};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(c.centreX(i), 25 * i, 1e-9) << i;
        EXPECT_NEAR(c.centreY(i), 25 * i, 1e-9) << i;
        EXPECT_NEAR(c.box(i).height, CH, 1e-6);
        EXPECT_FALSE(c.page->picScorePoint(i).isHidden()) << i;
        EXPECT_EQ(c.page->picScorePoint(i).toolTip(), tips[i - 1]);
    }
    for (int i : {0, 4, 5, 10})
        EXPECT_TRUE(c.page->picScorePoint(i).isHidden()) << i;
    EXPECT_EQ(c.marked(), RiskNeutral);

    // Eleven points show markers 1 to 9.
    c.page->cmbSmpSize().setListIndex(3);
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(c.page->picScorePoint(i).isHidden(), i == 0 || i == 10) << i;
}

TEST(TechniquePage, SizesTheListDoesNotOfferAreMappedAndRebuilt)
{
    // A linear function without points gets five; a non-linear one of 6 points is rebuilt at 5 from its
    // curve; a non-linear one without points gets linear points.
    auto d = threeAttributes();
    d->received.SmpSize(0) = integer(0);
    d->working.SmpSize(0) = integer(0);
    CurveDrawingPage c(d, CurveDrawing, 0);
    EXPECT_EQ(c.w().SmpSize(0), integer(5));
    EXPECT_EQ(c.page->cmbSmpSize().text(), "5");
    for (int k = 0; k < 5; ++k)
        EXPECT_DOUBLE_EQ(c.y(0, k), 1 - k / 4.0);

    const std::vector<double> sx{0, 20, 40, 60, 80, 100}, sy{0, 0.4, 0.55, 0.7, 0.9, 1};
    for (int size : {6, 0}) {
        auto e = threeAttributes();
        CurveDrawingPage c6(e, CurveDrawing, 1, [&](CvnMainData& data) {
            WorkingVFunData& w = data.working;
            w.ScoreMinimum(1) = Variant(0.0);
            w.ScoreMaximum(1) = Variant(100.0);
            w.VFunType(1) = integer(1);
            w.techniques()(1) = integer(2);
            w.SmpSize(1) = integer(size);
            for (int k = 0; k < 6; ++k) {
                w.SmpX(1, k) = Variant(sx[k]);
                w.SmpY(1, k) = Variant(sy[k]);
            }
        });
        EXPECT_EQ(c6.page->cmbSmpSize().text(), "5") << size;
        EXPECT_EQ(c6.w().SmpSize(1), integer(5)) << size;
        EXPECT_EQ(c6.page->PrevSmpSize(), size);
        CvnMainData expected = *c6.data;
        if (size == 6) {
            for (int k = 0; k < 6; ++k) {
                expected.working.SmpX(1, k) = Variant(sx[k]);
                expected.working.SmpY(1, k) = Variant(sy[k]);
            }
            ResampleByScore(expected, 1, 5, 6);
        } else {
            InitLinearSmpPoints(expected, 1, 5);
        }
        for (int k = 0; k < 5; ++k) {
            EXPECT_DOUBLE_EQ(c6.y(1, k), CDbl(expected.working.SmpY(1, k))) << size << " point " << k;
            EXPECT_DOUBLE_EQ(CDbl(c6.w().SmpX(1, k)), 25 * k) << size << " point " << k;
        }
        EXPECT_FALSE(c6.data->run.AttDone[1]);
    }
}

TEST(TechniquePage, SizeChangesRebuildWithoutJudging)
{
    auto d = threeAttributes();
    receiveP1(*d, 1);
    CurveDrawingPage c(d, CurveDrawing, 1);
    EXPECT_EQ(c.marked(), RiskAverse);
    setTextColor(c.page->lblRiskAttitude(RiskAverse), platform::RGB(64, 64, 64)); // shows whether it is redrawn

    const CvnMainData before = *c.data;
    c.page->cmbSmpSize().setListIndex(0); // the size on show
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(c.w().SmpY(1, k), before.working.SmpY(1, k));

    CvnMainData expected = before;
    ResampleByScore(expected, 1, 9, 5);
    c.page->cmbSmpSize().setListIndex(2);
    EXPECT_EQ(c.w().SmpSize(1), integer(9));
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(c.w().SmpX(1, k), expected.working.SmpX(1, k)) << k;
        EXPECT_EQ(c.w().SmpY(1, k), expected.working.SmpY(1, k)) << k;
    }
    EXPECT_FALSE(c.data->run.AttDone[1]);
    EXPECT_EQ(c.technique(1), 2);
    EXPECT_EQ(c.marked(), -1) << "the risk labels are not refreshed";
    EXPECT_EQ(c.page->cmbAttributes().list(1), "Quality");
}

TEST(TechniquePage, LinearAndRestore)
{
    auto d = threeAttributes();
    receiveP1(*d, 1);
    CurveDrawingPage c(d, CurveDrawing, 1);
    c.drag(2, 0, -20);
    ASSERT_TRUE(c.data->run.AttDone[1]);
    ASSERT_NE(c.y(1, 2), 0.6);

    // Restore: the received function again, unjudged.
    c.page->cmdRestore().setValue(true);
    const double p1[5] = {0, 0.5, 0.6, 0.9, 1};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(c.y(1, k), p1[k]) << k;
    EXPECT_EQ(c.w().VFunType(1), integer(1));
    EXPECT_EQ(c.technique(1), 2);
    EXPECT_FALSE(c.data->run.AttDone[1]);
    EXPECT_EQ(c.page->cmbAttributes().list(1), "Quality");
    EXPECT_EQ(c.marked(), RiskAverse);
    EXPECT_NEAR(CDbl(c.w().ScoreMiddle(1)), 19.2, 0.05);
    EXPECT_NEAR(c.centreY(2), 60, 1e-9);

    // Linear: judged, stamped with the page's technique, neutral.
    c.data->run.SelTechnique = CurveDrawing;
    c.page->cmdLinear().setValue(true);
    EXPECT_EQ(c.w().VFunType(1), integer(0));
    EXPECT_TRUE(c.data->run.AttDone[1]);
    EXPECT_EQ(c.technique(1), CurveDrawing);
    for (int k = 0; k < 5; ++k) {
        EXPECT_DOUBLE_EQ(c.y(1, k), k / 4.0);
        EXPECT_DOUBLE_EQ(CDbl(c.w().SmpX(1, k)), 25 * k);
    }
    EXPECT_EQ(c.page->cmbAttributes().list(1), Mark + "Quality");
    EXPECT_EQ(c.marked(), RiskNeutral);

    // A received linear function without points: the working points stay, then five linear ones.
    auto e = threeAttributes();
    e->received.SmpSize(2) = integer(0);
    CurveDrawingPage s(e, CurveDrawing, 2);
    s.page->cmbSmpSize().setListIndex(1);
    ASSERT_EQ(s.w().SmpSize(2), integer(7));
    const Variant sixth = s.w().SmpX(2, 6);
    s.page->cmdRestore().setValue(true);
    EXPECT_EQ(s.w().SmpSize(2), integer(5));
    EXPECT_EQ(s.w().SmpX(2, 6), sixth) << "points above the size keep their working values";
    for (int k = 0; k < 5; ++k)
        EXPECT_DOUBLE_EQ(CDbl(s.w().SmpX(2, k)), 1 + 0.5 * k);
}

TEST(CurveDrawingPage, MovesOfABenefitPoint)
{
    CurveDrawingPage c(threeAttributes(), CurveDrawing, 1);
    frmCvnCurveDrawing& p = *c.page;
    p.SetScorePointValue(2, 40);
    EXPECT_NEAR(c.centreY(2), 40, 1e-9);
    EXPECT_EQ(c.w().SmpY(1, 2), Variant(0.4f));
    EXPECT_EQ(c.w().VFunType(1), integer(1));
    EXPECT_FALSE(c.data->run.AttDone[1]) << "a benefit point is judged at the release";
    EXPECT_EQ(p.lblCurValue().text(), "");

    // Past the lower neighbour: the value 0.025 above it, the marker moved there.
    p.SetScorePointValue(2, 20);
    EXPECT_EQ(c.w().SmpY(1, 2), Variant(0.275));
    EXPECT_NEAR(c.centreY(2), 27.5, 1e-9);
    p.SetScorePointValue(2, 80);
    EXPECT_EQ(c.w().SmpY(1, 2), Variant(0.725));
    EXPECT_NEAR(c.centreY(2), 72.5, 1e-9);

    // Below the hidden end marker: the marker may stand above 98, the value not.
    p.SetScorePointValue(3, 98.3);
    EXPECT_NEAR(c.centreY(3), 98.3, 1e-9);
    EXPECT_EQ(c.w().SmpY(1, 3), Variant(0.98f));
}

TEST(CurveDrawingPage, MovesOfACostPointJudgeAtOnce)
{
    CurveDrawingPage c(threeAttributes(100), CurveDrawing, 0);
    frmCvnCurveDrawing& p = *c.page;
    p.SetScorePointValue(2, 40);
    EXPECT_EQ(c.w().SmpY(0, 2), Variant(0.4f));
    EXPECT_TRUE(c.data->run.AttDone[0]);
    EXPECT_EQ(c.technique(0), CurveDrawing);
    EXPECT_EQ(p.lblCurScore().text(), "25.00");
    EXPECT_EQ(p.lblCurValue().text(), "40");
    EXPECT_EQ(c.data->run.CurSmpPointID, 2);
    p.SetScorePointValue(2, 80);
    EXPECT_NEAR(c.y(0, 2), 0.725, 1e-12);
    EXPECT_NEAR(c.centreY(2), 72.5, 1e-9);
    p.SetScorePointValue(2, 20);
    EXPECT_NEAR(c.y(0, 2), 0.275, 1e-12);
    EXPECT_EQ(p.lblCurValue().text(), "28");
}

TEST(CurveDrawingPage, MouseDragAndRelease)
{
    CurveDrawingPage c(threeAttributes(100), CurveDrawing, 1);
    // Pressed and released in place: only the labels.
    c.drag(2, 0, 0);
    EXPECT_EQ(c.page->lblCurScore().text(), "25.00");
    EXPECT_EQ(c.page->lblCurValue().text(), "50");
    EXPECT_EQ(c.page->markerImage(2), 2);
    EXPECT_EQ(c.page->markerImage(1), 1);
    EXPECT_FALSE(c.data->run.AttDone[1]);
    EXPECT_EQ(c.w().VFunType(1), integer(0));

    // 52 px up: 780 twips over the drag factor, Pos 69.96561.
    c.drag(2, 0, -52);
    EXPECT_NEAR(c.y(1, 2), 0.6996561, 1e-6);
    EXPECT_EQ(c.w().VFunType(1), integer(1));
    EXPECT_TRUE(c.data->run.AttDone[1]);
    EXPECT_EQ(c.technique(1), CurveDrawing);
    EXPECT_EQ(c.data->run.CurSmpPointID, 2);
    EXPECT_EQ(c.page->lblCurValue().text(), "70");
    EXPECT_EQ(c.page->cmbAttributes().list(1), Mark + "Quality");
    EXPECT_EQ(c.marked(), RiskAverse);
    EXPECT_NEAR(CDbl(c.w().ScoreMiddle(1)), 21.37, 0.006);
    // The widget stands where its numbers say, on whole pixels.
    EXPECT_NEAR(c.page->picScorePoint(2).y(), (120 - c.box(2).top) * 349 / 134, 0.5);

    // The right button only presses.
    const double value = c.y(1, 2);
    QTest::mousePress(&c.page->picScorePoint(2), Qt::RightButton);
    QTest::mouseMove(&c.page->picScorePoint(2), QPoint(4, -30));
    QTest::mouseRelease(&c.page->picScorePoint(2), Qt::RightButton);
    EXPECT_EQ(c.y(1, 2), value);
}

TEST(DirectRatingPage, MovesTakeValuesReleasesJudge)
{
    DirectRatingPage r(threeAttributes(), DirectRating, 1);
    frmCvnDirectRating& p = *r.page;
    EXPECT_EQ(p.caption(), "Value Function Wizard: Direct Rating");
    EXPECT_NEAR(p.DragFactor(), 5895.0 / 116, 1e-9);
    for (int i : {0, 4})
        EXPECT_FALSE(p.picScorePoint(i).isHidden()) << "end markers are visible";

    struct Case {
        int att;
        double pos;
        double value;
        double centre;
    };
    const Case cases[] = {{1, 60, 0.6, 60}, {1, 20, 0.275, 27.5}, {1, 75, 0.725, 72.5},
                          {0, 60, 0.4, 60}, {0, 20, 0.725, 27.5}, {0, 75, 0.275, 72.5}};
    for (const Case& c : cases) {
        r.select(c.att);
        p.MoveRatingPoint(2, c.pos);
        EXPECT_NEAR(r.y(c.att, 2), c.value, 1e-6) << c.att << " " << c.pos;
        EXPECT_NEAR(r.centreX(2), c.centre, 1e-9) << c.att << " " << c.pos;
        EXPECT_EQ(r.w().VFunType(c.att), integer(0)) << "the type changes at the release";
        EXPECT_FALSE(r.data->run.AttDone[c.att]);
    }
    r.select(2);
    p.MoveRatingPoint(1, 1.5);
    EXPECT_NEAR(r.centreX(1), 1.5, 1e-9);
    EXPECT_EQ(r.w().SmpY(2, 1), Variant(0.02f));

    // Ends: selected, never moved.
    r.select(1);
    p.picScorePoint_MouseDown(0, platform::LeftButton, 0, 60, 100);
    p.picScorePoint_MouseMove(0, platform::LeftButton, 0, 600, 100);
    p.picScorePoint_MouseUp(0, platform::LeftButton, 0, 600, 100);
    EXPECT_EQ(p.markerImage(0), 2);
    EXPECT_EQ(p.lblCurScore().text(), "10.00");
    EXPECT_EQ(p.lblCurValue().text(), "0");
    EXPECT_NEAR(r.centreX(0), 0, 1e-9);
    EXPECT_FALSE(r.data->run.AttDone[1]);

    // Speed's marker 2 moved 20 px right: Pos 55.90331.
    r.select(2);
    r.drag(2, 20, 0);
    EXPECT_NEAR(r.y(2, 2), 0.5590331, 1e-6);
    EXPECT_EQ(r.w().VFunType(2), integer(1));
    EXPECT_TRUE(r.data->run.AttDone[2]);
    EXPECT_EQ(r.technique(2), DirectRating);
    EXPECT_EQ(r.page->cmbAttributes().list(2), Mark + "Speed");
    EXPECT_EQ(r.marked(), RiskAverse);
    EXPECT_NEAR(CDbl(r.w().ScoreMiddle(2)), 1.878, 0.001);
    // Choosing an attribute resets markers 1 to 10 only.
    r.select(1);
    EXPECT_EQ(p.markerImage(2), 1);
}

TEST(TechniquePage, ButtonsKeysAndFinish)
{
    CurveDrawingPage c(threeAttributes(), CurveDrawing, 1);
    frmCvnCurveDrawing& p = *c.page;
    c.sink.events.clear();
    p.cmdS().setValue(true);
    EXPECT_EQ(c.sink.events, QStringList{"ShowCvnVFS"});
    c.sink.events.clear();
    p.cmdCUFPrint().setValue(true);
    EXPECT_TRUE(c.sink.events.isEmpty());
    p.cmdCancel().setValue(true);
    EXPECT_EQ(c.sink.events, QStringList{"UnloadCurvana"});
    c.sink.events.clear();
    p.cmdBack().setValue(true);
    EXPECT_EQ(c.sink.events, (QStringList{"HideForm 2", QStringLiteral("ShowForm 8 %1 %2")
                                                            .arg(double(float(p.left())))
                                                            .arg(double(float(p.top()))),
                                          "UnloadPage"}));
    // The close box ends the wizard as Cancel does; the page stays until the wizard lets it go, and then
    // says only that it is gone.
    c.sink.events.clear();
    EXPECT_FALSE(p.unload(platform::UnloadMode::FormControlMenu));
    EXPECT_EQ(c.sink.events, QStringList{"UnloadCurvana"});
    c.sink.events.clear();
    p.unload(platform::UnloadMode::FormCode);
    EXPECT_EQ(c.sink.events, QStringList{"UnloadPage"});
    c.page.release(); // an unloaded form deletes itself once the events run

    {
        ScriptedUi ui;
        platform::ScopedUiServices scope(ui);
        ui.answerMessage(platform::vbOK);
        CurveDrawingPage h(threeAttributes(), CurveDrawing, 0);
        h.page->cmdHelp().setValue(true);
        ASSERT_EQ(ui.messages().size(), 1u);
        EXPECT_TRUE(ui.messages()[0].text.contains("/opt/orvex/Orvex.HLP"));
        EXPECT_TRUE(ui.messages()[0].text.contains("4005020"));
    }

    // The lists from the keyboard.
    CurveDrawingPage k(threeAttributes(), CurveDrawing, 0);
    k.page->show();
    k.page->cmbSmpSize().setFocus();
    QTest::keyClick(&k.page->cmbSmpSize(), Qt::Key_Down);
    EXPECT_EQ(k.w().SmpSize(0), integer(7));
    QTest::keyClick(&k.page->cmbAttributes(), Qt::Key_Down);
    EXPECT_EQ(k.data->run.CurAttID, 1);
    // An access key: Alt+L makes the attribute on show linear and judged.
    k.page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(k.page.get()));
    ASSERT_FALSE(k.data->run.AttDone[1]);
    QTest::keyClick(k.page.get(), Qt::Key_L, Qt::AltModifier);
    // The button shows itself pressed for a moment before it clicks.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bool(k.data->run.AttDone[1]); }));
    EXPECT_EQ(k.page->cmbAttributes().list(1), Mark + "Quality");

    // Finish: every alternative on every attribute, then the export and the end.
    k.page->cmbAttributes().setListIndex(1);
    k.drag(2, 0, -52);
    k.sink.events.clear();
    k.page->cmdFinish().setValue(true);
    EXPECT_EQ(k.sink.events, (QStringList{"ExportResults", "UnloadCurvana"}));
    EXPECT_EQ(k.sink.exportedMaxVal, std::vector<std::int16_t>{100});
    EXPECT_FALSE(k.page->isVisible());
    const double expected[3][3] = {{100, 50, 0}, {0, 39.50, 100}, {0, 50, 100}};
    for (int att = 0; att < 3; ++att)
        for (int alt = 0; alt < 3; ++alt)
            EXPECT_NEAR(CDbl(k.data->decision.AttVData(alt, att)), expected[att][alt], 0.005) << att << " " << alt;
}
