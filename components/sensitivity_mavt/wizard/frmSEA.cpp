#include "frmSEA.h"

#include <SensitivityRules.h>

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
    p.AltNum = std::clamp(data().AltNum(), 0, common::MaxAlternatives);
    p.AttNum = std::clamp(data().AttNum(), 0, common::MaxAttributes);
    p.SelScoreRow = p.SelAttIndex = p.SelPerfRow = p.SelAltIndex = 0;
    shareSelection();
    LoadWorkingScores();
    LoadAnalysisData();
    p.BuildPerformancePanel();
    p.BuildScorePanel();
    raiseSendMasseges(QStringLiteral(" Change the scores to analyze overall values of the selected alternatives."));
}

void frmSEA::LoadWorkingScores()
{
    common::ScoreEffectPanels& p = *panels_;
    p.WorkScores.assign(p.AltNum, std::vector<double>(p.AttNum, 0.0));
    // An empty score, or one that is not a number, reads as 0.
    for (int i = 0; i < p.AltNum; ++i)
        for (int j = 0; j < p.AttNum; ++j)
            p.WorkScores[i][j] = platform::tryCDbl(data().DocScores.AltPScore(i, j)).value_or(0.0);
}

void frmSEA::LoadAnalysisData()
{
    common::ScoreEffectPanels& p = *panels_;
    const SndMainData& d = data();
    p.AltName.assign(d.DocAlternatives.AltName.begin(), d.DocAlternatives.AltName.begin() + p.AltNum);
    p.AttName.assign(d.DocAttributes.AttName.begin(), d.DocAttributes.AttName.begin() + p.AttNum);
    p.OrigOverallValues.assign(p.AltNum, 0.0);
    for (int k = 0; k < p.AltNum; ++k)
        p.OrigOverallValues[k] = platform::CDbl(d.DocResults.AltPriorityVal[k]);
    p.OverallValues = p.OrigOverallValues;
    p.state.AttVData.assign(p.AltNum, std::vector<double>(p.AttNum, 0.0));
    for (int i = 0; i < p.AltNum; ++i)
        for (int j = 0; j < p.AttNum; ++j)
            p.state.AttVData[i][j] = d.DocValues.AttVData(i, j);
    AttWeights.assign(p.AttNum, 0.0);
    p.state.MinScores.assign(p.AttNum, 0.0);
    p.state.MaxScores.assign(p.AttNum, 0.0);
    for (int j = 0; j < p.AttNum; ++j) {
        AttWeights[j] = d.DocWeights.Weights[j];
        p.state.MinScores[j] = d.DocValueFunctions.ScoreMinimum[j];
        p.state.MaxScores[j] = d.DocValueFunctions.ScoreMaximum[j];
    }
    if (p.AltNum > 0)
        p.LoadAltScores(p.SelAltIndex);
    else
        p.OrigScores.assign(p.AttNum, 0.0), p.state.CurScores = p.OrigScores;
}

void frmSEA::UpdatePerformanceBars()
{
    common::ScoreEffectPanels& p = *panels_;
    if (p.AltNum == 0)
        return;
    // The selected alternative, wherever the panel is scrolled.
    const int a = p.SelAltIndex;
    common::CalAttValues(p.state, data().DocValueFunctions, a);
    p.OverallValues[a] = OverallValue(AttWeights, p.state.AttVData[a]);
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
    p.SetScoreTitle(QStringLiteral("Scores of Alt.") + QString::number(p.TopAlt + Index + 1));
    p.labPerformanceBar_Click(Index);
    shareSelection();
    raiseShowSendora(3);
}

void frmSEA::labAttName_Click(int Index)
{
    panels_->SelectAttributeRow(Index);
    shareSelection();
    raiseShowSendora(4);
}

void frmSEA::PrintCharts()
{
    const int MaxVal = data().MaxVal();
    common::PrintAnalysisCharts(QStringLiteral("Orvex Sensitivity Analysis -- Score Effect "),
                                panels_->PerformanceChart([MaxVal](double v) { return PrintedShare(v, MaxVal); }),
                                panels_->ScoreChart());
}

} // namespace sendora
