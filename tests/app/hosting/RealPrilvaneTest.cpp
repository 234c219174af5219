// The Process menu's priority item with no fake in place: the real component from bin/components reads the
// saved decision, its MAVT, AHP or DEA page runs to Finish by its own buttons, and the document keeps what
// it delivered.
#include <MainWindowHarness.h>
#include <DeaDecisions.h>
#include <ModalDriver.h>
#include <PriorityFixtures.h>

#include <state/WorkflowStage.h>
#include <hosting/WizardHost.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/TextBox.h>

#include <QApplication>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using platform::Variant;

platform::CommandButton* button(const QString& caption)
{
    QWidget* page = QApplication::activeModalWidget();
    if (!page)
        return nullptr;
    for (auto* b : page->findChildren<platform::CommandButton*>())
        if (b->text() == caption && b->isVisible())
            return b;
    return nullptr;
}

TEST(RealPrilvane, ThePrioritiesOfTheMAVTAndAHPPagesLandInTheDocument)
{
    struct Case {
        const char* name;
        common::DecisionRecords records;
        const char* model;
        std::vector<double> priorities;
        std::vector<common::Integer> ranks;
    };
    const Case cases[] = {
        {"MAVT", prilvane::test::FixtureM(), "Multiple Attributes Additive Value Function",
         {0.625, 0.475, 0.45, 0.5, 0.5}, {1, 4, 5, 2, 2}},
        {"AHP", prilvane::test::FixtureA(0), "Multiplicative AHP model",
         {0.310592310859, 0.340501595288, 0.348906093853}, {3, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness::MainWindowHarness app;
        document::frmTemplate& window = app.newDocument();
        state::DocSlot& slot = state::docSlot(window.slot());
        slot.records = c.records;
        // The decision as saved: the save before the launch is the harness's double and writes nothing.
        slot.state.FileFolder = app.programFolder() + QLatin1Char('/');
        slot.state.FileName = QStringLiteral("%1.ORX").arg(QString::fromLatin1(c.name));
        QFile file(state::DocumentPath(window.slot()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(prilvane::test::encoded(c.records));
        file.close();
        state::SetWorkflowStage(window, 60);

        orvex::test::WizardDriver driver;
        for (const QString pressed : {QStringLiteral("&Next >"), QStringLiteral("&Finish")})
            driver.add(pressed.toStdString(), [] { return QApplication::activeModalWidget(); }, [pressed] {
                platform::CommandButton* b = button(pressed);
                ASSERT_NE(b, nullptr) << pressed.toStdString();
                b->setValue(true);
            });
        window.menus.click(QStringLiteral("mnuPEvaluateAltOverallP"));
        EXPECT_TRUE(driver.finished()) << driver.pending();

        const common::DecisionRecords& r = slot.records;
        EXPECT_EQ(r.DocStatus.WorkflowStage, 70);
        EXPECT_EQ(r.DocResults.ResultModel, QString::fromLatin1(c.model));
        for (std::size_t i = 0; i < c.priorities.size(); ++i) {
            EXPECT_EQ(r.DocResults.AltPriorityVal[i].type(), platform::VarType::Double) << i;
            EXPECT_NEAR(r.DocResults.AltPriorityVal[i].numberOrZero(), c.priorities[i], 1E-12) << i;
            EXPECT_EQ(r.DocResults.AltPriOrder[i], Variant(c.ranks[i])) << i;
        }
        EXPECT_FALSE(hosting::HostOf(window).mPrilvane);
    }
}

// The DEA page from the Process menu with the real solver: the intervals, constant returns to scale,
// the evaluation, the solver settings changed to 150 iterations, the robustness test of the first
// alternative, Finish. The results and implied weights arrive with the export; the settings arrive after
// it and mark the document modified.
TEST(RealPrilvane, TheDEAPageRunsFromTheMenuToFinish)
{
    harness::MainWindowHarness app;
    document::frmTemplate& window = app.newDocument();
    state::DocSlot& slot = state::docSlot(window.slot());
    slot.records = prilvane::testing::RecordsOf(prilvane::testing::FixtureA());
    slot.records.DocHierarchy.TotalCritNum = 1; // a saved document has at least its goal
    slot.state.FileFolder = app.programFolder() + QLatin1Char('/');
    slot.state.FileName = QStringLiteral("DEA4.ORX");
    QFile file(state::DocumentPath(window.slot()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(prilvane::test::encoded(slot.records));
    file.close();
    state::SetWorkflowStage(window, 60);

    const auto press = [](const QString& caption) {
        platform::CommandButton* b = button(caption);
        ASSERT_NE(b, nullptr) << caption.toStdString();
        b->setValue(true);
    };
    const auto modal = [] { return QApplication::activeModalWidget(); };
    orvex::test::WizardDriver driver;
    driver.add("intervals: Next", modal, [&] { press(QStringLiteral("&Next >")); });
    driver.add("returns to scale: Next", modal, [&] { press(QStringLiteral("&Next >")); });
    driver.add("results: Model Settings", modal, [&] { press(QStringLiteral("&Model Settings")); });
    driver.add("settings: 150, OK", [] {
        QWidget* w = QApplication::activeModalWidget();
        return w && w->windowTitle() == QStringLiteral("Linear program settings") ? w : nullptr;
    }, [&] {
        auto* iterations = QApplication::activeModalWidget()->findChild<platform::TextBox*>();
        ASSERT_NE(iterations, nullptr);
        iterations->setText(QStringLiteral("150"));
        press(QStringLiteral("&OK"));
    });
    driver.add("results again: Next", [] {
        QWidget* w = QApplication::activeModalWidget();
        return w && w->windowTitle() == QStringLiteral("Priority Computation Wizard: DEA") ? w : nullptr;
    }, [&] { press(QStringLiteral("&Next >")); });
    driver.add("approach: robustness, Next", modal, [&] {
        for (auto* option : QApplication::activeModalWidget()->findChildren<platform::OptionButton*>())
            if (option->text() == QStringLiteral("Investigating efficiency robustness"))
                option->setValue(true);
        press(QStringLiteral("&Next >"));
    });
    driver.add("robustness: Finish", modal, [&] { press(QStringLiteral("&Finish")); });
    window.menus.click(QStringLiteral("mnuPEvaluateAltOverallP"));
    EXPECT_TRUE(driver.finished()) << driver.pending();

    const common::DecisionRecords& r = slot.records;
    EXPECT_EQ(r.DocStatus.WorkflowStage, 70);
    EXPECT_EQ(r.DocResults.ResultModel, QStringLiteral("Value-focused DEA model - CRTS"));
    const double scores[] = {1, 1, 0.864968, 0.410187};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(r.DocResults.AltPriorityVal[i].numberOrZero(), scores[i], 1E-6) << i;
        // The robustness test ranked the two efficient alternatives by their indicators.
        EXPECT_EQ(r.DocResults.AltPriOrder[i], Variant(static_cast<common::Integer>(i + 1))) << i;
    }
    EXPECT_NEAR(r.DEAAttWeights(0, 0).numberOrZero(), 0.6667, 1E-6);
    EXPECT_EQ(r.DocStatus.SimplexSettings.IterationTimes, 150);
    EXPECT_TRUE(slot.state.IsModified);

    EXPECT_FALSE(hosting::HostOf(window).mPrilvane);
}

} // namespace
