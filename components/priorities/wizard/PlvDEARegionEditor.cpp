// Step 4 of the DEA page, the value-preference-region editor: a ratio scale per attribute group with a bar
// per attribute and an arrow mark under each end, the target attribute's captions, the comparison chart and
// the table of new results. Dragging a mark inward narrows the interval (and those of the attributes of
// equal importance); releasing it re-evaluates every alternative. The arithmetic is core/RegionEditor's.
#include "DeaPageLayout.h"
#include "frmPlvDEA.h"

#include <widgets/Draw3DFrame.h>
#include <widgets/PanelControls.h>

#include <platform/controls/ControlEvents.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TabStrip.h>
#include <platform/drawing/PictureBox.h>
#include <platform/grid/FlexGrid.h>
#include <platform/ui/Hourglass.h>
#include <platform/ui/MsgBox.h>

#include <QPainter>

#include <cmath>

namespace prilvane {

using namespace dea_layout;
using platform::OleColor;

namespace {

constexpr OleColor Black = platform::RGB(0, 0, 0);
constexpr OleColor White = platform::RGB(255, 255, 255);
constexpr OleColor Red = platform::RGB(255, 0, 0);
constexpr OleColor Green = platform::RGB(0, 255, 0);
// Olive and LightYellow belong to bars under the reciprocal rule, Teal and LightCyan to the
// others: the dark colour fills the bar as drawn, the light one the narrowed stripe.
constexpr OleColor Olive = platform::RGB(128, 128, 0);
constexpr OleColor Teal = platform::RGB(0, 128, 128);
constexpr OleColor LightYellow = platform::RGB(255, 255, 128);
constexpr OleColor LightCyan = platform::RGB(128, 255, 255);

// Where the editor's controls stand on the step's panel, in twips.
constexpr double ScalesLeft = 60;
constexpr double ScalesTop = 60;
constexpr double ScalesWidth = 7560;
constexpr double ScalesHeight = 3480;
constexpr double PanelLeft = 120;
constexpr double PanelTop = 420;
constexpr double PanelWidth = 7440;
constexpr double PanelHeight = 3060;
// 432 pixels across: four pixels a chart unit, so a mark's pixel steps are exact in chart units.
constexpr double ChartLeft = 420;
constexpr double ChartTop = 480;
constexpr double ChartWidth = 6480;
// Vertical steps are not whole units: 2160 twips are 144 pixels for the 110 units from -9 to 101.
constexpr double ChartHeight = 2160;
// The results table starts where the weight ratio frame ends: 60 + 3480 + 60 + 600 = 4200.
constexpr double ResultsTop = 4200;

// A negative position would turn into a huge index here, so callers that can receive one test for
// it first.
std::size_t at(int i)
{
    return static_cast<std::size_t>(i);
}

// An arrow pointing up at the bar end above it, eight pixels wide so that its middle falls between two
// pixel columns: a mark's centre then reaches every whole pixel of the chart, the reference line's
// included. The highlighted arrow has a red stripe.
QPixmap ArrowMark(bool highlighted)
{
    QPixmap arrow(8, 9);
    arrow.fill(Qt::white);
    QPainter p(&arrow);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::black);
    p.setBrush(QColor(224, 224, 224));
    p.drawPolygon(QPolygon({QPoint(3, 0), QPoint(4, 0), QPoint(7, 3), QPoint(7, 4), QPoint(5, 4), QPoint(5, 8),
                            QPoint(2, 8), QPoint(2, 4), QPoint(0, 4), QPoint(0, 3)}));
    // The stripe takes both middle columns, 3 and 4, which keeps it centred on an arrow of even
    // width.
    p.setPen(highlighted ? QColor(255, 0, 0) : QColor(160, 160, 160));
    p.drawLine(3, 2, 3, 7);
    p.drawLine(4, 2, 4, 7);
    return arrow;
}

// A small triangle on the band's button face: the scale marks (the target's ends repeated on the tick
// band, pointing down) and the row indicator (the target's row on the left strip, pointing right).
QPixmap Triangle(QSize size, const QPolygon& corners, const QColor& fill)
{
    QPixmap mark(size);
    mark.fill(platform::oleToQColor(platform::vbButtonFace));
    QPainter p(&mark);
    // A factor of 200 halves the brightness, which sets the outline off from the fill.
    p.setPen(fill.darker(200));
    p.setBrush(fill);
    p.drawPolygon(corners);
    return mark;
}

QPixmap ScaleMark()
{
    return Triangle({8, 5}, QPolygon({QPoint(0, 0), QPoint(7, 0), QPoint(4, 4), QPoint(3, 4)}), QColor(0, 0, 255));
}

QPixmap RowIndicator()
{
    return Triangle({5, 9}, QPolygon({QPoint(0, 0), QPoint(4, 4), QPoint(0, 8)}), QColor(255, 0, 0));
}

// The target's and the reference's sign beside their names: a bar in the scale's colour, the reference's
// with the green line of ratio 1.
QPixmap AttributeSign(bool reference)
{
    QPixmap sign(16, 16);
    sign.fill(Qt::transparent);
    QPainter p(&sign);
    p.setPen(Qt::black);
    p.setBrush(QColor(0, 128, 128));
    p.drawRect(1, 5, 13, 5);
    if (reference) {
        p.setPen(QPen(QColor(0, 160, 0), 2));
        p.drawLine(8, 0, 8, 15);
    }
    return sign;
}

} // namespace

