/*
 * Runs the score analysis by joining a reusable set of panels to the wizard's data. The panels
 * hold the scores, the selection and the drawing, and call back through hooks when overall values
 * must be recomputed or a name is clicked. Loading copies the decision into the panels, fixes the
 * weights and only then builds both charts. After a name click the selection is copied to the
 * shared data before a dialog is requested, since the dialogs read it there.
 */
#include "frmSEA.h"

#include <SensitivityRules.h>

#include <analysis/mavt/OverallValue.h>

#include <widgets/AnalysisPrintout.h>
#include <widgets/PanelControls.h>
#include <widgets/ScoreEffectPanels.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlColors.h>
#include <platform/core/Conversions.h>
#include <platform/ui/Hourglass.h>

#include <algorithm>

namespace sendora {

namespace {

constexpr std::int32_t HelpContext = 5005010;

} // namespace

frmSEA::frmSEA(std::shared_ptr<SndMainData> data)
    : SndForm(std::move(data), 2)
{
    setCaption(QStringLiteral("Uncertainty Analtsis: Score Effect Analysis"));
    setClientSize(9270, 6225);
    platform::setControlBackColor(*this, platform::RGB(192, 192, 192));
    common::ScoreEffectHooks hooks;
    // The member is named through this because the constructor's parameter data hides it, and that
    // pointer has already been moved into the base.
    hooks.share = [this](double value) { return PercentShare(value, this->data().MaxVal()); };
    hooks.updatePerformanceBars = [this] { UpdatePerformanceBars(); };
    hooks.altNameClick = [this](int i) { labAltName_Click(i); };
    hooks.attNameClick = [this](int i) { labAttName_Click(i); };
    hooks.rowTest = common::RowTest::TopOutside;
    panels_ = new common::ScoreEffectPanels(*this, std::move(hooks));

    cmdSEAClose = common::NewButton(this, QStringLiteral("&Close"), 7800, 240, 1215, 375);
    cmdSEAPrint = common::NewButton(this, QStringLiteral("Print"), 7800, 720, 1215, 375);
    cmdSEACancel = common::NewButton(this, QStringLiteral("Cancel"), 7800, 1200, 1215, 375);
    cmdSEAResume = common::NewButton(this, QStringLiteral("&Restore"), 7800, 1920, 1215, 375);
    cmdSEAHelp = common::NewButton(this, QStringLiteral("&Help"), 7800, 2520, 1215, 375);
    cmdSEAClose->setDefaultButton(true);
    cmdSEACancel->setCancelButton(true);
    using platform::CommandButton;
    connect(cmdSEAClose, &CommandButton::Click, this, [this] { raiseUnloadSendora(); });
    connect(cmdSEACancel, &CommandButton::Click, this, [this] { raiseUnloadSendora(); });
    connect(cmdSEAPrint, &CommandButton::Click, this, [this] { PrintCharts(); });
    connect(cmdSEAResume, &CommandButton::Click, this, [this] { panels_->Restore(); });
    connect(cmdSEAHelp, &CommandButton::Click, this, [this] { showHelp(HelpContext); });
}

frmSEA::~frmSEA() = default;

void frmSEA::onLoad()
{
    const platform::Hourglass busy;
    common::ScoreEffectPanels& p = *panels_;
    // The counts are clamped to the fixed array sizes, so a damaged count cannot make the panels
    // index beyond the records.
    p.LoadDecision(data(), std::clamp(data().AltNum(), 0, common::MaxAlternatives),
                   std::clamp(data().AttNum(), 0, common::MaxAttributes));
    shareSelection();
    // The weights the priorities were computed with, so that an alternative at its own scores shows its
    // stored overall value; the wizard does not open this form without them.
    AttWeights = AnalysisWeights(data()).value_or(std::vector<double>(p.AttNum, 0.0));
    p.BuildPerformancePanel();
    p.BuildScorePanel();
    raiseSendMasseges(QStringLiteral(" Change the scores to analyze overall values of the selected alternatives."));
}

void frmSEA::UpdatePerformanceBars()
{
    common::ScoreEffectPanels& p = *panels_;
    // With no alternatives there is no selected row to index.
    if (p.AltNum == 0)
        return;
    // The selected alternative, wherever the panel is scrolled.
    const int a = p.SelAltIndex;
    // The order matters: the scores are first turned into values for this alternative, then
    // weighted and summed, and only then drawn. The other alternatives keep their figures, as only
    // this one's scores have changed.
    common::CalAttValues(p.state, data().DocValueFunctions, a);
    p.OverallValues[a] = mavt::OverallValue(AttWeights, p.state.AttVData[a]);
    p.ShowOverallValue(a);
}

void frmSEA::shareSelection()
{
    data().SelAltIndex = static_cast<Integer>(panels_->SelAltIndex);
    data().SelAttIndex = static_cast<Integer>(panels_->SelAttIndex);
}

void frmSEA::labAltName_Click(int Index)
{
    common::ScoreEffectPanels& p = *panels_;
    // Index is the row on screen, so the scroll position is added, and 1 more for counting from
    // one: with TopAlt 3, row 2 reads "Scores of Alt.6".
    p.SetScoreTitle(QStringLiteral("Scores of Alt.") + QString::number(p.TopAlt + Index + 1));
    p.labPerformanceBar_Click(Index);
    shareSelection();
    raiseShowSendora(3);
}

void frmSEA::labAttName_Click(int Index)
{
    // Selecting the row comes before sharing, or the dialog would describe the previous attribute.
    panels_->SelectAttributeRow(Index);
    shareSelection();
    raiseShowSendora(4);
}

void frmSEA::PrintCharts()
{
    // The maximum is read once and captured by value for the conversion of each printed share.
    const int MaxVal = data().MaxVal();
    common::PrintAnalysisCharts(QStringLiteral("Orvex Sensitivity Analysis -- Score Effect "),
                                panels_->PerformanceChart([MaxVal](double v) { return PrintedShare(v, MaxVal); }),
                                panels_->ScoreChart());
}

} // namespace sendora
