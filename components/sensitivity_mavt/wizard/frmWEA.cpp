/*
 * Lets the user drag attribute weights and see how the overall values of the alternatives respond.
 * Loading copies stored priorities, attribute values and weights out of the shared data, then
 * fills two scrolling panels of at most ten rows. A drag changes the current weights and redraws
 * the weight rows; releasing the button recomputes the overall values and redraws the upper panel.
 * Rows are screen positions, so TopAlt or TopAtt must be added to reach an alternative or
 * attribute. The original weights are kept apart for restoring, and the selected attribute lives
 * in the shared data, where its dialog reads it.
 */
#include "frmWEA.h"

#include <widgets/AnalysisPrintout.h>
#include <widgets/PanelControls.h>

#include <analysis/mavt/OverallValue.h>
#include <analysis/valuefunctions/ScoreEffect.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlColors.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/RangeControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/core/Conversions.h>
#include <platform/drawing/PictureBox.h>
#include <platform/ui/Hourglass.h>
#include <platform/ui/MsgBox.h>

#include <algorithm>

namespace sendora {

namespace {

using namespace common;
using platform::RGB;

constexpr double FullWeightBar = 4095; // a weight of 1
constexpr int VisibleRows = 10;
constexpr std::int32_t HelpContext = 5005005;

const platform::OleColor Blue = RGB(0, 0, 255);
const platform::OleColor Red = RGB(255, 0, 0);
const platform::OleColor Violet = RGB(255, 128, 255);
const platform::OleColor Cyan = RGB(0, 255, 255);
const platform::OleColor DarkGreen = RGB(0, 128, 0);

platform::PictureBox* panel(QWidget* form, double left, double top, double width)
{
    return NewPicture(form, left, top, width, 2895, platform::vbButtonFace);
}

} // namespace

// Members are initialised in the order of their declaration, so each picture must stay declared
// ahead of the buttons, bars and labels that are created inside it.
frmWEA::frmWEA(std::shared_ptr<SndMainData> data)
    : SndForm(std::move(data), 1),
      picWEAPerformanceChart(panel(this, 120, 120, 7335)),
      picPAera(NewPicture(picWEAPerformanceChart, 1560, 360, 4095, 2415, platform::vbWindowBackground)),
      picWEAWeightChart(panel(this, 120, 3200, 7365)),
      picWAera(NewPicture(picWEAWeightChart, 1560, 360, 4095, 2415, platform::vbWindowBackground)),
      labAltName(NewButton(picWEAPerformanceChart, QString(), 120, 360, 1440, 255)),
      labPerformanceBar(NewBar(picPAera, 0, 20, 0, 195, DarkGreen)),
      labAltPerf(NewColouredLabel(picWEAPerformanceChart, 6120, 370, 855, 240, Cyan, Blue)),
      labAttName(NewButton(picWEAWeightChart, QString(), 120, 360, 1440, 255)),
      labWeightBar(NewBar(picWAera, 0, 20, 0, 200, Violet)),
      labCritWeight(NewColouredLabel(picWEAWeightChart, 6120, 370, 855, 240, Cyan, Blue))
{
    setCaption(QStringLiteral("Sensitivity Analysis: Weight Effect Analysis"));
    setClientSize(8880, 6210);
    platform::setControlBackColor(*this, RGB(192, 192, 192));
    labWEAPChartTitle1 = NewLabel(picWEAPerformanceChart, QStringLiteral("Alternatives"), 120, 105, 1440, 255);
    labWEAPChartTitle2 = NewLabel(picWEAPerformanceChart,
                                  QStringLiteral("0%  10%  20%  30%  40%  50%  60%  70%  80%  90%  100% "), 1500, 105,
                                  4500, 255);
    labWEAPChartTitle3 = NewLabel(picWEAPerformanceChart, QStringLiteral("Overall Values"), 6000, 105, 1320, 255);
    vscrWEAP = NewVScroll(picWEAPerformanceChart, 5640, 360, 2415);
    labWEAWChartTitle1 = NewLabel(picWEAWeightChart, QStringLiteral("Attributes"), 120, 105, 1440, 255);
    labWEAWChartTitle2 = NewLabel(
        picWEAWeightChart,
        QStringLiteral("0.0   0.1   0.2    0.3    0.4    0.5   0.6    0.7    0.8    0.9    1.0"), 1500, 105, 4500, 255);
    labWEAWChartTitle3 = NewLabel(picWEAWeightChart, QStringLiteral("Weights"), 6120, 105, 1200, 255);
    vscrWEAW = NewVScroll(picWEAWeightChart, 5640, 360, 2415);
    for (auto* title : {labWEAPChartTitle2, labWEAWChartTitle2})
        FitScaleHeading(*title);
    NameControls({{picWEAPerformanceChart, "picWEAPerformanceChart"}, {labWEAPChartTitle1, "labWEAPChartTitle1"},
                  {labWEAPChartTitle2, "labWEAPChartTitle2"}, {labWEAPChartTitle3, "labWEAPChartTitle3"},
                  {picPAera, "picPAera"}, {vscrWEAP, "vscrWEAP"}, {picWEAWeightChart, "picWEAWeightChart"},
                  {labWEAWChartTitle1, "labWEAWChartTitle1"}, {labWEAWChartTitle2, "labWEAWChartTitle2"},
                  {labWEAWChartTitle3, "labWEAWChartTitle3"}, {picWAera, "picWAera"}, {vscrWEAW, "vscrWEAW"},
                  {labAltName[0], "labAltName"}, {labPerformanceBar[0], "labPerformanceBar"},
                  {labAltPerf[0], "labAltPerf"}, {labAttName[0], "labAttName"}, {labWeightBar[0], "labWeightBar"},
                  {labCritWeight[0], "labCritWeight"}});

    cmdWEAClose = NewButton(this, QStringLiteral("&Close"), 7560, 240, 1215, 375);
    cmdWEAPrint = NewButton(this, QStringLiteral("&Print"), 7560, 720, 1215, 375);
    cmdWEACancel = NewButton(this, QStringLiteral("Cancel"), 7560, 1200, 1215, 375);
    cmdWEAResume = NewButton(this, QStringLiteral("&Restore"), 7560, 1920, 1215, 375);
    cmdWEAEqualize = NewButton(this, QStringLiteral("&Equalize"), 7560, 2400, 1215, 375);
    cmdWEAHelp = NewButton(this, QStringLiteral("&Help"), 7560, 2880, 1215, 375);
    cmdWEAClose->setDefaultButton(true);
    cmdWEACancel->setCancelButton(true);
    NewLabel(this, QStringLiteral("Alternatives:"), 7560, 3600, 1215, 255);
    labWEAAltNum = NewColouredLabel(this, 7560, 3860, 1215, 255, RGB(255, 255, 255), Blue);
    NewLabel(this, QStringLiteral("Criteria:"), 7560, 4320, 1215, 255);
    labWEACritNum = NewColouredLabel(this, 7560, 4580, 1215, 255, RGB(255, 255, 255), Blue);
    NameControls({{labWEAAltNum, "labWEAAltNum"}, {labWEACritNum, "labWEACritNum"}});
    // Element 0 of each array is the pattern for the rows and starts hidden. The build methods
    // show it as row 0, so with no alternatives or no attributes it stays out of sight.
    for (QWidget* designed : std::initializer_list<QWidget*>{labAltName[0], labAttName[0], labPerformanceBar[0],
                                                              labAltPerf[0], labWeightBar[0], labCritWeight[0]})
        designed->setVisible(false);

    using platform::CommandButton;
    using platform::ControlEvents;
    // A bar covers part of the picture and receives the mouse itself there, so both the bars and
    // the bare picture need handlers. The bars start at the picture's left edge, which lets x
    // serve as the bar width in either case.
    labWeightBar.onEvent(&ControlEvents::MouseDown,
                         [this](int i, int button, int, double x, double) { labWeightBar_MouseDown(i, button, x); });
    labWeightBar.onEvent(&ControlEvents::MouseMove,
                         [this](int i, int button, int, double x, double) { labWeightBar_MouseMove(i, button, x); });
    labWeightBar.onEvent(&ControlEvents::MouseUp,
                         [this](int, int button, int, double, double) { weightDrag_MouseUp(button); });
    connect(picWAera, &platform::PictureBox::MouseDown, this,
            [this](int button, int, double x, double y) { picWAera_MouseDown(button, x, y); });
    connect(picWAera, &platform::PictureBox::MouseMove, this,
            [this](int button, int, double x, double y) { picWAera_MouseMove(button, x, y); });
    connect(picWAera, &platform::PictureBox::MouseUp, this,
            [this](int button, int, double, double) { weightDrag_MouseUp(button); });
    labAltName.on(&CommandButton::Click, [this](int i) { labAltName_Click(i); });
    labAttName.on(&CommandButton::Click, [this](int i) { labAttName_Click(i); });
    connect(vscrWEAP, &platform::ScrollBar::Change, this, [this] { vscrWEAP_Change(); });
    connect(vscrWEAW, &platform::ScrollBar::Change, this, [this] { vscrWEAW_Change(); });
    connect(cmdWEAResume, &CommandButton::Click, this, [this] { cmdWEAResume_Click(); });
    connect(cmdWEAEqualize, &CommandButton::Click, this, [this] { cmdWEAEqualize_Click(); });
    connect(cmdWEAPrint, &CommandButton::Click, this, [this] { PrintCharts(); });
    connect(cmdWEAHelp, &CommandButton::Click, this, [this] { showHelp(HelpContext); });
    connect(cmdWEAClose, &CommandButton::Click, this, [this] { raiseUnloadSendora(); });
    connect(cmdWEACancel, &CommandButton::Click, this, [this] { raiseUnloadSendora(); });
}

frmWEA::~frmWEA() = default;

void frmWEA::onLoad()
{
    const platform::Hourglass busy;
    // Both counts are limited to the array sizes here, and the loops below rely on that.
    AltNum = std::clamp(data().AltNum(), 0, common::MaxAlternatives);
    AttNum = std::clamp(data().AttNum(), 0, common::MaxAttributes);
    // The selection returns to the first attribute before the weight panel is built, because the
    // build highlights SelWeightRow.
    SelWeightRow = 0;
    data().SelAttIndex = 0;
    // Must run before the panels are built, as they draw from OrigOverallValues and OrigWeights.
    LoadAnalysisData();
    labWEAAltNum->setCaption(QString::number(AltNum));
    labWEACritNum->setCaption(QString::number(AttNum));
    BuildPerformancePanel();
    BuildWeightPanel();
    raiseSendMasseges(QStringLiteral(" Change the weights to analyze overall values of the alternatives."));
}

void frmWEA::LoadAnalysisData()
{
    const SndMainData& d = data();
    OrigOverallValues.assign(AltNum, 0.0);
    AttVData.assign(AltNum, std::vector<double>(AttNum, 0.0));
    for (int i = 0; i < AltNum; ++i) {
        OrigOverallValues[i] = platform::CDbl(d.DocResults.AltPriorityVal[i]);
        for (int j = 0; j < AttNum; ++j)
            AttVData[i][j] = d.DocValues.AttVData(i, j);
    }
    // The first display therefore shows the stored priorities; they are replaced by recomputed
    // sums once the weights are changed, restored or equalized.
    OverallValues = OrigOverallValues;
    // The weights the priorities were computed with; the wizard does not open this form without them.
    OrigWeights = AnalysisWeights(d).value_or(std::vector<double>(AttNum, 0.0));
    // Current and working weights start out equal to the originals, and restoring brings all three
    // back to that state.
    weights_.CurWeights = OrigWeights;
    weights_.WorkWeights = OrigWeights;
}

void frmWEA::BuildPerformancePanel()
{
    // The last row in use: 3 alternatives give 2, 14 give 9, and none give -1, which makes every
    // loop over the rows run zero times.
    LastPerfRow = std::min(AltNum - 1, VisibleRows - 1);
    // The scroll range ends where the last page is full: 14 alternatives allow positions 0 to 4,
    // and 4 + 9 is index 13, the last one. Up to ten alternatives leave nothing to scroll, so
    // TopAlt + k stays within the list.
    vscrWEAP->setMax(std::max(AltNum - VisibleRows, 0));
    TopAlt = vscrWEAP->value();
    DrawPanelGrid(*picPAera, Blue);
    const double rowH = std::trunc(std::round(picPAera->scaleHeight()) / 10);
    const double top0 = platform::controlTop(*labAltName[0]);
    const double perfTop0 = platform::controlTop(*labAltPerf[0]);
    for (int k = 0; k <= LastPerfRow; ++k) {
        LoadRow(labAltName, k);
        LoadRow(labPerformanceBar, k);
        LoadRow(labAltPerf, k);
        platform::setControlTop(*labAltName[k], top0 + k * platform::controlHeight(*labAltName[0]));
        // Bars are spaced by a tenth of the picture's height plus 10: at a height of 2400 they
        // start at 20, 270 and 520.
        platform::setControlTop(*labPerformanceBar[k], 20 + k * (rowH + 10));
        platform::setControlTop(*labAltPerf[k], perfTop0 + k * platform::controlHeight(*labAltPerf[0]));
        labAltName[k]->setText(data().DocAlternatives.AltName[TopAlt + k].trimmed());
        // Where no share can be formed the bar keeps its designed zero width and the label stays
        // blank.
        if (const auto share = PercentShare(OrigOverallValues[TopAlt + k], data().MaxVal())) {
            platform::setControlWidth(*labPerformanceBar[k], picPAera->scaleWidth() * *share);
            labAltPerf[k]->setCaption(PercentText(*share));
        }
        for (QWidget* w : {static_cast<QWidget*>(labAltName[k]), static_cast<QWidget*>(labPerformanceBar[k]),
                           static_cast<QWidget*>(labAltPerf[k])}) {
            w->setVisible(true);
            platform::zOrder(*w, 0);
        }
    }
}

void frmWEA::BuildWeightPanel()
{
    // Rows and scroll range follow the same arithmetic as the performance panel, here for
    // attributes.
    LastWeightRow = std::min(AttNum - 1, VisibleRows - 1);
    vscrWEAW->setMax(std::max(AttNum - VisibleRows, 0));
    TopAtt = vscrWEAW->value();
    DrawPanelGrid(*picWAera, picWAera->foreColor());
    const double rowH = std::trunc(std::round(picWAera->scaleHeight()) / 10);
    const double top0 = platform::controlTop(*labAttName[0]);
    const double weightTop0 = platform::controlTop(*labCritWeight[0]);
    for (int k = 0; k <= LastWeightRow; ++k) {
        LoadRow(labAttName, k);
        LoadRow(labWeightBar, k);
        LoadRow(labCritWeight, k);
        platform::setControlTop(*labAttName[k], top0 + k * platform::controlHeight(*labAttName[0]));
        // Unlike the bars above, these are spaced by exactly a tenth of the height, with no extra
        // 10.
        platform::setControlTop(*labWeightBar[k], 20 + k * rowH);
        platform::setControlTop(*labCritWeight[k], weightTop0 + k * platform::controlHeight(*labCritWeight[0]));
        labAttName[k]->setText(data().DocAttributes.AttName[TopAtt + k].trimmed());
        showWeightRow(k, OrigWeights[TopAtt + k], OrigWeights[TopAtt + k] * FullWeightBar);
        for (QWidget* w : {static_cast<QWidget*>(labAttName[k]), static_cast<QWidget*>(labWeightBar[k]),
                           static_cast<QWidget*>(labCritWeight[k])}) {
            w->setVisible(true);
            platform::zOrder(*w, 0);
        }
    }
    if (LastWeightRow >= 0)
        paintWeightRow(SelWeightRow, true);
}

// The width is passed separately from the weight because callers scale it differently: dragging
// and scrolling use FullWeightBar, restoring and equalizing use the picture's actual width.
void frmWEA::showWeightRow(int k, double weight, double barWidth)
{
    platform::setControlWidth(*labWeightBar[k], barWidth);
    labCritWeight[k]->setCaption(ShortText(weight));
}

// Rows out of range are ignored, so the -1 that visibleWeightRow returns for an attribute scrolled
// out of view can be passed straight in.
void frmWEA::paintWeightRow(int k, bool highlighted)
{
    if (k < 0 || k > LastWeightRow)
        return;
    PaintBack(*labWeightBar[k], highlighted ? Red : Violet);
    PaintFore(*labCritWeight[k], highlighted ? Red : Blue);
}

// With TopAtt 4, attribute 6 is on row 2, while attribute 2 would be row -2 and gives -1.
int frmWEA::visibleWeightRow(int attribute) const
{
    const int row = attribute - TopAtt;
    return row >= 0 && row <= LastWeightRow ? row : -1;
}

void frmWEA::AdjustWeights(int Row, double NewWeight)
{
    // The qualification is needed because this method hides the free function of the same name.
    // That function works on attribute indices over the whole weight list, hence TopAtt + Row.
    sendora::AdjustWeights(weights_, TopAtt + Row, NewWeight);
    // Every visible row is redrawn from the current weights, the dragged one included, since a
    // change to one weight may move the others. The bar thus ends at the weight that was accepted,
    // whatever width the mouse handler gave it.
    for (int k = 0; k <= LastWeightRow; ++k) {
        const double w = weights_.CurWeights[TopAtt + k];
        showWeightRow(k, w, w * FullWeightBar);
    }
}

void frmWEA::UpdatePerformanceBars()
{
    // All alternatives are recomputed, even those out of view, because scrolling and printing read
    // these values without calculating them again.
    for (int i = 0; i < AltNum; ++i)
        OverallValues[i] = mavt::OverallValue(weights_.CurWeights, AttVData[i]);
    for (int k = 0; k <= LastPerfRow; ++k)
        showPerformanceRow(k);
}

void frmWEA::showPerformanceRow(int k)
{
    // Without a share the row keeps what it showed before.
    if (const auto share = PercentShare(OverallValues[TopAlt + k], data().MaxVal())) {
        platform::setControlWidth(*labPerformanceBar[k], platform::controlWidth(*picPAera) * *share);
        labAltPerf[k]->setCaption(PercentText(*share));
    }
}

// Moving to another attribute first restores the original weights, so changes made by dragging one
// attribute, or by equalizing, do not carry over to the next. Staying on the same attribute
// returns early and keeps them, which lets a drag continue from where it was.
void frmWEA::switchWeightRow(int r)
{
    const int attribute = TopAtt + r;
    if (attribute == data().SelAttIndex)
        return;
    // The old highlight must be cleared while SelAttIndex still names the old attribute. The new
    // row is not painted here.
    paintWeightRow(visibleWeightRow(data().SelAttIndex), false);
    cmdWEAResume_Click();
    SelWeightRow = r;
    data().SelAttIndex = static_cast<Integer>(attribute);
}

// The pressed position becomes the new weight at once: x = 2047.5 asks for 0.5. The overall values
// wait for the button to be released.
void frmWEA::labWeightBar_MouseDown(int Index, int Button, double X)
{
    if (Button != platform::LeftButton)
        return;
    platform::setMousePointer(*picWAera, 9);
    switchWeightRow(Index);
    paintWeightRow(Index, true);
    platform::setControlWidth(*labWeightBar[Index], X);
    AdjustWeights(Index, X / FullWeightBar);
}

void frmWEA::labWeightBar_MouseMove(int Index, int Button, double X)
{
    if (Button != platform::LeftButton)
        return;
    switchWeightRow(Index);
    // Within 10 of the right edge, or beyond it, the movement is ignored and the weight stays at
    // its last value.
    if (X > picWAera->scaleWidth() - 10) {
        platform::setMousePointer(*picWAera, 0);
        return;
    }
    // A drag can run past the left edge, where x is negative; it then counts as weight 0.
    const double width = std::clamp(X, 0.0, FullWeightBar);
    platform::setControlWidth(*labWeightBar[Index], width);
    AdjustWeights(Index, width / FullWeightBar);
}

void frmWEA::picWAera_MouseDown(int Button, double X, double Y)
{
    if (Button != platform::LeftButton)
        return;
    // Y is matched to a row in use; a press that hits none changes nothing.
    const auto r = common::RowAt(Y, LastWeightRow, common::RowTest::BothInside);
    if (!r)
        return;
    platform::setMousePointer(*picWAera, 9);
    // The switch comes before the adjustment, because it resets the weights and would otherwise
    // wipe out the new one.
    switchWeightRow(*r);
    paintWeightRow(*r, true);
    const double width = std::min(X, FullWeightBar);
    platform::setControlWidth(*labWeightBar[*r], width);
    AdjustWeights(*r, width / FullWeightBar);
}

void frmWEA::picWAera_MouseMove(int Button, double X, double Y)
{
    if (Button != platform::LeftButton)
        return;
    const auto r = common::RowAt(Y, LastWeightRow, common::RowTest::BothInside);
    if (!r)
        return;
    // A drag that strays into another row beeps and then carries on with that attribute, starting
    // again from the original weights.
    if (TopAtt + *r != data().SelAttIndex) {
        platform::Beep();
        switchWeightRow(*r);
    }
    paintWeightRow(*r, true);
    const double width = std::clamp(X, 0.0, FullWeightBar);
    platform::setControlWidth(*labWeightBar[*r], width);
    AdjustWeights(*r, width / FullWeightBar);
}

// Ends a drag from either a bar or the picture. Until now only the weight rows have followed the
// mouse; this is the step that carries the new weights into the overall values.
void frmWEA::weightDrag_MouseUp(int Button)
{
    if (Button != platform::LeftButton)
        return;
    platform::setMousePointer(*picWAera, 0);
    UpdatePerformanceBars();
}

void frmWEA::labAltName_Click(int Index)
{
    // Stored before the event is raised, as the host may open the dialog during that call and the
    // dialog reads the index while loading.
    data().SelAltIndex = static_cast<Integer>(TopAlt + Index);
    raiseShowSendora(3);
}

// Selecting by name moves the highlight but leaves the weights alone, unlike switchWeightRow. A
// later drag on this attribute therefore starts from the weights as they stand.
void frmWEA::labAttName_Click(int Index)
{
    const int attribute = TopAtt + Index;
    if (attribute != data().SelAttIndex) {
        paintWeightRow(visibleWeightRow(data().SelAttIndex), false);
        SelWeightRow = Index;
        data().SelAttIndex = static_cast<Integer>(attribute);
    }
    paintWeightRow(Index, true);
    raiseShowSendora(4);
}

// The row controls stay in place; only their names and values change to those of the alternatives
// now in view.
void frmWEA::vscrWEAP_Change()
{
    TopAlt = vscrWEAP->value();
    for (int k = 0; k <= LastPerfRow; ++k) {
        labAltName[k]->setText(data().DocAlternatives.AltName[TopAlt + k].trimmed());
        showPerformanceRow(k);
    }
}

void frmWEA::vscrWEAW_Change()
{
    TopAtt = vscrWEAW->value();
    // The selection is the attribute; a row is painted only while it is in view.
    SelWeightRow = std::clamp(data().SelAttIndex - TopAtt, 0, VisibleRows - 1);
    for (int k = 0; k <= LastWeightRow; ++k) {
        // With TopAtt 3 and attribute 5 selected, row 2 is highlighted; if the selected attribute
        // is out of view, no row is.
        paintWeightRow(k, TopAtt + k == data().SelAttIndex);
        labAttName[k]->setText(data().DocAttributes.AttName[TopAtt + k].trimmed());
        // Taken from the current weights, so adjustments survive scrolling.
        const double w = weights_.CurWeights[TopAtt + k];
        showWeightRow(k, w, w * FullWeightBar);
    }
}

// Serves the Restore button and also switchWeightRow. Only visible rows are redrawn, but the
// weights of all attributes are reset, after which the overall values are recomputed from them.
void frmWEA::cmdWEAResume_Click()
{
    const platform::Hourglass busy;
    for (int k = 0; k <= LastWeightRow; ++k) {
        const double w = OrigWeights[TopAtt + k];
        showWeightRow(k, w, platform::controlWidth(*picWAera) * w);
    }
    weights_.CurWeights = OrigWeights;
    weights_.WorkWeights = OrigWeights;
    UpdatePerformanceBars();
}

void frmWEA::cmdWEAEqualize_Click()
{
    // Guards the division below when there are no attributes.
    if (AttNum == 0)
        return;
    const platform::Hourglass busy;
    // The share is single precision: 4 attributes give exactly 0.25, while for 3 the weights add
    // up to 1 only approximately.
    const float e = 1.0f / static_cast<float>(AttNum);
    for (int k = 0; k <= LastWeightRow; ++k)
        showWeightRow(k, e, platform::controlWidth(*picWAera) * e);
    // OrigWeights is not changed, so Restore still returns to the weights of the decision.
    weights_.CurWeights.assign(AttNum, e);
    weights_.WorkWeights.assign(AttNum, e);
    UpdatePerformanceBars();
}

// Prints the analysis as it now stands, with all alternatives and attributes and not just the rows
// in view.
void frmWEA::PrintCharts()
{
    const SndMainData& d = data();
    common::PrintedChart alternatives;
    alternatives.nameCaption = labWEAPChartTitle1->caption();
    // Bars are scaled to this length: at the designed width of 4095 it is 4395, so a share of 0.5
    // prints as 2197.5.
    alternatives.scaleLength = platform::controlWidth(*picPAera) + 300;
    alternatives.scaleFormat = QStringLiteral("0%");
    alternatives.headings = {{90, labWEAPChartTitle3->caption()}};
    alternatives.numberColumns = {90};
    for (int a = 0; a < AltNum; ++a) {
        // PrintedShare yields a plain number where PercentShare may yield none, so each
        // alternative gets a bar on paper.
        const double v = PrintedShare(OverallValues[a], d.MaxVal());
        alternatives.bars.push_back({d.DocAlternatives.AltName[a], static_cast<float>(alternatives.scaleLength * v),
                                     false, {PercentText(v)}});
    }
    common::PrintedChart attributes;
    attributes.nameCaption = labWEAWChartTitle1->caption();
    attributes.scaleLength = platform::controlWidth(*picWAera) + 300;
    attributes.scaleFormat = QStringLiteral("0.0");
    attributes.headings = {{90, labWEAWChartTitle3->caption()}};
    attributes.numberColumns = {90};
    for (int j = 0; j < AttNum; ++j) {
        const double w = weights_.CurWeights[j];
        // The comparison passes true for the selected attribute only; the alternatives above are
        // all passed false.
        attributes.bars.push_back({d.DocAttributes.AttName[j], static_cast<float>(attributes.scaleLength * w),
                                   j == d.SelAttIndex, {ShortText(w)}});
    }
    common::PrintAnalysisCharts(QStringLiteral("Orvex Sensitivity Analysis -- mWeights Effect "), alternatives,
                                attributes);
}

} // namespace sendora