// ---- controls ----

void frmPlvDEA::buildEditorStep()
{
    using platform::moveControl;
    platform::PictureBox& step = *picTabs[4];
    // The order matters: image 1 is the plain arrow and image 2 the highlighted one. Both must be
    // in the list before the panels are built, because the first marks take their size and picture
    // from image 1.
    imgListMarks.add(QString(), ArrowMark(false));
    imgListMarks.add(QString(), ArrowMark(true));

    tsVPRs = new platform::TabStrip(&step);
    tsVPRs->addTab(QStringLiteral("VPR on benefits"));
    tsVPRs->addTab(QStringLiteral("VPR on costs"));
    moveControl(*tsVPRs, ScalesLeft, ScalesTop, ScalesWidth, ScalesHeight);
    buildRatioScalePanel(BenefitGroup);
    buildRatioScalePanel(CostGroup);
    // Both panels cover the same rectangle, so the stacking order decides which one shows. Panel 3
    // is the benefit panel, matching the first tab.
    platform::zOrder(*picTabCont[3], 0);

    // This frame and its three value labels serve both groups. They show the attribute displayed
    // last, so a change of tab has to write them again.
    frameWR = new platform::Frame(QStringLiteral("Relative importance (weight ratio Wj/Wr)"), &step);
    moveControl(*frameWR, ScalesLeft, ScalesTop + ScalesHeight + 60, ScalesWidth, 600);
    common::NewLabel(frameWR, QStringLiteral("From:"), 240, 270, 540, 255);
    lblWRLower = common::NewLabel(frameWR, QString(), 840, 270, 1500, 255);
    common::NewLabel(frameWR, QStringLiteral("To:"), 2760, 270, 420, 255);
    lblWRUpper = common::NewLabel(frameWR, QString(), 3240, 270, 1500, 255);
    common::NewLabel(frameWR, QStringLiteral("U.I.:"), 5160, 270, 540, 255);
    lblUnctnty = common::NewLabel(frameWR, QString(), 5760, 270, 1500, 255);

    picEnvlpChart = new platform::PictureBox(&step);
    picEnvlpChart->setBackColor(platform::RGB(255, 255, 255));
    moveControl(*picEnvlpChart, PageWidth - 4260, ScalesTop, 4200, ResultsTop - ScalesTop - 120);
    gridNewAltVPRsPri = new platform::FlexGrid(&step);
    moveControl(*gridNewAltVPRsPri, 60, ResultsTop, PageWidth - 120, PageHeight - ResultsTop - 60);

    connect(tsVPRs, &platform::TabStrip::Click, this, [this] { tsVPRs_Click(); });
}

