/*
 * Keeps the lottery table in step with the number of points: showing an attribute or changing its
 * size builds the table first, then the points.
 */
#include "HalvingPlanPage.h"

#include <LotteryTable.h>
#include <mdVFGraphs.h>

#include <platform/controls/ListControls.h>
#include <platform/ui/Hourglass.h>

namespace curvana {

HalvingPlanPage::HalvingPlanPage(std::shared_ptr<CvnMainData> data, Design design)
    : ScoreScalePage(std::move(data), [&] {
          design.sampleSizes = {5, 9};
          return design;
      }())
{
}

int HalvingPlanPage::shownSize(int n)
{
    // A 7-point function drops to 5 and an 11-point one to 9.
    return n == 9 || n == 11 ? 9 : 5;
}

void HalvingPlanPage::ShowAttValueFunction(int att)
{
    const platform::Hourglass busy;
    // Read before the store below overwrites it, because preparePoints needs both sizes.
    const int previous = smpSize(att);
    const int n = shownSize(previous);
    // The size is stored before the list shows it, so the list's click finds nothing to change.
    data().working.SmpSize(att) = Variant(static_cast<std::int16_t>(n));
    // Positions follow the constructor's list {5, 9}, so both must change together.
    cmbSmpSize().setListIndex(n == 9 ? 1 : 0);
    BuildLotteryTable(data(), n);
    preparePoints(att, n, previous);
    placeMarkers(att);
    Display_VFGraphMain(picVFChart(), data(), att, Variant(data().working.MaxVal));
    ShowRiskAttitude(att);
}

void HalvingPlanPage::beforePreparePoints(int newSize)
{
    BuildLotteryTable(data(), newSize);
}

} // namespace curvana
