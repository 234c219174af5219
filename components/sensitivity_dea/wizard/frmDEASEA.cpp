#include "frmDEASEA.h"

#include <ModelPreparation.h>

#include <widgets/AnalysisPrintout.h>
#include <widgets/PanelControls.h>
#include <widgets/ScoreEffectPanels.h>

#include <platform/components/Component.h>
#include <platform/controls/Buttons.h>
#include <platform/controls/ControlColors.h>
#include <platform/core/Conversions.h>


#include <algorithm>

namespace snddea {

namespace {

constexpr std::int32_t HelpContext = 5005010;

} // namespace

frmDEASEA::frmDEASEA(std::shared_ptr<mdMain> data, std::shared_ptr<mdGraphs> charts)
    : SndEngineForm(std::move(data), std::move(charts), 3)
{
    setCaption(QStringLiteral("Uncertainty Analtsis: Score Effect Analysis"));
    setClientSize(9270, 6225);
    platform::setControlBackColor(*this, platform::RGB(192, 192, 192));
    common::ScoreEffectHooks hooks;
    // Efficiencies run from 0 to 1 on every value scale: the bar's share is the efficiency.
    hooks.share = [](double value) -> std::optional<double> { return value; };
    hooks.updatePerformanceBars = [this] { UpdatePerformanceBars(); };
    hooks.altNameClick = [](int) {};
    hooks.attNameClick = [](int) {};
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
    connect(cmdSEAClose, &CommandButton::Click, this, [this] {
        cancel();
        if (engine_)
            engine_->mSimplo.reset();
    });
    connect(cmdSEACancel, &CommandButton::Click, this, [this] { cancel(); });
    connect(cmdSEAPrint, &CommandButton::Click, this, [this] { PrintCharts(); });
    connect(cmdSEAResume, &CommandButton::Click, this, [this] { panels_->Restore(); });
    connect(cmdSEAHelp, &CommandButton::Click, this, [this] { showHelp(HelpContext); });
}

frmDEASEA::~frmDEASEA() = default;

void frmDEASEA::onLoad()
{
    const platform::Hourglass busy;
    mdMain& d = data();
    d.nB = CountBenefitAtts(d);
    d.nC = d.AttNum() - d.nB;
    LoadVPRIntervals(d);
    SplitAttGroups(d);
    CalVPRVertices(d);
    if (!engine_ || !engine_->mSimplo)
        engine_ = std::make_unique<DeaEngine>(
            d, static_cast<EngineView&>(*this), platform::CreateObject<clsSimplo>(QString::fromLatin1(clsSimploClassId)),
            EngineOptions{.store = EngineOptions::Store::OverallValues, .keepImpliedWeights = false});
    common::ScoreEffectPanels& p = *panels_;
    p.LoadDecision(d, d.AltNum(), d.AttNum());
    engine_->OverallValues = p.OrigOverallValues;
    p.BuildPerformancePanel();
    p.MarkShownAlternative();
    p.BuildScorePanel();
    status(QStringLiteral(" Change the scores to analyze overall values of the selected alternatives."));
}

void frmDEASEA::UpdatePerformanceBars()
{
    common::ScoreEffectPanels& p = *panels_;
    if (p.AltNum == 0)
        return;
    // The selected alternative, wherever the panel is scrolled: its values from its scores, the
    // aggregated values of every alternative, then its one program.
    const int a = p.SelAltIndex;
    common::CalAttValues(p.state, data().DocValueFunctions, a);
    engine_->AggregateWorkingValues(p.state.AttVData);
    engine_->RunValueFocusedDEA(a);
    p.OverallValues[a] = engine_->OverallValues[a];
    p.ShowOverallValue(a);
}

void frmDEASEA::PrintCharts()
{
    common::PrintAnalysisCharts(QStringLiteral("Orvex Sensitivity Analysis -- Score Effect "),
                                panels_->PerformanceChart([](double v) { return v; }), panels_->ScoreChart());
}

} // namespace snddea
