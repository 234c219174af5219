// The ratio step's chart and boxes: two handles dragged on a square chart mark the lower and upper
// weight ratio of the target to the reference, a filled cone lies between them, and two text boxes take
// the bounds typed. The handles' centres are kept exactly in chart pixels; the widgets show them at the
// nearest pixel.
#include "AttributeColours.h"
#include "frmDirectA.h"

#include <widgets/AttributeFaces.h>
#include <widgets/CheckPeriod.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlColors.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/DragDrop.h>
#include <platform/controls/ImageCombo.h>
#include <platform/controls/Line.h>
#include <platform/controls/RangeControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TabStrip.h>
#include <platform/controls/TextBox.h>
#include <platform/core/Conversions.h>
#include <platform/core/KeyCodes.h>
#include <platform/core/Units.h>
#include <platform/drawing/PictureBox.h>
#include <platform/ui/MsgBox.h>

#include <cmath>

namespace tolvane {

namespace {

// Where the chart lies in its container, in pixels.
constexpr double ChartLeft = 62;
constexpr double ChartTop = 26;
constexpr double ChartSide = 252;
constexpr double HandleSide = 6;

platform::Label* label(const QString& caption, QWidget* parent, double left, double top, double width, double height)
{
    auto* l = new platform::Label(caption, parent);
    platform::moveControl(*l, left, top, width, height);
    return l;
}

} // namespace

void frmDirectA::buildRatioStep()
{
    using platform::moveControl;
    QWidget* panel = picPanel[2];
    imgcmbTargetAtt = new platform::ImageCombo(panel);
    moveControl(*imgcmbTargetAtt, 120, 120, 3975, 315);
    common::AddAttributeFaces(imgListAttLog);
    imgMarks = common::AttributeMarks();

    picPCGraph = new platform::PictureBox(panel);
    picPCGraph->setBackColor(platform::vbButtonFace);
    moveControl(*picPCGraph, 120, 600, 5820, 4860);
    picTradeOffsRange = new platform::PictureBox(picPCGraph);
    picTradeOffsRange->setBackColor(platform::RGB(255, 255, 255));
    picTradeOffsRange->setAutoRedraw(true);
    moveControl(*picTradeOffsRange, ChartLeft * 15, ChartTop * 15, ChartSide * 15, ChartSide * 15);
    // The chart's scale is pixels: handles are placed and drags read in it.
    picTradeOffsRange->setScaleMode(platform::ScaleMode::Pixels);
    for (int k = 0; k < 5; ++k) {
        const double at = (k + 1) * ChartSide / 6 * 15;
        GridH[k] = new platform::Line(picTradeOffsRange);
        GridH[k]->setBorderColor(static_cast<qint32>(platform::RGB(224, 224, 224)));
        GridH[k]->setEnds(0, at, ChartSide * 15, at);
        GridV[k] = new platform::Line(picTradeOffsRange);
        GridV[k]->setBorderColor(static_cast<qint32>(platform::RGB(224, 224, 224)));
        GridV[k]->setEnds(at, 0, at, ChartSide * 15);
    }
    for (int k = 0; k < 2; ++k) {
        BorderL[k] = new platform::Line(picTradeOffsRange);
        BorderL[k]->setBorderColor(static_cast<qint32>(platform::RGB(192, 0, 0)));
        BorderL[k]->setEnds(0, ChartSide * 15, 0, ChartSide * 15);
        picHandle[k] = new platform::PictureBox(picTradeOffsRange);
        picHandle[k]->setBackColor(platform::RGB(128, 0, 0));
        moveControl(*picHandle[k], 0, 0, HandleSide * 15, HandleSide * 15);
        platform::setDragMode(*picHandle[k], 1);
    }
    // The chart takes the drags of its handles; the handles themselves have no drag events, so the chart
    // goes on hearing the pointer while it is over one of them.
    connect(&platform::controlEvents(*picTradeOffsRange), &platform::ControlEvents::DragOver, this,
            [this](QWidget* s, double x, double y, int state) { picTradeOffsRange_DragOver(s, x, y, state); });
    imgTargetAtt = new platform::ImageBox(picPCGraph);
    moveControl(*imgTargetAtt, 36 * 15, 4 * 15, 18 * 15, 18 * 15);
    lblChartTarAtt = label(QString(), picPCGraph, 58 * 15, 6 * 15, 300 * 15, 16 * 15);
    imgRefAtt = new platform::ImageBox(picPCGraph);
    moveControl(*imgRefAtt, (ChartLeft + ChartSide + 4) * 15, (ChartTop + ChartSide - 18) * 15, 18 * 15, 18 * 15);
    lblChartRefAtt = label(QString(), picPCGraph, ChartLeft * 15, (ChartTop + ChartSide + 4) * 15, ChartSide * 15, 16 * 15);
    lblChartRefAtt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Frame3 = new platform::Frame(QStringLiteral("Relative importance (weight ratio Wj/Wr)"), panel);
    moveControl(*Frame3, 6060, 60, 3375, 855);
    label(QStringLiteral("From:"), Frame3, 120, 420, 495, 255);
    txtWRLower = new platform::TextBox(Frame3);
    moveControl(*txtWRLower, 600, 360, 735, 315);
    label(QStringLiteral("/1"), Frame3, 1380, 420, 255, 255);
    label(QStringLiteral("To:"), Frame3, 1740, 420, 375, 255);
    txtWRUpper = new platform::TextBox(Frame3);
    moveControl(*txtWRUpper, 2100, 360, 735, 315);
    label(QStringLiteral("/1"), Frame3, 2880, 420, 255, 255);

    Lamps.build(panel, 6060, 1020, 3375, 855);

    tsTab = new platform::TabStrip(panel);
    tsTab->addTab(QStringLiteral("Importance order"), QStringLiteral("PreOrder"));
    tsTab->addTab(QStringLiteral("Performance range "), QStringLiteral("PerfRange"));
    moveControl(*tsTab, 6060, 1980, 3375, 2100);
    framePerfRange = new platform::Frame(QString(), panel);
    framePerfRange->setAutoFillBackground(true); // it covers the order list when its tab is chosen
    moveControl(*framePerfRange, 6120, 2340, 3255, 1680);
    lblTargetAtt = label(QString(), framePerfRange, 120, 180, 3000, 255);
    label(QStringLiteral("From"), framePerfRange, 120, 480, 420, 255);
    lblTarRangeLow = label(QString(), framePerfRange, 600, 480, 1100, 255);
    label(QStringLiteral("to"), framePerfRange, 1740, 480, 300, 255);
    lblTarRangeHigh = label(QString(), framePerfRange, 2040, 480, 1100, 255);
    Label6 = label(QString(), framePerfRange, 120, 900, 3000, 255);
    label(QStringLiteral("From"), framePerfRange, 120, 1200, 420, 255);
    lblRefRangeLow = label(QString(), framePerfRange, 600, 1200, 1100, 255);
    label(QStringLiteral("to"), framePerfRange, 1740, 1200, 300, 255);
    lblRefRangeHigh = label(QString(), framePerfRange, 2040, 1200, 1100, 255);
    picOrderTab = new platform::PictureBox(panel);
    picOrderTab->setBackColor(platform::vbWindowBackground);
    moveControl(*picOrderTab, 6120, 2340, 3255, 1680);
    buildOrderList();

    cmdEnter = new platform::CommandButton(QStringLiteral("&Enter"), panel);
    moveControl(*cmdEnter, 6060, 4320, 1455, 375);
    cmdEnter->setEnabled(false);
    cmdReStart = new platform::CommandButton(QStringLiteral("&Re-start All"), panel);
    moveControl(*cmdReStart, 7980, 4320, 1455, 375);
    cmdReStart->setEnabled(false);

    connect(imgcmbTargetAtt, &platform::ImageCombo::Click, this, [this] { imgcmbTargetAtt_Click(); });
    connect(cmdEnter, &platform::CommandButton::Click, this, [this] { cmdEnter_Click(); });
    connect(cmdReStart, &platform::CommandButton::Click, this, [this] { cmdReStart_Click(); });
    connect(tsTab, &platform::TabStrip::Click, this, [this] { tsTab_Click(); });
    for (int which = 0; which < 2; ++which) {
        platform::TextBox* box = which == 0 ? txtWRLower : txtWRUpper;
        platform::ControlEvents& events = box->events();
        connect(&events, &platform::ControlEvents::KeyDown, this, [](int& keyCode, int shift) {
            // Nothing can be pasted: Shift+Insert and Ctrl+V (whatever character the key carries).
            if ((keyCode == platform::vbKey::Insert && (shift & platform::ShiftMask)) ||
                (keyCode == 'V' && (shift & platform::CtrlMask)))
                keyCode = 0;
        });
        connect(&events, &platform::ControlEvents::KeyPress, this, [this, box, which](int& keyAscii) {
            if (keyAscii == 22)
                keyAscii = 0;
            DoKeyPress(*box, which, keyAscii);
        });
        connect(&events, &platform::ControlEvents::KeyUp, this, [box](int&, int) { common::CheckPeriod(*box); });
        connect(&events, &platform::ControlEvents::LostFocus, this, [this, box, which] {
            if (which == 0)
                CheckLowerWeightRatio(*box);
            else
                CheckUpperWeightRatio(*box);
            if (RatioTextValid == 1)
                DisplayPrefCone(which);
        });
    }
}

void frmDirectA::setHandle(int k, ChartPoint centre)
{
    HandleCentre[k] = centre;
    picTradeOffsRange->placeChild(*picHandle[k], std::round(centre.x - HandleSide / 2),
                                  std::round(centre.y - HandleSide / 2));
    BorderL[k]->setEnds(0, ChartSide * 15, centre.x * 15.0, centre.y * 15.0);
}

void frmDirectA::placeHandles(ChartPoint lower, ChartPoint upper)
{
    setHandle(0, lower);
    setHandle(1, upper);
    for (platform::PictureBox* handle : picHandle) {
        handle->setVisible(true);
        platform::zOrder(*handle, 0);
    }
}

void frmDirectA::Draw_PreferenceCone(ChartPoint c0, ChartPoint c1)
{
    platform::PictureBox& chart = *picTradeOffsRange;
    chart.cls();
    chart.setAutoRedraw(true);
    chart.setScaleMode(platform::ScaleMode::Pixels);
    chart.setFillStyle(platform::FillStyle::Solid);
    chart.setFillColor(platform::RGB(255, 224, 192));
    chart.setForeColor(platform::vbWindowBackground);
    chart.setDrawWidth(1);
    chart.setPolyFillMode(platform::PolyFillMode::Winding);
    const auto v = ConeVertices(c0, c1, static_cast<float>(chart.scaleHeight()));
    chart.polygon({QPoint(v[0][0], v[0][1]), QPoint(v[1][0], v[1][1]), QPoint(v[2][0], v[2][1])});
}

void frmDirectA::IniJudgmentStatusA(std::int16_t att)
{
    const TlvMainData& d = data();
    const double lower = d.WeightsL(att).numberOrZero();
    const double upper = d.WeightsH(att).numberOrZero();
    if (lower == upper) {
        const ChartPoint middle = RatioToPosition(d.Weights(att).numberOrZero(), ChartSize);
        placeHandles(middle, middle);
    } else {
        placeHandles(RatioToPosition(lower, ChartSize), RatioToPosition(upper, ChartSize));
    }
    Draw_PreferenceCone(HandleCentre[0], HandleCentre[1]);
    JudgmentStatus = 0;
    Check_Judgment_Status(HandleCentre[0], HandleCentre[1]);
    if (JudgmentStatus == Invalid) {
        // The boxes still hold another target's interval; Enter must record this target's own.
        txtWRLower->setText(weightratios::ShownRatio(lower));
        txtWRUpper->setText(weightratios::ShownRatio(upper));
    }
    Lamps.show(JudgmentDisplay::Accepted, *cmdEnter, *Timer1);
}

void frmDirectA::IniJudgmentStatusB(std::int16_t att)
{
    const TlvMainData& d = data();
    const double lower = d.WeightsL(att).numberOrZero();
    const double upper = d.WeightsH(att).numberOrZero();
    const double middle = d.Weights(att).numberOrZero();
    const ChartPoint l = RatioToPosition(lower == upper ? middle : lower, ChartSize);
    const ChartPoint u = RatioToPosition(lower == upper ? middle : upper, ChartSize);
    HandlePos[att] = {l.x, l.y, u.x, u.y};
}

void frmDirectA::picTradeOffsRange_DragOver(QWidget* Source, double X, double Y, int State)
{
    if (State == 1)
        return;
    const int k = Source == picHandle[0] ? 0 : Source == picHandle[1] ? 1 : -1;
    if (k < 0)
        return;
    setHandle(k, {static_cast<float>(platform::twipsToPixels(X)), static_cast<float>(platform::twipsToPixels(Y))});
    Draw_PreferenceCone(HandleCentre[0], HandleCentre[1]);
    JudgmentStatus = 0;
    Check_Judgment_Status(HandleCentre[0], HandleCentre[1]);
}

void frmDirectA::picPanel_DragOver(int, QWidget* Source, double, double, int State)
{
    if (State == 0)
        platform::setMousePointer(*Source, 12);
    else if (State == 1)
        platform::setMousePointer(*Source, 0);
}

void frmDirectA::DoKeyPress(platform::TextBox& box, int which, int& keyAscii)
{
    const QString t = box.text().trimmed();
    if (keyAscii != 13) {
        if (keyAscii >= 32) {
            common::CheckPeriod(box);
            if (!(keyAscii >= '0' && keyAscii <= '9') && keyAscii != '.')
                keyAscii = 0;
        }
        return;
    }
    if (cmdReStart->isEnabled())
        cmdReStart->setFocus();
    keyAscii = 0;
    box.setText(t);
    if (which == 0)
        CheckLowerWeightRatio(box);
    else
        CheckUpperWeightRatio(box);
    if (RatioTextValid == 1)
        DisplayPrefCone(which);
}

namespace {

// The refusal of a typed ratio: the box keeps the focus with its text selected from the caret on.
void refuse(platform::TextBox& box, const QString& message)
{
    platform::Beep();
    box.setFocus();
    box.setSelLength(static_cast<int>(box.text().size()));
    platform::MsgBox(message, platform::vbExclamation, QStringLiteral("Orvex"));
}

} // namespace

void frmDirectA::CheckLowerWeightRatio(platform::TextBox& box)
{
    const double v = platform::Val(box.text().trimmed());
    const double u = platform::Val(txtWRUpper->text());
    if (v <= 0 || v > u) {
        RatioTextValid = 0;
        refuse(box, QStringLiteral("The weight ratio you entered should be greater than zero and less than or equal to ") +
                        platform::CStr(Variant(u)) + u'!');
    } else {
        RatioTextValid = 1;
    }
}

void frmDirectA::CheckUpperWeightRatio(platform::TextBox& box)
{
    const double v = platform::Val(box.text().trimmed());
    const double l = platform::Val(txtWRLower->text());
    if (v < l) {
        RatioTextValid = 0;
        refuse(box, QStringLiteral("The weight ratio you entered should be greater than or equal to ") +
                        platform::CStr(Variant(l)) + u'!');
    } else {
        RatioTextValid = 1;
    }
}

void frmDirectA::DisplayPrefCone(int which)
{
    const RatioPair r = OrderedRatios(HandleCentre[0], HandleCentre[1], ChartSize);
    const int lowerHandle = r.firstIsLower ? 0 : 1;
    const double lower = platform::Val(txtWRLower->text());
    const double upper = platform::Val(txtWRUpper->text());
    const int edited = which == 0 ? lowerHandle : 1 - lowerHandle;
    if (lower == upper)
        setHandle(edited, HandleCentre[1 - edited]);
    else
        setHandle(edited, RatioToPosition(which == 0 ? lower : upper, ChartSize));
    Draw_PreferenceCone(HandleCentre[0], HandleCentre[1]);
    JudgmentStatus = 0;
    Check_Judgment_Status(HandleCentre[0], HandleCentre[1]);
}

} // namespace tolvane
