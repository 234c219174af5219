// The DEA sensitivity wizard in the program, with no fake in place: SENS6 opened with File > Open, the
// document window's cone chart item, a cone narrowed with the mouse and Close; the document and the
// saved file hold the new region's efficiencies and ranks; the item used again on the reopened file
// starts from the document's weights, and Close without a change exports that region's own scores.
#include "RealCurvanaSupport.h"
#include "RealSndDeaSupport.h"

#include <MainWindowHarness.h>
#include <ModalDriver.h>
#include <Sens6Decision.h>

#include <state/Program.h>
#include <hosting/WizardHost.h>
#include <shell/DocumentWindows.h>

#include <decision/DecisionFile.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/StatusBar.h>
#include <platform/controls/TabStrip.h>
#include <platform/drawing/PictureBox.h>

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using hosting::test::button;
using hosting::test::modalTitled;
using hosting::test::openWithFileOpen;

// Upkeep's upper handle on the costs chart (the higher of its two handles), pressed, moved to 80 on the
// track right of the square and released on itself.
void dragUpkeepTo80(QWidget& form)
{
    auto* tabs = form.findChild<platform::TabStrip*>();
    ASSERT_NE(tabs, nullptr);
    tabs->setSelectedItem(2);
    // The two square charts in the order made: benefits, then costs.
    std::vector<platform::PictureBox*> charts;
    for (auto* pic : form.findChildren<platform::PictureBox*>())
        if (pic->width() == pic->height() && pic->width() > 200)
            charts.push_back(pic);
    ASSERT_EQ(charts.size(), 2u);
    platform::PictureBox* chart = charts[1];
    std::vector<platform::PictureBox*> handles;
    for (auto* h : chart->findChildren<platform::PictureBox*>(Qt::FindDirectChildrenOnly))
        if (h->isVisible())
            handles.push_back(h);
    ASSERT_EQ(handles.size(), 2u);
    platform::PictureBox* upper = handles[0]->y() < handles[1]->y() ? handles[0] : handles[1];
    const auto at = [&](double x, double y) {
        const QPointF p = chart->toPixels(x, y);
        return upper->mapFromGlobal(chart->mapToGlobal(QPoint(qRound(p.x()), qRound(p.y()))));
    };
    const QPoint centre(upper->width() / 2, upper->height() / 2);
    QTest::mousePress(upper, Qt::LeftButton, {}, centre);
    QTest::mouseMove(upper, at(102.8, 80));
    QTest::mouseRelease(upper, Qt::LeftButton, {}, QPoint(upper->width() / 2, upper->height() / 2));
}

const QString Caption = QStringLiteral("Sensitivity Analysis Wizard: DEA");

