// Both analyses show the overall values that the priority page computed and the document holds, whatever
// the stored weights add up to: the MAVT3 decision with weights adding up to 0.97, 1 and 1.014 (as the
// weights wizards may store them), its overall values computed by the priority page's own code. The forms
// are this process's own, so the values they hold can be compared to the last bit, beside the texts.
#include "SendoraHost.h"

#include <PrintoutProbes.h>

#include <MavtPriorities.h>
#include <SendoraDllObject.h>
#include <frmSEA.h>
#include <frmWEA.h>

#include <widgets/ScoreEffectPanels.h>

#include <analysis/valuefunctions/ScoreEffect.h>

#include <platform/drawing/Printer.h>
#include <platform/testing/RecordingPrinter.h>
#include <platform/testing/ScriptedUi.h>
#include <platform/ui/MsgBox.h>

#include <gtest/gtest.h>

#include <array>

namespace sendora::test {
namespace {

struct Document {
    const char* name;
    std::array<double, 3> weights;
    Integer MaxVal;
};

const Document documents[] = {
    {"sum 0.97", {0.45, 0.32, 0.2}, 1},
    {"sum 1", {0.5, 0.3, 0.2}, 1},
    {"sum 1.014", {0.55, 0.3, 0.164}, 1},
    {"sum 1.014 on the scale 100", {0.55, 0.3, 0.164}, 100},
};

// MAVT3 under the document's weights, with the overall values the priority page computes for it: what its
// Finish exports and the document then holds.
DecisionRecords Weighted(const Document& doc, std::vector<double>& page)
{
    DecisionRecords records = Mavt3(doc.MaxVal);
    for (int j = 0; j < 3; ++j)
        records.DocWeights.Weights[j] = doc.weights[j];
    prilvane::PCMainData pc;
    common::TakeRelatedRecords(pc, DecisionRecords(records));
    prilvane::CalMAVTPriorities(pc);
    page.clear();
    for (int i = 0; i < 3; ++i) {
        page.push_back(pc.DocResults.AltPriorityVal[i].doubleValue());
        records.DocResults.AltPriorityVal[i] = Variant(page.back());
    }
    return records;
}

double WeightSum(const Document& doc) { return doc.weights[0] + doc.weights[1] + doc.weights[2]; }

QString Percent(double value, Integer MaxVal) { return common::PercentText(value / MaxVal); }

// Runs form 1 or 2 of a wizard object made in this process on the decision, `act` on the form, then Close.
template <class Form>
void run(const DecisionRecords& records, std::int16_t formNumber, const QString& caption,
         const std::function<void(Form&)>& act)
{
    SavedDecision saved(records);
    SendoraHost host;
    host.mSendora.set(std::make_shared<SendoraDllObject>(), host);
    platform::Variant folder(QStringLiteral("/opt/orvex"));
    host.mSendora->GetCurFileData(folder, 1, saved.path());
    orvex::test::WizardDriver driver;
    driver.add("analysis", modalTitled(caption), [&] {
        auto* form = dynamic_cast<Form*>(modal());
        ASSERT_NE(form, nullptr);
        act(*form);
        button(*form, QStringLiteral("&Close"))->setValue(true);
    });
    host.show(formNumber);
    EXPECT_TRUE(driver.finished()) << driver.pending();
}

// The printed value column (tab stop 90) of the first `rows` lines of each chart, top down.
QStringList PrintedValues(const platform::RecordingPrinter& paper, int alternatives, int attributes)
{
    QStringList texts;
    for (int k = 0; k < alternatives; ++k)
        texts << orvex::test::textAt(paper, 8900, 2286 + 240 * k);
    for (int k = 0; k < attributes; ++k)
        texts << orvex::test::textAt(paper, 8900, 3836 + 240 * k);
    return texts;
}

TEST(OverallValues, TheWeightsEffectStartsFromAndRestoresThePriorities)
{
    for (const Document& doc : documents) {
        SCOPED_TRACE(doc.name);
        std::vector<double> page;
        const DecisionRecords records = Weighted(doc, page);
        const double S = WeightSum(doc);
        QStringList pageTexts;
        for (double v : page)
            pageTexts << Percent(v, doc.MaxVal);
        QStringList weightTexts;
        for (double w : doc.weights)
            weightTexts << common::ShortText(w / S);

        run<frmWEA>(records, 1, WeightsCaption, [&](frmWEA& f) {
            EXPECT_EQ(texts(f, "labAltPerf", 3), pageTexts);
            EXPECT_EQ(texts(f, "labCritWeight", 3), weightTexts);

            // Speed dragged to 0.8: the weights add up to 1 and the values follow them.
            drag(*control(f, "labWeightBar", 0), 1000, 100, {3276});
            EXPECT_NE(texts(f, "labAltPerf", 3), pageTexts);

            button(f, QStringLiteral("&Restore"))->setValue(true);
            EXPECT_EQ(texts(f, "labCritWeight", 3), weightTexts);
            EXPECT_EQ(texts(f, "labAltPerf", 3), pageTexts);
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR(f.overallValues()[i], page[i], 1e-12 * doc.MaxVal) << i;

            // Paper carries what the screen shows.
            platform::RecordingPrinter paper;
            {
                const platform::PrinterOverride target(paper);
                button(f, QStringLiteral("&Print"))->setValue(true);
            }
            EXPECT_EQ(PrintedValues(paper, 3, 3), pageTexts + weightTexts);

            // Equalize: the weighted sum under equal weights of a single-precision third.
            button(f, QStringLiteral("&Equalize"))->setValue(true);
            const double e = 1.0f / 3.0f;
            for (int i = 0; i < 3; ++i) {
                double equal = 0;
                for (int j = 0; j < 3; ++j)
                    equal += e * records.DocValues.AttVData(i, j);
                EXPECT_NEAR(f.overallValues()[i], equal, 1e-12 * doc.MaxVal) << i;
            }
        });
    }
}

TEST(OverallValues, TheScoreEffectMovesByTheNormalisedWeightAndRestoresThePriorities)
{
    for (const Document& doc : documents) {
        SCOPED_TRACE(doc.name);
        std::vector<double> page;
        const DecisionRecords records = Weighted(doc, page);
        const double speed = doc.weights[0] / WeightSum(doc);

        run<frmSEA>(records, 2, ScoresCaption, [&](frmSEA& f) {
            const auto& shown = f.panels().OverallValues;
            // A1's Speed from 35 to 50 moves its value from 0.55 to 0.6 of the scale.
            drag(*control(f, "labScoreBar", 0), 500, 100, {1507.5});
            EXPECT_NEAR(shown[0], page[0] + speed * 0.05 * doc.MaxVal, 1e-12 * doc.MaxVal);
            EXPECT_EQ(text(f, "labAltPerf", 0), Percent(shown[0], doc.MaxVal));

            button(f, QStringLiteral("&Restore"))->setValue(true);
            EXPECT_NEAR(shown[0], page[0], 1e-12 * doc.MaxVal);
            EXPECT_EQ(text(f, "labAltPerf", 0), Percent(page[0], doc.MaxVal));

            // A2 selected: its value recomputed from its own scores is the one it had.
            mouse(*control(f, "labPerformanceBar", 1), QEvent::MouseButtonPress, 10, 10);
            mouse(*control(f, "labPerformanceBar", 1), QEvent::MouseButtonRelease, 10, 10);
            EXPECT_NEAR(shown[1], page[1], 1e-12 * doc.MaxVal);
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(text(f, "labAltPerf", i), Percent(page[i], doc.MaxVal)) << i;

            platform::RecordingPrinter paper;
            {
                const platform::PrinterOverride target(paper);
                button(f, QStringLiteral("Print"))->setValue(true);
            }
            EXPECT_EQ(PrintedValues(paper, 3, 0), texts(f, "labAltPerf", 3));
        });
    }
}

TEST(OverallValues, WeightsWithoutAUsableSumAreRefused)
{
    // (A weight that is no number never gets this far: the decision reader refuses the file.)
    for (const std::array<double, 3>& weights : {std::array{0.0, 0.0, 0.0}, std::array{0.5, -0.25, -0.25}}) {
        for (std::int16_t form : {1, 2}) {
            SCOPED_TRACE(::testing::PrintToString(weights) + " form " + std::to_string(form));
            DecisionRecords records = Mavt3();
            for (int j = 0; j < 3; ++j)
                records.DocWeights.Weights[j] = weights[j];
            SavedDecision saved(records);
            platform::ScriptedUi ui;
            const platform::ScopedUiServices scope(ui);
            ui.answerMessage(platform::vbOK);
            SendoraHost host;
            const std::weak_ptr<SendoraDll> wizard = host.create(saved.path());
            host.show(form);
            ASSERT_EQ(ui.messages().size(), 1u);
            EXPECT_EQ(ui.messages()[0].text, "The sum of the attribute weights is zero or not a number, so the "
                                             "overall values cannot be analysed.");
            EXPECT_EQ(ui.messages()[0].title, "Orvex");
            EXPECT_EQ(host.events, (std::vector<std::string>{"UnloadSendora(" + std::to_string(form) + ")"}));
            EXPECT_TRUE(wizard.expired());
        }
    }
}

} // namespace
} // namespace sendora::test
