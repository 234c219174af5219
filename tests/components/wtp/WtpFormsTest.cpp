// Both forms of the real component, driven by their buttons, options and lists with the mouse and the
// keys: the MAVT3 decision on the first form, a DEA decision with its weight matrix on the second.
#include "WtpFixtures.h"

#include <SendoraHost.h>

#include <wtp/clsWTP.h>

#include <platform/controls/ListControls.h>
#include <platform/grid/FlexGrid.h>
#include <platform/testing/ScriptedUi.h>
#include <platform/ui/MsgBox.h>

#include <QTest>

#include <limits>

#include <gtest/gtest.h>

namespace {

using namespace sendora::test;
using Events = std::vector<std::string>;

// Stands in for the program that owns the wizard. It logs the wizard's events in order and holds
// the only lasting reference, so once the unload event has been handled a test can tell from an
// expired weak pointer that nothing else keeps the wizard alive.
struct WtpHost : clsWTPEvents {
    platform::WithEvents<clsWTP, clsWTPEvents> mPaywick;
    Events events;
    QStringList messages;
    void UnloadPaywick() override
    {
        events.push_back("UnloadPaywick");
        // The local pointer keeps the wizard alive through its own UnloadPaywick call and through
        // the reset below, which drops the host's reference.
        if (const auto wizard = mPaywick.get())
            wizard->UnloadPaywick();
        mPaywick.reset();
    }
    void SendMasseges(const QString& Msg) override
    {
        events.push_back("SendMasseges");
        messages << Msg;
    }
    // Takes one run from creation to closing: the file goes in first, then the DEA weights if
    // there are any, and ShowPaywick comes last. The form is worked while ShowPaywick runs, so a
    // test's driver must be set up before this call. Form 1 is used for MAVT decisions and form 2
    // for DEA ones.
    std::weak_ptr<clsWTP> launch(const QString& path, std::int16_t form, platform::VariantArray* weights = nullptr)
    {
        mPaywick.set(platform::CreateObject<clsWTP>(QString::fromLatin1(clsWTPClassId)), *this);
        // Held weakly so that the returned handle does not itself extend the wizard's life and
        // spoil the expired() checks.
        std::weak_ptr<clsWTP> held = mPaywick.get();
        if (!mPaywick)
            return held;
        platform::Variant folder(QStringLiteral("/opt/orvex"));
        mPaywick->GetCurFileData(folder, 1, path);
        if (weights)
            mPaywick->TransferWeights(0, 0, *weights);
        // The unload event resets mPaywick while ShowPaywick is still running, so this second
        // reference has to keep the object alive until the call returns. It goes out of scope with
        // the function, before the caller looks at the weak pointer.
        const auto wizard = mPaywick.get();
        wizard->ShowPaywick(form);
        return held;
    }
};

const QString Caption = QStringLiteral("Willingness To Pay");

// Reads one grid column from top to bottom, leaving out the heading in row 0. A grid that is not
// found gives an empty list.
QStringList column(QWidget& form, const char* grid, int col)
{
    auto* g = control<platform::FlexGrid>(form, grid);
    QStringList all;
    for (int r = 1; g && r < g->rows(); ++r)
        all << g->textMatrix(r, col);
    return all;
}

void press(QWidget& form, const QString& caption) { button(form, caption)->setValue(true); }

TEST(WtpForm, MavtNumbersThenIntervalsWithTheMonetaryAttributeChosenByMouse)
{
    SavedDecision saved(Mavt3());
    WtpHost host;
    QStringList numbers, intervals, names;
    // The button states are recorded inside the driver step and compared after launch. Starting
    // from false, the check on Next also fails if the step never ran.
    bool enabledAtStart[3] = {};
    orvex::test::WizardDriver driver;
    driver.add("step 0", modalTitled(Caption), [&] {
        QWidget& f = *modal();
        enabledAtStart[0] = button(f, QStringLiteral("< &Back"))->isEnabled();
        enabledAtStart[1] = button(f, QStringLiteral("&Next >"))->isEnabled();
        enabledAtStart[2] = button(f, QStringLiteral("&Close"))->isEnabled();
        QTest::keyClick(&f, Qt::Key_Return); // Next is the default button
        auto* list = control<platform::ListBox>(f, "lstWTPCriteria");
        EXPECT_EQ(list->listCount(), 3);
        EXPECT_EQ(list->listIndex(), 0);
        // Item rectangles are in viewport coordinates, so the click has to go to the viewport and
        // not to the list itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
        EXPECT_EQ(text(f, "lblSelAtt"), "Cost");
        press(f, QStringLiteral("&Next >"));
        // Must be read before going back, because the interval run further down fills the same
        // grid again.
        numbers = column(f, "gridWTPs", 1);
        names = column(f, "gridWTPs", 0);
        EXPECT_FALSE(button(f, QStringLiteral("&Next >"))->isEnabled());
        EXPECT_TRUE(button(f, QStringLiteral("&Close"))->isEnabled());
        QTest::mouseClick(button(f, QStringLiteral("< &Back")), Qt::LeftButton);
        EXPECT_TRUE(control<QWidget>(f, "picContainer1")->isVisible());
        control<platform::OptionButton>(f, "optWTPIntvls")->setValue(true);
        EXPECT_TRUE(control<platform::OptionButton>(f, "optWTPIntvls")->value());
        press(f, QStringLiteral("&Next >"));
        intervals = column(f, "gridWTPs", 1);
        // Closing the form lets ShowPaywick, and with it launch, return.
        QTest::mouseClick(button(f, QStringLiteral("&Close")), Qt::LeftButton);
    });
    const auto wizard = host.launch(saved.path(), 1);
    EXPECT_TRUE(driver.finished()) << driver.pending();
    EXPECT_TRUE(wizard.expired());
    EXPECT_FALSE(enabledAtStart[0]);
    EXPECT_TRUE(enabledAtStart[1]);
    EXPECT_FALSE(enabledAtStart[2]);
    EXPECT_EQ(names, (QStringList{"        Speed", "        Comfort", "        Cost"}));
    // Cost is the monetary attribute, so its own row is exactly 1, as a number here and in the
    // interval run below, where it is not shown as a range.
    EXPECT_EQ(numbers, (QStringList{"1.25", "7.5", "1"}));
    EXPECT_EQ(intervals, (QStringList{"[1,    2]", "[6.6667,    10]", "1"}));
    EXPECT_EQ(host.messages.first(), " Select attribute weights for calculating WTPs.");
    EXPECT_EQ(host.events.back(), "UnloadPaywick");
}

TEST(WtpForm, ANearZeroMonetaryWeightIsRefusedAndTheStepStays)
{
    DecisionRecords records = Mavt3();
    // The list starts on its first entry and this test never changes the selection, so the tiny
    // weight is the one of the monetary attribute.
    records.DocResults.FinalWeights[0] = Variant(1E-08);
    SavedDecision saved(records);
    platform::ScriptedUi ui;
    const platform::ScopedUiServices scope(ui);
    ui.answerMessage(platform::vbOK);
    WtpHost host;
    // Neither page number, so the comparison after launch fails if the driver step did not run.
    int page = -1;
    orvex::test::WizardDriver driver;
    driver.add("refused", modalTitled(Caption), [&] {
        QWidget& f = *modal();
        press(f, QStringLiteral("&Next >"));
        press(f, QStringLiteral("&Next >"));
        page = control<QWidget>(f, "picContainer1")->isVisible() ? 1 : 2;
        EXPECT_FALSE(button(f, QStringLiteral("&Next >"))->isEnabled());
        f.close(); // the title bar's close is Cancel
    });
    host.launch(saved.path(), 1);
    EXPECT_TRUE(driver.finished()) << driver.pending();
    EXPECT_EQ(page, 1);
    EXPECT_EQ(ui.beeps(), 1);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text, QStringLiteral("The weight value of the selected monetary attribute is (almost) equal to zero.")
                                         + QChar(13) + QStringLiteral(" Please make other choice."));
    EXPECT_EQ(host.messages.back(), " Ready.");
    EXPECT_EQ(host.events.back(), "UnloadPaywick");
}