// Runs once per group. The controls are built through local pointers and stored under the group's
// B or C members at the end, so both panels share one layout.
void frmPlvDEA::buildRatioScalePanel(int group)
{
    using platform::moveControl;
    const bool benefit = group == BenefitGroup;
    auto* panel = new platform::PictureBox(picTabs[4]);
    panel->setBackColor(ButtonFace);
    moveControl(*panel, PanelLeft, PanelTop, PanelWidth, PanelHeight);
    // Benefits become panel 3 and costs panel 4, the same numbers that tsVPRs_Click passes to
    // showTabContent.
    picTabCont[at(3 + group)] = panel;

    auto* frame = new platform::Frame(QString(), panel);
    moveControl(*frame, 60, 0, PanelWidth - 120, PanelHeight - 60);
    auto* imgTarget = new platform::ImageBox(frame);
    imgTarget->setPicture(AttributeSign(false));
    moveControl(*imgTarget, ChartLeft - 300, 200, 240, 240);
    platform::Label* tarAtt = common::NewLabel(frame, QString(), ChartLeft, 225, ChartWidth, 255);

    auto* chart = new platform::PictureBox(frame);
    chart->setBackColor(ButtonFace);
    chart->setForeColor(Black);
    moveControl(*chart, ChartLeft, ChartTop, ChartWidth, ChartHeight);

    platform::Label* refAtt
        = common::NewLabel(frame, QString(), ChartLeft, ChartTop + ChartHeight + 75, ChartWidth - 300, 255);
    refAtt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* imgRef = new platform::ImageBox(frame);
    imgRef->setPicture(AttributeSign(true));
    moveControl(*imgRef, ChartLeft + ChartWidth - 240, ChartTop + ChartHeight + 45, 240, 240);

    // Element 0 of each mark family; the drawing loads the others as copies. A mark takes the focus when
    // pressed, so pressing another control gives its arrow back.
    auto family = [&](MarkFamily f) {
        // The mark is a child of the chart, so it can be placed in the chart's own units. It stays
        // hidden until drawRatioScale has given it a place.
        auto* mark0 = new platform::PictureBox(chart);
        mark0->setObjectName(QStringLiteral("picMark%1%2")
                                 .arg(benefit ? QLatin1Char('B') : QLatin1Char('C'))
                                 .arg(f == MarkFamily::BL || f == MarkFamily::CL ? QLatin1Char('L') : QLatin1Char('U')));
        mark0->resize(imgListMarks.image(1).size());
        mark0->setFocusPolicy(Qt::ClickFocus);
        mark0->setCursor(Qt::SizeHorCursor);
        mark0->setBackColor(White);
        mark0->setPicture(imgListMarks.image(1));
        mark0->hide();
        auto array = std::make_unique<platform::ControlArray<platform::PictureBox>>(mark0);
        // The family is captured by value because the handlers run long after this function and
        // its local variables are gone.
        array->on(&platform::PictureBox::MouseDown, [this, f](int index, int button, int shift, double x, double y) {
            picMark_MouseDown(f, index, button, shift, x, y);
        });
        array->on(&platform::PictureBox::MouseMove, [this, f](int index, int button, int shift, double x, double y) {
            picMark_MouseMove(f, index, button, shift, x, y);
        });
        array->on(&platform::PictureBox::MouseUp, [this, f](int index, int button, int shift, double x, double y) {
            picMark_MouseUp(f, index, button, shift, x, y);
        });
        // The mouse handlers are set for the whole array and receive the index, but the loss of
        // focus is connected control by control: here for element 0, in loadMark for the others.
        connect(&platform::controlEvents(*mark0), &platform::ControlEvents::LostFocus, this,
                [this, f] { picMark_LostFocus(f, 0); });
        return array;
    };
    auto scaleMark = [&] {
        auto* mark = new platform::PictureBox(chart);
        mark->resize(8, 5);
        mark->setPicture(ScaleMark());
        mark->hide();
        return mark;
    };
    auto* indicator = new platform::PictureBox(chart);
    indicator->resize(5, 9);
    indicator->setPicture(RowIndicator());
    indicator->hide();

    if (benefit) {
        frameVPRB = frame;
        picVPRB_Chart = chart;
        imgTargetAttB = imgTarget;
        imgRefAttB = imgRef;
        lblChartTarAttB = tarAtt;
        lblChartRefAttB = refAtt;
        picMarkBL = family(MarkFamily::BL);
        picMarkBU = family(MarkFamily::BU);
        picBScaleMarkL = scaleMark();
        picBScaleMarkU = scaleMark();
        picAttIndicatorB = indicator;
    } else {
        frameVPRC = frame;
        picVPRC_Chart = chart;
        imgTargetAttC = imgTarget;
        imgRefAttC = imgRef;
        lblChartTarAttC = tarAtt;
        lblChartRefAttC = refAtt;
        picMarkCL = family(MarkFamily::CL);
        picMarkCU = family(MarkFamily::CU);
        picCScaleMarkL = scaleMark();
        picCScaleMarkU = scaleMark();
        picAttIndicatorC = indicator;
    }
}

// Dereferences the stored arrays, so the group's panel must have been built. CU leaves the switch
// and takes the last return, which gives every path a result.
platform::ControlArray<platform::PictureBox>& frmPlvDEA::marks(MarkFamily family) const
{
    switch (family) {
    case MarkFamily::BL: return *picMarkBL;
    case MarkFamily::BU: return *picMarkBU;
    case MarkFamily::CL: return *picMarkCL;
    case MarkFamily::CU: break;
    }
    return *picMarkCU;
}

