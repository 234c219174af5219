/*
 * Draws the bisection plan as stacked brackets above the score track and marks the function as
 * non-linear when a judged marker is released. The drawing takes its x positions from the markers
 * and its structure from run.SeqPoints, so both must be in place before DrawSequence runs.
 */
#include "frmCvnBisection.h"

#include <widgets/SavedCanvas.h>

#include <cmath>

namespace curvana {

namespace {

using platform::CanvasPoint;

const platform::OleColor White = platform::RGB(255, 255, 255);
const platform::OleColor Black = platform::RGB(0, 0, 0);
const platform::OleColor Blue = platform::RGB(0, 0, 255);
const platform::OleColor StageColours[3] = {platform::RGB(255, 0, 0), platform::RGB(0, 128, 128),
                                            platform::RGB(255, 128, 255)};

} // namespace

frmCvnBisection::frmCvnBisection(std::shared_ptr<CvnMainData> data)
    : HalvingPlanPage(std::move(data), Design{.technique = Bisection,
                                              .caption = QStringLiteral("Value Function Wizard: Bisection")})
{
}

// Does here what MoveScorePoint skips on this page, since moveSetsFunctionType returns false.
void frmCvnBisection::beforeJudgedRelease()
{
    data().working.VFunType(currentAttribute()) = Variant(std::int16_t{1});
}

void frmCvnBisection::DrawSequence(platform::Canvas& pic)
{
    const int att = currentAttribute();
    // The smallest of the three counts keeps the marker and SeqPoints indexes below in range.
    const int n = std::min({smpSize(att), MarkerCount, static_cast<int>(data().run.SeqPoints.size())});
    if (n < 2)
        return;
    const common::SavedCanvas saved(pic);
    pic.line(CanvasPoint{0, 0}, CanvasPoint{100, 70}, White, platform::LineForm::FilledBox);
    // Marker 0's width serves for all the markers when their centres are worked out.
    const double half = marker(0).width / 2;
    const auto c = [&](int k) { return marker(k).left + half; };
    const WorkingVFunData& w = data().working;
    const auto label = [&](int i, platform::OleColor colour) {
        const QString text = valuePointText(w.SmpY(att, i), w.MaxVal);
        pic.setForeColor(colour);
        pic.setCurrentX(c(i) - std::abs(pic.textWidth(text)) / 2);
        pic.setCurrentY(5);
        pic.print(text);
    };
    for (int i = 1; i <= n - 2; ++i) {
        const SeqPoint& plan = data().run.SeqPoints[i];
        // third is the stage; clamping it to 1 to 3 keeps the StageColours index valid.
        const int s = std::clamp<int>(plan.third, 1, 3);
        const platform::OleColor colour = StageColours[s - 1];
        // Stages 1, 2 and 3 put the bar at y 58, 46 and 34 and the feet at 70, 57 and 44, so each
        // bracket stands just above the bar of the stage before it.
        const double y = 70 - 12.0 * s;
        const double foot = 70 - 13.0 * (s - 1);
        // Each later stage is drawn half a unit further in on both sides, so uprights that share a
        // reference point do not cover each other.
        const double xL = c(plan.first) + 0.5 * (s - 1);
        const double xH = c(plan.second) - 0.5 * (s - 1);
        pic.line(CanvasPoint{xL, y}, CanvasPoint{xL, foot}, colour);
        pic.line(CanvasPoint{xH, y}, CanvasPoint{xH, foot}, colour);
        pic.line(CanvasPoint{xL, y}, CanvasPoint{xH, y}, colour);
        pic.line(CanvasPoint{c(i), 20}, CanvasPoint{c(i), y}, colour);
        label(i, Blue);
    }
    label(0, Black);
    label(n - 1, Black);
}

} // namespace curvana
