/*
 * Runs the category page: two charts sharing one place under a tab strip, the orientation options,
 * and a vertical value scale with arrow markers. setUp is the common path for showing an attribute
 * and for changing its orientation: it initialises the category points in data().working and then
 * redraws both charts and the scale from them. Dragging a marker goes through SetCatPointValue,
 * which writes the new value to SmpY and reprints the category numbers; releasing a judged marker
 * marks the function as non-linear.
 */
#include "frmCvnCatIdn.h"

#include <widgets/SavedCanvas.h>

#include "CategoryScaleDrawing.h"

#include <CategoryScale.h>
#include <HandedBack.h>
#include <mdVFGraphs.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlEvents.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TabStrip.h>
#include <platform/core/Conversions.h>
#include <platform/core/Format.h>
#include <platform/drawing/PictureBox.h>
#include <platform/ui/Hourglass.h>
#include <widgets/ChartHelpers.h>
#include <widgets/Draw3DFrame.h>

#include <QTimer>

namespace curvana {

namespace {

using platform::CanvasPoint;
using platform::LineForm;

const platform::OleColor Black = platform::RGB(0, 0, 0);

// The tab strip with the two charts over its client area, the orientation and the value scale below it.
constexpr double ChartsBottom = 4320;
const QRectF ChartPlace{300, 660, 5775, ChartsBottom - 720};
constexpr double LowerRow = ChartsBottom + 120;
constexpr double ScaleMarkerLeft = 71;

using common::chart::printAt;

} // namespace

frmCvnCatIdn::frmCvnCatIdn(std::shared_ptr<CvnMainData> data)
    : CvnTechniquePage(std::move(data),
                       Design{.technique = CategoryIdentification,
                              .caption = QStringLiteral("Value Function Wizard: Category Identification"),
                              .sampleSizes = {},
                              .vertical = true,
                              .markerPixels = QSize(15, 7),
                              .markerShape = MarkerShape::Arrow,
                              .markerCount = 7,
                              .firstListMarker = 1,
                              .pointCaption = QString(),
                              .vfChart = ChartPlace,
                              .ratingChart = QRectF(0, 0, 1635, 1875),
                              .contentBottom = LowerRow + 2175})
{
    QWidget* panel = picVFChart().parentWidget();
    tsCurves_ = new platform::TabStrip(panel);
    tsCurves_->setObjectName(QStringLiteral("tsCurves"));
    platform::moveControl(*tsCurves_, 240, 240, 5895, ChartsBottom - 240);
    tsCurves_->addTab(QStringLiteral("Categorization Curve"), QStringLiteral("CatCurve"));
    tsCurves_->addTab(QStringLiteral("Value Function Curve"), QStringLiteral("ValFunCurve"));
    // Sends the strip behind its siblings, as the charts are not its children and would otherwise
    // be covered by it.
    platform::zOrder(*tsCurves_, 1);
    picCatChart_ = new platform::PictureBox(panel);
    picCatChart_->setObjectName(QStringLiteral("picCatChart"));
    // Exactly the rectangle of the value chart: the two charts overlap, and tsCurves_Click chooses
    // which one is in front.
    platform::moveControl(*picCatChart_, ChartPlace.left(), ChartPlace.top(), ChartPlace.width(), ChartPlace.height());
    picCatChart_->setBackColor(platform::RGB(255, 255, 255));
    // The legend's seven rows share a fifth of the chart's height: a small font keeps them apart.
    picCatChart_->setFontSize(6);

    frameOrientation_ = new platform::Frame(QStringLiteral("Sequence orientation"), panel);
    platform::moveControl(*frameOrientation_, 240, LowerRow, 3120, 1230);
    optMinToMax_ = new platform::OptionButton(QStringLiteral("Form minimum to maximum"), frameOrientation_);
    optMinToMax_->setObjectName(QStringLiteral("optMinToMax"));
    platform::moveControl(*optMinToMax_, 120, 360, 2940, 300);
    optMaxToMin_ = new platform::OptionButton(QStringLiteral("From maximum to minimum"), frameOrientation_);
    optMaxToMin_->setObjectName(QStringLiteral("optMaxToMin"));
    platform::moveControl(*optMaxToMin_, 120, 750, 2940, 300);

    frameOrdVal_ = new platform::Frame(QStringLiteral("Order values"), panel);
    platform::moveControl(*frameOrdVal_, 3480, LowerRow, 2655, 2175);
    // The base page made this picture in another parent. Reparenting a Qt widget moves it to the
    // new parent's origin, so it has to be positioned again afterwards.
    picRatingChart().setParent(frameOrdVal_);
    platform::moveControl(picRatingChart(), 510, 240, 1635, 1875);
    picRatingChart().setBackColor(platform::vbButtonFace);

    // The options pass the flag that gets stored: -1 for maximum to minimum, 0 for minimum to
    // maximum.
    connect(&optMaxToMin_->events(), &platform::ControlEvents::MouseUp, this,
            [this](int button, int, double, double) { orientation_MouseUp(-1, button); });
    connect(&optMinToMax_->events(), &platform::ControlEvents::MouseUp, this,
            [this](int button, int, double, double) { orientation_MouseUp(0, button); });
    connect(tsCurves_, &platform::TabStrip::Click, this, [this] { tsCurves_Click(); });
}

void frmCvnCatIdn::onLoad()
{
    // DrawCatChart reads both values, so they are set before the base page's loading can lead to
    // any drawing.
    data().run.CatScaleFactor = 1;
    data().run.CatSize = 7;
    CvnTechniquePage::onLoad();
}

void frmCvnCatIdn::tsCurves_Click()
{
    // Tab 2 brings the value chart to the front; any other selection brings the categorization
    // chart.
    platform::zOrder(tsCurves_->selectedItem() == 2 ? picVFChart() : *picCatChart_, 0);
}

void frmCvnCatIdn::showOrientation()
{
    const int att = currentAttribute();
    if (!hasAttribute(att))
        return;
    const bool fromMinimum = OrientationFlag(data(), att) == 0;
    optMinToMax_->setChecked(fromMinimum);
    optMaxToMin_->setChecked(!fromMinimum);
}

void frmCvnCatIdn::orientation_MouseUp(int flag, int button)
{
    const int att = currentAttribute();
    if (button != platform::LeftButton || !hasAttribute(att))
        return;
    // The orientation is kept in the attribute's own SmpY row, at OrientationIndex, next to the
    // point values. It must be written before RefreshCatIdn, which rebuilds the page from the
    // working data.
    data().working.SmpY(att, OrientationIndex) = Variant(static_cast<std::int16_t>(flag));
    RefreshCatIdn(att);
    // On a judged attribute the orientation is part of the judgement; on another it only shows the
    // categories the other way round until a point is moved.
    if (data().run.AttDone[att])
        KeepJudgedFunction(data(), att);
    // The option's own release handling runs after this and checks the option released over; the
    // options show the flag as it then stands once that is done.
    QTimer::singleShot(0, this, [this] { showOrientation(); });
}

// InitCatIdn comes first because the drawing steps below read the working data it prepares. With
// showOptions false the option buttons are left alone, which orientation_MouseUp needs while a
// button is still handling its own release.
void frmCvnCatIdn::setUp(int att, bool showOptions)
{
    const platform::Hourglass busy;
    InitCatIdn(data(), att);
    if (showOptions)
        showOrientation();
    DrawCatChart(*picCatChart_, att);
    PlaceCatPoints(picRatingChart(), att);
    Display_VFGraphMain(picVFChart(), data(), att, Variant(data().working.MaxVal));
    ShowRiskAttitude(att);
}

void frmCvnCatIdn::ShowAttValueFunction(int att)
{
    setUp(att, true);
}

void frmCvnCatIdn::RefreshCatIdn(int att)
{
    setUp(att, false);
}

void frmCvnCatIdn::cmdLinear_Click()
{
    const int att = currentAttribute();
    if (!hasAttribute(att))
        return;
    const platform::Hourglass busy;
    CvnMainData& d = data();
    // The count from before SetCatScaleD, so the loop below hides the markers that were on show
    // until now.
    const int n = smpSize(att);
    SetCatScaleD(d, att, n);
    // 0 marks the function as linear; beforeJudgedRelease sets 1 once a point has been judged.
    d.working.VFunType(att) = Variant(std::int16_t{0});
    if (d.working.techniques().contains(att))
        d.working.techniques()(att) = Variant(d.run.SelTechnique);
    // Marker 0 is left showing. PlaceCatPoints then reads the sample size afresh and shows only as
    // many markers as it gives, so hiding has to come first.
    for (int i = 1; i < n; ++i)
        hideMarker(i);
    PlaceCatPoints(picRatingChart(), att);
    Display_VFGraphMain(picVFChart(), d, att, Variant(d.working.MaxVal));
    d.run.AttDone[att] = true;
    refillAttributes();
    ShowRiskAttitude(att);
    // Comes last, when the points, function type, technique and done mark have all been set.
    KeepJudgedFunction(d, att);
}

void frmCvnCatIdn::cmdRestore_Click()
{
    // The category function comes back whole, its anchor in element 10 included; only the markers of the
    // points shown before are hidden.
    const int att = currentAttribute();
    if (hasAttribute(att))
        restoreReceived(att, smpSize(att), MaxSmpIndex + 1);
}

void frmCvnCatIdn::PlaceCatPoints(platform::Canvas& pic, int att)
{
    // The scale runs from 110 at the top to -10 at the bottom, so y grows upwards here, unlike on
    // the score track.
    beginChart(pic, -2, 110, 102, -10);
    const common::SavedCanvas saved(pic);
    // The picture is 120 units high, which makes the drag factor the number of twips per unit.
    setDragFactor(canvasHeightTwips(pic) / 120);
    pic.line(CanvasPoint{10, 108}, CanvasPoint{50, -8}, platform::vbButtonFace, LineForm::FilledBox);
    common::Draw_3DFrame(pic, 2, 12, 106, 48, -6);
    pic.line(CanvasPoint{10, 108}, CanvasPoint{50, -8}, Black, LineForm::Box);
    pic.line(CanvasPoint{10, 108}, CanvasPoint{70, -8}, Black, LineForm::Box);
    const int maxVal = data().working.MaxVal;
    for (int k = 0; k <= 20; ++k) {
        const double y = 5.0 * k;
        // Ticks stand every 5 units; those at 0, 25, 50, 75 and 100 are longer and carry a label.
        // At k = 5 the label is 25 when MaxVal is 100 and 0.25 otherwise.
        if (k % 5 == 0) {
            pic.line(CanvasPoint{56, y}, CanvasPoint{69, y});
            printAt(pic, 22, y + 6,
                    maxVal == 100 ? QString::number(5 * k) : platform::Format(Variant(k * 0.05), QStringLiteral("0.00")));
        } else {
            pic.line(CanvasPoint{63, y}, CanvasPoint{69, y});
        }
    }
    const WorkingVFunData& w = data().working;
    const int n = std::min(smpSize(att), design().markerCount);
    const QSizeF size = markerSizeOn(pic);
    for (int i = 0; i < n; ++i) {
        // SmpY holds values from 0 to 1. A value of 0.6 puts the arrow's tip, its middle row, at
        // 60; since y grows upwards, the top edge lies half a marker height above that.
        placeMarker(pic, i, ScaleMarkerLeft, 100 * CDbl(w.SmpY(att, i)) + size.height() / 2);
        showMarker(i, QString());
    }
    // Needs the markers in place, as the numbers are printed at their tops.
    printCatNumbers(pic, att);
    refreshChart(pic);
}

void frmCvnCatIdn::printCatNumbers(platform::Canvas& pic, int att)
{
    const int n = std::min(smpSize(att), design().markerCount);
    const int flag = OrientationFlag(data(), att);
    // With 7 points flag 0 numbers them 0 to 6 in index order, and any other flag numbers them 6
    // down to 0.
    for (int i = 0; i < n; ++i)
        printAt(pic, 90, marker(i).top + 3, QString::number(flag == 0 ? i : n - 1 - i));
}

void frmCvnCatIdn::ShowCatPointNumbers(platform::Canvas& pic, int att)
{
    if (auto* box = dynamic_cast<platform::PictureBox*>(&pic))
        box->setAutoRedraw(true);
    const common::SavedCanvas saved(pic);
    // Clears only the number column, x 89 to 100, so the scale and its labels survive a drag.
    pic.line(CanvasPoint{89, 100}, CanvasPoint{100, 0}, platform::vbButtonFace, LineForm::FilledBox);
    printCatNumbers(pic, att);
    refreshChart(pic);
}

void frmCvnCatIdn::DrawCatChart(platform::Canvas& pic, int att)
{
    const platform::Hourglass busy;
    const CvnMainData& d = data();
    const int catSize = d.run.CatSize;
    const float step = d.run.CatScaleFactor;
    QStringList labels;
    // Labels the category borders, one more than there are categories: 0 to 7 for seven.
    for (int k = 0; k <= catSize; ++k)
        labels << QString::number(k);
    const int flag = OrientationFlag(d, att);
    const double low = CDbl(d.working.ScoreMinimum(att));
    const double high = CDbl(d.working.ScoreMaximum(att));
    // The drawing follows the document's own orientation of the attribute (a cost attribute of a DEA
    // document is drawn as a cost scale).
    const bool benefitDrawing = !d.decision.AttProperty.contains(att) || CDbl(d.decision.AttProperty(att)) == 0;
    if (benefitDrawing)
        DrawBenefitCatScale(pic, flag, QString(), catSize, labels, high, low, step);
    else
        DrawCostCatScale(pic, flag, QString(), catSize, labels, high, low, step);
    const double scoreStep = (high - low) / 100;
    // 101 samples from the lowest to the highest score: with a range of 20 to 70 the step is 0.5
    // and k = 40 falls on score 40. Only column 1 is filled, and DrawCatCurve is told to use that
    // one.
    VariantArray curve(0, 100, 0, 1);
    for (int k = 0; k <= 100; ++k) {
        const double x = low + k * scoreStep;
        curve(k, 1) = Variant(flag == 0 ? CatScoreUp(x, high, low, catSize, step) : CatScoreDown(x, high, low, catSize, step));
    }
    DrawCatCurve(pic, 100, 1, curve, catSize - 0.5);
    refreshChart(pic);
}

// Reads both neighbours, so index must be an inner point. Unlike MoveScorePoint on the score pages
// it has no refusal: the result of categoryPointMove is applied in every case.
void frmCvnCatIdn::SetCatPointValue(int index, double pos)
{
    CvnMainData& d = data();
    const int att = currentAttribute();
    WorkingVFunData& w = d.working;
    const bool benefit = isBenefit(d, att);
    // Lower and upper refer to value, not index. For point 3 of a benefit attribute they are
    // points 2 and 4, for a cost attribute 4 and 2.
    const int lower = benefit ? index - 1 : index + 1;
    const int upper = benefit ? index + 1 : index - 1;
    const ValueMove move = categoryPointMove(pos, benefit, marker(lower), marker(upper), w.SmpY(att, lower),
                                             w.SmpY(att, upper), DragFactor());
    // A move past a neighbour is taken at the value 0.025 inside the neighbour's, with the tip there.
    moveMarkerTop(index, move.centre + marker(index).height / 2);
    w.SmpY(att, index) = move.value;
    // Follows the marker's move, because the numbers are printed at its new position.
    ShowCatPointNumbers(picRatingChart(), att);
}

void frmCvnCatIdn::placeMarkers(int att)
{
    PlaceCatPoints(picRatingChart(), att);
}

void frmCvnCatIdn::movePoint(int index, double pos)
{
    SetCatPointValue(index, pos);
}

void frmCvnCatIdn::beforeJudgedRelease()
{
    // Dragging changes only the point's value; the function type switches to non-linear here, at
    // the release.
    data().working.VFunType(currentAttribute()) = Variant(std::int16_t{1});
}

} // namespace curvana