namespace {

// Together with EndOf this turns a mark's family into the terms the region editor works in: CL
// gives CostGroup here and MarkEnd::Lower there.
int GroupOf(frmPlvDEA::MarkFamily family)
{
    return family == frmPlvDEA::MarkFamily::BL || family == frmPlvDEA::MarkFamily::BU ? BenefitGroup : CostGroup;
}

MarkEnd EndOf(frmPlvDEA::MarkFamily family)
{
    return family == frmPlvDEA::MarkFamily::BL || family == frmPlvDEA::MarkFamily::CL ? MarkEnd::Lower : MarkEnd::Upper;
}

} // namespace

platform::PictureBox* frmPlvDEA::loadMark(MarkFamily family, int k)
{
    platform::ControlArray<platform::PictureBox>& array = marks(family);
    // Has to be asked before the load, after which the element counts as loaded. Without the test
    // every redraw would connect another LostFocus handler to a mark that is still there.
    const bool fresh = !array.isLoaded(k);
    platform::PictureBox* mark = array.load(k);
    if (fresh && mark) {
        // The designed name with the element's index, as the element is addressed (a load copies no name).
        mark->setObjectName(QStringLiteral("%1(%2)").arg(array[0]->objectName()).arg(k));
        connect(&platform::controlEvents(*mark), &platform::ControlEvents::LostFocus, this,
                [this, family, k] { picMark_LostFocus(family, k); });
    }
    return mark;
}

// Starts at 1 because element 0 is the built one, from which later marks are copied. Call it while
// NumB and NumC still have the values the marks were loaded for, or marks above the new counts
// stay behind.
void frmPlvDEA::UnloadVPRMarks()
{
    for (int k = 1; k < state().NumB; ++k) {
        picMarkBL->unload(k);
        picMarkBU->unload(k);
    }
    for (int k = 1; k < state().NumC; ++k) {
        picMarkCL->unload(k);
        picMarkCU->unload(k);
    }
}

// ---- set-up and drawing ----

bool frmPlvDEA::InitVPREditor()
{
    // One range serves both scales, so equal ratios stand at the same x on either tab. Without a
    // range nothing is drawn and the caller gets false.
    const auto range = editor_.Range();
    if (!range) {
        platform::MsgBox(ZeroBoundText, platform::vbOKOnly + platform::vbExclamation, PageCaption);
        return false;
    }
    const auto [lo, hi] = *range;
    picVPRB_Chart->setAutoRedraw(true);
    Draw_BRatioScale(*picVPRB_Chart, state().NumB, state().BAttIdx, lo, hi);
    picVPRC_Chart->setAutoRedraw(true);
    Draw_CRatioScale(*picVPRC_Chart, state().NumC, state().CAttIdx, lo, hi);
    // The widths exist only after both scales have been drawn, since drawing lays out the bars and
    // their intervals.
    const float maxC = GetMaxCWidth();
    const float maxB = GetMaxBWidth();
    // Equal widths also take this branch: 2.5 against 2.5 opens the benefit tab. Only a strictly
    // wider cost interval opens the other one.
    if (!(maxB < maxC)) {
        SelectBTargetAtt();
        tsVPRs->setSelectedItem(1);
    } else {
        SelectCTargetAtt();
        tsVPRs->setSelectedItem(2);
    }
    return true;
}

// The group's list and size are the page's own (the arguments name them as the design does).
void frmPlvDEA::Draw_BRatioScale(platform::PictureBox& pic, int, const std::vector<int>&, float lo, float hi)
{
    drawRatioScale(BenefitGroup, pic, lo, hi);
}

void frmPlvDEA::Draw_CRatioScale(platform::PictureBox& pic, int, const std::vector<int>&, float lo, float hi)
{
    drawRatioScale(CostGroup, pic, lo, hi);
}

