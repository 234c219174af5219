// The region editor of the DEA page as a window: the scales fixture A and C open with, the captions of the
// target, the arrow marks pressed, dragged and released with the mouse (left and right button), the
// narrowing and re-evaluation a drop brings, Back and a second entry, and the refusal of a bound of 0.
#include "DeaPageFixture.h"

#include <platform/controls/StaticControls.h>
#include <platform/controls/TabStrip.h>
#include <platform/ui/MsgBox.h>

#include <QApplication>

namespace prilvane::testing {
namespace {

constexpr double Tol = 1e-4;
constexpr platform::OleColor Teal = platform::RGB(0, 128, 128);
constexpr platform::OleColor Olive = platform::RGB(128, 128, 0);
constexpr platform::OleColor LightCyan = platform::RGB(128, 255, 255);
constexpr platform::OleColor White = platform::RGB(255, 255, 255);

// The mouse on an arrow mark: pressed at its tip's column, moved by whole pixels of the screen (the mark
// follows, so each position is given in the mark's coordinates at the time), released.
class MarkDrag {
public:
    explicit MarkDrag(QWidget* mark, Qt::MouseButton button = Qt::LeftButton) : mark_(mark), button_(button)
    {
        press_ = mark->mapToGlobal(QPoint(mark->width() / 2, mark->height() / 2));
        QTest::mousePress(mark, button, {}, mark->mapFromGlobal(press_));
    }
    void moveBy(int dx)
    {
        QTest::mouseMove(mark_, mark_->mapFromGlobal(press_ + QPoint(dx, 0)));
        last_ = dx;
    }
    void release() { QTest::mouseRelease(mark_, button_, {}, mark_->mapFromGlobal(press_ + QPoint(last_, 0))); }

private:
    QWidget* mark_;
    Qt::MouseButton button_;
    QPoint press_;
    int last_ = 0;
};

class RegionEditor : public DeaPage {
protected:
    explicit RegionEditor(const DeaDecision& decision = FixtureA()) : DeaPage(decision) {}

