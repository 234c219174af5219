// The Process menu's priority item with no fake in place: the real component from bin/components reads the
// saved decision, its MAVT, AHP or DEA page runs to Finish by its own buttons, and the document keeps what
// it delivered.
#include <CaptionFit.h>
#include "RealCurvanaSupport.h"

#include <MainWindowHarness.h>
#include <DeaDecisions.h>
#include <ModalDriver.h>
#include <PriorityFixtures.h>

#include <state/Program.h>
#include <state/WorkflowStage.h>
#include <hosting/WizardHost.h>
#include <shell/DocumentWindows.h>

#include <decision/DecisionFile.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/TextBox.h>
#include <platform/ui/MsgBox.h>

#include <QApplication>
#include <QFile>
#include <QTest>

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
        for (const QString& pressed : {QStringLiteral("&Next >"), QStringLiteral("&Finish")})
            driver.add(pressed.toStdString(), [] { return QApplication::activeModalWidget(); }, [pressed] {
                EXPECT_EQ(captionfit::Clipped(*QApplication::activeModalWidget()), "") << pressed.toStdString();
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

// The DEA page from the Process menu with the real solver, on fixture A opened with File > Open and
// driven with the mouse: the intervals, constant returns to scale, the evaluation, the solver settings
// changed to 150 iterations, the robustness test of the first alternative, Finish. The host saves the
// results and implied weights inside the export; the settings arrive after that save and mark the
// document modified, so File > Save writes them.
TEST(RealPrilvane, TheDEAPageRunsFromTheMenuToFinish)
{
    harness::MainWindowHarness app;
    hosting::test::CountedFiles files; // the program's own saves
    common::DecisionRecords fixture = prilvane::testing::RecordsOf(prilvane::testing::FixtureA());
    fixture.DocHierarchy.TotalCritNum = 1; // a saved document has at least its goal
    ASSERT_EQ(fixture.DocStatus.WorkflowStage, 60);
    ASSERT_EQ(fixture.DocStatus.SimplexSettings.IterationTimes, 100);
    ASSERT_EQ(fixture.DocStatus.SimplexSettings.ZeroApproxVal, 1E-09);
    const QString path = state::MyDecisionsFolder() + QStringLiteral("DEA4.ORX");
    ASSERT_TRUE(common::writeDecisionFile(path, fixture).succeeded());
    app.ui.answerOpen(path);
    app.ui.answerMessage(platform::vbOK); // no decision situation beside the file
    app.main->menus().click(QStringLiteral("mnuFOpen"));
    QApplication::processEvents();
    document::frmTemplate* window = document::ActiveDocumentWindow();
    ASSERT_NE(window, nullptr);
    state::DocSlot& slot = state::docSlot(window->slot());
    ASSERT_EQ(slot.records.DocStatus.WorkflowStage, 60);

    const auto click = [](const QString& caption) {
        platform::CommandButton* b = button(caption);
        ASSERT_NE(b, nullptr) << caption.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    };
    // An option clicked on its round button.
    const auto choose = [](const QString& caption) {
        platform::OptionButton* chosen = nullptr;
        for (auto* option : QApplication::activeModalWidget()->findChildren<platform::OptionButton*>())
            if (option->text() == caption && option->isVisible())
                chosen = option;
        ASSERT_NE(chosen, nullptr) << caption.toStdString();
        QTest::mouseClick(chosen, Qt::LeftButton, {}, QPoint(8, chosen->height() / 2));
        EXPECT_TRUE(chosen->value()) << caption.toStdString();
    };
    const auto titled = [](const QString& title) {
        return [title] {
            QWidget* w = QApplication::activeModalWidget();
            return w && w->windowTitle() == title ? w : nullptr;
        };
    };
    const QString pageTitle = QStringLiteral("Priority Computation Wizard: DEA");
    orvex::test::WizardDriver driver;
    driver.add("intervals: Next", titled(pageTitle), [&] { click(QStringLiteral("&Next >")); });
    driver.add("returns to scale: constant, Next", titled(pageTitle), [&] {
        choose(QStringLiteral("For constant returns to scale (CRTS)"));
        click(QStringLiteral("&Next >"));
    });
    driver.add("results: Model Settings", titled(pageTitle), [&] { click(QStringLiteral("&Model Settings")); });
    driver.add("settings: 150, OK", titled(QStringLiteral("Linear program settings")), [&] {
        auto* iterations = QApplication::activeModalWidget()->findChild<platform::TextBox*>();
        ASSERT_NE(iterations, nullptr);
        iterations->setText(QStringLiteral("150"));
        click(QStringLiteral("&OK"));
    });
    driver.add("results again: Next", titled(pageTitle), [&] { click(QStringLiteral("&Next >")); });
    driver.add("approach: robustness, Next", titled(pageTitle), [&] {
        choose(QStringLiteral("Investigating efficiency robustness"));
        click(QStringLiteral("&Next >"));
    });
    driver.add("robustness: Finish", titled(pageTitle), [&] { click(QStringLiteral("&Finish")); });
    window->menus.click(QStringLiteral("mnuPEvaluateAltOverallP"));
    EXPECT_TRUE(driver.finished()) << driver.pending();
    EXPECT_FALSE(hosting::HostOf(*window).mPrilvane);

    const double scores[] = {1, 1, 0.864968, 0.410187};
    const auto expectResults = [&](const common::DecisionRecords& r) {
        EXPECT_EQ(r.DocStatus.WorkflowStage, 70);
        EXPECT_EQ(r.DocResults.ResultModel, QStringLiteral("Value-focused DEA model - CRTS"));
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(r.DocResults.AltPriorityVal[i].numberOrZero(), scores[i], 1E-6) << i;
            // The robustness test ranked the two efficient alternatives by their indicators.
            EXPECT_EQ(r.DocResults.AltPriOrder[i], Variant(static_cast<common::Integer>(i + 1))) << i;
        }
        // A0's implied weights on the benefit group, as the page's weight table shows them.
        EXPECT_NEAR(r.DEAAttWeights(0, 0).numberOrZero(), 0.6667, 1E-4);
        EXPECT_NEAR(r.DEAAttWeights(0, 1).numberOrZero(), 0.3333, 1E-4);
    };
    expectResults(slot.records);
    EXPECT_EQ(slot.records.DocStatus.SimplexSettings.IterationTimes, 150);
    EXPECT_TRUE(slot.state.IsModified);

    // The file the host saved inside the export holds the results, and the settings of before.
    common::DecisionRecords saved;
    ASSERT_TRUE(common::readDecisionFile(path, saved).succeeded());
    expectResults(saved);
    EXPECT_EQ(saved.DocStatus.SimplexSettings.IterationTimes, 100);

    window->menus.click(QStringLiteral("mnuFSave"));
    EXPECT_FALSE(slot.state.IsModified);
    common::DecisionRecords again;
    ASSERT_TRUE(common::readDecisionFile(path, again).succeeded());
    expectResults(again);
    EXPECT_EQ(again.DocStatus.SimplexSettings.IterationTimes, 150);
    EXPECT_EQ(again.DocStatus.SimplexSettings.ZeroApproxVal, 1E-09);
}

} // namespace