// Draws a group's scale from scratch: bands and row lines, then the layout by the region editor,
// then ticks, bars and marks. The layout replaces the working bars and the target, so narrowing
// shown as stripes is gone after a redraw.
void frmPlvDEA::drawRatioScale(int group, platform::PictureBox& pic, float lo, float hi)
{
    using platform::CanvasPoint;
    using platform::LineForm;
    const bool benefit = group == BenefitGroup;
    const int n = editor_.count(group);
    (benefit ? picBScaleMarkL : picCScaleMarkL)->hide();
    (benefit ? picBScaleMarkU : picCScaleMarkU)->hide();
    pic.cls();
    pic.setDrawWidth(1);
    // The width in twips, whatever scale an earlier drawing left.
    pic.resetScale();
    // Must be read before the scale call below, after which the width would be 108 and the
    // quotient 1. With 6480 twips it is 60, and picMark_MouseMove divides by it to get chart
    // units.
    const double unitWidth = pic.scaleWidth() / 108;
    pic.setDrawStyle(platform::DrawStyle::Solid);
    // The span is 108 by 110 units: the bars use 0 to 100 each way, and the rest holds the tick
    // band above and the indicator strip on the left.
    pic.scale(-6, -9, 102, 101);

    // The bands: the tick band on top, the left strip of the row indicator, the white bar area.
    pic.line(CanvasPoint{-1, -8}, CanvasPoint{101, 0}, platform::vbButtonFace, LineForm::FilledBox);
    common::Draw_3DFrame(pic, 1, -1, -8, 101, -5);
    pic.line(CanvasPoint{-1, -8}, CanvasPoint{101, 0}, Black, LineForm::Box);
    pic.line(CanvasPoint{-5, -8}, CanvasPoint{-1, 0}, platform::vbButtonFace, LineForm::FilledBox);
    common::Draw_3DFrame(pic, 1, -5, -8, -1, 0);
    pic.line(CanvasPoint{-5, 0.5}, CanvasPoint{-1, 100}, platform::vbButtonFace, LineForm::FilledBox);
    common::Draw_3DFrame(pic, 1, -5, 0.5, -3, 100);
    pic.line(CanvasPoint{-5, -8}, CanvasPoint{-1, 100}, Black, LineForm::Box);
    pic.line(CanvasPoint{-1, 0}, CanvasPoint{101, 100}, White, LineForm::FilledBox);
    pic.line(CanvasPoint{-1, 0}, CanvasPoint{101, 100}, Black, LineForm::Box);
    for (int k = 1; k <= n; ++k) {
        // The rows share 100 units evenly: 4 attributes give lines at 25, 50, 75 and 100. With no
        // attributes the loop does not run, so there is no division by zero.
        const double y = 100.0 * k / n;
        pic.line(CanvasPoint{-1, y}, CanvasPoint{101, y}, platform::vbApplicationWorkspace);
    }

    // Measured after the scale has been set, so the heights come out in chart units as LayOutScale
    // expects them.
    std::vector<double> textHeight;
    for (int k = 0; k < n; ++k)
        textHeight.push_back(pic.textHeight(data().DocAttributes.AttName[at(editor_.attribute(group, k))]));
    const weightratios::RatioScale& scale = editor_.LayOutScale(group, lo, hi, unitWidth, textHeight);
    const float oneX = scale.oneX();

    // The ticks, thinned to one per pixel column (a scale may hold a million units); the reference's sign
    // and line between the two sides.
    const auto ticks = scale.ticks([&pic](double x) { return std::llround(pic.toPixels(x, 0).x()); });
    // The index outlives its loop: drawing stops at the first right-hand tick, and the second loop
    // goes on from there once the line of ratio 1 is done.
    std::size_t t = 0;
    for (; t < ticks.size() && ticks[t].kind != weightratios::RatioTick::Kind::Right; ++t)
        pic.line(CanvasPoint{ticks[t].x, -2.5}, CanvasPoint{ticks[t].x, -0.5}, pic.foreColor());
    pic.setForeColor(Red);
    const QString sign = QStringLiteral("\u00A4");
    pic.setCurrentY(-4);
    // Half the text width to the left centres the sign on the line of ratio 1.
    pic.setCurrentX(oneX - pic.textWidth(sign) / 2);
    pic.print(sign);
    // Has to go back to black here, because the remaining ticks are drawn in the chart's
    // foreground colour.
    pic.setForeColor(Black);
    pic.setDrawStyle(platform::DrawStyle::DashDot);
    pic.line(CanvasPoint{oneX, 0.2}, CanvasPoint{oneX, 99.8}, Green);
    if (benefit)
        pic.setDrawStyle(platform::DrawStyle::Solid);
    for (; t < ticks.size(); ++t) {
        if (benefit)
            pic.line(CanvasPoint{ticks[t].x, -2.5}, CanvasPoint{ticks[t].x, -0.5}, pic.foreColor());
        else
            pic.line(CanvasPoint{ticks[t].x, -1.5}, CanvasPoint{ticks[t].x, -0.5}, pic.foreColor());
    }

    const MarkFamily lower = benefit ? MarkFamily::BL : MarkFamily::CL;
    const MarkFamily upper = benefit ? MarkFamily::BU : MarkFamily::CU;
    // Element 0 is already there, so 5 attributes load elements 1 to 4 of both families.
    for (int k = 1; k < n; ++k) {
        for (MarkFamily f : {lower, upper}) {
            platform::PictureBox* mark = loadMark(f, k);
            // A mark kept from an earlier drawing may still show the highlighted arrow.
            mark->setPicture(imgListMarks.image(1));
            if (!benefit)
                mark->raise();
        }
    }
    // The cost scale keeps the dash-dot style up to this point; the bar outlines below need solid
    // lines.
    if (!benefit)
        pic.setDrawStyle(platform::DrawStyle::Solid);

    const VPRScale& g = editor_.scale(group);
    for (int k = 0; k < n; ++k) {
        const VPRBar& bar = g.BarsDrawn[at(k)];
        pic.line(CanvasPoint{bar.X1, bar.Y1}, CanvasPoint{bar.X2, bar.Y2},
                 g.DrawnSide[at(k)] == RatioSide::Reciprocal ? Olive : Teal, LineForm::FilledBox);
        // The outline follows the fill, which would otherwise cover its edge.
        pic.line(CanvasPoint{bar.X1, bar.Y1}, CanvasPoint{bar.X2, bar.Y2}, Black, LineForm::Box);
        for (MarkFamily f : {lower, upper}) {
            platform::PictureBox* mark = marks(f)[k];
            const double x = f == lower ? bar.X1 : bar.X2;
            // Eight pixels are 2 units, so for a bar end at 40 the mark's left edge goes to 39 and
            // its centre meets the end exactly. Dragging relies on that, as it reads the centre
            // back as the bar's end.
            pic.placeChild(*mark, x - pic.childSize(*mark).width() / 2, bar.Y1 + 4.3);
            mark->raise();
            mark->show();
        }
    }
    pic.refresh();
}

