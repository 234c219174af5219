// The weight-ratio cones: where the edges end, which handle movements count, which cone a press selects,
// how a dragged bound is stored with its ties; and the cone form on SENS6 through the class, driven with
// the mouse (the layer's drag), with the events the host receives.
#include "FormDriving.h"

#include <ConeModel.h>
#include <clsSnd_DEAObject.h>
#include <frmCones.h>

#include <widgets/dlgSimploSettings.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/Line.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TabStrip.h>
#include <platform/controls/TextBox.h>
#include <platform/drawing/PictureBox.h>
#include <platform/ui/MsgBox.h>

#include <QApplication>
#include <QTest>

namespace snddea::test {
namespace {

using orvex::test::WizardDriver;

// The lower edge's end comes first, then the upper edge's, each as X before Y.
void ExpectEnds(const ConeEndPoints& c, std::array<float, 4> expected)
{
    EXPECT_NEAR(c.XL, expected[0], 1e-4);
    EXPECT_NEAR(c.YL, expected[1], 1e-4);
    EXPECT_NEAR(c.XU, expected[2], 1e-4);
    EXPECT_NEAR(c.YU, expected[3], 1e-4);
}

TEST(Cones, EdgeEnds)
{
    struct Case {
        const char* name;
        ValuePrefRegion e;
        bool afterDrag;
        std::array<float, 4> ends;
    };
    // Ratio 1 fits both limits. The case after a drag, where the limits differ, pins it to the Y
    // limit of 99.2.
    const Case cases[] = {
        {"[0.5, 2] in full", {0.5f, 1, 2}, false, {99.5f, 49.75f, 49.75f, 99.5f}},
        {"[0.8, 0.8]: both at the point ratio", {0.8f, 0.8f, 0.8f}, false, {99.5f, 79.6f, 99.5f, 79.6f}},
        {"ratio 1 in full", {1, 1, 1}, false, {99.5f, 99.5f, 99.5f, 99.5f}},
        {"ratio 1 after a drag", {1, 1, 1}, true, {99.2f, 99.2f, 99.2f, 99.2f}},
        {"[0.6, 2] after a drag", {0.6f, 1.3f, 2}, true, {99.0f, 59.4f, 49.6f, 99.2f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectEnds(ConeEnds(c.e, c.afterDrag), c.ends);
    }
}

TEST(Cones, HandleMovementsCountOnlyInsideTheTrackAndTheInterval)
{
    // The bounds are the same in both regions, so only the middle value decides the direction:
    // below 1 the handle travels vertically, above 1 horizontally.
    const ValuePrefRegion below{0.5f, 0.9f, 2}; // vertical travel
    const ValuePrefRegion above{0.5f, 1.25f, 2}; // horizontal travel
    struct Case {
        const char* name;
        ValuePrefRegion e;
        double X, Y;
        std::optional<float> v;
        bool vertical;
    };
    // A vertical handle reads its ratio as Y / 100, so Y = 60 gives 0.6; a horizontal one as 100 /
    // X, so X = 50 gives 2. Track ends and bounds are both exclusive: Y = 100 and X = 100 give
    // ratio 1, well inside [0.5, 2], and are still refused.
    const Case cases[] = {
        {"vertical, inside", below, 103, 60, 0.6f, true},
        {"vertical, Y = 0", below, 103, 0, std::nullopt, true},
        {"vertical, Y = 100", below, 103, 100, std::nullopt, true},
        {"vertical, on the lower bound", below, 103, 50, std::nullopt, true},
        {"horizontal, inside", above, 100 / 1.1, 104, 1.1f, false},
        {"horizontal, X = 0 divides by nothing", above, 0, 104, std::nullopt, false},
        {"horizontal, X = 100", above, 100, 104, std::nullopt, false},
        {"horizontal, on the upper bound", above, 50, 104, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto move = AcceptHandleMove(c.e, c.X, c.Y);
        // Stops the test on a mismatch, so that c.v is not read below when it is empty.
        ASSERT_EQ(move.has_value(), c.v.has_value());
        if (move) {
            EXPECT_NEAR(move->v, *c.v, 1e-6);
            EXPECT_EQ(move->vertical, c.vertical);
        }
    }
}

TEST(Cones, APressSelectsTheLastConeHoldingItsRatioAndTheWidestConeLeadsAtFirst)
{
    const ValuePrefRegion ref{1, 1, 1};
    // The point (50, 40) has ratio 40 / 50 = 0.8, which lies in cone 1, [0.5, 1], and in cone 2,
    // [0.7, 0.9]; the higher index wins.
    const mdMain overlapping = BenefitGroup({ref, {0.5f, 0.7f, 1}, {0.7f, 0.8f, 0.9f}}, {1, 0.7, 0.8});
    EXPECT_EQ(ConeAt(overlapping, 0, 50, 40), 2);
    EXPECT_EQ(ConeAt(overlapping, 0, 50, 10), std::nullopt); // ratio 0.2: in no cone
    EXPECT_EQ(ConeAt(overlapping, 0, 100, 40), std::nullopt); // on the border
    EXPECT_EQ(ConeAt(overlapping, 0, 0, 40), std::nullopt);
    EXPECT_EQ(ConeAt(overlapping, 0, 50, -1), std::nullopt);

    // Cones 2 and 3 both have bounds 1.5 apart (2 - 0.5 and 2.5 - 1), and the lower index is
    // expected.
    const mdMain widths = BenefitGroup({ref, {0.5f, 0.7f, 0.9f}, {0.5f, 1, 2}, {1, 1.5f, 2.5f}}, {1, 0.7, 1, 1.5});
    EXPECT_EQ(WidestCone(widths, 0), 2);
    // With no other cone in the group the answer falls back to the reference, index 0.
    const mdMain onlyReference = BenefitGroup({ref}, {1});
    EXPECT_EQ(WidestCone(onlyReference, 0), 0);
}

// Attributes are tied when their values in BenefitGroup's second list are equal. A tie takes over
// the whole interval of the dragged cone, except that the reference is left alone.
TEST(Cones, ADraggedBoundIsStoredWithItsTiesButNeverOnTheReference)
{
    // SENS6's benefit group with Design ranked as Quality (the reference): Quality keeps its 1, 1, 1.
    mdMain tiedWithReference = BenefitGroup({{1, 1, 1}, {0.8f, 1.2f, 1.5f}, {0.6f, 1, 1.5f}}, {1, 1.2, 1});
    std::vector<ConeEndPoints> current(3);
    // The arguments after the group are the cone, the bound (0 lower, 1 upper) and the new ratio.
    // The middle value is reset to the mean of the bounds, here (0.6 + 1.2) / 2 = 0.9.
    StoreConeBound(tiedWithReference, 0, 2, 1, 1.2f, current);
    EXPECT_EQ(tiedWithReference.ValuePrefRegion[2], (ValuePrefRegion{0.6f, (0.6f + 1.2f) / 2, 1.2f}));
    EXPECT_EQ(tiedWithReference.ValuePrefRegion[0], (ValuePrefRegion{1, 1, 1}));
    // The reference shares the tie value 1 with cone 2, yet its stored ends must stay untouched as
    // well.
    EXPECT_EQ(current[0], ConeEndPoints{});
    ExpectEnds(current[2], {99.0f, 59.4f, 99.2f / 1.2f, 99.2f});

    // Design ranked as Service: narrowing Service gives Design the same interval and ends.
    mdMain tied = BenefitGroup({{1, 1, 1}, {0.8f, 1.2f, 1.5f}, {1, 1.2f, 1.4f}}, {1, 1.2, 1.2});
    std::vector<ConeEndPoints> ends(3);
    // Cone 2 starts as [1, 1.4] and must end as [1.1, 1.5]: it receives cone 1's upper bound too,
    // not only the bound that was dragged.
    StoreConeBound(tied, 0, 1, 0, 1.1f, ends);
    EXPECT_EQ(tied.ValuePrefRegion[1], (ValuePrefRegion{1.1f, (1.1f + 1.5f) / 2, 1.5f}));
    EXPECT_EQ(tied.ValuePrefRegion[2], tied.ValuePrefRegion[1]);
    EXPECT_EQ(ends[2], ends[1]);
    EXPECT_EQ(tied.ValuePrefRegion[0], (ValuePrefRegion{1, 1, 1}));
}

// --- the form through the class ------------------------------------------------------------------

QPoint centre(const QWidget* w) { return QPoint(w->width() / 2, w->height() / 2); }

// The real mouse on a handle in drag mode: pressed on it, moved over the chart at points of the chart's
// scale, released on a point of the chart's scale.
struct Drag {
    // The press happens on construction, so each Drag needs one of the two drop calls to release
    // the button.
    Drag(platform::PictureBox* handle, platform::PictureBox* chart) : handle(handle), chart(chart)
    {
        QTest::mousePress(handle, Qt::LeftButton, {}, centre(handle));
    }
    QPoint in(double x, double y) const
    {
        // The way is chart scale, chart pixels, screen, handle pixels. It is worked out anew for
        // each event because an accepted movement shifts the handle, and with it the handle's own
        // coordinates.
        const QPointF p = chart->toPixels(x, y);
        return handle->mapFromGlobal(chart->mapToGlobal(QPoint(qRound(p.x()), qRound(p.y()))));
    }
    // Moves and releases go to the handle, not to the chart below it, since the handle received
    // the press.
    void moveTo(double x, double y) { QTest::mouseMove(handle, in(x, y)); }
    void dropAt(double x, double y) { QTest::mouseRelease(handle, Qt::LeftButton, {}, in(x, y)); }
    void dropOnHandle() { QTest::mouseRelease(handle, Qt::LeftButton, {}, centre(handle)); }
    platform::PictureBox* handle;
    platform::PictureBox* chart;
};

class ConeForm : public ::testing::Test, public FormHarness {
protected:
    void show() { FormHarness::show(1); }
    frmCones& form() const { return FormHarness::form<frmCones>(clsSnd_DEAObject::mCones); }
    // Returns a lookup and not a widget: steps are queued before show(), when the form is not open
    // yet.
    std::function<QWidget*()> cones() { return window(clsSnd_DEAObject::mCones); }
    // Upkeep's upper handle on the costs tab, dragged to Y = 80 on the track.
    void dragUpkeep(bool ontoHandle)
    {
        frmCones& f = form();
        // Tabs count from 1 while the control arrays count from 0, so tab 2 belongs to index 1.
        f.tsVPRs->setSelectedItem(2);
        // The first index of picHandle is the group, the second the bound, here costs and upper.
        Drag drag(f.picHandle[1][1], f.picVPR[1]);
        drag.moveTo(50, 50);   // off the track for this cone: refused
        drag.moveTo(102.8, 80); // accepted: the handle comes under the pointer
        if (ontoHandle)
            drag.dropOnHandle();
        else
            drag.dropAt(50, 50);
    }
};

// Scores with Upkeep's upper bound at 0.8 instead of 1.25. The last two equal those for a bound of
// 1.0 in the engine tests: their best weight ratios, 0.625 and 0.5, stay inside the narrower cone.
// The third and fourth alternatives lean on the upper bound and lose score.
const std::vector<double> DroppedCrs{1, 1, 0.806031, 0.508522, 0.557039, 0.418070};

TEST_F(ConeForm, ADropOnTheHandleEvaluatesAndCloseExportsTheNewRegion)
{
    launch(Sens6());
    driver.add("cones: Upkeep's upper handle to 0.8, dropped on it; Close", cones(), [&] {
        frmCones& f = form();
        EXPECT_EQ(f.SelPos[0], 1); // Service, the widest benefit cone
        EXPECT_EQ(f.SelPos[1], 1); // Upkeep
        EXPECT_FALSE(f.cmdEnvelopChart->isEnabled());
        // Drops the messages of loading, so that the counts below cover the drag alone.
        host.messages.clear();
        dragUpkeep(true);
        EXPECT_EQ(f.engine().mSimplo != nullptr, true);
        EXPECT_EQ(host.messages.value(0), QStringLiteral("Preparing data ..."));
        // The preparing text and one status for each of the six alternatives.
        EXPECT_EQ(host.messages.size(), 7);
        EXPECT_TRUE(f.cmdEnvelopChart->isEnabled());
        EXPECT_EQ(f.lblWRUpper->caption(), QStringLiteral("0.80/1"));
        f.cmdClose->click();
    });
    show();
    ASSERT_EQ(host.exported.size(), 5u);
    // Index 4 is Upkeep. The arrays hold the middle value, the upper and the lower bound, in that
    // order; the middle one is (0.5 + 0.8) / 2 = 0.65.
    EXPECT_EQ(host.exported[0](4), Variant(0.65f));
    EXPECT_EQ(host.exported[1](4), Variant(0.8f));
    EXPECT_EQ(host.exported[2](4), Variant(0.5f));
    ExpectNear(exportedScores(), DroppedCrs);
    // Equal scores share a rank and the next rank is skipped: two alternatives at 1, then 3. The
    // fourth alternative's 0.508522 is below the fifth's 0.557039, hence 5 before 4.
    EXPECT_EQ(exportedRanks(), (std::vector<int>{1, 1, 3, 5, 4, 6}));
    // The order matters: the host gets the data before it is told to unload the object.
    EXPECT_EQ(std::vector<std::string>(host.events.end() - 2, host.events.end()),
              (std::vector<std::string>{"ExportData", "UnloadSndDEA(1)"}));
    EXPECT_TRUE(object.expired());
}

TEST_F(ConeForm, UnderVariableReturnsTheDropGivesTheVariableReturnsScores)
{
    launch(Sens6(true));
    driver.add("cones: drop, Close", cones(), [&] {
        dragUpkeep(true);
        form().cmdClose->click();
    });
    show();
    ASSERT_EQ(host.exported.size(), 5u);
    // The fourth alternative falls from 0.636364 to 0.627451, as its best cost ratio of 1 is now
    // outside the cone. The last two keep 0.72 and 0.909091, with ratios 0.667 and 0.5 still
    // inside.
    ExpectNear(exportedScores(), {1, 1, 0.969697, 0.627451, 0.72, 0.909091});
}

TEST_F(ConeForm, ADropOffTheHandlesEvaluatesNothingUntilClose)
{
    launch(Sens6());
    driver.add("cones: drop off the handles; Close", cones(), [&] {
        frmCones& f = form();
        host.messages.clear();
        dragUpkeep(false);
        // The bound is already stored at this point, but no program has run, so the chart button
        // stays disabled too.
        EXPECT_TRUE(host.messages.isEmpty());
        EXPECT_FALSE(f.cmdEnvelopChart->isEnabled());
        f.cmdClose->click();
    });
    show();
    ASSERT_EQ(host.exported.size(), 5u);
    EXPECT_EQ(host.exported[1](4), Variant(0.8f));
    // Close has to evaluate the changed region itself; the result equals that of a drop on the
    // handle.
    ExpectNear(exportedScores(), DroppedCrs);
    EXPECT_EQ(exportedRanks(), (std::vector<int>{1, 1, 3, 5, 4, 6}));
}

TEST_F(ConeForm, RestoreAfterADropThenCloseExportsTheDocumentsRegionAndItsScores)
{
    launch(Sens6());
    driver.add("cones: drop, Restore, Close", cones(), [&] {
        dragUpkeep(true);
        form().cmdRestore->click();
        // Restore takes back the region but does not disable the chart button that the evaluation
        // enabled.
        EXPECT_TRUE(form().cmdEnvelopChart->isEnabled());
        form().cmdClose->click();
    });
    show();
    ASSERT_EQ(host.exported.size(), 5u);
    // Upkeep's upper bound is the document's 1.25 again, not the dragged 0.8.
    EXPECT_EQ(host.exported[1](4), Variant(1.25f));
    ExpectNear(exportedScores(), Sens6Crs);
    EXPECT_EQ(exportedRanks(), (std::vector<int>{1, 1, 3, 5, 4, 6}));
}

TEST_F(ConeForm, CancelTheCloseBoxAndHelp)
{
    for (int way = 0; way < 2; ++way) {
        launch(Sens6());
        // Leaves out the events of launching and, in the second round, those of the first.
        host.events.clear();
        // The loop variable is captured by value, the rest by reference, because the step runs
        // later, inside show().
        driver.add("cones: Help, then Cancel or the close box", cones(), [&, way] {
            // The answer is queued before the click, since Help puts up its message box during the
            // click.
            ui.answerMessage(platform::vbOK);
            form().cmdHelp->click();
            if (way == 0)
                form().cmdCancel->click();
            else
                form().close();
        });
        show();
        EXPECT_EQ(host.events.back(), "UnloadSndDEA(1)");
        EXPECT_EQ(std::count(host.events.begin(), host.events.end(), "ExportData"), 0);
        EXPECT_TRUE(object.expired());
        ASSERT_FALSE(ui.messages().empty());
        EXPECT_TRUE(ui.messages().back().text.contains(QStringLiteral("Orvex.HLP")));
        EXPECT_TRUE(ui.messages().back().text.contains(QStringLiteral("5005005")));
    }
}

// "&Model Settings" opens the solver settings of this object, centred; OK keeps the typed limit for the
// object's later programs.
TEST_F(ConeForm, TheModelSettingsAreThisObjectsOwn)
{
    launch(Sens6());
    common::Integer iterations = 0;
    driver.add("cones: Model Settings", cones(), [&] { form().cmdSimploSettings->click(); });
    // Looks for the active modal widget because the dialog is open on top of the cone form while
    // this step runs.
    driver.add("settings: 250, OK", [] { return QApplication::activeModalWidget(); }, [&] {
        auto* dialog = dynamic_cast<common::dlgSimploSettings*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->txtIterations->setText(QStringLiteral("250"));
        dialog->cmdOK->click();
    });
    driver.add("cones: Cancel", cones(), [&] {
        // Read before Cancel, because closing the form ends the object that holds the settings.
        iterations = wizard()->data().DocStatus.SimplexSettings.IterationTimes;
        EXPECT_EQ(wizard()->window(clsSnd_DEAObject::mSimploSettings),
                  nullptr);
        form().cmdCancel->click();
    });
    show();
    EXPECT_EQ(iterations, 250);
}

TEST_F(ConeForm, TheLoadsStatusTextsAndTheCaptionsOfTheSelectedCones)
{
    launch(Sens6());
    driver.add("cones: look, Cancel", cones(), [&] {
        frmCones& f = form();
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Sensitivity Analysis Wizard: DEA"));
        EXPECT_EQ(f.lblChartRefAtt[0]->caption(), QStringLiteral("Quality (Wb1)"));
        EXPECT_EQ(f.lblChartTarAtt[0]->caption(), QStringLiteral("Service (Wb2)"));
        EXPECT_EQ(f.frameWR->title(), QStringLiteral("Relative importance (weight ratio Wb2/Wb1)"));
        EXPECT_EQ(f.lblWRLower->caption(), QStringLiteral("0.80/1"));
        EXPECT_EQ(f.lblWRUpper->caption(), QStringLiteral("1.50/1"));
        // Switching tabs must refresh the shared frame title as well as the labels of the costs
        // tab.
        f.tsVPRs->setSelectedItem(2);
        EXPECT_EQ(f.lblChartTarAtt[1]->caption(), QStringLiteral("Upkeep (Wc2)"));
        EXPECT_EQ(f.frameWR->title(), QStringLiteral("Relative importance (weight ratio Wc2/Wc1)"));
        f.cmdCancel->click();
    });
    show();
    // Taking the first three with mid() gives a shorter list, and so a plain failure, if fewer
    // messages arrived.
    EXPECT_EQ(host.messages.mid(0, 3),
              (QStringList{QStringLiteral("Loading the Sensitivity Analysis Wizard ..."),
                           QStringLiteral("Click a weight ratio cone to select the relevant weight ratio before "
                                          "changing the ratio."),
                           QStringLiteral("Prioritizing Alternatives by using Data Envelopment Analysis.")}));
}

} // namespace
} // namespace snddea::test
