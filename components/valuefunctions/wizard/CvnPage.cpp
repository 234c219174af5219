/*
 * Gives the wizard's windows their common help, cancelling and finishing. Cancel and the title
 * bar's close box both end in one UnloadCurvana event, while finishing works out the results first
 * and raises ExportResults before that event.
 */
#include "CvnPage.h"

#include <HandedBack.h>
#include <ValueArithmetic.h>

#include <platform/ui/Help.h>

namespace curvana {

CvnPage::CvnPage(std::shared_ptr<CvnMainData> data, QWidget* parent) : platform::Form(parent), data_(std::move(data))
{
}

void CvnPage::showWizardHelp()
{
    constexpr std::int32_t WizardHelpContext = 4005020;
    platform::ShowHelp(data().decision.OrvexDir + QStringLiteral("/Orvex.HLP"), WizardHelpContext);
}

void CvnPage::cancelWizard()
{
    raise([](CvnPageEvents& e) { e.UnloadCurvana(); });
}

void CvnPage::closeBoxCancelsWizard(bool& cancel, platform::UnloadMode mode)
{
    // The page stays until the wizard releases it, as after Cancel.
    if (mode != platform::UnloadMode::FormControlMenu)
        return;
    cancel = true;
    cancelWizard();
}

void CvnPage::finishWizard()
{
    CvnMainData& d = data();
    // Has to precede the loops, because CalAttVData works from the functions as this call leaves
    // them.
    HandBackFunctions(d);
    for (int alt = 0; alt < d.decision.AltNum; ++alt)
        for (int att = 0; att < d.decision.AttNum; ++att)
            CalAttVData(d, alt, att, d.working.MaxVal);
    hide();
    WorkingVFunData& w = d.working;
    raise([&](CvnPageEvents& e) {
        e.ExportResults(d.decision.AttVData, w.ScoreMinimum, w.ScoreMiddle, w.ScoreMaximum, w.MaxVal, w.VFTechniqueID,
                        w.SmpSize, w.SmpX, w.SmpY, w.VFunParA, w.VFunParB, w.VFunParC, w.VFunParD, w.VFunType);
    });
    // Raised after the results, since the host may answer this event by releasing the wizard's
    // pages.
    raise([](CvnPageEvents& e) { e.UnloadCurvana(); });
}

} // namespace curvana