// ---- the target attribute ----

void frmPlvDEA::SelectBTargetAtt()
{
    selectTargetAtt(BenefitGroup);
}

void frmPlvDEA::SelectCTargetAtt()
{
    selectTargetAtt(CostGroup);
}

void frmPlvDEA::selectTargetAtt(int group)
{
    // The region editor picks the attribute and the end to highlight; the page only shows the
    // result. Without a highlight no arrow changes its picture, but the scale marks and captions
    // still move to the target.
    const TargetChoice choice = editor_.SelectTargetAtt(group);
    if (choice.highlight) {
        const bool benefit = group == BenefitGroup;
        const MarkFamily f = *choice.highlight == MarkEnd::Lower ? (benefit ? MarkFamily::BL : MarkFamily::CL)
                                                                 : (benefit ? MarkFamily::BU : MarkFamily::CU);
        if (platform::PictureBox* mark = marks(f)[choice.pos])
            mark->setPicture(imgListMarks.image(2));
    }
    PositionScaleMarks(choice.pos, group);
    DisplayTargetAttInfo(choice.pos, group);
}

void frmPlvDEA::PositionScaleMarks(int pos, int group)
{
    if (group != BenefitGroup && group != CostGroup)
        return;
    // The group is tested above, before its scale is fetched.
    const VPRScale& g = editor_.scale(group);
    // Bars is empty until the scale has been laid out, so an early call ends here.
    if (pos < 0 || at(pos) >= g.Bars.size())
        return;
    platform::PictureBox& pic = chartOf(group);
    const bool benefit = group == BenefitGroup;
    for (platform::PictureBox* mark : {benefit ? picBScaleMarkL : picCScaleMarkL, benefit ? picBScaleMarkU : picCScaleMarkU}) {
        const bool lower = mark == picBScaleMarkL || mark == picCScaleMarkL;
        // Reads the working bars, not the drawn ones, so the scale marks follow a drag. Ends at 30
        // and 62 put the left edges of the 2 unit wide marks at 29 and 61.
        const double x = lower ? g.Bars[at(pos)].X1 : g.Bars[at(pos)].X2;
        pic.placeChild(*mark, x - pic.childSize(*mark).width() / 2, -7);
        mark->raise();
        mark->show();
    }
}

