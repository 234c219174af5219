// The DEA sensitivity wizard's bars and sliders in the program, with no fake in place: SENS6 opened with
// File > Open, the document window's "&Bar Cahrt ..." item, Upkeep's upper mark dragged with the mouse
// and Close: the document and its saved file hold the narrowed region (singles) with its efficiencies
// and ranks; reopened, a new bars form starts from the document's weights. "&Slider Chart ..." and a run
// leave the results as they were; the main window's "WEA" button saves and opens the bars.
#include "RealCurvanaSupport.h"
#include "RealSndDeaSupport.h"

#include <MainWindowHarness.h>
#include <MarkMouse.h>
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
#include <platform/grid/FlexGrid.h>

#include <QApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

using platform::PictureBox;

const QString Caption = QStringLiteral("Sensitivity Analysis Wizard: DEA");

using hosting::test::button;
using hosting::test::modalTitled;
using hosting::test::openWithFileOpen;

bool centred(const QWidget& f)
{
    const QPoint offset = f.frameGeometry().center() - f.screen()->availableGeometry().center();
    return std::abs(offset.x()) <= 3 && std::abs(offset.y()) <= 3;
}

// The bars form's two bar pictures (benefits, costs): the pictures that hold marks, small pictures that
// take the focus when pressed; SENS6's benefits have three ratios, its costs two.
std::vector<PictureBox*> barPictures(QWidget& form)
{
    std::vector<PictureBox*> pictures;
    for (auto* pic : form.findChildren<PictureBox*>())
        for (auto* child : pic->findChildren<PictureBox*>(Qt::FindDirectChildrenOnly))
            if (child->focusPolicy() == Qt::ClickFocus) {
                pictures.push_back(pic);
                break;
            }
    const auto markCount = [](PictureBox* pic) {
        return pic->findChildren<PictureBox*>(Qt::FindDirectChildrenOnly).size();
    };
    std::sort(pictures.begin(), pictures.end(), [&](auto* a, auto* b) { return markCount(a) > markCount(b); });
    return pictures;
}

// The visible marks of a bar picture, or the sliders of a slider panel: its direct small pictures of the
// given size.
std::vector<PictureBox*> marks(PictureBox& pic, QSize size)
{
    std::vector<PictureBox*> found;
    for (auto* child : pic.findChildren<PictureBox*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible() && child->size() == size)
            found.push_back(child);
    return found;
}

double centreOf(PictureBox& pic, PictureBox& mark)
{
    return pic.childPosition(mark).x() + pic.childSize(mark).width() / 2;
}

// Upkeep's upper mark: of the costs picture's marks, the lower row's right one.
PictureBox* upkeepUpper(PictureBox& costs)
{
    PictureBox* found = nullptr;
    for (PictureBox* m : marks(costs, QSize(5, 8)))
        if (!found || m->y() > found->y() || (m->y() == found->y() && m->x() > found->x()))
            found = m;
    return found;
}

double twipsPerUnit(const PictureBox& pic, double scaleWidth)
{
    return pic.width() * pic.twipsPerPixel() / scaleWidth;
}

const double Narrowed[] = {1, 1, 0.831325, 0.515746, 0.557039, 0.418070};
const int Ranks[] = {1, 1, 3, 5, 4, 6};