    // The editor entered after an evaluation under the returns to scale given.
    void enter(bool variableReturns = false)
    {
        next();
        choose(variableReturns ? page->optVRTS : page->optCRTS);
        next();
        next();
        choose(page->optAppCones);
        next();
    }
    const VPRScale& scale(int group) const { return page->regionEditor().scale(group); }
    ValuePrefRegion interval(int att) const { return page->state().VPRIntervals[static_cast<std::size_t>(att)]; }
    void expectInterval(int att, double lower, double value, double upper) const
    {
        const ValuePrefRegion r = interval(att);
        EXPECT_NEAR(r.Lower, lower, Tol) << "attribute " << att;
        EXPECT_NEAR(r.Value, value, Tol) << "attribute " << att;
        EXPECT_NEAR(r.Upper, upper, Tol) << "attribute " << att;
    }
    // The centre of a mark in chart units.
    double centre(platform::PictureBox& chart, platform::PictureBox* m) const
    {
        return chart.childPosition(*m).x() + chart.childSize(*m).width() / 2;
    }
    bool highlighted(platform::PictureBox* m) const
    {
        return m->picture().toImage() == page->imgListMarks.image(2).toImage();
    }
    // Drags a mark by whole pixels and releases it.
    void drag(platform::PictureBox* m, int dx)
    {
        MarkDrag d(m);
        d.moveBy(dx);
        d.release();
    }
};

TEST_F(RegionEditor, FixtureAOpensOnTheBenefitScaleWithB2AsTarget)
{
    enter();
    ASSERT_EQ(page->state().CurStep, 4);
    struct Bars {
        int group;
        std::vector<std::pair<float, float>> ends;
        std::vector<float> widths;
    };
    for (const Bars& g : {Bars{BenefitGroup, {{50, 50}, {41.6667f, 66.6667f}}, {0, 1.5f}},
                          Bars{CostGroup, {{50, 50}, {41.6667f, 58.3333f}}, {0, 1.0f}}}) {
        const VPRScale& s = scale(g.group);
        EXPECT_NEAR(s.UnitStep, 16.6667, Tol);
        EXPECT_NEAR(s.OneX, 50, Tol);
        for (std::size_t k = 0; k < 2; ++k) {
            EXPECT_NEAR(s.BarsDrawn[k].X1, g.ends[k].first, Tol) << g.group << " " << k;
            EXPECT_NEAR(s.BarsDrawn[k].X2, g.ends[k].second, Tol) << g.group << " " << k;
            EXPECT_NEAR(s.IntervalWidth[k], g.widths[k], Tol) << g.group << " " << k;
        }
    }
    platform::PictureBox& chart = *page->picVPRB_Chart;
    const VPRBar& b2 = scale(BenefitGroup).BarsDrawn[1];
    // b2 teal on white, the row lines at 50 and 100 in the workspace colour, the reference line green.
    EXPECT_EQ(chart.point(55, b2.Y1 + 2), Teal);
    EXPECT_EQ(chart.point(55, b2.Y1 - 2), White);
    const auto workspace = platform::qColorToOle(platform::oleToQColor(platform::vbApplicationWorkspace));
    EXPECT_EQ(chart.point(20, 50), workspace);
    EXPECT_EQ(chart.point(20, 100), workspace);
    EXPECT_EQ(chart.point(20, 25), White);

    // maxB 1.5 >= maxC 1.0: the benefit tab on b2.
    EXPECT_EQ(page->tsVPRs->selectedItem(), 1);
    EXPECT_TRUE(inFront(page->picTabCont[3]));
    EXPECT_EQ(page->lblChartTarAttB->caption(), "b2 (Wb2)");
    EXPECT_EQ(page->lblChartRefAttB->caption(), "b1 (Wb1)");
    EXPECT_EQ(page->frameWR->title(), "Relative importance (weight ratio Wb2/Wb1)");
    EXPECT_EQ(page->lblWRLower->caption(), "0.50/1");
    EXPECT_EQ(page->lblWRUpper->caption(), "2.00/1");
    EXPECT_EQ(page->lblUnctnty->caption(), "1.5");
    // The scale marks repeat b2's ends on the tick band; its marks stand under the ends.
    const double halfPixel = 0.125 + Tol;
    EXPECT_NEAR(centre(chart, page->picBScaleMarkL), 41.6667, halfPixel);
    EXPECT_NEAR(centre(chart, page->picBScaleMarkU), 66.6667, halfPixel);
    EXPECT_NEAR(chart.childPosition(*page->picBScaleMarkL).y(), -7, 110.0 / chart.height());
    EXPECT_TRUE(page->picBScaleMarkU->isVisible());
    EXPECT_NEAR(centre(chart, (*page->picMarkBL)[1]), 41.6667, halfPixel);
    EXPECT_NEAR(centre(chart, (*page->picMarkBU)[1]), 66.6667, halfPixel);
    EXPECT_NEAR(centre(chart, (*page->picMarkBL)[0]), 50, halfPixel);
    EXPECT_NEAR(centre(chart, (*page->picMarkBU)[0]), 50, halfPixel);
    // The corner the efficient solutions use most puts b2/b1 at 0.49993, by its lower bound.
    EXPECT_TRUE(highlighted((*page->picMarkBL)[1]));
    EXPECT_FALSE(highlighted((*page->picMarkBU)[1]));
    EXPECT_TRUE(page->picAttIndicatorB->isVisible());
}

TEST_F(RegionEditor, ADropNarrowsReevaluatesAndShowsTheWidestInterval)
{
    enter();
    const std::vector<QString> original = column(page->gridNewAltVPRsPri, 1);
    platform::PictureBox& chart = *page->picVPRB_Chart;
    // b2's upper mark from 66.75 to OneX, 67 pixels of a quarter unit each.
    drag((*page->picMarkBU)[1], -67);
    EXPECT_NEAR(centre(chart, (*page->picMarkBU)[1]), 50, Tol);
    expectInterval(1, 0.5, 0.75, 1);
    EXPECT_EQ(interval(0), (ValuePrefRegion{1, 1, 1}));
    // The drawn bar stays teal; the narrowed stretch 41.8667 .. 49.8 is a light cyan stripe.
    const VPRBar& b2 = scale(BenefitGroup).BarsDrawn[1];
    const double middle = b2.Y1 + 2;
    EXPECT_EQ(chart.point(42.25, middle), LightCyan);
    EXPECT_EQ(chart.point(49.5, middle), LightCyan);
    EXPECT_EQ(chart.point(50.5, middle), Teal);
    EXPECT_EQ(chart.point(66, middle), Teal);
    EXPECT_TRUE(sink.messages.contains("Preparing data. Please wait ..."));

    EXPECT_EQ(column(page->gridNewAltVPRsPri, 1), original);
    EXPECT_EQ(column(page->gridNewAltVPRsPri, 5), (std::vector<QString>{"100.00%", "100.00%", "84.63%", "39.29%"}));
    EXPECT_EQ(column(page->gridNewAltVPRsPri, 6), (std::vector<QString>(4, "0.00000")));
    EXPECT_EQ(column(page->gridNewAltVPRsPri, 7), (std::vector<QString>(4, "Constant")));
    EXPECT_EQ(column(page->gridNewAltVPRsPri, 8), (std::vector<QString>{"1", "1", "3", "4"}));
    ExpectNear(page->OrigEfficiencies, {1, 1, 0.864968, 0.410187});
    const double scores[] = {1, 1, 0.846296, 0.392865};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(platform::CDbl(data->DocResults.AltPriorityVal[i]), scores[i], 1e-6) << i;

    // maxB 0.5 < maxC 1.0: the cost tab on c2.
    EXPECT_EQ(page->tsVPRs->selectedItem(), 2);
    EXPECT_TRUE(inFront(page->picTabCont[4]));
    EXPECT_EQ(page->lblChartTarAttC->caption(), "c2 (Wc2)");
    EXPECT_EQ(page->lblChartRefAttC->caption(), "c1 (Wc1)");
    EXPECT_EQ(page->frameWR->title(), "Relative importance (weight ratio Wc2/Wc1)");
    EXPECT_EQ(page->lblWRLower->caption(), "0.50/1");
    EXPECT_EQ(page->lblWRUpper->caption(), "1.50/1");
    EXPECT_EQ(page->lblUnctnty->caption(), "1.0");
    EXPECT_TRUE(highlighted((*page->picMarkCL)[1]));

    // A second drag of b2 reads its ends on the side it was drawn on: 41.75 to 45 gives (0.7, 0.85, 1).
    page->tsVPRs->setSelectedItem(1);
    drag((*page->picMarkBL)[1], 13);
    EXPECT_NEAR(centre(chart, (*page->picMarkBL)[1]), 45, Tol);
    expectInterval(1, 0.7, 0.85, 1);
    EXPECT_TRUE(sink.messages.contains("reparing data. Please wait ..."));
}

TEST_F(RegionEditor, UnderVariableReturnsTheDropTracesU0)
{
    enter(true);
    drag((*page->picMarkBU)[1], -67);
    const double scores[] = {1, 1, 0.846296, 0.785730};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(platform::CDbl(data->DocResults.AltPriorityVal[i]), scores[i], 1e-6) << i;
    EXPECT_EQ(cell(page->gridNewAltVPRsPri, 3, 6), "0.28562");
    EXPECT_EQ(cell(page->gridNewAltVPRsPri, 3, 7), "Decreasing");
}

TEST_F(RegionEditor, APressAndReleaseWithoutMoveRunsTheWholeRelease)
{
    enter();
    MarkDrag press((*page->picMarkBL)[1]);
    press.release();
    EXPECT_TRUE(sink.messages.contains("reparing data. Please wait ..."));
    EXPECT_FALSE(sink.messages.contains("Preparing data. Please wait ..."));
    EXPECT_EQ(interval(1), (ValuePrefRegion{0.5f, 1.0f, 2.0f}));
    EXPECT_EQ(column(page->gridNewAltVPRsPri, 5), (std::vector<QString>{"100.00%", "100.00%", "86.50%", "41.02%"}));
    EXPECT_EQ(page->tsVPRs->selectedItem(), 1);
}

TEST_F(RegionEditor, MarksMoveOnlyInwardWithTheLeftButton)
{
    enter();
    platform::PictureBox& chart = *page->picVPRB_Chart;
    platform::PictureBox* lower = (*page->picMarkBL)[1];
    const double start = centre(chart, lower);
    // Outward: the mark stays, the interval too.
    {
        MarkDrag d(lower);
        d.moveBy(-8);
        EXPECT_EQ(centre(chart, lower), start);
        d.release();
    }
    EXPECT_EQ(interval(1), (ValuePrefRegion{0.5f, 1.0f, 2.0f}));
    // The upper mark to OneX, then the lower mark pixel by pixel beyond it: it stops exactly there.
    drag((*page->picMarkBU)[1], -67);
    page->tsVPRs->setSelectedItem(1);
    {
        MarkDrag d(lower);
        for (int dx = 1; dx <= 40; ++dx)
            d.moveBy(dx);
        EXPECT_NEAR(centre(chart, lower), 50, Tol);
        d.release();
    }
    expectInterval(1, 1, 1, 1);
    // The reference's marks stand on OneX and go nowhere.
    platform::PictureBox* refMark = (*page->picMarkBU)[0];
    for (int dx : {-1, 1, 20}) {
        MarkDrag d(refMark);
        d.moveBy(dx);
        EXPECT_NEAR(centre(chart, refMark), 50, Tol);
        d.release();
    }
    EXPECT_EQ(interval(0), (ValuePrefRegion{1, 1, 1}));
}

TEST_F(RegionEditor, TheRightButtonOnlyShowsAndAnotherControlRestoresTheArrow)
{
    enter();
    QApplication::setActiveWindow(page.get());
    platform::PictureBox& chart = *page->picVPRB_Chart;
    platform::PictureBox* refLower = (*page->picMarkBL)[0];
    platform::PictureBox* b2Upper = (*page->picMarkBU)[1];
    const std::size_t messages = sink.messages.size();
    {
        MarkDrag d(refLower, Qt::RightButton);
        EXPECT_TRUE(highlighted(refLower));
        EXPECT_EQ(page->lblChartTarAttB->caption(), "b1 (Wb1)");
        EXPECT_EQ(page->frameWR->title(), "Relative importance (weight ratio Wb1/Wb1)");
        EXPECT_NEAR(centre(chart, page->picBScaleMarkL), 50, 0.125 + Tol);
        d.moveBy(10);
        d.release();
    }
    EXPECT_NEAR(centre(chart, refLower), 50, Tol);
    EXPECT_EQ(static_cast<std::size_t>(sink.messages.size()), messages);
    EXPECT_EQ(cell(page->gridNewAltVPRsPri, 2, 5), "");
    // The target is still b2: the tab shows it again.
    page->tsVPRs->setSelectedItem(1);
    EXPECT_EQ(page->lblChartTarAttB->caption(), "b2 (Wb2)");
    {
        MarkDrag d(b2Upper, Qt::RightButton);
        d.moveBy(-20);
        d.release();
    }
    EXPECT_EQ(interval(1), (ValuePrefRegion{0.5f, 1.0f, 2.0f}));
    EXPECT_TRUE(highlighted(b2Upper));
    EXPECT_FALSE(highlighted(refLower)) << "pressing another mark restores the first";
    // Another control taking the focus restores the pressed one.
    QTest::mouseClick(page->gridNewAltVPRsPri, Qt::LeftButton);
    EXPECT_FALSE(highlighted(b2Upper));
}

TEST_F(RegionEditor, BackUnloadsTheLoadedMarksAndAnEntryDrawsAfresh)
{
    enter();
    drag((*page->picMarkBU)[1], -67);
    back();
    EXPECT_EQ(page->state().CurStep, 3);
    for (auto* family : {page->picMarkBL.get(), page->picMarkBU.get(), page->picMarkCL.get(), page->picMarkCU.get()}) {
        EXPECT_TRUE(family->isLoaded(0));
        EXPECT_FALSE(family->isLoaded(1));
    }
    next();
    ASSERT_EQ(page->state().CurStep, 4);
    EXPECT_EQ(interval(1), (ValuePrefRegion{0.5f, 1.0f, 2.0f}));
    platform::PictureBox& chart = *page->picVPRB_Chart;
    ASSERT_TRUE(page->picMarkBU->isLoaded(1));
    EXPECT_TRUE((*page->picMarkBU)[1]->isVisible());
    EXPECT_NEAR(centre(chart, (*page->picMarkBU)[1]), 66.6667, 0.125 + Tol);
    EXPECT_EQ(chart.point(45, scale(BenefitGroup).BarsDrawn[1].Y1 + 2), Teal);
    EXPECT_EQ(page->tsVPRs->selectedItem(), 1);
    // The loaded element answers the mouse like the first.
    drag((*page->picMarkBU)[1], -67);
    expectInterval(1, 0.5, 0.75, 1);
}

class RegionEditorOfFixtureC : public RegionEditor {
protected:
    RegionEditorOfFixtureC() : RegionEditor(FixtureC()) {}
};

TEST_F(RegionEditorOfFixtureC, LinkedAttributesNarrowTogetherAndTheReferenceStays)
{
    enter();
    const VPRScale& b = scale(BenefitGroup);
    EXPECT_NEAR(b.UnitStep, 10, Tol);
    EXPECT_NEAR(b.OneX, 60, Tol);
    EXPECT_NEAR(b.BarsDrawn[0].X1, 55, Tol);
    EXPECT_NEAR(b.BarsDrawn[0].X2, 65, Tol);
    // The selection opens the benefit tab on Att4; the cost tab keeps the drawing's default, Att3.
    EXPECT_EQ(page->tsVPRs->selectedItem(), 1);
    EXPECT_EQ(b.TargetPos, 2);
    EXPECT_EQ(page->lblChartTarAttB->caption(), "Att4 (Wb3)");
    EXPECT_EQ(page->lblChartRefAttB->caption(), "Att6 (Wb4)");
    EXPECT_EQ(page->frameWR->title(), "Relative importance (weight ratio Wb4/Wb3)");
    EXPECT_EQ(page->lblWRLower->caption(), "1.33/1");
    EXPECT_EQ(page->lblWRUpper->caption(), "4.00/1");
    EXPECT_EQ(page->lblUnctnty->caption(), "2.67");
    page->tsVPRs->setSelectedItem(2);
    EXPECT_EQ(scale(CostGroup).TargetPos, 1);
    EXPECT_EQ(page->lblChartTarAttC->caption(), "Att3 (Wc2)");
    EXPECT_EQ(page->lblChartRefAttC->caption(), "Att1 (Wc1)");
    EXPECT_EQ(page->lblWRLower->caption(), "0.50/1");
    EXPECT_EQ(page->lblWRUpper->caption(), "2.00/1");
    EXPECT_EQ(page->lblUnctnty->caption(), "1.5");
    page->tsVPRs->setSelectedItem(1);

    // Att0's upper mark from 65 to 63 takes Att2 along (both importance rank 3), not the reference Att6.
    platform::PictureBox& chart = *page->picVPRB_Chart;
    MarkDrag d((*page->picMarkBU)[0]);
    d.moveBy(-8);
    for (int att : {0, 2})
        expectInterval(att, 0.5, 0.9, 1.3);
    EXPECT_EQ(interval(6), (ValuePrefRegion{1, 1, 1}));
    for (int pos : {0, 1}) {
        SCOPED_TRACE(pos);
        EXPECT_NEAR(b.Bars[static_cast<std::size_t>(pos)].X1, 55, Tol);
        EXPECT_NEAR(b.Bars[static_cast<std::size_t>(pos)].X2, 63, Tol);
        EXPECT_NEAR(centre(chart, (*page->picMarkBU)[pos]), 63, Tol);
        EXPECT_NEAR(centre(chart, (*page->picMarkBL)[pos]), centre(chart, (*page->picMarkBL)[0]), Tol);
        EXPECT_EQ(chart.point(59, b.BarsDrawn[static_cast<std::size_t>(pos)].Y1 + 2), LightCyan);
    }
    EXPECT_NEAR(centre(chart, (*page->picMarkBU)[3]), 60, 0.125 + Tol);
    d.release();

    EXPECT_EQ(page->state().NBVert, 32);
    const double expected[][2] = {{0, 0.318086}, {9, 0.544787}, {22, 0.707719}, {50, 0.347527}};
    for (const auto& e : expected)
        EXPECT_NEAR(platform::CDbl(data->DocResults.AltPriorityVal[static_cast<int>(e[0])]), e[1], 1e-6) << e[0];
    double sum = 0;
    for (int i = 0; i < 51; ++i)
        sum += platform::CDbl(data->DocResults.AltPriorityVal[i]);
    EXPECT_NEAR(sum, 15.823243, 1e-5);
    EXPECT_EQ(page->tsVPRs->selectedItem(), 1);
    EXPECT_EQ(page->lblChartTarAttB->caption(), "Att4 (Wb3)");
}

TEST_F(RegionEditor, ABoundOf0KeepsTheApproachStep)
{
    next();
    choose(page->optCRTS);
    next();
    next();
    page->core().setVPRInterval(3, {0.0f, 0.5f, 1.5f});
    ui.answerMessage(platform::vbOK);
    choose(page->optAppCones);
    next();
    EXPECT_EQ(page->state().CurStep, 3);
    EXPECT_TRUE(inFront(page->picTabs[3]));
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text,
              "The value preference regions cannot be narrowed down here: every weight-ratio bound must be above 0.");
    EXPECT_EQ(ui.messages()[0].title, "Priority Computation Wizard: DEA");
    EXPECT_EQ(ui.messages()[0].buttons + ui.messages()[0].icon, platform::vbOKOnly + platform::vbExclamation);
    EXPECT_FALSE(page->picMarkBL->isLoaded(1));
    EXPECT_FALSE(page->picBScaleMarkL->isVisible());
}

// How long this set-up takes is measured by prilvane_bench.
TEST_F(RegionEditor, TheWidestRangeDrawsEveryColumn)
{
    next();
    choose(page->optCRTS);
    next();
    next();
    page->core().setVPRInterval(1, {0.000001f, 1.0f, 1000000.0f});
    choose(page->optAppCones);
    next();
    ASSERT_EQ(page->state().CurStep, 4);
    EXPECT_EQ(scale(BenefitGroup).scale->nLeft(), 1000001);
    EXPECT_EQ(scale(CostGroup).scale->nRight(), 1000001);
    // Every pixel column of the tick band from x 0 to 100 holds a tick.
    platform::PictureBox& chart = *page->picVPRC_Chart;
    for (double x = 0; x <= 100; x += 0.25)
        EXPECT_EQ(chart.point(x, -1), 0) << x;
}

} // namespace
} // namespace prilvane::testing
