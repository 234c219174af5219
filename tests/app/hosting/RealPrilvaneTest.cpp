// The Process menu's priority item with no fake in place: the real component from bin/components reads the
// saved decision, its MAVT or AHP page runs to Finish by its own buttons, and the document keeps what it
// delivered.
#include <MainWindowHarness.h>
#include <ModalDriver.h>
#include <PriorityFixtures.h>

#include <state/WorkflowStage.h>
#include <hosting/WizardHost.h>

#include <platform/controls/Buttons.h>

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

} // namespace