TEST(RealSndDeaBars, TheBarsNarrowARegionTheSlidersLeaveTheResultsAndWeaOpensTheBars)
{
    harness::MainWindowHarness app(harness::closeWelcome, platform::ScriptedUi::Mode::Lenient);
    hosting::test::CountedFiles files;
    const QString path = state::MyDecisionsFolder() + QStringLiteral("SENS6.ORX");
    ASSERT_TRUE(common::writeDecisionFile(path, snddea::test::Sens6()).succeeded());
    document::frmTemplate* window = openWithFileOpen(app, path);
    ASSERT_NE(window, nullptr);

    bool wasCentred = false;
    QString atClose;
    QImage chartAtLoad;
    {
        orvex::test::WizardDriver driver;
        driver.add("bars: Upkeep's upper mark to 40, Close", [] { return modalTitled(Caption); }, [&] {
            QWidget& f = *QApplication::activeModalWidget();
            wasCentred = centred(f);
            const std::vector<PictureBox*> pictures = barPictures(f);
            ASSERT_EQ(pictures.size(), 2u);
            for (auto* chart : f.findChildren<PictureBox*>())
                if (chart->autoRedraw() && chart->parentWidget() == &f)
                    chartAtLoad = chart->image();
            f.findChild<platform::TabStrip*>()->setSelectedItem(2);
            PictureBox& costs = *pictures[1];
            PictureBox* upper = upkeepUpper(costs);
            ASSERT_NE(upper, nullptr);
            EXPECT_NEAR(centreOf(costs, *upper), 44, 0.34);
            snddea::test::DragMark(costs, *upper, twipsPerUnit(costs, 108), {40});
            EXPECT_EQ(app.main->sbStatusBar->panelText(1),
                      QStringLiteral("Operating the Value-Focused DEA model for evaluating the alternative: A5 ..."));
            button(f, QStringLiteral("C&lose"))->click();
            atClose = app.main->sbStatusBar->panelText(1);
        });
        window->menus.click(QStringLiteral("mnuASA_DEA_Bars"));
        EXPECT_TRUE(driver.finished()) << driver.pending();
    }
    EXPECT_TRUE(wasCentred);
    EXPECT_EQ(atClose, QStringLiteral(" Ready."));
    EXPECT_EQ(app.main->sbStatusBar->panelText(1), QStringLiteral("Loading sensitivity analysis wizard, please wait ..."));
    EXPECT_FALSE(hosting::HostOf(*window).mSendora_DEA);
    common::DecisionRecords saved;
    ASSERT_TRUE(common::readDecisionFile(path, saved).succeeded());
    for (const common::DecisionRecords* r : {&state::docSlot(window->slot()).records, &saved}) {
        EXPECT_GE(r->DocStatus.WorkflowStage, 70);
        for (int i = 0; i < 6; ++i) {
            EXPECT_NEAR(r->DocResults.AltPriorityVal[i].numberOrZero(), Narrowed[i], 1e-6) << i;
            EXPECT_EQ(r->DocResults.AltPriOrder[i].numberOrZero(), Ranks[i]) << i;
        }
        EXPECT_EQ(r->DocResults.FinalWeights[4], platform::Variant(0.75f));
        EXPECT_EQ(r->DocResults.FinalWeightsU[4], platform::Variant(1.0f));
        EXPECT_EQ(r->DocResults.FinalWeightsL[4], platform::Variant(0.5f));
        EXPECT_EQ(r->DocResults.FinalWeights[4].type(), platform::VarType::Single);
        EXPECT_EQ(r->DocWeights.WeightsH[4], 1.25); // the weights record is the weights wizard's
    }
    // The results table shows them: alternative i in row 7 + i.
    EXPECT_EQ(window->gridPCInfo->textMatrix(9, 2), QStringLiteral("83.13%"));
    EXPECT_EQ(window->gridPCInfo->textMatrix(9, 3), QStringLiteral("3"));
    EXPECT_EQ(window->gridPCInfo->textMatrix(10, 2), QStringLiteral("51.57%"));
    EXPECT_EQ(window->gridPCInfo->textMatrix(10, 3), QStringLiteral("5"));

    // Reopened: the bars from the document's weights, the chart from the saved efficiencies.
    window->menus.click(QStringLiteral("mnuFClose"));
    window = openWithFileOpen(app, path);
    ASSERT_NE(window, nullptr);
    {
        orvex::test::WizardDriver driver;
        driver.add("bars: look, Cancel", [] { return modalTitled(Caption); }, [&] {
            QWidget& f = *QApplication::activeModalWidget();
            PictureBox& costs = *barPictures(f).at(1);
            EXPECT_NEAR(centreOf(costs, *upkeepUpper(costs)), 44, 0.34);
            for (auto* chart : f.findChildren<PictureBox*>())
                if (chart->autoRedraw() && chart->parentWidget() == &f) {
                    EXPECT_NE(chart->image(), chartAtLoad);
                }
            button(f, QStringLiteral("&Cancel"))->click();
        });
        window->menus.click(QStringLiteral("mnuASA_DEA_Bars"));
        EXPECT_TRUE(driver.finished()) << driver.pending();
    }

    // The sliders: one run with the mouse, Close; the results are the document's as they were.
    const common::DocResults before = state::docSlot(window->slot()).records.DocResults;
    int runs = 0;
    {
        orvex::test::WizardDriver driver;
        driver.add("sliders: Service's slider to 60, Close", [] { return modalTitled(Caption); }, [&] {
            QWidget& f = *QApplication::activeModalWidget();
            // The benefit panel: the first picture with sliders; Service's are the second row's.
            PictureBox* panel = nullptr;
            for (auto* pic : f.findChildren<PictureBox*>())
                if (!panel && marks(*pic, QSize(5, 6)).size() == 6)
                    panel = pic;
            ASSERT_NE(panel, nullptr);
            std::vector<PictureBox*> sliders = marks(*panel, QSize(5, 6));
            std::sort(sliders.begin(), sliders.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
            PictureBox& serviceBottom = *sliders[3];
            EXPECT_NEAR(centreOf(*panel, serviceBottom), 50, 0.4);
            snddea::test::DragMark(*panel, serviceBottom, twipsPerUnit(*panel, 118), {60});
            ++runs;
            EXPECT_NEAR(centreOf(*panel, serviceBottom), 60, 0.4);
            button(f, QStringLiteral("C&lose"))->click();
        });
        window->menus.click(QStringLiteral("mnuASA_DEA_Sliders"));
        EXPECT_TRUE(driver.finished()) << driver.pending();
    }
    EXPECT_EQ(runs, 1);
    common::DecisionRecords afterSliders;
    ASSERT_TRUE(common::readDecisionFile(path, afterSliders).succeeded());
    for (const common::DecisionRecords* r : {&state::docSlot(window->slot()).records, &afterSliders})
        for (int j = 0; j < 5; ++j) {
            EXPECT_EQ(r->DocResults.FinalWeights[j], before.FinalWeights[j]) << j;
            EXPECT_EQ(r->DocResults.FinalWeights[j].type(), before.FinalWeights[j].type()) << j;
            EXPECT_EQ(r->DocResults.FinalWeightsU[j], before.FinalWeightsU[j]) << j;
            EXPECT_EQ(r->DocResults.FinalWeightsL[j], before.FinalWeightsL[j]) << j;
        }
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(afterSliders.DocResults.AltPriorityVal[i], before.AltPriorityVal[i]) << i;
        EXPECT_EQ(afterSliders.DocResults.AltPriorityVal[i].type(), before.AltPriorityVal[i].type()) << i;
        EXPECT_EQ(afterSliders.DocResults.AltPriOrder[i], before.AltPriOrder[i]) << i;
    }

    // The main window's "WEA": the document saved, then the bars form.
    const int savesBefore = files.saves;
    bool bars = false;
    {
        orvex::test::WizardDriver driver;
        driver.add("WEA: the bars form, Cancel", [] { return modalTitled(Caption); }, [&] {
            QWidget& f = *QApplication::activeModalWidget();
            bars = barPictures(f).size() == 2;
            button(f, QStringLiteral("&Cancel"))->click();
        });
        app.main->tbSensitivityAnalyses_ButtonClick(QStringLiteral("WEA"));
        EXPECT_TRUE(driver.finished()) << driver.pending();
    }
    EXPECT_EQ(files.saves, savesBefore + 1);
    EXPECT_TRUE(bars);
    EXPECT_FALSE(hosting::HostOf(*window).mSendora_DEA);
}

} // namespace
