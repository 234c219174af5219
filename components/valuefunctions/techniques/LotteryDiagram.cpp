/*
 * Paints the lottery figures from the working scores of the attribute in run.CurAttID. Shared
 * helpers draw the fork, the score texts and the captions; the certainty and probability routines
 * differ in how they choose the two branch outcomes and in when the probabilities are written.
 * DrawLottery blanks the area and builds the figure, so it has to run before ShowLotteryScores or
 * ShowProbabilities, which repaint small patches and rely on the fork and captions already being
 * there.
 */
#include "LotteryDiagram.h"

#include <widgets/ChartHelpers.h>
#include <widgets/SavedCanvas.h>

#include <platform/core/Conversions.h>
#include <platform/core/Format.h>

#include <cmath>

namespace curvana {

namespace {

using platform::CanvasPoint;
using platform::LineForm;

const platform::OleColor White = platform::RGB(255, 255, 255);
const platform::OleColor Teal = platform::RGB(0, 128, 128);
const platform::OleColor Olive = platform::RGB(128, 128, 0);
const platform::OleColor Blue = platform::RGB(0, 0, 255);
const platform::OleColor Red = platform::RGB(255, 0, 0);

using common::chart::printAt;

using common::chart::widthOf;

// Gives an empty text when SmpX is not two-dimensional or does not hold the point, so callers can
// pass an index without checking it first.
QString scoreText(const CvnMainData& data, int point)
{
    const int att = data.run.CurAttID;
    const VariantArray& x = data.working.SmpX;
    return x.dims() == 2 && x.contains(att, point) ? platform::Format(x(att, point), QStringLiteral("0.00")) : QString();
}

// An attribute without an entry in SmpSize counts as having 0 points, which makes
// innerPlannedPoint refuse every index.
int pointCount(const CvnMainData& data)
{
    const int att = data.run.CurAttID;
    return data.working.SmpSize.contains(att) ? platform::CInt(data.working.SmpSize(att)) : 0;
}

void drawFork(platform::Canvas& pic)
{
    // The white box wipes the previous figure with its texts, so it must come before all other
    // drawing.
    pic.line(CanvasPoint{0, 0}, CanvasPoint{100, 70}, White, LineForm::FilledBox);
    pic.setDrawWidth(3);
    // y grows downwards: the stem at 40 meets an upright from 32 to 48, and the branch at 32 is
    // the upper one.
    pic.line(CanvasPoint{30, 40}, CanvasPoint{40, 40}, Teal);
    pic.line(CanvasPoint{40, 32}, CanvasPoint{40, 48}, Teal);
    pic.line(CanvasPoint{40, 32}, CanvasPoint{70, 32}, Teal);
    pic.line(CanvasPoint{40, 48}, CanvasPoint{70, 48}, Teal);
}

// The sure outcome ending at x = 28, then the two branch outcomes, all bold.
void drawOutcomes(platform::Canvas& pic, const CvnMainData& data, int sure, int lower, int upper)
{
    pic.setFontBold(true);
    const QString s = scoreText(data, sure);
    pic.setForeColor(Blue);
    // Right-aligned: a text 10 units wide starts at 18 and ends at 28, two units short of the
    // stem.
    printAt(pic, 28 - widthOf(pic, s), 34, s);
    pic.setForeColor(Red);
    printAt(pic, 72, 42, scoreText(data, lower));
    printAt(pic, 72, 26, scoreText(data, upper));
}

void drawCaptions(platform::Canvas& pic)
{
    pic.setFontBold(false);
    pic.setForeColor(Olive);
    printAt(pic, 0, 1, QStringLiteral("An Outcome"));
    pic.setCurrentY(10); // on the next line, from the picture's left edge
    pic.print(QStringLiteral("for Sure"));
    const QString two = QStringLiteral("Two Uncertain");
    printAt(pic, 100 - widthOf(pic, two), 1, two);
    const QString outcomes = QStringLiteral("Outcomes");
    printAt(pic, 100 - widthOf(pic, outcomes), 10, outcomes);
}

// The point's lottery outcomes as the halving plan names them; false for the end points and for points
// the plan does not cover.
bool innerPlannedPoint(const CvnMainData& data, int i)
{
    // With 5 points, indexes 1, 2 and 3 pass. The size test also keeps the callers'
    // SeqPoints[PointIndex] within bounds.
    const int n = pointCount(data);
    return i > 0 && i < n - 1 && i < static_cast<int>(data.run.SeqPoints.size());
}

} // namespace

namespace certainty {

void DrawLottery(platform::Canvas& pic, const CvnMainData& data, int PointIndex)
{
    if (!innerPlannedPoint(data, PointIndex))
        return;
    const common::SavedCanvas saved(pic);
    drawFork(pic);
    // drawFork leaves the line width at 3.
    pic.setDrawWidth(1);
    pic.setFontBold(true);
    pic.setForeColor(Olive);
    printAt(pic, 46, 16, QStringLiteral("0.50"));
    printAt(pic, 46, 53, QStringLiteral("0.50"));
    const SeqPoint& plan = data.run.SeqPoints[PointIndex];
    drawOutcomes(pic, data, PointIndex, plan.first, plan.second);
    drawCaptions(pic);
}

void ShowLotteryScores(platform::Canvas& pic, const CvnMainData& data, int PointIndex)
{
    if (!innerPlannedPoint(data, PointIndex))
        return;
    const common::SavedCanvas saved(pic);
    // The patches end at x = 30 and begin again at 70, where the stem starts and the branches end,
    // so the fork needs no redrawing.
    pic.line(CanvasPoint{1, 20}, CanvasPoint{30, 50}, White, LineForm::FilledBox);
    pic.line(CanvasPoint{70, 20}, CanvasPoint{99, 60}, White, LineForm::FilledBox);
    const SeqPoint& plan = data.run.SeqPoints[PointIndex];
    drawOutcomes(pic, data, PointIndex, plan.first, plan.second);
    pic.setFontBold(false);
}

} // namespace certainty

namespace probability {

void DrawLottery(platform::Canvas& pic, const CvnMainData& data, int PointIndex)
{
    const common::SavedCanvas saved(pic);
    const int n = pointCount(data);
    drawFork(pic);
    pic.setDrawWidth(1);
    // The best score on the upper branch: for a cost attribute that is the lowest score.
    const bool benefit = isBenefit(data, data.run.CurAttID);
    // With 5 points a benefit attribute puts point 0 on the lower branch and point 4 on the upper
    // one; a cost attribute swaps them.
    drawOutcomes(pic, data, PointIndex, benefit ? 0 : n - 1, benefit ? n - 1 : 0);
    drawCaptions(pic);
}

void ShowProbabilities(platform::Canvas& pic, float Probability)
{
    const common::SavedCanvas saved(pic);
    pic.line(CanvasPoint{40, 15}, CanvasPoint{70, 28}, White, LineForm::FilledBox);
    pic.line(CanvasPoint{40, 51}, CanvasPoint{70, 65}, White, LineForm::FilledBox);
    pic.setFontBold(true);
    pic.setForeColor(Olive);
    printAt(pic, 46, 16, platform::Format(Variant(Probability), QStringLiteral("0.000")));
    // The two texts are complements: 0.7 prints as 0.700 above and 0.300 below.
    printAt(pic, 46, 53, platform::Format(Variant(1.0f - Probability), QStringLiteral("0.000")));
    pic.setFontBold(false);
}

} // namespace probability

} // namespace curvana
