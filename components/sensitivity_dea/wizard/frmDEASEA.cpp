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
    : SndEngineForm(std::move(data), std::move(charts), ScoreEffectForm)
{
    setCaption(QStringLiteral("Uncertainty Analtsis: Score Effect Analysis"));
    setClientSize(9270, 6225);
    platform::setControlBackColor(*this, platform::RGB(192, 192, 192));
    common::ScoreEffectHooks hooks;
    // Efficiencies run from 0 to 1 on every value scale: the bar's share is the efficiency.
    hooks.share = [](double value) -> std::optional<double> { return value; };
    hooks.updatePerformanceBars = [this] { UpdatePerformanceBars(); };
    // Another alternative's bar, like Restore, returns to the document's data.
    hooks.reloadForAlternative = [this](int AltIndex) { ReloadDecision(AltIndex); };
    hooks.altNameClick = [](int) {};
    hooks.attNameClick = [](int) {};
    // A row's top boundary belongs to it, its bottom to the next.
    hooks.rowTest = common::RowTest::BottomOutside;
    // A build's rows are magenta with a yellow score; a press marks its row with a white score, leaving
    // the old one with a green score (pink from a bar, magenta from the area), a move in the area with a
    // yellow one (pink).
    using platform::RGB;
    const platform::OleColor red = RGB(255, 0, 0), blue = RGB(0, 0, 255), green = RGB(0, 255, 0),
                             yellow = RGB(255, 255, 0), white = RGB(255, 255, 255), pink = RGB(255, 128, 255),
                             magenta = RGB(255, 0, 255);
    hooks.paints = {.built = common::ScoreRowColours{magenta, yellow, blue},
                    .barPressLeft = {pink, green, blue},
                    .barPressed = {red, white, red},
                    .areaPressLeft = {magenta, green, blue},
                    .areaPressed = {red, white, red},
                    .areaMoveLeft = {pink, yellow, blue},
                    .areaMoved = {red, yellow, red}};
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
    connect(cmdSEAResume, &CommandButton::Click, this, [this] { ReloadDecision(0); });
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
    ReloadDecision(0);
    status(QStringLiteral(" Change the scores to analyze overall values of the selected alternatives."));
}

void frmDEASEA::ReloadDecision(int shownAlt)
{
    // The document's scores, values and efficiencies for the alternative shown; the model prepared at
    // load stays, and nothing is solved.
    const platform::Hourglass busy;
    mdMain& d = data();
    common::ScoreEffectPanels& p = *panels_;
    p.LoadDecision(d, d.AltNum(), d.AttNum(), shownAlt);
    engine_->OverallValues = p.OrigOverallValues;
    p.BuildPerformancePanel();
    p.MarkShownAlternative();
    p.BuildScorePanel();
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
