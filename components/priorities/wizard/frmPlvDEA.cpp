/*
 * Drives a step-by-step page: stacked panels fill one rectangle, and the step number held in core_
 * decides what Next and Back do. Next checks the model, runs the evaluation and leads on to the
 * region editor or the robustness test. The computation answers through the view callbacks at the
 * end, which write grid cells and repaint charts while it runs. Intervals must be loaded and the
 * result grids laid out before an evaluation. Finish copies the results out, drops the solver,
 * raises the export events and ends the wizard.
 */
#include "frmPlvDEA.h"

#include "DeaPageLayout.h"

#include <DeaResultViews.h>

#include <platform/components/Component.h>
#include <platform/controls/Buttons.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TabStrip.h>
#include <platform/core/Conversions.h>
#include <platform/drawing/PictureBox.h>
#include <platform/grid/FlexGrid.h>
#include <platform/ui/Help.h>
#include <platform/ui/Hourglass.h>
#include <platform/ui/MsgBox.h>
#include <solver/clsSimplo.h>

#include <QDir>

namespace prilvane {

namespace dea_layout {
const QString PageCaption = QStringLiteral("Priority Computation Wizard: DEA");
const QString ElicitWeightsFirst =
    QStringLiteral("\n\nElicit the DEA attribute weights first: Process > Determine Attribute Weights.");
} // namespace dea_layout

using namespace dea_layout;

// core_ takes this page as its view and editor_ takes core_, so the members must stay declared in
// that order. The data pointer has been moved into the base by then, hence this->data() and not
// the parameter. Controls are made here; onLoad picks the first step and fills the alternatives'
// list.
frmPlvDEA::frmPlvDEA(std::shared_ptr<PCMainData> data, std::shared_ptr<common::mdPlvGraphs> charts)
    : PlvPage(std::move(data), std::move(charts))
    , core_(DeaDecisionData::of(this->data()), *this, nullptr)
    , editor_(core_, this->data().DocAttributes, this->data().DocWeights)
{
    using platform::moveControl;
    setCaption(PageCaption);
    setClientSize(PageWidth, PageHeight + ButtonRowHeight);
    for (auto& tab : picTabs) {
        tab = new platform::PictureBox(this);
        tab->setBackColor(ButtonFace);
        moveControl(*tab, 0, 0, PageWidth, PageHeight);
    }

    buildIntervalsStep();
    buildReturnsToScaleStep();
    buildResultsStep();
    buildApproachStep();
    buildEditorStep();
    buildRobustnessStep();

    const double buttonTop = PageHeight + 180;
    cmdHelp = new platform::CommandButton(QStringLiteral("&Help"), this);
    cmdCancel = new platform::CommandButton(QStringLiteral("&Cancel"), this);
    cmdBack = new platform::CommandButton(QStringLiteral("< &Back"), this);
    cmdNext = new platform::CommandButton(QStringLiteral("&Next >"), this);
    cmdFinish = new platform::CommandButton(QStringLiteral("&Finish"), this);
    moveControl(*cmdHelp, 240, buttonTop, 975, 315);
    // The four right-hand buttons are 975 wide at a pitch of 1080, which leaves gaps of 105;
    // Finish ends 1215 - 975 = 240 short of the right edge, the margin Help has on the left.
    moveControl(*cmdCancel, PageWidth - 4395, buttonTop, 975, 315);
    moveControl(*cmdBack, PageWidth - 3315, buttonTop, 975, 315);
    moveControl(*cmdNext, PageWidth - 2295, buttonTop, 975, 315);
    moveControl(*cmdFinish, PageWidth - 1215, buttonTop, 975, 315);
    cmdCancel->setCancelButton(true);
    cmdBack->setEnabled(false);
    cmdFinish->setEnabled(false);
    platform::zOrder(*picTabs[0], 0);

    connect(cmdHelp, &platform::CommandButton::Click, this, [this] { cmdHelp_Click(); });
    connect(cmdCancel, &platform::CommandButton::Click, this, [this] { cmdCancel_Click(); });
    connect(cmdBack, &platform::CommandButton::Click, this, [this] { cmdBack_Click(); });
    connect(cmdNext, &platform::CommandButton::Click, this, [this] { cmdNext_Click(); });
    connect(cmdFinish, &platform::CommandButton::Click, this, [this] { cmdFinish_Click(); });
}

// Defined here because the header only forward-declares Hourglass, and the unique_ptr to it needs
// the complete type to delete it.
frmPlvDEA::~frmPlvDEA() = default;

// ---- the frame ----

void frmPlvDEA::showPanel(int tab)
{
    // Changes only what is in front: CurStep and the buttons are the caller's to set. The refresh
    // paints the panel at once, so it is visible before a long computation that follows.
    platform::zOrder(*picTabs[static_cast<std::size_t>(tab)], 0);
    picTabs[static_cast<std::size_t>(tab)]->refresh();
}

void frmPlvDEA::showTabContent(int panel) { platform::zOrder(*picTabCont[static_cast<std::size_t>(panel)], 0); }

void frmPlvDEA::setButtons(bool back, bool next, bool finish)
{
    cmdBack->setEnabled(back);
    cmdNext->setEnabled(next);
    cmdFinish->setEnabled(finish);
}

// Where the page opens depends on the workflow stage: from 60 on it offers the choice of intervals
// (step 0); at 50 to 59, say 55, it takes source 0, loads its intervals and opens at step 1; below
// 50 no step is opened.
void frmPlvDEA::onLoad()
{
    core_.setIsBusy(1);
    core_.BuildAttGroups();
    for (int i = 0; i < core_.AltNum(); ++i)
        lstAlternatives->addItem(QString::number(i + 1) + QStringLiteral(" -- ") + data().DocAlternatives.AltName[i]);
    const int stage = data().DocStatus.WorkflowStage;
    if (stage >= 60) {
        core_.setCurStep(0);
        setButtons(false, true, false);
        cmbVPRs->addItem(QStringLiteral("The previous value judgments of ") + data().DocWeights.VJType);
        cmbVPRs->addItem(QStringLiteral("The final value preference regions"));
        core_.setIsBusy(0);
        SendMasseges(QStringLiteral("Select value preference regions to calculate Alternatives' priorities by using "
                                    "Data Envelopment Analysis."));
        FormatVPRGrids();
        cmbVPRs->setListIndex(0);
        showPanel(0);
    } else if (stage >= 50) {
        lblStep2->setCaption(QStringLiteral(
            " Clarify your preferential return-to-scale (RTS) in seeking for the most preferred alternative."));
        showPanel(1);
        core_.setCurStep(1);
        setButtons(false, true, false);
        core_.setVPRSource(0);
        core_.LoadVPRIntervals();
        // The evaluation fills the result grids: they are laid out here as Next from step 0 would.
        LayoutPriGrid(*gridPriInfo, PriGridKind::Original);
        LayoutPriGrid(*gridNewAltVPRsPri, PriGridKind::NewResults);
        LayoutPriGrid(*gridNewAltRobstPri, PriGridKind::Robustness);
        LayoutWeightGridB();
        LayoutWeightGridC();
        Timer1->setInterval(200);
    }
    core_.setIsBusy(0);
    if (!core_.mSimplo())
        core_.setSimplo(platform::CreateObject<clsSimplo>(QString::fromLatin1(clsSimploClassId)));
}

void frmPlvDEA::cmdNext_Click()
{
    // A refusal returns before CurStep changes, so the user stays on the step being left. Steps 5
    // and 6 have no case: nothing follows the robustness test.
    switch (core_.state().CurStep) {
    case 0:
        // Regions the programs cannot take are refused on the step where they are chosen, not one step
        // later; regions that cannot be used mostly mean the DEA weights were never elicited.
        if (const QString refusal = core_.CheckDeaModel(); !refusal.isEmpty()) {
            platform::MsgBox(refusal == DeaUnusableRegionsText ? refusal + ElicitWeightsFirst : refusal,
                             platform::vbOKOnly + platform::vbExclamation, PageCaption);
            return;
        }
        lblStep2->setCaption(QStringLiteral(" Clarify the preferential characteristics of returns-to-scale (RTS) in "
                                            "seeking for value-efficient alternative(s)."));
        showPanel(1);
        setButtons(true, true, false);
        Timer1->setInterval(200);
        // SetCellText drops text for cells a grid does not have, so the result grids are laid out
        // here, before step 1 can start an evaluation.
        LayoutPriGrid(*gridPriInfo, PriGridKind::Original);
        LayoutPriGrid(*gridNewAltVPRsPri, PriGridKind::NewResults);
        LayoutPriGrid(*gridNewAltRobstPri, PriGridKind::Robustness);
        LayoutWeightGridB();
        LayoutWeightGridC();
        core_.setCurStep(1);
        break;
    case 1: {
        // A model the programs cannot take is refused before anything is reset.
        if (const QString refusal = core_.CheckDeaModel(); !refusal.isEmpty()) {
            platform::MsgBox(refusal, platform::vbOKOnly + platform::vbExclamation, PageCaption);
            return;
        }
        if (!core_.mSimplo())
            core_.setSimplo(platform::CreateObject<clsSimplo>(QString::fromLatin1(clsSimploClassId)));
        if (!core_.mSimplo())
            return;
        const platform::Hourglass hourglass;
        Timer1->setInterval(0);
        SendMasseges(QStringLiteral("Preparing data ..."));
        core_.setIsBusy(1);
        core_.setCurStep(2);
        showPanel(2);
        showTabContent(0);
        evaluate();
        // The handler is kept quiet because the selection is carried out by hand below: caption,
        // target and chart are set for alternative 0, the one selected.
        quietly([this] { lstAlternatives->setListIndex(0); });
        if (lstAlternatives->listIndex() >= 0) {
            lblCurAlt->setCaption(data().DocAlternatives.AltName[0]);
            core_.setTargetAlt(0);
            ShowEnvelopmentChart(0, *picEnvelopmentChart);
        }
        core_.setIsBusy(0);
        cmdBack->setEnabled(true);
        tsDEAResults->setSelectedItem(1);
        cmdFinish->setEnabled(true);
        break;
    }
    case 2:
        showPanel(3);
        core_.setCurStep(3);
        break;
    case 3: {
        const platform::Hourglass hourglass;
        if (optAppCones->value()) {
            SendMasseges(QStringLiteral("Move one of the arrow marks under a weight ratio interval to change it."));
            if (!InitVPREditor())
                return;
            cmdNext->setEnabled(true);
            showPanel(4);
            SaveOrigEfficiencies();
            DrawOverallEfficiencies(*picEnvlpChart);
            gridNewAltVPRsPri->setLeftCol(5);
            core_.setCurStep(4);
        } else if (optAppRobustness->value()) {
            if (const QString refusal = core_.CheckRobustnessPairs(); !refusal.isEmpty()) {
                platform::MsgBox(refusal, platform::vbOKOnly + platform::vbExclamation, PageCaption);
                return;
            }
            SendMasseges(QStringLiteral("Investigating efficiency robustness of the alternatives. Please wait ..."));
            showPanel(5);
            showTabContent(6);
            // Steps 5 and 6 show the same panel and differ in the way back: from 5 Back returns to
            // the approach, from 6 to the region editor.
            core_.setCurStep(5);
            cmdNext->setEnabled(false);
            InitRobustnessTest();
        }
        break;
    }
    case 4: {
        if (const QString refusal = core_.CheckRobustnessPairs(); !refusal.isEmpty()) {
            platform::MsgBox(refusal, platform::vbOKOnly + platform::vbExclamation, PageCaption);
            return;
        }
        const platform::Hourglass hourglass;
        showPanel(5);
        showTabContent(6);
        SendMasseges(QStringLiteral("Investigating efficiency robustness of the alternatives. Please wait ..."));
        core_.setCurStep(6);
        cmdNext->setEnabled(false);
        InitRobustnessTest();
        break;
    }
    default:
        break;
    }
}

void frmPlvDEA::cmdBack_Click()
{
    switch (core_.state().CurStep) {
    case 1:
        setButtons(false, true, false);
        showPanel(0);
        core_.setCurStep(0);
        break;
    case 2:
        // Finish goes off because the returns to scale may now change; the next evaluation turns
        // it back on.
        setButtons(true, true, false);
        showPanel(1);
        Timer1->setInterval(200);
        core_.setCurStep(1);
        break;
    case 3:
        setButtons(true, true, true);
        showPanel(2);
        core_.setCurStep(2);
        break;
    case 4: {
        // The narrowing is discarded: intervals, corners and the evaluation return to the chosen source,
        // so the page, its grids and Finish agree again.
        const platform::Hourglass hourglass;
        UnloadVPRMarks();
        core_.LoadVPRIntervals();
        core_.CalVPRVertices();
        evaluate();
        setButtons(true, true, true);
        showPanel(3);
        core_.setCurStep(3);
        break;
    }
    case 5:
        // No editing lies between steps 3 and 5, so the intervals are read from their source again
        // but, unlike on the way back from step 4, not evaluated again.
        core_.LoadVPRIntervals();
        setButtons(true, true, true);
        showPanel(3);
        core_.setCurStep(3);
        break;
    case 6:
        // The intervals are not reloaded here, so the narrowing made in the editor is not
        // discarded; Next must be enabled again because entering the test disabled it.
        showPanel(4);
        cmdNext->setEnabled(true);
        gridNewAltVPRsPri->setLeftCol(5);
        core_.setCurStep(4);
        break;
    default:
        break;
    }
}

// Works out everything that depends on the current intervals and then solves. The chart starts
// from zeros and RunProgress redraws it as the run reports. True means the run returned no refusal
// text.
bool frmPlvDEA::evaluate()
{
    // Lives outside the block so that the message box opens after the busy scope has ended, with
    // the grids painting again.
    QString refusal;
    {
        // One busy stretch from the first cleared cell: the grids wait for the end of the run.
        const DeaBusyScope busy(*this);
        for (int i = 0; i < core_.AltNum(); ++i)
            data().DocResults.AltPriorityVal[i] = Variant(0.0);
        DrawOverallEfficiencies(*picAltPriorities);
        // The order is fixed: corners come from the intervals, aggregated values from the corners,
        // and the programs are built on the aggregated values.
        core_.CalVPRVertices();
        core_.CalAggValues();
        ClearPriInfoGrid();
        refusal = core_.RunValueFocusedDEA(DeaRunMode::Evaluation);
    }
    if (!refusal.isEmpty())
        platform::MsgBox(refusal, platform::vbOKOnly + platform::vbExclamation, PageCaption);
    return refusal.isEmpty();
}

void frmPlvDEA::cmdReEval_Click()
{
    // Solves again on the corners and aggregated values of the last evaluation without rebuilding
    // them: enough while the intervals stand unchanged, as when only the solver settings differ.
    QString refusal;
    {
        const DeaBusyScope busy(*this);
        ClearPriInfoGrid();
        for (int i = 0; i < core_.AltNum(); ++i)
            data().DocResults.AltPriorityVal[i] = Variant(0.0);
        DrawOverallEfficiencies(*picAltPriorities);
        refusal = core_.RunValueFocusedDEA(DeaRunMode::Evaluation);
    }
    if (!refusal.isEmpty())
        platform::MsgBox(refusal, platform::vbOKOnly + platform::vbExclamation, PageCaption);
}

void frmPlvDEA::cmdSimploSettings_Click()
{
    raise([](PlvPageEvents& e) { e.ShowSimploSettings(); });
}

void frmPlvDEA::cmdFinish_Click()
{
    const int attNum = core_.AttNum();
    const int altNum = core_.AltNum();
    VariantArray FinalWeights(0, attNum - 1), FinalWeightsU(0, attNum - 1), FinalWeightsL(0, attNum - 1);
    VariantArray AltPriorityVal(0, altNum - 1), AltPriOrder(0, altNum - 1);
    for (int i = 0; i < altNum; ++i) {
        AltPriorityVal(i) = data().DocResults.AltPriorityVal[i];
        AltPriOrder(i) = data().DocResults.AltPriOrder[i];
    }
    const auto& intervals = core_.state().VPRIntervals;
    // Stops at the shorter of the two: with 5 attributes and 4 intervals, elements 0 to 3 are
    // filled and element 4 keeps its initial value.
    for (int j = 0; j < attNum && static_cast<std::size_t>(j) < intervals.size(); ++j) {
        FinalWeights(j) = Variant(intervals[j].Value);
        FinalWeightsU(j) = Variant(intervals[j].Upper);
        FinalWeightsL(j) = Variant(intervals[j].Lower);
    }
    // Copied now, like the settings below, so the events carry values that do not depend on the
    // page surviving them.
    VariantArray AttW = core_.state().AttW;
    const auto rts = static_cast<std::int16_t>(core_.state().RTSType);
    const common::SolverSettings settings = data().DocStatus.SimplexSettings;
    // The solver goes before the events: the host releases the wizard inside the last of them.
    core_.setSimplo(nullptr);
    raise([&](PlvPageEvents& e) {
        e.ExportDEAData(rts, FinalWeights, FinalWeightsU, FinalWeightsL, AltPriorityVal, AltPriOrder, AttW);
    });
    raise([&](PlvPageEvents& e) { e.ExportSimploSettings(settings.IterationTimes, settings.ZeroApproxVal); });
    endWizard();
}

void frmPlvDEA::cmdCancel_Click()
{
    core_.setSimplo(nullptr);
    endWizard();
}

void frmPlvDEA::onQueryUnload(bool& cancel, platform::UnloadMode mode)
{
    // The close box is Cancel, the solver released first; the page stays until the wizard releases it.
    if (mode != platform::UnloadMode::FormControlMenu)
        return;
    cancel = true;
    cmdCancel_Click();
}

void frmPlvDEA::cmdHelp_Click()
{
    platform::ShowHelp(QDir(data().OrvexDir).filePath(QStringLiteral("Orvex.HLP")), HelpContext);
}

// ---- what the computation shows ----

void frmPlvDEA::SendMasseges(const QString& Msg)
{
    raise([&](PlvPageEvents& e) { e.SendMasseges(Msg); });
}

void frmPlvDEA::BeginBusy()
{
    // Busy stretches nest: only the step from depth 0 to 1 shows the hourglass and stops the
    // grids.
    if (busyDepth_++ > 0)
        return;
    busy_ = std::make_unique<platform::Hourglass>();
    // A run repaints its progress chart at once, which paints whatever else of the window is waiting: the
    // grids it writes are painted once, when it ends.
    for (platform::FlexGrid* grid : resultGrids())
        grid->setUpdatesEnabled(false);
}

void frmPlvDEA::EndBusy()
{
    // An unmatched call at depth 0 is ignored. Going from 2 to 1 changes nothing else; from 1 to 0
    // the grids paint again and the hourglass is released.
    if (busyDepth_ == 0 || --busyDepth_ > 0)
        return;
    for (platform::FlexGrid* grid : resultGrids())
        grid->setUpdatesEnabled(true);
    busy_.reset();
}

// BeginBusy and EndBusy must walk the same grids, or one would stay frozen; a grid that a run
// writes to belongs in this list.
std::array<platform::FlexGrid*, 6> frmPlvDEA::resultGrids() const
{
    return {gridPriInfo, gridAggBandC, gridWeightsB, gridWeightsC, gridNewAltVPRsPri, gridNewAltRobstPri};
}

void frmPlvDEA::SetCellText(DeaGrid grid, int row, int col, const QString& text)
{
    platform::FlexGrid* target = nullptr;
    switch (grid) {
    case DeaGrid::gridPriInfo: target = gridPriInfo; break;
    case DeaGrid::gridNewAltVPRsPri: target = gridNewAltVPRsPri; break;
    case DeaGrid::gridNewAltRobstPri: target = gridNewAltRobstPri; break;
    case DeaGrid::gridWeightsB: target = gridWeightsB; break;
    case DeaGrid::gridWeightsC: target = gridWeightsC; break;
    }
    // Cells beyond the grid's size are dropped: a grid of 10 rows takes rows 0 to 9, and text for
    // row 10 goes nowhere.
    if (target && row < target->rows() && col < target->cols())
        target->setTextMatrix(row, col, text);
}

void frmPlvDEA::RunProgress(DeaRunMode Mode, int evaluated)
{
    // An evaluation redraws the results chart; other modes redraw the comparison on the editor's
    // chart, passing on the number evaluated so far. The refresh is needed because the run would
    // otherwise hold back painting until it returned.
    if (Mode == DeaRunMode::Evaluation) {
        DrawOverallEfficiencies(*picAltPriorities);
        picAltPriorities->refresh();
    } else {
        DrawEffComparison(*picEnvlpChart, evaluated);
        picEnvlpChart->refresh();
    }
}

} // namespace prilvane
