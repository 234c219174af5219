// The weights-effect form of the real component on the MAVT3 decisions, driven by mouse events on the
// weight bars and the weight area, by its buttons and its scroll bar.
#include "SendoraHost.h"

#include <platform/controls/ControlColors.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/RangeControls.h>
#include <platform/testing/ScriptedUi.h>

#include <gtest/gtest.h>

namespace sendora::test {
namespace {

using platform::RGB;

// The tests press, drag and release on the weights-effect form and read the weights, percentages
// and bar colours back from its controls. Most go through runWeights, which saves the decision,
// has a SendoraHost load it, runs one scripted step and closes the form; the last test scripts its
// own steps because a dialog opens in between. Positions are in twips, with 4095 across the weight
// area standing for weight 1. Weights follow the mouse during a drag, while overall values are
// recomputed on the release.
QStringList weights(QWidget& f) { return texts(f, "labCritWeight", 3); }
QStringList percentages(QWidget& f, int n = 3) { return texts(f, "labAltPerf", n); }

// Runs the weights-effect form on the decision, `act` on it, then Close.
void runWeights(const DecisionRecords& records, const std::function<void(QWidget&)>& act, SendoraHost* given = nullptr)
{
    SavedDecision saved(records);
    SendoraHost local;
    SendoraHost& host = given ? *given : local;
    // Kept weak so that this helper does not itself hold the wizard alive past Close.
    const std::weak_ptr<SendoraDll> wizard = host.create(saved.path());
    ASSERT_FALSE(wizard.expired());
    orvex::test::WizardDriver driver;
    // Close belongs to the same step, so act must return with the weights form on top and no
    // dialog open.
    driver.add("weights effect", modalTitled(WeightsCaption), [&] {
        QWidget& form = *modal();
        act(form);
        button(form, QStringLiteral("&Close"))->setValue(true);
    });
    host.show(1);
    EXPECT_TRUE(driver.finished()) << driver.pending();
    EXPECT_TRUE(wizard.expired());
    // Closing has to end with the unload event of form 1, in whose handler the host drops the
    // wizard.
    EXPECT_EQ(host.events.back(), "UnloadSendora(1)");
}

TEST(WeightsEffect, LoadDragRestoreAndEqualizeOnBothScales)
{
    for (const auto& [name, records] : {std::pair{"MAVT3", Mavt3()}, std::pair{"MAVT3-100", Mavt3Hundred()}}) {
        SCOPED_TRACE(name);
        SendoraHost host;
        runWeights(records, [&](QWidget& f) {
            EXPECT_EQ(host.messages, QStringList{QStringLiteral(" Change the weights to analyze overall values of the alternatives.")});
            EXPECT_EQ(percentages(f), (QStringList{"67.50%", "61.00%", "35.00%"}));
            EXPECT_EQ(weights(f), (QStringList{"0.5", "0.3", "0.2"}));
            EXPECT_EQ(platform::controlBackColor(*control(f, "labWeightBar", 0)), RGB(255, 0, 0));
            EXPECT_EQ(platform::controlBackColor(*control(f, "labWeightBar", 1)), RGB(255, 128, 255));
            EXPECT_EQ(platform::controlWidth(*control(f, "labPerformanceBar", 0)), 2760); // 0.675 x 4095, whole pixels

            // Speed's bar pressed and dragged to 0.8: the weights follow, the overall values wait for the release.
            QWidget& speed = *control(f, "labWeightBar", 0);
            mouse(speed, QEvent::MouseButtonPress, 1500, 100);
            mouse(speed, QEvent::MouseMove, 3000, 100);
            // 3276 / 4095 = 0.8. The increase of 0.3 is taken in equal parts of 0.15 from Comfort
            // and Cost.
            mouse(speed, QEvent::MouseMove, 3276, 100);
            EXPECT_EQ(weights(f), (QStringList{"0.8", "0.15", "0.05"}));
            EXPECT_EQ(percentages(f), (QStringList{"67.50%", "61.00%", "35.00%"}));
            mouse(speed, QEvent::MouseButtonRelease, 3276, 100);
            // For A1: 0.8 x 0.55 + 0.15 x 1 + 0.05 x 0.5 = 0.615.
            EXPECT_EQ(percentages(f), (QStringList{"61.50%", "59.50%", "44.00%"}));

            // A press on Comfort's row of the weight area starts from the document's weights.
            QWidget& area = *control(f, "picWAera");
            mouse(area, QEvent::MouseButtonPress, 2047.5, 300);
            mouse(area, QEvent::MouseButtonRelease, 2047.5, 300);
            // Comfort rises from the stored 0.3 to 0.5, and the others lose 0.1 each. Starting
            // from the dragged 0.8, 0.15, 0.05 would give 0.5, 0.5, 0 instead.
            EXPECT_EQ(weights(f), (QStringList{"0.4", "0.5", "0.1"}));
            EXPECT_EQ(platform::controlBackColor(*control(f, "labWeightBar", 1)), RGB(255, 0, 0));
            EXPECT_EQ(platform::controlBackColor(*control(f, "labWeightBar", 0)), RGB(255, 128, 255));
            EXPECT_EQ(platform::controlForeColor(*control(f, "labCritWeight", 1)), RGB(255, 0, 0));

            // Equalize in single precision: (0.55 + 1 + 0.5) x 0.333333343 for A1.
            button(f, QStringLiteral("&Equalize"))->setValue(true);
            EXPECT_EQ(weights(f), (QStringList{"0.3333", "0.3333", "0.3333"}));
            EXPECT_EQ(percentages(f), (QStringList{"68.33%", "63.33%", "30.00%"}));
            button(f, QStringLiteral("&Restore"))->setValue(true);
            EXPECT_EQ(weights(f), (QStringList{"0.5", "0.3", "0.2"}));
            EXPECT_EQ(percentages(f), (QStringList{"67.50%", "61.00%", "35.00%"}));
            // Restore brings back the weights but not the selection: Comfort stays marked.
            EXPECT_EQ(platform::controlBackColor(*control(f, "labWeightBar", 1)), RGB(255, 0, 0));
        }, &host);
    }
}

TEST(WeightsEffect, StoredOverallValuesShowUntilTheFirstRelease)
{
    DecisionRecords records = Mavt3();
    // These differ on purpose from the 0.675, 0.61 and 0.35 that the weights and values give, so
    // the captions reveal which source they come from.
    const double stored[] = {0.7, 0.6, 0.3};
    for (int i = 0; i < 3; ++i)
        records.DocResults.AltPriorityVal[i] = Variant(stored[i]);
    runWeights(records, [](QWidget& f) {
        EXPECT_EQ(percentages(f), (QStringList{"70.00%", "60.00%", "30.00%"}));
        QWidget& speed = *control(f, "labWeightBar", 0);
        // 2047.5 is half the width, Speed's present weight of 0.5. Nothing changes but the
        // release, and that alone replaces the stored values.
        drag(speed, 2047.5, 100, {});
        EXPECT_EQ(percentages(f), (QStringList{"67.50%", "61.00%", "35.00%"}));
    });
}

TEST(WeightsEffect, RowsOfTheWeightAreaAndTheBeepBetweenThem)
{
    struct Case {
        double y;
        int row; // -1: nothing happens
    };
    // Rows are 240 twips high with the boundary in the upper row: 240 is row 0, 241 is row 1, 720
    // = 3 x 240 is row 2, and 721 hits none.
    const Case cases[] = {{240, 0}, {241, 1}, {720, 2}, {721, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        runWeights(Mavt3(), [&](QWidget& f) {
            QWidget& area = *control(f, "picWAera");
            mouse(area, QEvent::MouseButtonPress, 3276, c.y);
            mouse(area, QEvent::MouseButtonRelease, 3276, c.y);
            if (c.row < 0) {
                EXPECT_EQ(weights(f), (QStringList{"0.5", "0.3", "0.2"}));
                // Leaves only this callback; runWeights still closes the form.
                return;
            }
            EXPECT_EQ(text(f, "labCritWeight", c.row), "0.8");
            EXPECT_EQ(platform::controlBackColor(*control(f, "labWeightBar", c.row)), RGB(255, 0, 0));
        });
    }

    platform::ScriptedUi ui;
    // Beeps go to the scripted services while this scope lives, so it has to be in place before
    // the form is shown.
    const platform::ScopedUiServices scope(ui);
    runWeights(Mavt3(), [&](QWidget& f) {
        QWidget& area = *control(f, "picWAera");
        mouse(area, QEvent::MouseButtonPress, 3276, 100);
        // y = 200 is still Speed's row, so moving within a row must stay silent.
        mouse(area, QEvent::MouseMove, 3276, 200);
        EXPECT_EQ(ui.beeps(), 0);
        // Into Comfort's row: one beep, the document's weights, then Comfort dragged.
        mouse(area, QEvent::MouseMove, 3276, 300);
        mouse(area, QEvent::MouseMove, 3276, 400);
        EXPECT_EQ(ui.beeps(), 1);
        // Comfort goes from 0.3 to 0.8, which takes 0.25 from each of the others. Cost would fall
        // to -0.05 and becomes 0, and Speed's 0.25 is rescaled to the 0.2 that is left.
        EXPECT_EQ(weights(f), (QStringList{"0.2", "0.8", "0"}));
        mouse(area, QEvent::MouseButtonRelease, 3276, 400);
    });
}

TEST(WeightsEffect, ADraggedWeightFreezesPastTheAreaAndStopsAtZeroLeftOfIt)
{
    runWeights(Mavt3(), [](QWidget& f) {
        QWidget& speed = *control(f, "labWeightBar", 0);
        mouse(speed, QEvent::MouseButtonPress, 1000, 100);
        mouse(speed, QEvent::MouseMove, 3276, 100);
        // The limit is 4095 - 10 = 4085, and 4090 lies just beyond it.
        mouse(speed, QEvent::MouseMove, 4090, 100); // past the area's width less 10: no change
        EXPECT_EQ(text(f, "labCritWeight", 0), "0.8");
        mouse(speed, QEvent::MouseMove, -50, 100); // left of the area: weight 0
        // The 0.5 that Speed gives up is shared equally, 0.25 each for Comfort and Cost.
        EXPECT_EQ(weights(f), (QStringList{"0", "0.55", "0.45"}));
        mouse(speed, QEvent::MouseButtonRelease, -50, 100);
    });
}

TEST(WeightsEffect, AScrolledOutAttributeIsNotTheFirstVisibleRow)
{
    // Twelve attributes of weight 0.25; X1 dragged, then the panel scrolled past it.
    DecisionRecords records = Mavt3();
    records.DecisionFileHeader.AttNum = 12;
    // The weights add up to 3, not 1, so the first drag also shows the rescaling to a sum of 1.
    for (int j = 0; j < 12; ++j) {
        records.DocAttributes.AttName[j] = QStringLiteral("X%1").arg(j);
        records.DocWeights.Weights[j] = 0.25;
        records.DocValueFunctions.ScoreMaximum[j] = 1;
    }
    QString dialogName;
    SavedDecision saved(records);
    SendoraHost host;
    host.create(saved.path());
    orvex::test::WizardDriver driver;
    driver.add("scrolled", modalTitled(WeightsCaption), [&] {
        QWidget& f = *modal();
        QWidget& area = *control(f, "picWAera");
        // y = 300 is the second row, X1, and half the width asks for a weight of 0.5.
        mouse(area, QEvent::MouseButtonPress, 2047.5, 300);
        mouse(area, QEvent::MouseButtonRelease, 2047.5, 300);
        // 0.5 for X1; the others 0.25 - 0.25 / 11, rescaled to fill 0.5.
        EXPECT_EQ(texts(f, "labCritWeight", 3), (QStringList{"0.0455", "0.5", "0.0455"}));
        auto* scroll = control<platform::ScrollBar>(f, "vscrWEAW");
        EXPECT_EQ(scroll->max(), 2);
        scroll->setValue(2);
        // X1 sits above the first visible row now, so no bar may carry the selection colour.
        for (int r = 0; r < 10; ++r)
            EXPECT_NE(platform::controlBackColor(*control(f, "labWeightBar", r)), RGB(255, 0, 0)) << r;
        // The first visible row's name is X2's, not the selected X1's.
        control<platform::CommandButton>(f, "labAttName", 0)->setValue(true);
    });
    // The name button opens this dialog while the first step is still on the form, so reading it
    // and pressing OK needs a step of its own.
    driver.add("X2's dialog", modalTitled(AttributeCaption), [&] {
        dialogName = text(*modal(), "labASCCritName");
        button(*modal(), QStringLiteral("OK"))->setValue(true);
    });
    driver.add("X2 selected", modalTitled(WeightsCaption), [&] {
        QWidget& f = *modal();
        // The name click moved the selection to X2, which is row 0 at scroll position 2.
        EXPECT_EQ(platform::controlBackColor(*control(f, "labWeightBar", 0)), RGB(255, 0, 0));
        // A press on X2's row starts from the weights as they stand (a name click restores nothing).
        QWidget& area = *control(f, "picWAera");
        // x = 0 asks for weight 0, and row 0 must again be taken as X2 and not X0.
        mouse(area, QEvent::MouseButtonPress, 0, 100);
        mouse(area, QEvent::MouseButtonRelease, 0, 100);
        EXPECT_EQ(text(f, "labCritWeight", 0), "0");
        button(f, QStringLiteral("&Close"))->setValue(true);
    });
    host.show(1);
    EXPECT_TRUE(driver.finished()) << driver.pending();
    EXPECT_EQ(dialogName, "X2");
}

} // namespace
} // namespace sendora::test