// In both DEA cases the bad weight belongs to B1, a benefit attribute the monetary list does not
// offer. The refusal therefore covers the other weights too, although its text speaks of the
// selected attribute.
TEST(WtpForms, WeightsThatAreNoFiniteNumberOfZeroOrMoreAreRefusedAsANearZeroWeight)
{
    DecisionRecords negativeWeight = Mavt3();
    negativeWeight.DocWeights.Weights[1] = -0.2;
    DecisionRecords negativeBound = deaFour(70);
    negativeBound.DocWeights.WeightsL[1] = -0.5;
    platform::VariantArray nanWeights = deaFour(70).DEAAttWeights;
    nanWeights(0, 1) = Variant(std::numeric_limits<double>::quiet_NaN());
    // Valid weights for the interval case, where the bad value is in the file's bounds instead.
    // The cases keep plain pointers to these arrays, so the arrays must outlive the loop.
    platform::VariantArray weights = deaFour(70).DEAAttWeights;
    const struct {
        const char* what;
        DecisionRecords records;
        std::int16_t form;
        platform::VariantArray* weights;
        bool intervals;
        // How often Next is pressed until the refusal: twice for MAVT and for DEA intervals, three
        // times for DEA numbers, which pass through the page of the alternative's weights first.
        int nexts;
        const char* grid;
    } cases[] = {
        {"MAVT, a negative weight", negativeWeight, 1, nullptr, false, 2, "gridWTPs"},
        {"DEA intervals, a negative lower bound", negativeBound, 2, &weights, true, 2, "gridWTPIntvls"},
        {"DEA, an alternative's weight NaN", deaFour(70), 2, &nanWeights, false, 3, "gridWTPs"},
    };
    for (const auto& c : cases) {
        SavedDecision saved(c.records);
        // A new scripted UI for each case keeps the message count at one per case.
        platform::ScriptedUi ui;
        const platform::ScopedUiServices scope(ui);
        ui.answerMessage(platform::vbOK);
        WtpHost host;
        QStringList cells;
        orvex::test::WizardDriver driver;
        driver.add(c.what, modalTitled(Caption), [&] {
            QWidget& f = *modal();
            for (int k = 0; k < c.nexts; ++k) {
                // After the first Next the page with the interval option is showing, so the option
                // is set there, before the second Next computes.
                if (k == 1 && c.intervals)
                    control<platform::OptionButton>(f, "optWTPIntvls")->setValue(true);
                press(f, QStringLiteral("&Next >"));
            }
            cells = column(f, c.grid, 1);
            press(f, QStringLiteral("Cance&l"));
        });
        host.launch(saved.path(), c.form, c.weights);
        EXPECT_TRUE(driver.finished()) << c.what << driver.pending();
        ASSERT_EQ(ui.messages().size(), 1u) << c.what;
        EXPECT_EQ(ui.messages()[0].text,
                  QStringLiteral("The weight value of the selected monetary attribute is (almost) equal to zero.")
                      + QChar(13) + QStringLiteral(" Please make other choice."))
            << c.what;
        // Nothing was computed into the result column.
        for (const QString& cell : cells)
            EXPECT_TRUE(cell.isEmpty()) << c.what << ": " << cell.toStdString();
    }
}

