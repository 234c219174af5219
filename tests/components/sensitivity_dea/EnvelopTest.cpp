// The envelopment chart's points and its dialog through the class from the cone form's button, and the
// legend dialog of the alternatives.
#include "SensFixtures.h"
#include "SensHost.h"

#include <ModalDriver.h>

#include <EnvelopmentData.h>
#include <clsSnd_DEAObject.h>
#include <dlgEnvelopChart.h>
#include <frmCones.h>

#include <widgets/dlgLegend.h>

#include <analysis/dea/Aggregation.h>
#include <platform/controls/Buttons.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/drawing/PictureBox.h>

#include <QApplication>
#include <QScreen>
#include <QTest>

namespace snddea::test {
namespace {

using orvex::test::WizardDriver;

// Only row 3, the target's, holds weights; a table built from another row would come out as zeros.
// The row lists the benefit group's weights first and then the cost group's. For alternative 0 the
// benefit values are 0.8, 0.6, 0.5 and the cost values 0.4, 0.3, so y = 0.8*0.5 + 0.6*0.25 +
// 0.5*0.25 = 0.675 and x = 0.4*0.6 + 0.3*0.4 = 0.36.
TEST(Envelopment, PointsUnderTheTargetsImpliedWeights)
{
    EngineHarness h(Sens6());
    h.data.ImpliedAttWeights.assign(6, std::vector<double>(5, 0.0));
    h.data.ImpliedAttWeights[3] = {0.5, 0.25, 0.25, 0.6, 0.4};
    const VariantArray XY = EnvelopmentTable(h.data, 3);
    const double expected[6][2] = {{0.36, 0.675}, {0.36, 0.625}, {0.38, 0.5}, {0.58, 0.575}, {0.5, 0.5}, {0.42, 0.275}};
    // Row 1 of the table is the cost sum (x) and row 2 the benefit sum (y); alternative i sits in
    // column i + 1.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(XY(1, i + 1), Variant(Currency::fromDouble(expected[i][0]))) << i;
        EXPECT_EQ(XY(2, i + 1), Variant(Currency::fromDouble(expected[i][1]))) << i;
    }
    EXPECT_TRUE(XY(1, 0).isEmpty());

