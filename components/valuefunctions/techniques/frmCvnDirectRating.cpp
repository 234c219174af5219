#include "frmCvnDirectRating.h"

#include <widgets/SavedCanvas.h>

#include <platform/core/Conversions.h>
#include <platform/core/Format.h>
#include <platform/drawing/PictureBox.h>
#include <widgets/Draw3DFrame.h>
#include <widgets/PrintTextAt.h>

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace curvana {

namespace {

using platform::CanvasPoint;
using platform::LineForm;

const platform::OleColor White = platform::RGB(255, 255, 255);
const platform::OleColor Black = platform::RGB(0, 0, 0);
const platform::OleColor Red = platform::RGB(255, 0, 0);

constexpr double MarkerTop = 84;
constexpr double RowSpacing = 74.0 / 4;

// Rating position of a value: from the left for a benefit attribute, from the right for a cost one.
double ratingPosition(double value, bool benefit) { return benefit ? 100 * value : 100 * (1 - value); }

// The value labels stand beside the wedge, between it (x 102, or -2 on the left) and the frame drawn round
// the scale (x 108, or -8), which the picture's edge follows two units further out: room for 6 units, less
// a pixel, so that no label runs into the frame or past the edge.
constexpr double LabelFontSize = 8.25;
constexpr double SmallestLabelFontSize = 5;

void fitLabelFont(platform::Canvas& pic, const QStringList& labels)
{
    const double room = 6 - std::abs(pic.scaleWidth() / pic.widthToPixels(pic.scaleWidth()));
    const auto widest = [&] {
        double w = 0;
        for (const QString& label : labels)
            w = std::max(w, pic.textWidth(label));
        return w;
    };
    double size = LabelFontSize;
    pic.setFontSize(size);
    while (widest() > room && size > SmallestLabelFontSize) {
        size -= 0.25;
        pic.setFontSize(size);
    }
}

} // namespace

frmCvnDirectRating::frmCvnDirectRating(std::shared_ptr<CvnMainData> data)
    : CvnTechniquePage(std::move(data), Design{.technique = DirectRating,
                                               .caption = QStringLiteral("Value Function Wizard: Direct Rating"),
                                               .vertical = false,
                                               .markerPixels = QSize(9, 15),
                                               .markerShape = MarkerShape::Pointer,
                                               .firstListMarker = 1,
                                               .vfChart = RatingPageChart,
                                               .ratingChart = RatingPicture})
{
}

void frmCvnDirectRating::DrawRatingScale(platform::Canvas& pic, int att)
{
    beginChart(pic, -10, -6, 110, 106);
    const common::SavedCanvas saved(pic);
    setDragFactor(canvasWidthTwips(pic) / 116);

    // The panels: the whole scale, the white wedge panel and the raised panel of the track.
    pic.line(CanvasPoint{-8, -3}, CanvasPoint{108, 102}, platform::vbButtonFace, LineForm::FilledBox);
    pic.line(CanvasPoint{-1, 0}, CanvasPoint{101, 78}, White, LineForm::FilledBox);
    pic.line(CanvasPoint{-1, 0}, CanvasPoint{101, 78}, Black, LineForm::Box);
    pic.line(CanvasPoint{-8, 80}, CanvasPoint{108, 102}, platform::vbButtonFace, LineForm::FilledBox);
    common::Draw_3DFrame(pic, 1, -8, 80, 108, 102);

    const CvnMainData& d = data();
    const WorkingVFunData& w = d.working;
    const int n = std::min(smpSize(att), MarkerCount);
    const double low = CDbl(w.ScoreMinimum(att));
    const double high = CDbl(w.ScoreMaximum(att));

    ScoreRange_ = high - low;
    const double xL = scoreToChartX(low, low, high) - 3;
    const double xR = scoreToChartX(high, low, high) + 3;
    pic.line(CanvasPoint{xL, 84}, CanvasPoint{xR, 98}, platform::vbButtonFace, LineForm::FilledBox);
    pic.line(CanvasPoint{xL, 83}, CanvasPoint{xL, 98}, platform::vbApplicationWorkspace);
    pic.line(CanvasPoint{xL, 83}, CanvasPoint{xR, 83}, platform::vbApplicationWorkspace);
    pic.line(CanvasPoint{xR, 83}, CanvasPoint{xR, 98}, White);
    pic.line(CanvasPoint{xL, 98}, CanvasPoint{xR, 98}, White);

    // Ticks cut the scale into n - 1 equal parts, whatever the ratings are.
    if (n > 1) {
        const double step = 100.0 / (n - 1);
        for (int i = 0; i < n; ++i)
            pic.line(CanvasPoint{i * step, 88}, CanvasPoint{i * step, 94});
    }

    const bool benefit = isBenefit(d, att);
    const QSizeF size = markerSizeOn(pic);
    for (int i = 0; i < n; ++i) {
        const double p = ratingPosition(CDbl(w.SmpY(att, i)), benefit);
        placeMarker(pic, i, p - size.width() / 2, MarkerTop);
        showMarker(i, scorePointText(w.SmpX(att, i)));
    }
    pic.line(CanvasPoint{-8, -3}, CanvasPoint{108, 102}, Black, LineForm::Box);

    // The wedge rises towards the better end; under MAVT and AHP a cost attribute's better end is the left.
    const bool leftLayout = (d.decision.SelMCDAMethod == 0 || d.decision.SelMCDAMethod == 1) && !benefit;
    common::PrintTextAt(pic, wedge_, 1, 0, 74);
    common::PrintTextAt(pic, wedge_, 2, 100, 74);
    common::PrintTextAt(pic, wedge_, 3, leftLayout ? 0 : 100, 2);

    pic.setForeColor(Black);
    QStringList labels;
    for (int i = 0; i <= 4; ++i)
        labels << (w.MaxVal == 100 ? QString::number(25 * i) : platform::Format(Variant(i * 0.25), QStringLiteral("0.00")));
    fitLabelFont(pic, labels);
    for (int i = 0; i <= 4; ++i) {
        pic.setCurrentX(leftLayout ? -2 - pic.textWidth(labels[i]) : 102);
        pic.setCurrentY((4 - i) * RowSpacing - 3);
        pic.print(labels[i]);
    }
    DrawFilledPolygon(pic, 3, wedge_, Red);
    for (int i = 1; i <= 3; ++i) {
        pic.line(CanvasPoint{0, i * RowSpacing}, CanvasPoint{100, i * RowSpacing}, White);
        pic.line(CanvasPoint{i * 25.0, 1}, CanvasPoint{i * 25.0, 74}, White);
    }
    refreshChart(pic);
}

void frmCvnDirectRating::MoveRatingPoint(int index, double pos)
{
    CvnMainData& d = data();
    const int att = currentAttribute();
    WorkingVFunData& w = d.working;
    const ValueMove move = ratingPointMove(pos, isBenefit(d, att), marker(index - 1), marker(index + 1),
                                           w.SmpY(att, index - 1), w.SmpY(att, index + 1));
    // A move past a neighbour is taken at the value 0.025 inside the neighbour's, with the marker there.
    moveMarkerLeft(index, move.centre - marker(index).width / 2);
    w.SmpY(att, index) = move.value;
}

void frmCvnDirectRating::beforeJudgedRelease()
{
    data().working.VFunType(currentAttribute()) = Variant(std::int16_t{1});
}

void frmCvnDirectRating::placeMarkers(int att)
{
    DrawRatingScale(picRatingChart(), att);
}

void frmCvnDirectRating::movePoint(int index, double pos)
{
    MoveRatingPoint(index, pos);
}

} // namespace curvana
