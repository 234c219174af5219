/*
 * Puts an attribute's sample points on its value chart as markers and turns a marker's new height
 * into a stored value. Work comes in through two overrides: placeMarkers sets up the chart and
 * movePoint hands on a drag. Both rely on the scale chosen in PlaceScorePoints, where 100 units of
 * height stand for a value of 1.
 */
#include "frmCvnCurveDrawing.h"

#include <widgets/SavedCanvas.h>

#include <platform/core/Conversions.h>
#include <platform/drawing/PictureBox.h>

namespace curvana {

frmCvnCurveDrawing::frmCvnCurveDrawing(std::shared_ptr<CvnMainData> data)
    : CvnTechniquePage(std::move(data), Design{.technique = CurveDrawing,
                                               .caption = QStringLiteral("Value Function Wizard: Curve Drawing")})
{
}

void frmCvnCurveDrawing::PlaceScorePoints(platform::Canvas& pic, int att)
{
    beginChart(pic, -14, 120, 110, -14);
    const common::SavedCanvas saved(pic);
    // The chart runs from -14 to 120, which is 134 units, so the factor is the number of twips in
    // one unit of height.
    setDragFactor(canvasHeightTwips(pic) / 134);

    const WorkingVFunData& w = data().working;
    const double low = CDbl(w.ScoreMinimum(att));
    const double high = CDbl(w.ScoreMaximum(att));
    const int n = std::min(smpSize(att), MarkerCount);
    const QSizeF size = markerSizeOn(pic);
    for (int k = 0; k < n; ++k) {
        const double x = scoreToChartX(CDbl(w.SmpX(att, k)), low, high);
        const double y = CDbl(w.SmpY(att, k)) * 100;
        // Heights grow upwards here, so the marker's top lies above its point: value 0.5 and a
        // marker 4 high give a top of 52.
        placeMarker(pic, k, x - size.width() / 2, y + size.height() / 2);
        showMarker(k, scorePointText(w.SmpX(att, k)));
    }
    // The end points cannot be dragged.
    hideMarker(0);
    if (n > 0)
        hideMarker(n - 1);
    refreshChart(pic);
}

void frmCvnCurveDrawing::SetScorePointValue(int index, double pos)
{
    CvnMainData& d = data();
    const int att = currentAttribute();
    WorkingVFunData& w = d.working;
    const bool benefit = isBenefit(d, att);
    // Both neighbours are read, so index must be an inner point, 1 to n - 2.
    const ValueMove move = curvePointMove(pos, benefit, marker(index - 1), marker(index + 1), w.SmpY(att, index - 1),
                                          w.SmpY(att, index + 1));
    // A move past a neighbour is taken at the value 0.025 inside the neighbour's, with the marker there, so
    // what is stored is what the chart shows.
    moveMarkerTop(index, move.centre + marker(index).height / 2);
    w.VFunType(att) = Variant(std::int16_t{1});
    w.SmpY(att, index) = move.value;
    if (!benefit) {
        d.run.AttDone[att] = true;
        if (w.techniques().contains(att))
            w.techniques()(att) = Variant(d.run.SelTechnique);
        ShowScorePointLabels(index);
        d.run.CurSmpPointID = static_cast<std::int16_t>(index);
    }
}

void frmCvnCurveDrawing::placeMarkers(int att)
{
    PlaceScorePoints(picVFChart(), att);
}

void frmCvnCurveDrawing::movePoint(int index, double pos)
{
    SetScorePointValue(index, pos);
}

} // namespace curvana
