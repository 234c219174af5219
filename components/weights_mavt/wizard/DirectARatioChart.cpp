// The ratio step's chart and boxes: two handles dragged on a square chart mark the lower and upper
// weight ratio of the target to the reference, a filled cone lies between them, and two text boxes take
// the bounds typed. The handles' centres are kept exactly in chart pixels; the widgets show them at the
// nearest pixel.
#include "AttributeColours.h"
#include "frmDirectA.h"

#include <widgets/AttributeFaces.h>
#include <widgets/RatioBoxes.h>
#include <widgets/RatioChart.h>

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

} // namespace

// Builds the widgets of the third panel. The chart comes first because the boxes take it by
// reference, and the lamps, tabs and buttons follow. The members filled from chart and boxes are
// copies of their pointers, so rebuilding either object means assigning them all again.
void frmDirectA::buildRatioStep()
{
    using platform::moveControl;
    QWidget* panel = picPanel[2];
    imgcmbTargetAtt = new platform::ImageCombo(panel);
    moveControl(*imgcmbTargetAtt, 120, 120, 3975, 315);
    // Fills the image list that ListAtt later hands to the target list; the faces are looked up
    // there by name.
    common::AddAttributeFaces(imgListAttLog);
    // DisplayLabText picks from these marks by index, 0 to 3, so their order matters.
    imgMarks = common::AttributeMarks();

    picPCGraph = new platform::PictureBox(panel);
    picPCGraph->setBackColor(platform::vbButtonFace);
    moveControl(*picPCGraph, 120, 600, 5820, 4860);
    chart = std::make_unique<common::RatioChart>(*picPCGraph, HandleCentre);
    picTradeOffsRange = chart->picTradeOffsRange;
    picHandle = chart->picHandle;
    BorderL = chart->BorderL;
    GridH = chart->GridH;
    GridV = chart->GridV;
    imgTargetAtt = chart->imgTargetAtt;
    lblChartTarAtt = chart->lblChartTarAtt;
    imgRefAtt = chart->imgRefAtt;
    lblChartRefAtt = chart->lblChartRefAtt;
    // Clearing the status first makes each move of a handle judged afresh from the current
    // centres, with nothing carried over from the last check.
    chart->dragged = [this] {
        JudgmentStatus = 0;
        Check_Judgment_Status(HandleCentre[0], HandleCentre[1]);
    };

    boxes = std::make_unique<common::RatioBoxes>(*panel, 6060, 60, *chart, RatioTextValid);
    Frame3 = boxes->Frame3;
    txtWRLower = boxes->txtWRLower;
    txtWRUpper = boxes->txtWRUpper;
    // Typed bounds go through the same check as dragged handles. This copies the callback, so it
    // has to come after chart->dragged is set.
    boxes->placed = chart->dragged;

    Lamps.build(panel, 6060, 1020, 3375, 855);

    tsTab = new platform::TabStrip(panel);
    tsTab->addTab(QStringLiteral("Importance order"), QStringLiteral("PreOrder"));
    tsTab->addTab(QStringLiteral("Performance range "), QStringLiteral("PerfRange"));
    // The two pages below share one rectangle, 60 inside this strip at the left, right and bottom:
    // 6060 + 60 = 6120 and 3375 - 120 = 3255.
    moveControl(*tsTab, 6060, 1980, 3375, 2100);
    // The range frame covers the order list when its tab is chosen.
    Ranges.build(panel, 6120, 2340, 3255, 1680);
    picOrderTab = new platform::PictureBox(panel);
    picOrderTab->setBackColor(platform::vbWindowBackground);
    moveControl(*picOrderTab, 6120, 2340, 3255, 1680);
    buildOrderList();

    cmdEnter = new platform::CommandButton(QStringLiteral("&Enter"), panel);
    moveControl(*cmdEnter, 6060, 4320, 1455, 375);
    // Stays disabled until a target is accepted in imgcmbTargetAtt_Click.
    cmdEnter->setEnabled(false);
    cmdReStart = new platform::CommandButton(QStringLiteral("&Re-start All"), panel);
    moveControl(*cmdReStart, 7980, 4320, 1455, 375);
    cmdReStart->setEnabled(false);

    connect(imgcmbTargetAtt, &platform::ImageCombo::Click, this, [this] { imgcmbTargetAtt_Click(); });
    connect(cmdEnter, &platform::CommandButton::Click, this, [this] { cmdEnter_Click(); });
    connect(cmdReStart, &platform::CommandButton::Click, this, [this] { cmdReStart_Click(); });
    connect(tsTab, &platform::TabStrip::Click, this, [this] { tsTab_Click(); });
    // Set last because cmdReStart has to exist before its pointer is handed over.
    boxes->enterFocus = cmdReStart;
}

// Shows a target that has not been judged yet: places the handles from its stored bounds, draws
// the cone, runs the check and then sets the lamps. The stored weights are only read here.
void frmDirectA::IniJudgmentStatusA(std::int16_t att)
{
    const TlvMainData& d = data();
    const double lower = d.WeightsL(att).numberOrZero();
    const double upper = d.WeightsH(att).numberOrZero();
    // Equal bounds mean an interval without width, as CalcIniWeightRatios leaves it. Both handles
    // then go to the one point given by the middle weight.
    if (lower == upper) {
        const ChartPoint middle = RatioToPosition(d.Weights(att).numberOrZero(), ChartSize);
        chart->placeHandles(middle, middle);
    } else {
        chart->placeHandles(RatioToPosition(lower, ChartSize), RatioToPosition(upper, ChartSize));
    }
    // Drawn after placeHandles, so that the cone and the check below work from the new centres.
    chart->Draw_PreferenceCone(HandleCentre[0], HandleCentre[1]);
    JudgmentStatus = 0;
    Check_Judgment_Status(HandleCentre[0], HandleCentre[1]);
    if (JudgmentStatus == Invalid) {
        // The boxes still hold another target's interval; Enter must record this target's own.
        txtWRLower->setText(weightratios::ShownRatio(lower));
        txtWRUpper->setText(weightratios::ShownRatio(upper));
    }
    // Accepted is shown whatever status the check has left, and it comes last so that it is the
    // display that stays.
    Lamps.show(JudgmentDisplay::Accepted, *cmdEnter, *Timer1);
}

// Works out the same handle positions as IniJudgmentStatusA but only stores them for the
// attribute, as lower x, lower y, upper x, upper y. No widget is touched.
void frmDirectA::IniJudgmentStatusB(std::int16_t att)
{
    const TlvMainData& d = data();
    const double lower = d.WeightsL(att).numberOrZero();
    const double upper = d.WeightsH(att).numberOrZero();
    const double middle = d.Weights(att).numberOrZero();
    // With equal bounds both points come from the middle weight, so the stored pairs are
    // identical. The comparison is exact, which suits bounds that were written from one and the
    // same number.
    const ChartPoint l = RatioToPosition(lower == upper ? middle : lower, ChartSize);
    const ChartPoint u = RatioToPosition(lower == upper ? middle : upper, ChartSize);
    HandlePos[att] = {l.x, l.y, u.x, u.y};
}

// Changes the pointer of the dragged control, not of the panel under it. States other than 0 and 1
// leave the pointer as it is.
void frmDirectA::picPanel_DragOver(int, QWidget* Source, double, double, int State)
{
    if (State == 0)
        platform::setMousePointer(*Source, 12);
    else if (State == 1)
        platform::setMousePointer(*Source, 0);
}

} // namespace tolvane
