#include "CvnPage.h"

#include <ValueArithmetic.h>

namespace curvana {

CvnPage::CvnPage(std::shared_ptr<CvnMainData> data, QWidget* parent) : platform::Form(parent), data_(std::move(data))
{
}

void CvnPage::finishWizard()
{
    CvnMainData& d = data();
    for (int alt = 0; alt < d.decision.AltNum; ++alt)
        for (int att = 0; att < d.decision.AttNum; ++att)
            CalAttVData(d, alt, att, d.working.MaxVal);
    hide();
    WorkingVFunData& w = d.working;
    raise([&](CvnPageEvents& e) {
        e.ExportResults(d.decision.AttVData, w.ScoreMinimum, w.ScoreMiddle, w.ScoreMaximum, w.MaxVal, w.VFTechniqueID,
                        w.SmpSize, w.SmpX, w.SmpY, w.VFunParA, w.VFunParB, w.VFunParC, w.VFunParD, w.VFunType);
    });
    raise([](CvnPageEvents& e) { e.UnloadCurvana(); });
}

} // namespace curvana