    // Each product is rounded to four decimals before it is added.
    const std::vector<double> tiny{0.0001, 0.0001};
    // 0.4 * 0.0001 = 0.00004 rounds to 0 in both terms. Adding first would give 0.00008, which
    // rounds to 0.0001.
    EXPECT_EQ(dea::WeightedSum(std::vector<double>{0.4, 0.4}, tiny), Currency());
    // 0.6 * 0.0001 = 0.00006 rounds up to 0.0001 in both terms, so the sum is two raw units.
    // Adding first would give 0.00012 and only one.
    EXPECT_EQ(dea::WeightedSum(std::vector<double>{0.6, 0.6}, tiny), Currency::fromRaw(2));
}

bool centred(const QWidget& w)
{
    // The outer frame is compared, not the client area, against the part of the screen left free
    // for windows. Three pixels of slack absorb integer halving and frame rounding.
    const QPoint offset = w.frameGeometry().center() - w.screen()->availableGeometry().center();
    return std::abs(offset.x()) <= 3 && std::abs(offset.y()) <= 3;
}

// The steps are queued first and run while ShowSendora_DEA is inside its modal wait. The second
// step drives the dialog that the first one opened, and the third returns to the cone form to end
// the launch.
TEST(Envelopment, TheDialogOpensFromTheConeFormAndRetargetsOnAClick)
{
    QTemporaryDir tmp;
    platform::ScriptedUi ui;
    platform::ScopedUiServices scope{ui};
    Host host;
    clsSnd_DEAObject* object = Launch(host, tmp, Sens6());
    WizardDriver driver;
    // The windows do not exist yet when the steps are added, so each step gets a function that
    // looks its window up at run time.
    const auto cones = [object]() -> QWidget* { return object->window(clsSnd_DEAObject::mCones); };
    const auto envelop = [object]() -> QWidget* { return object->window(clsSnd_DEAObject::mEnvelopChart); };
    QPoint conesAt;
    driver.add("cones: Evaluate again, enable, Envelopment Chart", cones, [&] {
        auto& f = *static_cast<frmCones*>(object->window(clsSnd_DEAObject::mCones));
        f.cmdReEval->click();
        f.cmdEnvelopChart->setEnabled(true); // as after a drop
        // Taken before the click that opens the dialog, so that the last step can tell whether the
        // cone form has moved since.
        conesAt = f.pos();
        f.cmdEnvelopChart->click();
    });
    driver.add("envelopment: look, click the second, the same again, Close", envelop, [&] {
        auto& dialog = *static_cast<dlgEnvelopChart*>(object->window(clsSnd_DEAObject::mEnvelopChart));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Envelopment Chart"));
        EXPECT_TRUE(centred(dialog));
        // A failed assertion leaves only this step; the rows read below need all six entries.
        ASSERT_EQ(dialog.lstAlternatives->listCount(), 6);
        // The row text carries the number counted from 1, the index the one counted from 0.
        EXPECT_EQ(dialog.lstAlternatives->list(2), QStringLiteral("3 -- A2"));
        EXPECT_EQ(dialog.lstAlternatives->listIndex(), 0);
        EXPECT_EQ(dialog.drawings(), 1);
        EXPECT_EQ(dialog.lblCurAlt->caption(), QStringLiteral("A0"));
        // In the picture's own face and frame: the x caption, left edge at 102, ends inside the frame's right
        // edge at 112.
        EXPECT_LE(102 + dialog.picEnvelopmentChart->textWidth(QStringLiteral("Agg.C.")), 112);
        // Selecting a row from code retargets as a click does: one more drawing, and the target
        // index in the wizard's shared data follows.
        dialog.lstAlternatives->setListIndex(1);
        EXPECT_EQ(dialog.drawings(), 2);
        EXPECT_EQ(object->data().TargetAltIndex, 1);
        EXPECT_EQ(dialog.lblCurAlt->caption(), QStringLiteral("A1"));
        // A click on the selected row draws the same chart again.
        const QRect row = dialog.lstAlternatives->visualItemRect(dialog.lstAlternatives->item(1));
        // visualItemRect answers in viewport coordinates, so the click goes to the viewport and
        // not to the list itself.
        QTest::mouseClick(dialog.lstAlternatives->viewport(), Qt::LeftButton, {}, row.center());
        EXPECT_EQ(dialog.drawings(), 3);
        EXPECT_EQ(object->data().TargetAltIndex, 1);
        dialog.cmdClose->click();
        // The wizard lets go of the dialog during the click itself, before control comes back
        // here.
        EXPECT_EQ(object->window(clsSnd_DEAObject::mEnvelopChart), nullptr);
    });
    driver.add("cones: where it was; Cancel", cones, [&] {
        auto& f = *static_cast<frmCones*>(object->window(clsSnd_DEAObject::mCones));
        EXPECT_EQ(f.pos(), conesAt);
        f.cmdCancel->click();
    });
    {
        // The local reference keeps the wizard alive until the call returns, since the host drops
        // its own when the form unloads.
        std::shared_ptr<clsSnd_DEA> launching = host.mSendora_DEA.get();
        std::int16_t n = 1;
        launching->ShowSendora_DEA(n);
    }
    EXPECT_TRUE(driver.finished()) << driver.pending();
}

// A slider form that asks for its legend.
class LegendAsker : public SndForm {
public:
    // Registered under number 2, the sliders' number, which decides which requests the wizard
    // answers: it opens a legend for this form but not for the cones.
    LegendAsker(std::shared_ptr<mdMain> data, std::shared_ptr<mdGraphs> charts) : SndForm(std::move(data), std::move(charts), 2)
    {
        resize(200, 100);
    }
    void legend() { raise([](SndFormEvents& e) { e.ShowLegend(); }); }
    void pressCancel() { cancel(); }
};

// Only slot 2 of the default table is replaced, so the legend dialog itself is the real one and
// its names come from the decision that was read.
TEST(Envelopment, TheLegendListsTheAlternatives)
{
    QTemporaryDir tmp;
    platform::ScriptedUi ui;
    platform::ScopedUiServices scope{ui};
    Host host;
    SndFormTable table = defaultFormTable();
    // Clears itself when the form is deleted, so the step functions below get null instead of a
    // stale pointer.
    QPointer<LegendAsker> asker;
    table.forms[2] = [&asker](auto data, auto charts) -> std::unique_ptr<SndForm> {
        auto made = std::make_unique<LegendAsker>(std::move(data), std::move(charts));
        // Noted before ownership leaves with the return value; the wizard owns the form from then
        // on.
        asker = made.get();
        return made;
    };
    clsSnd_DEAObject* object = Launch(host, tmp, Sens6(), std::make_shared<clsSnd_DEAObject>(std::move(table)));
    WizardDriver driver;
    driver.add("sliders: legend", [&]() -> QWidget* { return asker.data(); }, [&] { asker->legend(); });
    driver.add("legend: look, OK", [object]() -> QWidget* { return object->window(clsSnd_DEAObject::mLegend); }, [&] {
        auto& legend = *static_cast<common::dlgLegend*>(object->window(clsSnd_DEAObject::mLegend));
        EXPECT_EQ(legend.windowTitle(), QStringLiteral("Legends for Alternatives"));
        EXPECT_EQ(legend.names(), (QStringList{"A0", "A1", "A2", "A3", "A4", "A5"}));
        legend.OKButton->click();
    });
    driver.add("sliders: Cancel", [&]() -> QWidget* { return asker.data(); }, [&] { asker->pressCancel(); });
    {
        std::shared_ptr<clsSnd_DEA> launching = host.mSendora_DEA.get();
        std::int16_t n = 2;
        launching->ShowSendora_DEA(n);
    }
    EXPECT_TRUE(driver.finished()) << driver.pending();
}

} // namespace
} // namespace snddea::test
