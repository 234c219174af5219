/*
 * Paints the steps of the sequence as red brackets over the score scale. Their places are read
 * from the markers, so the markers must be set before DrawSequence runs. The band is blanked
 * first, then the outer ticks, the inner ticks and the labelled bars are drawn over it. Point
 * values are not read: the label follows from the number of points and MaxVal alone.
 */
#include "frmCvnDiffStdSeq.h"

#include <widgets/SavedCanvas.h>

#include <platform/core/Format.h>

#include <cmath>

namespace curvana {

namespace {

using platform::CanvasPoint;

const platform::OleColor White = platform::RGB(255, 255, 255);
const platform::OleColor Red = platform::RGB(255, 0, 0);
const platform::OleColor Blue = platform::RGB(0, 0, 255);

} // namespace

frmCvnDiffStdSeq::frmCvnDiffStdSeq(std::shared_ptr<CvnMainData> data)
    : ScoreScalePage(std::move(data), Design{.technique = DifferenceStandardSequence,
                                             .caption = QStringLiteral("Value Function Wizard: Difference Standard Sequences")})
{
}

void frmCvnDiffStdSeq::DrawSequence(platform::Canvas& pic)
{
    const int n = std::min(smpSize(currentAttribute()), MarkerCount);
    // A single point makes no step, and n - 1 is the divisor for the label below.
    if (n < 2)
        return;
    const common::SavedCanvas saved(pic);
    pic.line(CanvasPoint{0, 0}, CanvasPoint{100, 70}, White, platform::LineForm::FilledBox);
    const auto centre = [&](int i) { return marker(i).left + marker(i).width / 2; };
    // An inner point ends one step at a third of its marker and begins the next at two thirds.
    const auto stepEnd = [&](int i) { return i == n - 1 ? centre(i) : marker(i).left + marker(i).width / 3; };
    // With a marker at left 30 and width 6, the step before it ends at 32 and the next begins at
    // 34, so neighbouring brackets stay apart.
    const auto stepStart = [&](int i) { return i == 0 ? centre(i) : marker(i).left + 2 * marker(i).width / 3; };
    for (double x : {centre(0), centre(n - 1)})
        pic.line(CanvasPoint{x, 45}, CanvasPoint{x, 70}, Red);
    for (int i = 1; i <= n - 2; ++i) {
        pic.line(CanvasPoint{stepEnd(i), 45}, CanvasPoint{stepEnd(i), 70}, Red);
        pic.line(CanvasPoint{stepStart(i), 45}, CanvasPoint{stepStart(i), 70}, Red);
    }
    // Five points make four steps: the label is 25 when MaxVal is 100, otherwise 0.25.
    const QString label = data().working.MaxVal == 100
                              ? platform::Format(Variant(100.0 / (n - 1)), QStringLiteral("0"))
                              : platform::Format(Variant(1.0 / (n - 1)), QStringLiteral("0.00"));
    pic.setForeColor(Blue);
    const double w = std::abs(pic.textWidth(label));
    for (int j = 0; j <= n - 2; ++j) {
        const double a = stepStart(j);
        const double b = stepEnd(j + 1);
        const double m = (a + b) / 2;
        pic.line(CanvasPoint{a, 45}, CanvasPoint{b, 45}, Red);
        pic.line(CanvasPoint{m, 35}, CanvasPoint{m, 45}, Red);
        pic.setCurrentX(m - w / 2);
        pic.setCurrentY(20);
        pic.print(label);
    }
}

} // namespace curvana
