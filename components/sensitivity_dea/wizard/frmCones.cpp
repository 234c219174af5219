/*
 * Draws the weight-ratio intervals of both attribute groups as cones and lets the two edges of the
 * selected cone be dragged. Two sets of end points carry the state: ConeEnds keeps the cones as
 * loaded, CurConeEnds follows the drags. Each accepted drag step repaints the cone from the first
 * set, stores the new bound and paints the narrowed cone from the second. The drop then prepares
 * the model from the stored bounds and runs the engine that onLoad made. Intervals and attribute
 * groups have to be in place before the panels are drawn.
 */
#include "frmCones.h"

#include "EfficiencyChartDrawing.h"

#include <ModelPreparation.h>

#include <widgets/Draw3DFrame.h>
#include <widgets/PrintTextAt.h>
#include <widgets/SavedCanvas.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlEvents.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/DragDrop.h>
#include <platform/controls/Line.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TabStrip.h>
#include <platform/drawing/PictureBox.h>

#include <QPainter>

namespace snddea {

namespace {

using platform::OleColor;

// OLE colours hold their bytes as blue, green, red, so 0xC0C0FF is a light red and 0xFF a full
// red. The high bit of 0x8000000F selects a system colour instead, here the button face.
constexpr OleColor White = 0xFFFFFF;
constexpr OleColor GridGrey = 0xE0E0E0;
constexpr OleColor TrackColour = 0x8000000F;
constexpr OleColor ConeColour = 0xC0C0FF;
constexpr OleColor ChangedConeColour = 0xFF;
constexpr OleColor Black = 0;

// The chart pictures' side in twips: a square of 300 pixels.
constexpr double ChartSide = 4500;

// A negative position turns into a very large index, so a single comparison with a size rejects it
// too; ShowSelectedCone relies on this.
std::size_t at(int i)
{
    return static_cast<std::size_t>(i);
}

// The handles' pictures: 5 by 8 pixels for the track above the square, 8 by 5 for the one right of it.
QPixmap Mark(int width, int height)
{
    QPixmap mark(width, height);
    mark.fill(QColor(0, 0, 128));
    QPainter p(&mark);
    p.setPen(QColor(255, 255, 255));
    p.drawRect(0, 0, width - 1, height - 1);
    return mark;
}

} // namespace

frmCones::frmCones(std::shared_ptr<mdMain> data, std::shared_ptr<mdGraphs> charts)
    : RegionForm(std::move(data), std::move(charts), ConesForm)
{
    buildControls();
}

frmCones::~frmCones() = default;

void frmCones::buildControls()
{
    // The order counts: ShowSelectedCone fetches these by number from 1, the first for the track
    // above the square and the second for the one at its right.
    imgListMarks.add(QString(), Mark(5, 8));
    imgListMarks.add(QString(), Mark(8, 5));
    for (int g = 0; g < 2; ++g) {
        platform::Frame* frame = frameVPR[at(g)];
        auto* chart = new platform::PictureBox(frame);
        chart->setBackColor(platform::vbButtonFace);
        platform::moveControl(*chart, 360, 540, ChartSide, ChartSide);
        picVPR[at(g)] = chart;
        for (int k = 0; k < 2; ++k) {
            BorderL[at(g)][at(k)] = new platform::Line(chart);
            BorderL[at(g)][at(k)]->setBorderColor(static_cast<qint32>(Black));
            auto* handle = new platform::PictureBox(chart);
            handle->setFixedSize(8, 8);
            // Mode 1 is the automatic drag: a press on the handle starts it without a mouse
            // handler here. The 8 by 8 size only lasts until ShowSelectedCone gives the handle its
            // picture.
            platform::setDragMode(*handle, 1);
            handle->setVisible(false);
            picHandle[at(g)][at(k)] = handle;
            connect(&platform::controlEvents(*handle), &platform::ControlEvents::DragDrop, this,
                    [this, g](QWidget* source, double, double) {
                        // Only a handle of this group dropped on one of them re-evaluates.
                        for (platform::PictureBox* own : picHandle[at(g)])
                            if (source == own) {
                                picHandle_DragDrop(g);
                                return;
                            }
                    });
            BorderL[at(g)][at(k)]->setVisible(false);
        }
        connect(chart, &platform::PictureBox::MouseDown, this,
                [this, g](int, int, double x, double y) { picVPR_MouseDown(g, x, y); });
        connect(&platform::controlEvents(*chart), &platform::ControlEvents::DragOver, this,
                [this, g, chart](QWidget* source, double x, double y, int state) {
                    // State 1 reports the pointer leaving the chart, which must not move a bound.
                    if (state == 1)
                        return;
                    // Drag positions arrive in twips, whereas the press handler above passes its
                    // coordinates on unconverted.
                    const QPointF p = chartPoint(*chart, x, y);
                    picVPR_DragOver(g, source, p.x(), p.y());
                });
    }
}

// --- load and buttons ----------------------------------------------------------------------------------

void frmCones::onLoad()
{
    status(QStringLiteral("Loading the Sensitivity Analysis Wizard ..."));
    cmdEnvelopChart->setEnabled(false);
    mdMain& d = data();
    d.nB = CountBenefitAtts(d);
    d.nC = d.AttNum() - d.nB;
    d.ImpliedAttWeights.assign(at(d.AltNum()), std::vector<double>(at(d.AttNum()), 0.0));
    LoadVPRIntervals(d);
    status(QStringLiteral("Click a weight ratio cone to select the relevant weight ratio before changing the ratio."));
    SplitAttGroups(d);
    // Sizes its arrays by the group counts and reads the entries by group position, so it follows
    // both the interval load and the split.
    InitConePanels();
    tsVPRs->setSelectedItem(1);
    SaveOrigEfficiencies(d);
    DrawOverallEfficiencies(charts(), *picEnvelopmentChart, d);
    makeEngine();
    status(QStringLiteral("Prioritizing Alternatives by using Data Envelopment Analysis."));
    d.EnvelopChartLoading = false;
}

// Tabs 1 and 2 stand for groups 0 and 1; another tab leaves everything as it is. The ratio
// captions and bounds are shared by both groups, so the group coming to the front has to show its
// selected cone again.
void frmCones::tsVPRs_Click()
{
    const int tab = tsVPRs->selectedItem();
    if (tab != 1 && tab != 2)
        return;
    const int group = tab - 1;
    platform::zOrder(*frameVPR[at(group)], 0);
    ShowSelectedCone(group, SelPos[at(group)], GroupRefPos(data(), group));
}

void frmCones::picVPR_MouseDown(int group, double X, double Y)
{
    SelectConeAt(group, X, Y);
}

void frmCones::picVPR_DragOver(int group, QWidget* Source, double X, double Y)
{
    // Stays -1 for a source that is not a handle of this chart, such as one dragged over from the
    // other group, and the move is then ignored.
    int handle = -1;
    for (int k = 0; k < 2; ++k)
        if (Source == picHandle[at(group)][at(k)])
            handle = k;
    if (handle < 0)
        return;
    mdMain& d = data();
    const int sel = SelPos[at(group)];
    // An empty result refuses the position: handle, line and bound all keep their last accepted
    // state.
    const auto move = AcceptHandleMove(EntryAt(d, group, sel), X, Y);
    if (!move)
        return;
    platform::PictureBox& chart = *picVPR[at(group)];
    platform::PictureBox& h = *picHandle[at(group)][at(handle)];
    const QPointF place = chart.childPosition(h);
    const QSizeF size = chart.childSize(h);
    // Only the coordinate along the track changes; the other is read back from the handle and from
    // the line's end. The scale's y grows upwards, so the top edge is Y plus half the height: a
    // handle 2 units high at Y = 40 gets its top at 41 and reaches down to 39.
    if (move->vertical) {
        chart.placeChild(h, place.x(), Y + size.height() / 2);
        setLineEnds(group, handle, chartPoint(chart, BorderL[at(group)][at(handle)]->x2(), 0).x(), Y);
    } else {
        chart.placeChild(h, X - size.width() / 2, place.y());
        setLineEnds(group, handle, X,
                    chartPoint(chart, 0, BorderL[at(group)][at(handle)]->y2()).y());
    }
    // The loaded cone goes first, covering the red of the previous step, and SetConeBound then
    // paints the narrowed cone over it. In the reverse order the light cone would hide the red
    // one.
    RepaintInitialCone(chart, group, sel);
    SetConeBound(group, handle, move->v);
    chart.refresh();
}

// The drag steps have already stored the bounds, so the drop only evaluates. The group is not
// needed because the preparation and the run take the data of both groups together.
void frmCones::picHandle_DragDrop(int group)
{
    (void)group;
    BusyScope busy(*this);
    status(QStringLiteral("Preparing data ..."));
    mdMain& d = data();
    CalVPRVertices(d);
    CalAggValues(d);
    engine_->RunValueFocusedDEA();
    cmdEnvelopChart->setEnabled(true);
}

// Nothing is solved here: the intervals are loaded again, both panels rebuilt from them, and the
// efficiencies drawn are those saved at load.
void frmCones::cmdRestore_Click()
{
    mdMain& d = data();
    LoadVPRIntervals(d);
    InitConePanels();
    tsVPRs->setSelectedItem(1);
    DrawOverallEfficiencies(charts(), *picEnvelopmentChart, d);
    picEnvelopmentChart->refresh();
}

void frmCones::cmdCancel_Click()
{
    cancel();
}

// --- cones ---------------------------------------------------------------------------------------------

QPointF frmCones::chartPoint(platform::PictureBox& pic, double xTwips, double yTwips) const
{
    const double tpp = pic.twipsPerPixel();
    return pic.fromPixels(QPointF(xTwips / tpp, yTwips / tpp));
}

// Takes the end in chart units and hands the line twips. With 120 units over 300 pixels and 15
// twips to a pixel, the point (100, 50) lies at pixel (275, 150), which gives 4125 and 2250 twips;
// the origin gives 375 and 4125.
void frmCones::setLineEnds(int group, int k, double x, double y)
{
    platform::PictureBox& chart = *picVPR[at(group)];
    const double tpp = chart.twipsPerPixel();
    const QPointF origin = chart.toPixels(0, 0) * tpp;
    const QPointF end = chart.toPixels(x, y) * tpp;
    BorderL[at(group)][at(k)]->setEnds(origin.x(), origin.y(), end.x(), end.y());
}

void frmCones::InitConePanels()
{
    lblWRLower->setCaption(QString());
    lblWRUpper->setCaption(QString());
    mdMain& d = data();
    for (int g = 0; g < 2; ++g) {
        // Reassigning both sets also drops the end points left by earlier drags. The reference
        // attribute's element keeps its default value, since DrawCones skips it.
        ConeEnds[at(g)].assign(at(GroupCount(d, g)), {});
        CurConeEnds[at(g)].assign(at(GroupCount(d, g)), {});
    }
    for (int g = 0; g < 2; ++g) {
        picVPR[at(g)]->setAutoRedraw(true);
        DrawCones(g);
    }
}

void frmCones::DrawCones(int group)
{
    platform::PictureBox& pic = *picVPR[at(group)];
    for (int k = 0; k < 2; ++k) {
        picHandle[at(group)][at(k)]->setVisible(false);
        BorderL[at(group)][at(k)]->setVisible(false);
    }
    pic.cls();
    pic.setDrawWidth(1);
    // Noted here and restored at the end; the chart keeps its scale, in which handles are placed and
    // drags read.
    const platform::FillStyle fillStyle = pic.fillStyle();
    const OleColor fillColor = pic.fillColor();
    const OleColor foreColor = pic.foreColor();
    pic.setDrawStyle(platform::DrawStyle::Solid);
    // Left -10, top 110, right 110, bottom -10: y grows upwards, and a margin of 10 units around
    // the square from 0 to 100 holds the labels and the handle tracks.
    pic.scale(-10, 110, 110, -10);
    pic.line({0, 0}, {100, 100}, White, platform::LineForm::FilledBox);

    for (int i = 1; i <= 10; ++i) {
        pic.line({0, 10.0 * i}, {100, 10.0 * i}, GridGrey);
        const QString text = QStringLiteral(" ") + QString::number(i);
        pic.setForeColor(Black);
        pic.setCurrentX(-2 - pic.textWidth(text));
        pic.setCurrentY(10.0 * i - pic.textHeight(text) / 2);
        pic.print(text);
    }
    for (int i = 1; i <= 10; ++i) {
        pic.line({10.0 * i, 0}, {10.0 * i, 100}, GridGrey);
        const QString text = QStringLiteral(" ") + QString::number(i);
        pic.setCurrentX(10.0 * i - pic.textWidth(text));
        pic.setCurrentY(-8 - pic.textHeight(text));
        pic.print(text);
    }
    pic.setCurrentX(-pic.textWidth(QStringLiteral("A")));
    pic.setCurrentY(-8 - pic.textHeight(QStringLiteral("A")));
    pic.setForeColor(ChangedConeColour);
    pic.print(QStringLiteral("0"));
    pic.setForeColor(foreColor);

    pic.line({0, 105}, {100, 103}, TrackColour, platform::LineForm::FilledBox);
    common::Draw_3DFrame(pic, 2, 0, 105, 100, 103);
    pic.line({102, 100}, {104, 0}, TrackColour, platform::LineForm::FilledBox);
    common::Draw_3DFrame(pic, 2, 102, 100, 104, 0);
    pic.setFillStyle(platform::FillStyle::Transparent);
    pic.line({0, 0}, {100, 100}, Black, platform::LineForm::Box);

    mdMain& d = data();
    for (int k = 0; k < GroupCount(d, group); ++k) {
        if (IsReferenceAt(d, group, k))
            continue;
        // The namespace has to be named, because inside the class ConeEnds alone means the member
        // array.
        const ConeEndPoints c = snddea::ConeEnds(EntryAt(d, group, k), false);
        ConeEnds[at(group)][at(k)] = c;
        CurConeEnds[at(group)][at(k)] = c;
        // Vertex 0 is written only here; later repaints replace just vertices 1 and 2. Both groups
        // share the one vertex list, which works because their charts have the same size and
        // scale, so this point falls on the same pixel in each.
        common::PrintTextAt(pic, ConeVertices, 0, 0.2, 0.2);
        common::PrintTextAt(pic, ConeVertices, 1, c.XL, c.YL);
        common::PrintTextAt(pic, ConeVertices, 2, c.XU, c.YU);
        pic.setFillStyle(fillStyle);
        pic.setFillColor(fillColor);
        pic.setForeColor(foreColor);
        FillCone(pic);
    }
    SelPos[at(group)] = WidestCone(d, group);
    ShowSelectedCone(group, SelPos[at(group)], GroupRefPos(d, group));
    pic.refresh();
    pic.setFillStyle(fillStyle);
    pic.setFillColor(fillColor);
    pic.setForeColor(foreColor);
}

// The vertices are pixels, so the scale mode is switched for the fill. The saved canvas puts the
// chart's own scale back on return; without that, later handle placements and drag positions would
// be read in pixels. Vertices 0 to 2 must be set beforehand.
void frmCones::fillPolygon(platform::PictureBox& pic, OleColor color, OleColor outline)
{
    pic.setAutoRedraw(true);
    const common::SavedCanvas noted(pic);
    pic.setScaleMode(platform::ScaleMode::Pixels);
    pic.setFillStyle(platform::FillStyle::Solid);
    pic.setFillColor(color);
    pic.setForeColor(outline);
    pic.setDrawWidth(1);
    pic.setPolyFillMode(platform::PolyFillMode::Winding);
    pic.polygon({ConeVertices.begin(), ConeVertices.begin() + 3});
}

void frmCones::FillCone(platform::PictureBox& pic)
{
    fillPolygon(pic, ConeColour, White);
}

void frmCones::FillChangedCone(platform::PictureBox& pic)
{
    fillPolygon(pic, ChangedConeColour, ChangedConeColour);
}

void frmCones::StoreConeVertex(platform::PictureBox& pic, int n)
{
    common::PrintTextAt(pic, ConeVertices, n, pic.currentX(), pic.currentY());
}

void frmCones::ShowSelectedCone(int group, int sel, int ref)
{
    if (group != 0 && group != 1)
        return;
    const mdMain& d = data();
    const std::vector<int>& list = GroupList(d, group);
    if (at(sel) >= list.size() || at(ref) >= list.size() || at(sel) >= CurConeEnds[at(group)].size())
        return;
    showRatioCaptions(group, sel, ref);

    platform::PictureBox& chart = *picVPR[at(group)];
    const ValuePrefRegion& e = EntryAt(d, group, sel);
    const ConeEndPoints c = CurConeEnds[at(group)][at(sel)];
    // A ratio below 1 puts the handles on the right-hand track, where they move up and down; from
    // 1 upwards they use the track above the square.
    const bool vertical = e.Value < 1;
    const QPixmap mark = imgListMarks.image(vertical ? 2 : 1);
    const double ends[2][2] = {{c.XL, c.YL}, {c.XU, c.YU}};
    for (int k = 0; k < 2; ++k) {
        platform::PictureBox& h = *picHandle[at(group)][at(k)];
        h.setFixedSize(mark.size());
        h.setPicture(mark);
        const QSizeF size = chart.childSize(h);
        const double W = size.width();
        const double H = size.height();
        if (vertical)
            chart.placeChild(h, ends[k][0] + W / 2 - 0.5, ends[k][1] + H / 2);
        else
            chart.placeChild(h, ends[k][0] - W / 2, ends[k][1] + H / 2 + 1);
        setLineEnds(group, k, ends[k][0], ends[k][1]);
    }
    for (platform::Line* line : BorderL[at(group)]) {
        line->setVisible(true);
        line->raise();
    }
    // Raised after the lines, so that the handles lie on top and the lines do not cover them.
    for (platform::PictureBox* h : picHandle[at(group)]) {
        h->setVisible(true);
        h->raise();
    }
    showRatioPanel(group, sel, ref);
    showRatioBounds(e.Lower, e.Upper);
}

// A press that hits no cone keeps the current selection. SelPos is what later drag steps read to
// find the entry they change.
void frmCones::SelectConeAt(int group, double X, double Y)
{
    if (const auto hit = ConeAt(data(), group, X, Y)) {
        SelPos[at(group)] = *hit;
        ShowSelectedCone(group, *hit, GroupRefPos(data(), group));
    }
}

void frmCones::SetConeBound(int group, int handle, float v)
{
    if (group != 0 && group != 1)
        return;
    mdMain& d = data();
    const int sel = SelPos[at(group)];
    // Changes the entry's bound and the current end points together, while ConeEnds stays as
    // loaded. The vertices and the bounds shown below are read only afterwards, so they carry the
    // new value.
    StoreConeBound(d, group, sel, handle, v, CurConeEnds[at(group)]);
    platform::PictureBox& pic = *picVPR[at(group)];
    const ConeEndPoints c = CurConeEnds[at(group)][at(sel)];
    common::PrintTextAt(pic, ConeVertices, 1, c.XL, c.YL);
    common::PrintTextAt(pic, ConeVertices, 2, c.XU, c.YU);
    FillChangedCone(pic);
    const ValuePrefRegion& e = EntryAt(d, group, sel);
    showRatioBounds(e.Lower, e.Upper);
}

// Leaves the loaded cone's corners in vertices 1 and 2; SetConeBound overwrites them before its
// own fill.
void frmCones::RepaintInitialCone(platform::PictureBox& pic, int group, int sel)
{
    pic.setAutoRedraw(true);
    const ConeEndPoints c = ConeEnds[at(group)][at(sel)];
    common::PrintTextAt(pic, ConeVertices, 1, c.XL, c.YL);
    common::PrintTextAt(pic, ConeVertices, 2, c.XU, c.YU);
    FillCone(pic);
}

} // namespace snddea