TEST(WtpDeaForm, OneAlternativesWeightsAndTheIntervals)
{
    SavedDecision saved(deaFour(70));
    platform::VariantArray weights = deaFour(70).DEAAttWeights;
    WtpHost host;
    QStringList bWeights, cWeights, wtps, intervals, monetary;
    bool analysisOption = false;
    orvex::test::WizardDriver driver;
    driver.add("pages", modalTitled(Caption), [&] {
        QWidget& f = *modal();
        analysisOption = control<QWidget>(f, "optAttW2")->isEnabled();
        press(f, QStringLiteral("&Next >"));
        auto* list = control<platform::ListBox>(f, "lstWTPCriteria");
        for (int k = 0; k < list->listCount(); ++k)
            monetary << list->list(k);
        list->setFocus();
        // The list starts on C2, so one step down selects C3 as the monetary attribute.
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_EQ(text(f, "lblSelAtt"), "C3");
        press(f, QStringLiteral("&Next >"));
        bWeights = column(f, "gridBWeights", 2);
        cWeights = column(f, "gridCWeights", 2);
        press(f, QStringLiteral("&Next >"));
        wtps = column(f, "gridWTPs", 1);
        // Two steps back, from the results over the weights page to the choice of attribute. With
        // intervals chosen, a single Next then leads straight to the results, as the bounds come
        // from the file and no alternative's weights are needed.
        press(f, QStringLiteral("< &Back"));
        press(f, QStringLiteral("< &Back"));
        control<platform::OptionButton>(f, "optWTPIntvls")->setValue(true);
        press(f, QStringLiteral("&Next >"));
        intervals = column(f, "gridWTPIntvls", 1);
        QTest::keyClick(&f, Qt::Key_Escape);
    });
    const auto wizard = host.launch(saved.path(), 2, &weights);
    EXPECT_TRUE(driver.finished()) << driver.pending();
    EXPECT_TRUE(wizard.expired());
    EXPECT_TRUE(analysisOption);
    EXPECT_EQ(monetary, (QStringList{"C2", "C3"}));
    EXPECT_EQ(bWeights, (QStringList{"0.6", "0.4"}));
    EXPECT_EQ(cWeights, (QStringList{"0.7", "0.3"}));
    // Worked from the first alternative's weights over the score ranges, with C3 as money: C2
    // gives (0.7 / 50) / (0.3 / 1000) = 46.6667. The benefit weights are first scaled so that C2
    // weighs RefAttWR = 2 times B0, a factor of 0.7 / (2 * 0.6) = 0.5833. B0 is then 0.06 * 0.5833
    // / 0.0003 = 116.6667, and B1 is 0.004 * 0.5833 / 0.0003 = 7.7778.
    EXPECT_EQ(wtps, (QStringList{"116.6667", "7.7778", "46.6667", "1"}));
    // Each end divides bounds of the same side, and the smaller result is shown first. C2 gives 20
    // / 1.25 = 16 and 20 / 0.8 = 25. Benefits are also halved by RefAttWR: B1 gives 10 * 0.5 / 0.8
    // / 2 = 3.125 and 10 * 2 / 1.25 / 2 = 8.
    EXPECT_EQ(intervals, (QStringList{"[40,    62.5]", "[3.125,    8]", "[16,    25]", "1"}));
    EXPECT_EQ(host.messages.back(), " Ready.");
}

