/*
 * Draws the horizontal score track and turns marker drags into new scores in data().working.
 * DrawScoreScale sets up the chart, places a marker at each point's score and then calls
 * DrawSequence, which reads those marker positions; MoveScorePoint repeats that last call after
 * each accepted move. The markers and SmpX therefore have to change together.
 */
#include "ScoreScalePage.h"

#include <widgets/SavedCanvas.h>

#include <platform/controls/StaticControls.h>
#include <platform/core/Conversions.h>
#include <platform/drawing/PictureBox.h>
#include <widgets/Draw3DFrame.h>

namespace curvana {

namespace {

using platform::CanvasPoint;
using platform::LineForm;

const platform::OleColor White = platform::RGB(255, 255, 255);
const platform::OleColor Black = platform::RGB(0, 0, 0);

constexpr double MarkerTop = 71;

// Fixes the layout shared by the score pages before the base constructor sees the design,
// overriding whatever the derived page put in these fields.
CvnTechniquePage::Design horizontal(CvnTechniquePage::Design design)
{
    design.vertical = false;
    design.markerPixels = QSize(9, 15);
    design.markerShape = MarkerShape::Pointer;
    design.firstListMarker = 1;
    design.vfChart = RatingPageChart;
    design.ratingChart = RatingPicture;
    // The lottery pages show no point labels; the others show the score differences.
    if (!design.pointCaption.isEmpty())
        design.pointCaption = QStringLiteral("Score differences:");
    return design;
}

} // namespace

ScoreScalePage::ScoreScalePage(std::shared_ptr<CvnMainData> data, Design design)
    : CvnTechniquePage(std::move(data), horizontal(std::move(design)))
{
    // lblScoreDiff() returns this same label, so its object name follows its role here.
    lblCurValue().setObjectName(QStringLiteral("lblScoreDiff"));
}

void ScoreScalePage::DrawScoreScale(platform::Canvas& pic, int att)
{
    beginChart(pic, -10, -6, 110, 106);
    const common::SavedCanvas saved(pic);
    setDragFactor(canvasWidthTwips(pic) / 116);

    pic.line(CanvasPoint{-8, 85}, CanvasPoint{108, 102}, platform::vbButtonFace, LineForm::FilledBox);
    common::Draw_3DFrame(pic, 1, -8, 85, 108, 102);
    pic.line(CanvasPoint{-8, 84.5}, CanvasPoint{108, 102}, Black, LineForm::Box);

    const WorkingVFunData& w = data().working;
    // Points beyond MarkerCount get neither a tick nor a marker.
    const int n = std::min(smpSize(att), MarkerCount);
    const double low = CDbl(w.ScoreMinimum(att));
    const double high = CDbl(w.ScoreMaximum(att));
    ScoreRange_ = high - low;
    // The groove reaches 3 units past the chart positions of the lowest and highest score.
    const double xL = scoreToChartX(low, low, high) - 3;
    const double xR = scoreToChartX(high, low, high) + 3;
    pic.line(CanvasPoint{xL, 88}, CanvasPoint{xR, 99}, platform::vbButtonFace, LineForm::FilledBox);
    pic.line(CanvasPoint{xL, 88}, CanvasPoint{xL, 99}, platform::vbApplicationWorkspace);
    pic.line(CanvasPoint{xL, 88}, CanvasPoint{xR, 88}, platform::vbApplicationWorkspace);
    pic.line(CanvasPoint{xR, 88}, CanvasPoint{xR, 99}, White);
    pic.line(CanvasPoint{xL, 99}, CanvasPoint{xR, 99}, White);

    // The ticks mark equal score steps; the markers stand at the points' scores.
    if (n > 1)
        for (int i = 0; i < n; ++i)
            pic.line(CanvasPoint{i * 100.0 / (n - 1), 90}, CanvasPoint{i * 100.0 / (n - 1), 97});
    const QSizeF size = markerSizeOn(pic);
    for (int i = 0; i < n; ++i) {
        const double x = scoreToChartX(CDbl(w.SmpX(att, i)), low, high);
        // placeMarker takes the left edge, so half the width is subtracted to centre the marker on
        // its score.
        placeMarker(pic, i, x - size.width() / 2, MarkerTop);
        showMarker(i, scorePointText(w.SmpX(att, i)));
    }
    pic.line(CanvasPoint{-8, -3}, CanvasPoint{108, 102}, Black, LineForm::Box);
    // Has to follow the marker loop, because the sequence is drawn from where the markers stand.
    DrawSequence(pic);
    refreshChart(pic);
}

// Reads the markers on both sides, so index must be an inner point. A rejected move returns before
// anything changes; an accepted one updates marker, score, tooltip and drawing together.
bool ScoreScalePage::MoveScorePoint(int index, double pos)
{
    const int att = currentAttribute();
    WorkingVFunData& w = data().working;
    const ScoreMove move = scorePointMove(pos, marker(index - 1), marker(index + 1), CDbl(w.ScoreMinimum(att)),
                                          CDbl(w.ScoreMaximum(att)));
    if (!move.accepted)
        return false;
    // pos is the marker's centre: at 50 with a width of 8, the left edge goes to 46.
    moveMarkerLeft(index, static_cast<float>(pos) - marker(index).width / 2);
    if (moveSetsFunctionType())
        w.VFunType(att) = Variant(std::int16_t{1});
    w.SmpX(att, index) = Variant(move.score);
    picScorePoint(index).setToolTip(scorePointText(w.SmpX(att, index)));
    DrawSequence(picRatingChart());
    return true;
}

void ScoreScalePage::ShowScoreDifferences(int index)
{
    const int att = currentAttribute();
    const int n = std::min(smpSize(att), MarkerCount);
    lblCurScore().setCaption(scorePointText(data().working.SmpX(att, index)));
    lblScoreDiff().setCaption(scoreDifferencesText(workingNodesX(data(), att, n), index));
}

void ScoreScalePage::placeMarkers(int att)
{
    DrawScoreScale(picRatingChart(), att);
}

void ScoreScalePage::movePoint(int index, double pos)
{
    // The result is dropped: after a refused move the marker simply stays at its last accepted
    // place.
    MoveScorePoint(index, pos);
}

} // namespace curvana