void frmPlvDEA::DisplayTargetAttInfo(int pos, int group)
{
    if (group != BenefitGroup && group != CostGroup)
        return;
    if (pos < 0 || pos >= editor_.count(group))
        return;
    const bool benefit = group == BenefitGroup;
    const TargetCaptions c = editor_.DisplayTargetAttInfo(pos, group);
    (benefit ? lblChartTarAttB : lblChartTarAttC)->setCaption(c.ChartTarAtt);
    (benefit ? lblChartRefAttB : lblChartRefAttC)->setCaption(c.ChartRefAtt);
    (benefit ? imgTargetAttB : imgTargetAttC)->setToolTip(c.TarDefinition);
    (benefit ? imgRefAttB : imgRefAttC)->setToolTip(c.RefDefinition);
    frameWR->setTitle(c.FrameWR);
    lblWRLower->setCaption(c.WRLower);
    lblWRUpper->setCaption(c.WRUpper);
    lblUnctnty->setCaption(c.Unctnty);
    platform::PictureBox& pic = chartOf(group);
    platform::PictureBox* indicator = benefit ? picAttIndicatorB : picAttIndicatorC;
    if (platform::PictureBox* mark = marks(benefit ? MarkFamily::BL : MarkFamily::CL)[pos]) {
        // The row is found through the lower mark, which must have been placed already: the
        // indicator's bottom edge meets that mark's top. The x of -4.5 lies in the left strip,
        // which starts at -5.
        pic.placeChild(*indicator, -4.5, pic.childPosition(*mark).y() - pic.childSize(*indicator).height());
        indicator->show();
    }
}

void frmPlvDEA::tsVPRs_Click()
{
    // Tabs count from 1 and their panels are 3 and 4. Each tab returns to its own group's target
    // and rewrites the shared weight ratio frame, which may still show the other group.
    switch (tsVPRs->selectedItem()) {
    case 1:
        showTabContent(3);
        PositionScaleMarks(editor_.scale(BenefitGroup).TargetPos, BenefitGroup);
        DisplayTargetAttInfo(editor_.scale(BenefitGroup).TargetPos, BenefitGroup);
        break;
    case 2:
        showTabContent(4);
        PositionScaleMarks(editor_.scale(CostGroup).TargetPos, CostGroup);
        DisplayTargetAttInfo(editor_.scale(CostGroup).TargetPos, CostGroup);
        break;
    default:
        break;
    }
}

// ---- the arrow marks ----

void frmPlvDEA::picMark_LostFocus(MarkFamily family, int Index)
{
    // The index may belong to a mark that is no longer loaded, in which case there is nothing to
    // change back.
    if (platform::PictureBox* mark = marks(family)[Index])
        mark->setPicture(imgListMarks.image(1));
}

void frmPlvDEA::picMark_MouseDown(MarkFamily family, int Index, int, int, double X, double)
{
    platform::PictureBox* mark = marks(family)[Index];
    if (!mark)
        return;
    // The highlight lasts until the mark loses the focus, when picMark_LostFocus puts the plain
    // arrow back.
    mark->setPicture(imgListMarks.image(2));
    // Kept in the mark's own units. It stays the same during the whole drag, because the mark
    // moves along under the pointer.
    DragStartX = static_cast<float>(X);
    // A press alone makes this attribute the displayed one, before any move.
    PositionScaleMarks(Index, GroupOf(family));
    DisplayTargetAttInfo(Index, GroupOf(family));
}

void frmPlvDEA::picMark_MouseMove(MarkFamily family, int Index, int Button, int, double X, double)
{
    if (Button != platform::LeftButton)
        return;
    platform::PictureBox* mark = marks(family)[Index];
    const int group = GroupOf(family);
    const VPRScale& g = editor_.scale(group);
    // UnitWidth is 0 until the scale has been laid out, and the offset below is divided by it.
    if (!mark || g.UnitWidth <= 0)
        return;
    platform::PictureBox& pic = chartOf(group);
    // The pointer's offset from where it pressed the mark, in chart units; the mark follows it, so the
    // offset is measured from the mark's place after the last accepted move.
    const float d = static_cast<float>((X - DragStartX) / g.UnitWidth);
    const QPointF position = pic.childPosition(*mark);
    const float left = static_cast<float>(position.x());
    const float width = static_cast<float>(pic.childSize(*mark).width());
    const float centre = left + d + width / 2;
    // The working bar ends at this mark's last accepted centre, so an outward move is refused and
    // a drag can only narrow the interval. The centre may meet the other end but not pass it. A
    // refused move leaves mark and bar unchanged.
    if (!CheckMarkPosition(Index, group, centre))
        return;
    pic.placeChild(*mark, left + d, position.y());
    // The bar end has to be stored first: the scale marks and the conversion into weight ratios
    // both read the working bar.
    editor_.SetBarEnd(Index, group, EndOf(family), centre);
    PositionScaleMarks(Index, group);
    UpdateVPRFromMarks(Index, group);
}