TEST(WtpDeaForm, WhatItCannotWorkOn)
{
    platform::ScriptedUi ui;
    const platform::ScopedUiServices scope(ui);
    // Below stage 70 the final analysis cannot be chosen.
    {
        SavedDecision saved(deaFour(60));
        platform::VariantArray weights;
        // Three alternatives by four attributes, the full shape for this decision. The values stay
        // unset, since the form is cancelled on its first page.
        weights.redim(0, 2, 0, 3);
        WtpHost host;
        bool analysisOption = true;
        orvex::test::WizardDriver driver;
        driver.add("stage 60", modalTitled(Caption), [&] {
            analysisOption = control<QWidget>(*modal(), "optAttW2")->isEnabled();
            press(*modal(), QStringLiteral("Cance&l"));
        });
        host.launch(saved.path(), 2, &weights);
        EXPECT_TRUE(driver.finished()) << driver.pending();
        EXPECT_FALSE(analysisOption);
    }
    // Weights for fewer alternatives than the decision has, then an unreadable file: no form, the end.
    ui.answerMessage(platform::vbOK);
    // One answer for each of the two refusals below. No driver is needed, because neither launch
    // opens a form.
    ui.answerMessage(platform::vbOK);
    SavedDecision saved(deaFour(70));
    platform::VariantArray few;
    // Rows 0 and 1 only, while the decision has three alternatives.
    few.redim(0, 1, 0, 3);
    WtpHost host;
    const auto first = host.launch(saved.path(), 2, &few);
    EXPECT_TRUE(first.expired());
    // A second host keeps the two event logs apart.
    WtpHost again;
    const auto second = again.launch(QStringLiteral("/nonexistent/DEA.ORX"), 2, &few);
    EXPECT_TRUE(second.expired());
    ASSERT_EQ(ui.messages().size(), 2u);
    EXPECT_EQ(ui.messages()[0].text, "Willingness to pay for a DEA result needs a cost-oriented attribute and the DEA "
                                      "weights of every alternative.");
    EXPECT_EQ(ui.messages()[1].text, "There are problems in accessing the relevant data.");
    // The unload event is the only one: no status text is sent when the form never opens, and the
    // host is still told to let go of the wizard.
    EXPECT_EQ(host.events, (Events{"UnloadPaywick"}));
    EXPECT_EQ(again.events, (Events{"UnloadPaywick"}));
}

} // namespace