TEST(RealSndDea, TheConeChartNarrowsARegionAndTheDocumentKeepsItsScores)
{
    harness::MainWindowHarness app(harness::closeWelcome, platform::ScriptedUi::Mode::Lenient);
    hosting::test::CountedFiles files; // the program's own opening and saving
    const QString path = state::MyDecisionsFolder() + QStringLiteral("SENS6.ORX");
    ASSERT_TRUE(common::writeDecisionFile(path, snddea::test::Sens6()).succeeded());
    document::frmTemplate* window = openWithFileOpen(app, path);
    ASSERT_NE(window, nullptr);

    bool centred = false;
    {
        orvex::test::WizardDriver driver;
        driver.add("cones: Upkeep to 0.8, Close", [] { return modalTitled(Caption); }, [&] {
            QWidget& f = *QApplication::activeModalWidget();
            const QPoint offset = f.frameGeometry().center() - f.screen()->availableGeometry().center();
            centred = std::abs(offset.x()) <= 3 && std::abs(offset.y()) <= 3;
            dragUpkeepTo80(f);
            button(f, QStringLiteral("C&lose"))->click();
        });
        window->menus.click(QStringLiteral("mnuASA_DEA_Cones"));
        EXPECT_TRUE(driver.finished()) << driver.pending();
    }
    EXPECT_TRUE(centred);
    EXPECT_FALSE(hosting::HostOf(*window).mSendora_DEA);
    const double dropped[] = {1, 1, 0.806031, 0.508522, 0.557039, 0.418070};
    const int ranks[] = {1, 1, 3, 5, 4, 6};
    common::DecisionRecords saved;
    ASSERT_TRUE(common::readDecisionFile(path, saved).succeeded());
    for (const common::DecisionRecords* r : {&state::docSlot(window->slot()).records, &saved}) {
        EXPECT_GE(r->DocStatus.WorkflowStage, 70);
        for (int i = 0; i < 6; ++i) {
            EXPECT_NEAR(r->DocResults.AltPriorityVal[i].numberOrZero(), dropped[i], 1e-6) << i;
            EXPECT_EQ(r->DocResults.AltPriOrder[i].numberOrZero(), ranks[i]) << i;
        }
        EXPECT_NEAR(r->DocResults.FinalWeightsU[4].numberOrZero(), 0.8, 1e-6);
        EXPECT_NEAR(r->DocResults.FinalWeights[4].numberOrZero(), 0.65, 1e-6);
        EXPECT_NEAR(r->DocResults.FinalWeightsL[4].numberOrZero(), 0.5, 1e-6);
        EXPECT_EQ(r->DocWeights.WeightsH[4], 1.25); // the weights record is the weights wizard's
    }

    // Again on the reopened file: Upkeep's cone from the document's weights, and Close without a
    // change exports that region's own scores.
    window->menus.click(QStringLiteral("mnuFClose"));
    window = openWithFileOpen(app, path);
    ASSERT_NE(window, nullptr);
    {
        orvex::test::WizardDriver driver;
        driver.add("cones: Close without a change", [] { return modalTitled(Caption); },
                   [&] { button(*QApplication::activeModalWidget(), QStringLiteral("C&lose"))->click(); });
        window->menus.click(QStringLiteral("mnuASA_DEA_Cones"));
        EXPECT_TRUE(driver.finished()) << driver.pending();
    }
    const auto& r = state::docSlot(window->slot()).records;
    const double own[] = {1, 1, 0.859036, 0.523420, 0.557039, 0.418070};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(r.DocResults.AltPriorityVal[i].numberOrZero(), own[i], 1e-6) << i;
        EXPECT_EQ(r.DocResults.AltPriOrder[i].numberOrZero(), ranks[i]) << i;
    }
    EXPECT_NEAR(r.DocResults.FinalWeightsU[4].numberOrZero(), 1.25, 1e-6);
}

// The uncertainty item: the score-effect form, no save before it, a score dragged with the mouse and
// Close: nothing reaches the document or its file.
TEST(RealSndDea, TheScoreEffectChangesNothingInTheDocument)
{
    harness::MainWindowHarness app(harness::closeWelcome, platform::ScriptedUi::Mode::Lenient);
    hosting::test::CountedFiles files;
    const QString path = state::MyDecisionsFolder() + QStringLiteral("SENS6.ORX");
    ASSERT_TRUE(common::writeDecisionFile(path, snddea::test::Sens6()).succeeded());
    const auto bytes = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = bytes();
    document::frmTemplate* window = openWithFileOpen(app, path);
    ASSERT_NE(window, nullptr);
    QString afterDrag;
    {
        orvex::test::WizardDriver driver;
        driver.add("score effect: A0's Quality to 0, Close",
                   [] { return modalTitled(QStringLiteral("Uncertainty Analtsis: Score Effect Analysis")); }, [&] {
                       QWidget& f = *QApplication::activeModalWidget();
                       QWidget* quality = nullptr;
                       for (auto* w : f.findChildren<QWidget*>())
                           if (w->objectName() == QLatin1String("labScoreBar") && w->isVisible() && !quality)
                               quality = w;
                       ASSERT_NE(quality, nullptr);
                       QTest::mousePress(quality, Qt::LeftButton, {}, QPoint(10, 5));
                       QTest::mouseMove(quality, QPoint(0, 5));
                       QTest::mouseRelease(quality, Qt::LeftButton, {}, QPoint(0, 5));
                       afterDrag = app.main->sbStatusBar->panelText(1);
                       button(f, QStringLiteral("&Close"))->click();
                   });
        window->menus.click(QStringLiteral("mnuAUA_MAVT_Proportion"));
        EXPECT_TRUE(driver.finished()) << driver.pending();
    }
    EXPECT_EQ(afterDrag, QStringLiteral("Operating the Value-focused DEA model for evaluating the alternative: A0 ..."));
    EXPECT_EQ(files.saves, 0);
    EXPECT_FALSE(hosting::HostOf(*window).mSendora_DEA);
    EXPECT_EQ(bytes(), before);
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(state::docSlot(window->slot()).records.DocResults.AltPriorityVal[i].numberOrZero(),
                    snddea::test::Sens6Crs[i], 1e-12);
}

} // namespace