void frmPlvDEA::UpdateVPRFromMarks(int pos, int group)
{
    using platform::CanvasPoint;
    using platform::LineForm;
    // The editor changes the values and names the rows affected, the dragged one included; the
    // rest of this method only repaints those rows. An empty list means that nothing changed.
    const std::vector<int> linked = editor_.UpdateVPRFromMarks(pos, group);
    if (linked.empty())
        return;
    platform::PictureBox& pic = chartOf(group);
    const VPRScale& g = editor_.scale(group);
    const bool benefit = group == BenefitGroup;
    platform::ControlArray<platform::PictureBox>& lower = marks(benefit ? MarkFamily::BL : MarkFamily::CL);
    platform::ControlArray<platform::PictureBox>& upper = marks(benefit ? MarkFamily::BU : MarkFamily::CU);
    for (int j : linked) {
        // The bar as drawn, the narrowed interval as a stripe along its middle, the drawn outline.
        const VPRBar& drawn = g.BarsDrawn[at(j)];
        const VPRBar& bar = g.Bars[at(j)];
        // Filling the whole bar as drawn wipes out the previous stripe, which was wider than the
        // new one.
        pic.line(CanvasPoint{drawn.X1, drawn.Y1}, CanvasPoint{drawn.X2, drawn.Y2},
                 g.DrawnSide[at(j)] == RatioSide::Reciprocal ? Olive : Teal, LineForm::FilledBox);
        // The insets leave a rim of the dark colour: a working bar from 40 to 62 gets a stripe
        // from 40.2 to 61.8. The colour goes by Side rather than DrawnSide, as a linked row is
        // read by the dragged bar's rule.
        pic.line(CanvasPoint{bar.X1 + 0.2, bar.Y1 + 1.4}, CanvasPoint{bar.X2 - 0.2, bar.Y2 - 1.3},
                 g.Side[at(j)] == RatioSide::Reciprocal ? LightYellow : LightCyan, LineForm::FilledBox);
        pic.line(CanvasPoint{drawn.X1, drawn.Y1}, CanvasPoint{drawn.X2, drawn.Y2}, Black, LineForm::Box);
        // The dragged mark was already placed by picMark_MouseMove.
        if (j == pos)
            continue;
        // Both ends are copied even though one mark was dragged: a linked row from 30 to 70 takes
        // over 40 and 62 if those are the dragged row's ends. Each mark keeps its own y and so
        // stays in its row.
        for (auto* family : {&lower, &upper}) {
            platform::PictureBox* mark = (*family)[j];
            platform::PictureBox* dragged = (*family)[pos];
            if (mark && dragged)
                pic.placeChild(*mark, pic.childPosition(*dragged).x(), pic.childPosition(*mark).y());
        }
    }
}

void frmPlvDEA::picMark_MouseUp(MarkFamily family, int, int Button, int, double, double)
{
    if (Button != platform::LeftButton)
        return;
    // The wait cursor lasts as long as this object, to the end of the handler.
    const platform::Hourglass hourglass;
    SendMasseges(family == MarkFamily::BL ? QStringLiteral("reparing data. Please wait ...")
                                          : QStringLiteral("Preparing data. Please wait ..."));
    // Moving a mark only stores narrower ratios; the costly evaluation runs once, on release. The
    // vertices and aggregated values are worked out before the run.
    core_.CalVPRVertices();
    core_.CalAggValues();
    // A refusal is told to the user, and the target is still chosen below, since the narrowed
    // intervals remain.
    if (const QString refusal = core_.RunValueFocusedDEA(DeaRunMode::NarrowedRegions); !refusal.isEmpty())
        platform::MsgBox(refusal, platform::vbOKOnly + platform::vbExclamation, PageCaption);
    const float maxC = GetMaxCWidth();
    const float maxB = GetMaxBWidth();
    // The tie rule of InitVPREditor applies again, and the page may change tabs after a drag: if
    // the widest benefit interval shrinks from 3.0 to 1.2 while costs stay at 2.0, the cost tab
    // opens with its widest interval as target.
    if (maxB < maxC) {
        tsVPRs->setSelectedItem(2);
        SelectCTargetAtt();
    } else {
        tsVPRs->setSelectedItem(1);
        SelectBTargetAtt();
    }
}

} // namespace prilvane
