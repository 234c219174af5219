// The MAVT and AHP pages run through the wizard object with the real page table and a logging host, driven
// as a person drives them: clicks, list choices and the captions' access keys.
#include "PageEventLog.h"
#include "PlvHost.h"
#include "PriorityCoreFixture.h"

#include <ModalDriver.h>

#include <AhpPriorities.h>
#include <PrilvaneDllObject.h>
#include <frmPlvAHP.h>
#include <frmPlvMAVT.h>

#include <widgets/dlgLegend.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/ListControls.h>
#include <platform/drawing/PictureBox.h>
#include <platform/grid/FlexGrid.h>
#include <platform/testing/ScriptedUi.h>
#include <platform/ui/MsgBox.h>

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace prilvane::test {
namespace {

using orvex::test::WizardDriver;

// Drives the MAVT and AHP priority pages through whole wizard runs and checks what they show,
// export and report to the host. In the fixture's tests Launch prepares the decision and the
// wizard object, the test queues steps on the driver, and Show opens the wizard, during which the
// queued steps run. A step pairs a condition, which yields the awaited window or null, with the
// action to take on it. The fixture's host and scripted message boxes collect the results, which
// are compared after Show returns. The last test skips the wizard and calls the page's handlers
// directly to compare the order of their events.
const QString WeightsMessage = QStringLiteral(
    "Select attribute weights to calculate Alternatives' priorities by using Simple Multiple Attributes Rating "
    "Technique.");
const QString MAVTMessage = QStringLiteral("Prioritizing Alternatives by using Multiple Attribute Value Theoty.");
const QString AHPMessage = QStringLiteral("Prioritizing Alternatives by using Analytic Hierarchy Process.");

// The cast yields null when no modal window is active or the active one is of another type, so the
// function serves both as a step's waiting condition and as the way to the page inside the step.
template <class Page>
Page* page()
{
    return dynamic_cast<Page*>(QApplication::activeModalWidget());
}

// Presses an access key on the active page, as the keyboard does.
void accessKey(QWidget* w, Qt::Key key)
{
    w->activateWindow();
    // A failed ASSERT leaves this helper alone; the step that called it carries on without the key
    // having been sent.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w, key, Qt::AltModifier);
}

// The page once it shows the step: a button pressed by its access key clicks only after its press has
// been shown, so the step after a key waits for what the key does.
template <class Page>
std::function<QWidget*()> atStep(Integer step)
{
    // The step number is captured by value because the returned function is called long after
    // atStep has ended.
    return [step]() -> QWidget* {
        Page* p = page<Page>();
        return p && p->CurStep == step ? p : nullptr;
    };
}

// The step in front: the panel under the middle of the page's panel area.
int stepInFront(const PlvPriorityPage& p)
{
    // childAt returns the deepest visible child at the point, often a control on the panel rather
    // than the panel itself, hence the ancestor test below. With nothing under the point the
    // result is -1.
    QWidget* hit = p.childAt(p.picTabs[0]->geometry().center());
    for (int k = 0; k < 2; ++k)
        if (hit == p.picTabs[k] || p.picTabs[k]->isAncestorOf(hit))
            return k;
    return -1;
}

// Row 0 holds the captions, so reading starts at row 1: five alternatives give a list of five
// texts.
QStringList column(const platform::FlexGrid& grid, int col)
{
    QStringList texts;
    for (int r = 1; r < grid.rows(); ++r)
        texts << grid.textMatrix(r, col);
    return texts;
}

QStringList row(const platform::FlexGrid& grid, int r)
{
    // Column 0 is left out; the three texts are those of columns 1 to 3.
    return {grid.textMatrix(r, 1), grid.textMatrix(r, 2), grid.textMatrix(r, 3)};
}

void clickChartButton(PlvPriorityPage& p, const char* key)
{
    QTest::mouseClick(p.tbPriorityCharts->buttonWidget(QString::fromLatin1(key)), Qt::LeftButton);
}

// The members' order matters on destruction: the scope goes before the scripted UI it refers to,
// and the temporary folder goes last, after the host.
class PriorityPages : public ::testing::Test {
protected:
    // The decision written, the object made with the real page table, the file read and, for AHP, the
    // hierarchy handed over.
    void Launch(const DecisionRecords& records, bool transferHierarchy = true)
    {
        const QString path = writeDecision(dir, QStringLiteral("Decision.ORX"), records);
        auto object = std::make_shared<PrilvaneDllObject>();
        // The test keeps just a weak reference, so that Show can tell whether the object really
        // died. A strong one here would keep it alive and fail that check.
        object_ = object;
        host.mPrilvane.set(object, host);
        object->GetCurFileData(Variant(dir.path()), 1, path);
        // An AHP decision needs its hierarchy handed over separately from the file. Passing false
        // leaves it out, to see the page without one.
        if (transferHierarchy && records.DecisionFileHeader.SelMCDAMethod == common::ModelAHP)
            TransferHierarchy(*object, records);
    }

    void Show()
    {
        {
            // The host has let go of the object by the time ShowPrilvane returns, so this local
            // pointer keeps it alive during the call. The inner block then drops it, before
            // expired() is tested.
            const std::shared_ptr<PrilvaneDll> launch = host.mPrilvane.get();
            launch->ShowPrilvane();
        }
        // A step whose window never came up would otherwise go unnoticed, along with the
        // expectations inside it; the driver's pending text is printed to name what was left.
        EXPECT_TRUE(driver.finished()) << driver.pending();
        EXPECT_TRUE(object_.expired());
        EXPECT_FALSE(host.mPrilvane);
    }

    std::vector<std::string> EventsAfterLoad() const
    {
        // Message events are dropped wherever they occur, as their texts are checked through
        // host.messages. The others keep their order of arrival.
        std::vector<std::string> e;
        for (const std::string& s : host.events)
            if (s != "SendMasseges")
                e.push_back(s);
        return e;
    }

    QTemporaryDir dir;
    LoggingHost host;
    platform::ScriptedUi ui{platform::ScriptedUi::Mode::Strict};
    platform::ScopedUiServices scope{ui};
    WizardDriver driver;
    std::weak_ptr<PrilvaneDll> object_;
};

// Walks one wizard run through both steps twice: Next, chart and legend, Back, Next again, Finish.
// The actions queued here run inside Show, so their captures by reference stay valid.
TEST_F(PriorityPages, MAVTWeightsResultsChartsLegendBackAndFinish)
{
    Launch(FixtureM());
    driver.add("weights step", page<frmPlvMAVT>, [&] {
        frmPlvMAVT& p = *page<frmPlvMAVT>();
        EXPECT_EQ(p.windowTitle(), "Priority Computation Wizard: MAVT");
        // Compares the centre of the window, frame included, with that of the usable screen area.
        // Three pixels of slack allow for rounding and frame sizes.
        const QPoint offset = p.frameGeometry().center() - p.screen()->availableGeometry().center();
        EXPECT_LE(std::abs(offset.x()), 3);
        EXPECT_LE(std::abs(offset.y()), 3);
        EXPECT_EQ(host.messages, QStringList{WeightsMessage});
        EXPECT_EQ(stepInFront(p), 0);
        EXPECT_EQ(p.cmbAttWeightGrp->listCount(), 2);
        EXPECT_EQ(p.cmbAttWeightGrp->list(0), "The previous value judgments of MAVT_DIRECT");
        EXPECT_EQ(p.cmbAttWeightGrp->list(1), "The final value preference regions");
        EXPECT_FALSE(p.cmdBack->isEnabled());
        EXPECT_FALSE(p.cmdFinish->isEnabled());
        EXPECT_TRUE(p.cmdNext->isEnabled());
        EXPECT_FALSE(p.cmdClose->isVisible());

        platform::FlexGrid& b = *p.gridBValPrefRegion;
        EXPECT_EQ(b.rows(), 8);
        // Row 1 carries the ATTRIBUTES, IDs and WEIGHTS captions, so the first attribute stands in
        // row 2.
        EXPECT_EQ(row(b, 2), (QStringList{"A", "Wb1", "2.0000"}));
        EXPECT_EQ(row(b, 3), (QStringList{"C", "Wb2", "1.0000"}));
        EXPECT_EQ(row(*p.gridCValPrefRegion, 2), (QStringList{"B", "Wc1", "1.0000"}));
        // Text, font and colour are read from the grid's current cell, so row and column must be
        // set before each group of checks.
        b.setRow(1);
        b.setCol(1);
        EXPECT_EQ(b.text(), "ATTRIBUTES");
        EXPECT_TRUE(b.cellFontBold());
        EXPECT_EQ(b.cellForeColor(), platform::RGB(192, 0, 0));
        for (int c = 2; c <= 3; ++c) {
            b.setCol(c);
            EXPECT_EQ(b.cellAlignment(), platform::FlexGrid::AlignCenterCenter);
            EXPECT_TRUE(b.cellFontBold());
            EXPECT_EQ(b.cellForeColor(), platform::RGB(0, 0, 255));
        }
        EXPECT_EQ(b.textMatrix(1, 2), "IDs");
        EXPECT_EQ(b.textMatrix(1, 3), "WEIGHTS");

        // The final regions change the weight grids only.
        p.cmbAttWeightGrp->setListIndex(1);
        EXPECT_EQ(row(b, 2), (QStringList{"A", "Wb1", "0.5000"}));
        EXPECT_EQ(row(b, 3), (QStringList{"C", "Wb2", "0.2500"}));
        EXPECT_EQ(row(*p.gridCValPrefRegion, 2), (QStringList{"B", "Wc1", "0.2500"}));
        accessKey(&p, Qt::Key_N);
    });
    driver.add("results step", atStep<frmPlvMAVT>(1), [&] {
        frmPlvMAVT& p = *page<frmPlvMAVT>();
        EXPECT_EQ(host.messages.back(), MAVTMessage);
        EXPECT_EQ(stepInFront(p), 1);
        EXPECT_TRUE(p.cmdBack->isEnabled());
        EXPECT_TRUE(p.cmdFinish->isEnabled());
        EXPECT_FALSE(p.cmdNext->isEnabled());
        EXPECT_EQ(p.CurStep, 1);
        EXPECT_EQ(p.IsBusy, 0);
        // The results open with chart HBarA, for which the legend button is off; choosing HBarB
        // further down turns it on.
        EXPECT_TRUE(p.tbPriorityCharts->buttonValue("HBarA"));
        EXPECT_FALSE(p.cmdViewLgd->isEnabled());
        const platform::FlexGrid& g = *p.gridPriorities;
        EXPECT_EQ(g.textMatrix(0, 0), "Alternatives");
        EXPECT_EQ(g.textMatrix(0, 1), "Overall Values");
        EXPECT_EQ(g.textMatrix(0, 2), "Priorities");
        EXPECT_EQ(column(g, 1), (QStringList{"62.50%", "47.50%", "45.00%", "50.00%", "50.00%"}));
        // Equal values share the better rank and the next rank is skipped: 62.50% is 1, both
        // 50.00% are 2, 47.50% is 4 and 45.00% is 5.
        EXPECT_EQ(column(g, 2), (QStringList{"1", "4", "5", "2", "2"}));
        // Alt 1's bar, in the top band, is light red at x 30 of the chart's 0..100 plot.
        EXPECT_EQ(p.picAltPriorities->point(30, 90), common::mdPlvGraphs::ChartPalette(12));
        // Right of 62.5 the same band is plain background, so the two points together show that
        // the bar ends between 30 and 80.
        EXPECT_EQ(p.picAltPriorities->point(80, 90), platform::RGB(255, 255, 255));

        // The grid's columns share its width less 300 twips as 2.1 : 1.3 : 1.5, in whole pixels.
        platform::setControlWidth(*p.gridPriorities, 6135);
        // The expected widths fit ratios taken over 5: of 6135 - 300 = 5835 twips, 0.42 gives
        // 2450.7, 0.26 gives 1517.1 and 0.30 gives 1750.5. At 15 twips a pixel, 2451 becomes 163,
        // 1517 becomes 101 and 1750 becomes 117.
        p.FormatPriorityGrid();
        EXPECT_EQ(p.gridPriorities->columnWidth(0), 163); // 2451 twips
        EXPECT_EQ(p.gridPriorities->columnWidth(1), 101); // 1517
        EXPECT_EQ(p.gridPriorities->columnWidth(2), 117); // 1750, the half rounded to even

        clickChartButton(p, "HBarB");
        EXPECT_TRUE(p.tbPriorityCharts->buttonValue("HBarB"));
        EXPECT_TRUE(p.cmdViewLgd->isEnabled());
        // The stacked bar of Alt 1 ends at its overall value, 62.50%: A's segment 0.5, C's 0.125.
        EXPECT_NE(p.picAltPriorities->point(61, 90), platform::RGB(255, 255, 255));
        EXPECT_EQ(p.picAltPriorities->point(64, 90), platform::RGB(255, 255, 255));
        QTest::mouseClick(p.cmdViewLgd, Qt::LeftButton);
    });
    driver.add("legend", [] { return dynamic_cast<common::dlgLegend*>(QApplication::activeModalWidget()); }, [&] {
        auto& legend = *dynamic_cast<common::dlgLegend*>(QApplication::activeModalWidget());
        EXPECT_EQ(legend.windowTitle(), "Legends for Attributes");
        EXPECT_EQ(legend.names(), (QStringList{"A", "B", "C"}));
        QTest::mouseClick(legend.OKButton, Qt::LeftButton);
    });
    // While the legend is the active modal window this condition yields null, so the step waits
    // until the legend has closed.
    driver.add("back", page<frmPlvMAVT>, [&] {
        frmPlvMAVT& p = *page<frmPlvMAVT>();
        EXPECT_FALSE(host.mPrilvane.get() == nullptr);
        accessKey(&p, Qt::Key_B);
    });
    driver.add("weights again", atStep<frmPlvMAVT>(0), [&] {
        frmPlvMAVT& p = *page<frmPlvMAVT>();
        EXPECT_EQ(stepInFront(p), 0);
        EXPECT_TRUE(p.cmdNext->isEnabled());
        EXPECT_FALSE(p.cmdBack->isEnabled());
        EXPECT_FALSE(p.cmdFinish->isEnabled());
        accessKey(&p, Qt::Key_N);
    });
    driver.add("finish", atStep<frmPlvMAVT>(1), [&] {
        frmPlvMAVT& p = *page<frmPlvMAVT>();
        // Going back and on again computes the same figures as the first time; nothing piles up
        // from the earlier pass.
        EXPECT_EQ(column(*p.gridPriorities, 1), (QStringList{"62.50%", "47.50%", "45.00%", "50.00%", "50.00%"}));
        accessKey(&p, Qt::Key_F);
    });
    Show();
    // Next ran twice but the export is reported once, by Finish, and before the wizard unloads.
    EXPECT_EQ(EventsAfterLoad(), (std::vector<std::string>{"ExportMAVTData", "UnloadPrilvane"}));
    // The checks below index up to exported[4], so a shorter export must stop the test here.
    ASSERT_EQ(host.exported.size(), 5u);
    // The second array lies above the first and the third below it: for the first attribute 2.5
    // and 1.5 around 2. The first row matches the weights listed at the start, A 2, B 1 and C 1,
    // not the final regions' 0.5, 0.25 and 0.25.
    const std::vector<std::vector<double>> weights{{2, 1, 1}, {2.5, 1.2, 1.5}, {1.5, 0.8, 0.5}};
    for (int a = 0; a < 3; ++a)
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(host.exported[a](j), Variant(weights[a][j])) << a << " " << j;
    const std::vector<double> values{0.625, 0.475, 0.45, 0.5, 0.5};
    const std::vector<Integer> ranks{1, 4, 5, 2, 2};
    // Bounds are the last index, so 2 stands for three attributes and 4 for five alternatives.
    EXPECT_EQ(host.upperBounds, (std::vector<int>{2, 2, 2, 4, 4}));
    for (int i = 0; i < 5; ++i) {
        // Priorities leave as fractions in full precision, 0.625 where the grid shows 62.50%,
        // hence the small tolerance.
        EXPECT_NEAR(host.exported[3](i).doubleValue(), values[i], 1E-12);
        EXPECT_EQ(host.exported[4](i), Variant(ranks[i]));
    }
}

TEST_F(PriorityPages, ResultsOnlyAtStage50ThenClose)
{
    Launch(FixtureM(1, 50));
    driver.add("results at once", page<frmPlvMAVT>, [&] {
        frmPlvMAVT& p = *page<frmPlvMAVT>();
        // The weights message is absent, which shows that the page opened on the results without
        // passing through the first step.
        EXPECT_EQ(host.messages, QStringList{MAVTMessage});
        EXPECT_EQ(stepInFront(p), 1);
        EXPECT_TRUE(p.cmdClose->isVisible());
        // Close lies over Finish: a hit test at the middle of Finish's place finds Close.
        EXPECT_EQ(p.childAt(p.cmdFinish->geometry().center()), p.cmdClose);
        EXPECT_TRUE(p.cmdBack->isEnabled());
        EXPECT_FALSE(p.cmdNext->isEnabled());
        EXPECT_EQ(p.IsBusy, 1);
        EXPECT_EQ(p.cmbAttWeightGrp->listCount(), 0);
        EXPECT_EQ(column(*p.gridPriorities, 2), (QStringList{"1", "4", "5", "2", "2"}));
        QTest::mouseClick(p.cmdClose, Qt::LeftButton);
    });
    Show();
    EXPECT_EQ(EventsAfterLoad(), (std::vector<std::string>{"UnloadPrilvane"}));
}

TEST_F(PriorityPages, CancelAndTheCloseBoxEndTheWizardWithoutExport)
{
    const std::pair<const char*, std::function<void(frmPlvMAVT&)>> ends[] = {
        {"Cancel", [](frmPlvMAVT& p) { QTest::mouseClick(p.cmdCancel, Qt::LeftButton); }},
        {"close box", [](frmPlvMAVT& p) { p.close(); }},
    };
    for (const auto& [name, end] : ends) {
        SCOPED_TRACE(name);
        // Both rounds share one host, so the events of the first must go before the second is
        // judged.
        host.events.clear();
        Launch(FixtureM());
        // A structured binding cannot be captured by reference before C++20, so the function is
        // copied into the action under the same name.
        driver.add(name, page<frmPlvMAVT>, [&, end = end] { end(*page<frmPlvMAVT>()); });
        Show();
        EXPECT_EQ(EventsAfterLoad(), (std::vector<std::string>{"UnloadPrilvane"}));
    }
}

TEST_F(PriorityPages, HelpNamesTheHelpFileAndTheContext)
{
    // The answer has to be queued before the wizard runs, because the message box comes up while
    // Show is still busy.
    ui.answerMessage(platform::vbOK);
    Launch(FixtureM());
    driver.add("help", page<frmPlvMAVT>, [&] { accessKey(page<frmPlvMAVT>(), Qt::Key_H); });
    // Both steps look for the same page, so the recorded message is what tells them apart. Without
    // that test Cancel could be clicked before the access key has taken effect.
    driver.add("cancel after the help", [&]() -> QWidget* { return ui.messages().empty() ? nullptr : page<frmPlvMAVT>(); },
               [&] { QTest::mouseClick(page<frmPlvMAVT>()->cmdCancel, Qt::LeftButton); });
    Show();
    ASSERT_EQ(ui.messages().size(), 1u);
    const QString text = ui.messages()[0].text;
    EXPECT_TRUE(text.contains(QDir(dir.path()).filePath("Orvex.HLP"))) << text.toStdString();
    EXPECT_TRUE(text.contains("4005030")) << text.toStdString();
}

TEST_F(PriorityPages, AHPTargetsSourcesAndTheExportOfTheWholeHierarchy)
{
    Launch(FixtureA(0));
    driver.add("weights step", page<frmPlvAHP>, [&] {
        frmPlvAHP& p = *page<frmPlvAHP>();
        EXPECT_EQ(p.windowTitle(), "Priority Computation Wizard: AHP");
        EXPECT_EQ(host.messages, QStringList{WeightsMessage});
        EXPECT_EQ(p.cmbTargetCrit->listCount(), 3);
        EXPECT_EQ(p.cmbTargetCrit->list(1), "Cost");
        // One ID belongs to each list entry, with a 0 after them: entry 0 is target 1 and entry 1,
        // Cost, is target 2.
        EXPECT_EQ(p.TargetCritIDs, (std::vector<Integer>{1, 2, 3, 0}));
        accessKey(&p, Qt::Key_N);
    });
    driver.add("whole hierarchy, then Cost", atStep<frmPlvAHP>(1), [&] {
        frmPlvAHP& p = *page<frmPlvAHP>();
        EXPECT_EQ(host.messages.back(), AHPMessage);
        EXPECT_EQ(p.SelTargetCrit, 1);
        EXPECT_EQ(column(*p.gridPriorities, 1), (QStringList{"31.06%", "34.05%", "34.89%"}));
        EXPECT_EQ(column(*p.gridPriorities, 2), (QStringList{"3", "2", "1"}));
        clickChartButton(p, "HBarB");
        EXPECT_TRUE(p.cmdViewLgd->isEnabled());

        // Setting the list index is enough to compute for the new target; no button is pressed.
        // The chart also falls back to HBarA, which turns the legend button off again.
        p.cmbTargetCrit->setListIndex(1);
        EXPECT_EQ(p.SelTargetCrit, 2);
        EXPECT_EQ(p.UsedAttNum, 2);
        EXPECT_EQ(column(*p.gridPriorities, 1), (QStringList{"38.49%", "28.26%", "33.24%"}));
        EXPECT_EQ(column(*p.gridPriorities, 2), (QStringList{"1", "3", "2"}));
        EXPECT_TRUE(p.tbPriorityCharts->buttonValue("HBarA"));
        EXPECT_FALSE(p.cmdViewLgd->isEnabled());

        // Back, the final weights, Next: the list computes again for its first target.
        accessKey(&p, Qt::Key_B);
    });
    driver.add("final weights", atStep<frmPlvAHP>(0), [&] {
        frmPlvAHP& p = *page<frmPlvAHP>();
        // Unlike on the MAVT run above, which stays on one set of figures, this choice reaches the
        // results: the first alternative moves from 31.06% to 33.05% and from rank 3 to rank 2.
        p.cmbAttWeightGrp->setListIndex(1);
        accessKey(&p, Qt::Key_N);
    });
    driver.add("their results, then Finish", atStep<frmPlvAHP>(1), [&] {
        frmPlvAHP& p = *page<frmPlvAHP>();
        EXPECT_EQ(column(*p.gridPriorities, 1), (QStringList{"33.05%", "32.36%", "34.60%"}));
        EXPECT_EQ(column(*p.gridPriorities, 2), (QStringList{"2", "3", "1"}));
        p.cmbTargetCrit->setListIndex(1); // the export ignores the target shown last
        accessKey(&p, Qt::Key_F);
    });
    Show();
    EXPECT_EQ(EventsAfterLoad(), (std::vector<std::string>{"ExportAHPData", "UnloadPrilvane"}));
    ASSERT_EQ(host.exported.size(), 5u);
    // Here the three weight arrays are equal, where the MAVT export has three different ones.
    const double weights[] = {0.5, 0.2, 0.3};
    for (int a = 0; a < 3; ++a)
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(host.exported[a](j), Variant(weights[j]));
    // These are the whole hierarchy's figures under the final weights, 0.33046 being the 33.05%
    // seen before Cost was chosen. They add up to 1.
    const double priorities[] = {0.330459692209, 0.323569066453, 0.345971241338};
    const Integer ranks[] = {2, 3, 1};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(host.exported[3](i).doubleValue(), priorities[i], 1E-12);
        EXPECT_EQ(host.exported[4](i), Variant(ranks[i]));
    }
}

TEST_F(PriorityPages, AHPResultsOnlyAtStage50WithNoWeights)
{
    Launch(FixtureA(0, 50));
    driver.add("results at once", page<frmPlvAHP>, [&] {
        frmPlvAHP& p = *page<frmPlvAHP>();
        EXPECT_EQ(host.messages, QStringList{AHPMessage});
        EXPECT_TRUE(p.cmdClose->isVisible());
        EXPECT_EQ(p.IsBusy, 0);
        // Three alternatives that cannot be told apart get a third each, and by the rule for ties
        // all of them take rank 1.
        EXPECT_EQ(column(*p.gridPriorities, 1), QStringList(3, "33.33%"));
        EXPECT_EQ(column(*p.gridPriorities, 2), QStringList(3, "1"));
        QTest::mouseClick(p.cmdClose, Qt::LeftButton);
    });
    Show();
    EXPECT_EQ(EventsAfterLoad(), (std::vector<std::string>{"UnloadPrilvane"}));
}

TEST_F(PriorityPages, AHPWithoutHierarchyKeepsThePrioritiesAsRead)
{
    DecisionRecords r = FixtureA(0);
    // Gives 0.25, 0.5 and 0.75, which add up to 1.5. Computed shares would add up to 1, so seeing
    // 25%, 50% and 75% proves that the stored values were left alone.
    for (int i = 0; i < 3; ++i)
        r.DocResults.AltPriorityVal[i] = Variant(0.25 * (i + 1));
    Launch(r, false);
    driver.add("next", page<frmPlvAHP>, [&] {
        frmPlvAHP& p = *page<frmPlvAHP>();
        EXPECT_EQ(p.cmbTargetCrit->listCount(), 0);
        accessKey(&p, Qt::Key_N);
    });
    driver.add("results", atStep<frmPlvAHP>(1), [&] {
        frmPlvAHP& p = *page<frmPlvAHP>();
        EXPECT_EQ(column(*p.gridPriorities, 1), (QStringList{"25.00%", "50.00%", "75.00%"}));
        QTest::mouseClick(p.cmdCancel, Qt::LeftButton);
    });
    Show();
}

TEST_F(PriorityPages, TheLegendNamesTheSeriesOfASubTarget)
{
    DecisionRecords r = FixtureA(1);
    // The first two attributes carry the IDs 5 and 4, in falling order, and the legend is expected
    // to list Upkeep before Price.
    r.DocAttributes.AttCritID[0] = 5;
    r.DocAttributes.AttCritID[1] = 4;
    Launch(r);
    driver.add("next", page<frmPlvAHP>, [&] {
        accessKey(page<frmPlvAHP>(), Qt::Key_N);
    });
    driver.add("Cost", atStep<frmPlvAHP>(1), [&] {
        frmPlvAHP& p = *page<frmPlvAHP>();
        // The target comes first, because choosing one resets the chart to HBarA and disables the
        // legend button that Alt+V needs.
        p.cmbTargetCrit->setListIndex(1);
        clickChartButton(p, "HBarB");
        accessKey(&p, Qt::Key_V);
    });
    driver.add("legend", [] { return dynamic_cast<common::dlgLegend*>(QApplication::activeModalWidget()); }, [&] {
        auto& legend = *dynamic_cast<common::dlgLegend*>(QApplication::activeModalWidget());
        EXPECT_EQ(legend.names(), (QStringList{"Upkeep", "Price"}));
        QTest::mouseClick(legend.OKButton, Qt::LeftButton);
    });
    driver.add("cancel", page<frmPlvAHP>, [&] { QTest::mouseClick(page<frmPlvAHP>()->cmdCancel, Qt::LeftButton); });
    Show();
}

using PageLog = PageEventLog;

// Covers four endings on two models, eight cases, with a fresh page for each so that no state
// carries over.
TEST(PriorityPageEvents, FinishExportsThenHidesThenEndsCancelCloseAndTheCloseBoxOnlyEnd)
{
    using End = void (*)(PlvPriorityPage&);
    const std::pair<const char*, End> ends[] = {
        {"Finish", [](PlvPriorityPage& p) { p.cmdFinish_Click(); }},
        {"Cancel", [](PlvPriorityPage& p) { p.cmdCancel_Click(); }},
        {"Close", [](PlvPriorityPage& p) { p.cmdClose_Click(); }},
        {"close box", [](PlvPriorityPage& p) { p.close(); }},
    };
    for (const common::Integer model : {common::ModelMAVT, common::ModelAHP}) {
        const bool mavt = model == common::ModelMAVT;
        const DecisionRecords records = mavt ? FixtureM() : FixtureA(0);
        for (const auto& [name, end] : ends) {
            SCOPED_TRACE(testing::Message() << (mavt ? "MAVT " : "AHP ") << name);
            auto data = std::make_shared<PCMainData>(Loaded(records));
            auto charts = std::make_shared<common::mdPlvGraphs>();
            std::unique_ptr<PlvPriorityPage> page;
            if (mavt)
                page = std::make_unique<frmPlvMAVT>(data, charts);
            else
                page = std::make_unique<frmPlvAHP>(data, charts);
            PageLog log;
            // Declared after the page and the log, the connection is destroyed before either of
            // them.
            const platform::EventConnection connection = page->Advise(log);
            page->load();
            page->cmdNext_Click();
            // Loading and Next may report events of their own; clearing them leaves the ending's
            // events alone to be compared.
            log.events.clear();
            end(*page);
            // The page is unloaded before the wizard is told to end. Finish puts its export in
            // front of both, while the data is still there to be read.
            std::vector<std::string> expected{"UnloadPage", "UnloadPrilvane"};
            if (std::string(name) == "Finish")
                expected.insert(expected.begin(), mavt ? "ExportMAVTData" : "ExportAHPData");
            EXPECT_EQ(log.events, expected);
            EXPECT_TRUE(page->isLoaded()); // the page stays until the wizard releases it
        }
    }
}

} // namespace
} // namespace prilvane::test
