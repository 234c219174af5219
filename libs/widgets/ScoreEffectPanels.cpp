/*
 * Draws two linked chart panels, a bar per alternative for its overall value and a draggable bar
 * per attribute for its score, and keeps them in step with the selection. LoadDecision fills the
 * counts and vectors first, because both builds index them; the builds then lay out at most ten
 * rows, and the scroll handlers refill those same rows with other items. A press or drag on a bar
 * or on the area behind it writes the score into the shared state, and releasing the button asks
 * the form, through its hook, to recompute the overall value. The print methods read the same
 * vectors, so a printout carries the current values.
 */
#include "ScoreEffectPanels.h"

#include "PanelControls.h"

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/RangeControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/core/Conversions.h>
#include <platform/core/Format.h>
#include <platform/core/Variant.h>
#include <platform/drawing/PictureBox.h>
#include <platform/ui/Hourglass.h>
#include <platform/ui/MsgBox.h>

#include <algorithm>
#include <cmath>

namespace common {

namespace {

using platform::OleColor;
using platform::RGB;

constexpr int VisibleRows = 10;
// The name buttons' height, which is their pitch too: the bar areas and their scroll bars span exactly the
// ten rows of names, so that every bar can stand centred beside its name and inside its area.
constexpr double NameRowHeight = 245;
constexpr double AreaHeight = VisibleRows * NameRowHeight;

const OleColor Blue = RGB(0, 0, 255);
const OleColor Red = RGB(255, 0, 0);
const OleColor Green = RGB(0, 255, 0);
const OleColor Pink = RGB(255, 128, 255);
const OleColor Cyan = RGB(0, 255, 255);
const OleColor Yellow = RGB(255, 255, 0);
const OleColor White = RGB(255, 255, 255);
const OleColor Teal = RGB(0, 128, 128);

// The rows of both analyses in and out of the selection, a build's first row and a scroll's.
const ScoreRowColours Marked{Red, Yellow, Red};
// The fields run bar, current score, limits; they share one type, so a swapped order would compile
// and merely colour the wrong text.
const ScoreRowColours Unmarked{Pink, White, Blue};

// Puts a bar centred on the row of its name button (both in the same panel, the bar in its area), to the
// nearest pixel, and wholly inside the area.
void placeBeside(QWidget& bar, const QWidget& name, const QWidget& area)
{
    // The name's position is in the panel and the bar's in the area, so the area's y is
    // subtracted. With the name at y 24, 16 high, and the area at y 24, the centre is 8; a bar 13
    // high gets 1.5 and is moved to 2. The bar must not be taller than the area, or the clamp's
    // upper bound would fall below its lower one.
    const double centre = name.y() + name.height() / 2.0 - area.y();
    const double top = std::clamp(centre - bar.height() / 2.0, 0.0, static_cast<double>(area.height() - bar.height()));
    bar.move(bar.x(), static_cast<int>(std::lround(top)));
}

void showInFront(std::initializer_list<QWidget*> widgets)
{
    for (QWidget* w : widgets) {
        w->setVisible(true);
        platform::zOrder(*w, 0);
    }
}

} // namespace

// The initialisers run in the order the header declares the members, so each picture box has to
// stay declared before the controls that take it as parent. The form owns this object as its
// QObject parent. The hooks share and updatePerformanceBars are called without a test and must be
// set, while the two name clicks and reloadForAlternative may stay empty.
ScoreEffectPanels::ScoreEffectPanels(QWidget& form, ScoreEffectHooks hooks)
    : QObject(&form),
      picSEAPerformanceChart(NewPicture(&form, 120, 120, 7470, 2895, platform::vbButtonFace)),
      labSEAPChartTitle1(NewLabel(picSEAPerformanceChart, QStringLiteral("Alternatives"), 120, 105, 1575, 255)),
      labSEAPChartTitle2(NewLabel(picSEAPerformanceChart,
                                  QStringLiteral("0%  10%  20%  30%  40%  50%  60%  70%  80%  90%  100% "), 1680,
                                  105, 4335, 255)),
      labSEAPChartTitle3(NewLabel(picSEAPerformanceChart, QStringLiteral("Overall Values"), 6000, 105, 1330, 255)),
      picPAera(NewPicture(picSEAPerformanceChart, 1680, 360, 4095, AreaHeight, platform::vbWindowBackground)),
      vscrSEAP(NewVScroll(picSEAPerformanceChart, 5760, 360, AreaHeight)),
      picWEAWeightChart(NewPicture(&form, 120, 3160, 9020, 2930, platform::vbButtonFace)),
      labSEASChartTitle1(NewLabel(picWEAWeightChart, QStringLiteral("Attributes"), 120, 105, 1575, 255)),
      labSEASChartTitle2(NewLabel(picWEAWeightChart, QString(), 1680, 105, 3255, 255)),
      labSEASChartTitle3(NewLabel(picWEAWeightChart, QStringLiteral("MIN-Score"), 4920, 105, 1325, 255)),
      labSEASChartTitle4(NewLabel(picWEAWeightChart, QStringLiteral("Current-Score"), 6230, 105, 1325, 255)),
      labSEASChartTitle5(NewLabel(picWEAWeightChart, QStringLiteral("MAX-Score"), 7540, 105, 1325, 255)),
      picSAera(NewPicture(picWEAWeightChart, 1680, 360, 3015, AreaHeight, platform::vbWindowBackground)),
      vscrSEAS(NewVScroll(picWEAWeightChart, 4680, 360, AreaHeight)),
      labAltName(NewButton(picSEAPerformanceChart, QString(), 140, 360, 1550, NameRowHeight)),
      labPerformanceBar(NewBar(picPAera, 0, 0, 1005, 200, Green)),
      labAltPerf(NewColouredLabel(picSEAPerformanceChart, 6120, 370, 855, 240, Cyan, Blue)),
      labAttName(NewButton(picWEAWeightChart, QString(), 140, 360, 1550, NameRowHeight)),
      labScoreBar(NewBar(picSAera, 0, 20, 2175, 200, Pink)),
      labMINScore(NewColouredLabel(picWEAWeightChart, 5040, 370, 1095, 240, Cyan, Blue)),
      labCURScore(NewColouredLabel(picWEAWeightChart, 6360, 370, 1095, 240, Teal, White)),
      labMAXScore(NewColouredLabel(picWEAWeightChart, 7700, 370, 1095, 240, Cyan, Blue)),
      hooks_(std::move(hooks))
{
    FitScaleHeading(*labSEAPChartTitle2);
    NameControls({{picSEAPerformanceChart, "picSEAPerformanceChart"}, {labSEAPChartTitle1, "labSEAPChartTitle1"},
                  {labSEAPChartTitle2, "labSEAPChartTitle2"}, {labSEAPChartTitle3, "labSEAPChartTitle3"},
                  {picPAera, "picPAera"}, {vscrSEAP, "vscrSEAP"}, {picWEAWeightChart, "picWEAWeightChart"},
                  {labSEASChartTitle1, "labSEASChartTitle1"}, {labSEASChartTitle2, "labSEASChartTitle2"},
                  {labSEASChartTitle3, "labSEASChartTitle3"}, {labSEASChartTitle4, "labSEASChartTitle4"},
                  {labSEASChartTitle5, "labSEASChartTitle5"}, {picSAera, "picSAera"}, {vscrSEAS, "vscrSEAS"},
                  {labAltName[0], "labAltName"}, {labPerformanceBar[0], "labPerformanceBar"},
                  {labAltPerf[0], "labAltPerf"}, {labAttName[0], "labAttName"}, {labScoreBar[0], "labScoreBar"},
                  {labMINScore[0], "labMINScore"}, {labCURScore[0], "labCURScore"}, {labMAXScore[0], "labMAXScore"}});
    // Element 0 of each array is the pattern from which the builds place the other rows. It stays
    // hidden until a build shows it as the first row, so a panel without items shows none.
    for (QWidget* designed : {static_cast<QWidget*>(labAltName[0]), static_cast<QWidget*>(labPerformanceBar[0]),
                              static_cast<QWidget*>(labAltPerf[0]), static_cast<QWidget*>(labAttName[0]),
                              static_cast<QWidget*>(labScoreBar[0]), static_cast<QWidget*>(labMINScore[0]),
                              static_cast<QWidget*>(labCURScore[0]), static_cast<QWidget*>(labMAXScore[0])})
        designed->setVisible(false);

    using platform::ControlEvents;
    labPerformanceBar.on(&platform::Label::Click, [this](int i) { labPerformanceBar_Click(i); });
    labAltName.on(&platform::CommandButton::Click, [this](int i) {
        if (hooks_.altNameClick)
            hooks_.altNameClick(i);
    });
    labAttName.on(&platform::CommandButton::Click, [this](int i) {
        if (hooks_.attNameClick)
            hooks_.attNameClick(i);
    });
    labScoreBar.onEvent(&ControlEvents::MouseDown,
                        [this](int i, int button, int, double x, double) { labScoreBar_MouseDown(i, button, x); });
    labScoreBar.onEvent(&ControlEvents::MouseMove,
                        [this](int i, int button, int, double x, double) { labScoreBar_MouseMove(i, button, x); });
    // The row and position are not needed on release: the last press or move has already stored
    // the score.
    labScoreBar.onEvent(&ControlEvents::MouseUp,
                        [this](int, int button, int, double, double) { scoreDrag_MouseUp(button); });
    // A bar covers just the filled part of its row, so a press to the right of it lands on the
    // area. Both need handlers, or a score could not be raised by pressing beyond the bar's end.
    connect(picSAera, &platform::PictureBox::MouseDown, this,
            [this](int button, int, double x, double y) { picSAera_Mouse(true, button, x, y); });
    connect(picSAera, &platform::PictureBox::MouseMove, this,
            [this](int button, int, double x, double y) { picSAera_Mouse(false, button, x, y); });
    connect(picSAera, &platform::PictureBox::MouseUp, this,
            [this](int button, int, double, double) { scoreDrag_MouseUp(button); });
    connect(vscrSEAP, &platform::ScrollBar::Change, this, [this] { vscrSEAP_Change(); });
    connect(vscrSEAS, &platform::ScrollBar::Change, this, [this] { vscrSEAS_Change(); });
}

ScoreEffectPanels::~ScoreEffectPanels() = default;

// Turns an alternative into its row on screen, or -1 when it is scrolled out of view. With TopAlt
// 3 and LastPerfRow 9, alternative 12 gives row 9 and alternative 13 gives -1, which
// paintPerformanceRow ignores.
int ScoreEffectPanels::visibleAltRow(int alternative) const
{
    const int row = alternative - TopAlt;
    return row >= 0 && row <= LastPerfRow ? row : -1;
}

// The same mapping for attributes, counted from state.TopAtt; before the first build LastScoreRow
// is -1, so the result is -1 for any attribute.
int ScoreEffectPanels::visibleAttRow(int attribute) const
{
    const int row = attribute - state.TopAtt;
    return row >= 0 && row <= LastScoreRow ? row : -1;
}

// WorkScores is left as read, so calling this again for the same alternative drops whatever the
// drags have changed. An index outside the loaded alternatives throws from at() when there are
// attributes.
void ScoreEffectPanels::LoadAltScores(int AltIndex)
{
    OrigScores.assign(static_cast<std::size_t>(AttNum), 0.0);
    for (int j = 0; j < AttNum; ++j)
        OrigScores[j] = platform::Currency::fromDouble(WorkScores.at(AltIndex).at(j)).toDouble();
    // A copy: the drags are given state and never OrigScores, so the starting scores stay
    // available to the builds.
    state.CurScores = OrigScores;
}

// LastPerfRow is set before the loop because paintPerformanceRow refuses rows beyond it; with no
// alternatives it is -1 and no row is made. Row r is placed r control heights below row 0, so row
// 0 must keep its designed position.
void ScoreEffectPanels::BuildPerformancePanel()
{
    LastPerfRow = std::min(AltNum - 1, VisibleRows - 1);
    // With 14 alternatives the maximum is 4 and the last position shows alternatives 4 to 13; with
    // ten or fewer it is 0. TopAlt is read after this, so that it matches the position the scroll
    // bar has under the new maximum.
    vscrSEAP->setMax(std::max(AltNum - VisibleRows, 0));
    TopAlt = vscrSEAP->value();
    DrawPanelGrid(*picPAera, Blue);
    for (int r = 0; r <= LastPerfRow; ++r) {
        const int a = TopAlt + r;
        LoadRow(labAltName, r);
        LoadRow(labPerformanceBar, r);
        LoadRow(labAltPerf, r);
        platform::setControlTop(*labAltName[r],
                                platform::controlTop(*labAltName[0]) + r * platform::controlHeight(*labAltName[0]));
        labAltName[r]->setText(AltName.at(a).trimmed());
        // The name button must already stand in its row, since the bar is centred on the button's
        // position.
        placeBeside(*labPerformanceBar[r], *labAltName[r], *picPAera);
        platform::setControlTop(*labAltPerf[r],
                                platform::controlTop(*labAltPerf[0]) + r * platform::controlHeight(*labAltPerf[0]));
        // Without a share the bar and the percentage keep what they showed. A share of 0.25 makes
        // the bar a quarter of the area's scale width.
        if (const auto share = hooks_.share(OrigOverallValues.at(a))) {
            platform::setControlWidth(*labPerformanceBar[r], picPAera->scaleWidth() * *share);
            labAltPerf[r]->setCaption(PercentText(*share));
        }
        // A rebuild finds the rows of the last build: each starts unmarked, as a new one does.
        paintPerformanceRow(r, false);
        // The name button reaches from 140 to 1690 and the area starts at 1680, so the two overlap
        // and their stacking order matters.
        showInFront({labAltName[r], labPerformanceBar[r], labAltPerf[r]});
    }
}

// Rows are laid out as in the performance panel, but the build also resets the selection to the
// first attribute in view. It draws OrigScores, so it belongs after LoadDecision or LoadAltScores,
// which make the original and current scores equal.
void ScoreEffectPanels::BuildScorePanel()
{
    LastScoreRow = std::min(AttNum - 1, VisibleRows - 1);
    vscrSEAS->setMax(std::max(AttNum - VisibleRows, 0));
    state.TopAtt = vscrSEAS->value();
    DrawPanelGrid(*picSAera, picSAera->foreColor());
    for (int r = 0; r <= LastScoreRow; ++r) {
        const int j = state.TopAtt + r;
        LoadRow(labAttName, r);
        LoadRow(labScoreBar, r);
        LoadRow(labMINScore, r);
        LoadRow(labCURScore, r);
        LoadRow(labMAXScore, r);
        // Without a build colouring the controls keep the colours they have, which for a new row
        // are the design's.
        if (hooks_.paints.built)
            paintScoreRow(r, *hooks_.paints.built);
        platform::setControlTop(*labAttName[r],
                                platform::controlTop(*labAttName[0]) + r * platform::controlHeight(*labAttName[0]));
        labAttName[r]->setText(AttName.at(j).trimmed());
        placeBeside(*labScoreBar[r], *labAttName[r], *picSAera);
        // The share is the score's place between its minimum and maximum; a share of 0.5 gives
        // half of ScoreBarFullWidth, the same full length that limits a drag.
        setScoreBar(r, ScoreShare(OrigScores.at(j), state.MinScores.at(j), state.MaxScores.at(j)) * ScoreBarFullWidth);
        for (auto* column : {&labMINScore, &labCURScore, &labMAXScore})
            platform::setControlTop(*(*column)[r],
                                    platform::controlTop(*(*column)[0]) + r * platform::controlHeight(*(*column)[0]));
        // The at() calls above have already checked j against these three vectors, so plain
        // indexing stays in range.
        labMINScore[r]->setCaption(ShortText(state.MinScores[j]));
        labCURScore[r]->setCaption(ShortText(OrigScores[j]));
        labMAXScore[r]->setCaption(ShortText(state.MaxScores[j]));
        showInFront({labAttName[r], labScoreBar[r], labMINScore[r], labCURScore[r], labMAXScore[r]});
    }
    // This follows the loop because the build colouring would otherwise paint over the mark. With
    // no attributes LastScoreRow is -1 and the call does nothing.
    paintScoreRow(0, Marked);
    SelScoreRow = 0;
    SelAttIndex = state.TopAtt;
    // ScoreTitleOf reads the name with at(), which would throw on an empty list.
    if (AltNum > 0)
        SetScoreTitle(ScoreTitleOf(SelAltIndex));
}

// Call it after BuildPerformancePanel, which leaves its rows unmarked.
void ScoreEffectPanels::MarkShownAlternative()
{
    if (const int r = visibleAltRow(SelAltIndex); r >= 0)
        paintPerformanceRow(r, true);
}

void ScoreEffectPanels::setScoreBar(int r, double width) { platform::setControlWidth(*labScoreBar[r], width); }

// The range check lets callers pass the -1 of visibleAltRow straight in, so a selection that is
// out of view needs no test of its own.
void ScoreEffectPanels::paintPerformanceRow(int r, bool selected)
{
    if (r < 0 || r > LastPerfRow)
        return;
    PaintBack(*labPerformanceBar[r], selected ? Red : Green);
    PaintFore(*labAltPerf[r], selected ? Red : Blue);
}

// Row -1 and rows past the last one are ignored, as in paintPerformanceRow. The minimum and
// maximum share one colour.
void ScoreEffectPanels::paintScoreRow(int r, const ScoreRowColours& colours)
{
    if (r < 0 || r > LastScoreRow)
        return;
    PaintBack(*labScoreBar[r], colours.bar);
    PaintFore(*labCURScore[r], colours.current);
    PaintFore(*labMINScore[r], colours.limits);
    PaintFore(*labMAXScore[r], colours.limits);
}

void ScoreEffectPanels::SetScoreTitle(const QString& title) { labSEASChartTitle2->setCaption(title); }

QString ScoreEffectPanels::ScoreTitleOf(int AltIndex) const
{
    return QStringLiteral("Scores of ") + AltName.at(AltIndex).trimmed();
}

// The counts are stored first because LoadAltScores sizes its vectors from AttNum, and WorkScores
// must be filled before that call at the end. The records must hold at least altNum alternatives
// and attNum attributes: the names are copied by iterator range, without a length check. Nothing
// is drawn here; the builds follow.
void ScoreEffectPanels::LoadDecision(const RelatedRecords& records, int altNum, int attNum, int shownAlt)
{
    AltNum = altNum;
    AttNum = attNum;
    SelScoreRow = SelAttIndex = 0;
    // With 3 alternatives a shownAlt of 7 becomes 2. With none, the inner max keeps the bounds at
    // 0 and 0, so the index is 0 although no such alternative exists; code that uses it tests
    // AltNum first.
    SelAltIndex = std::clamp(shownAlt, 0, std::max(AltNum - 1, 0));
    SelPerfRow = std::clamp(SelAltIndex - TopAlt, 0, VisibleRows - 1);
    WorkScores.assign(AltNum, std::vector<double>(AttNum, 0.0));
    for (int i = 0; i < AltNum; ++i)
        for (int j = 0; j < AttNum; ++j)
            WorkScores[i][j] = platform::tryCDbl(records.DocScores.AltPScore(i, j)).value_or(0.0);
    AltName.assign(records.DocAlternatives.AltName.begin(), records.DocAlternatives.AltName.begin() + AltNum);
    AttName.assign(records.DocAttributes.AttName.begin(), records.DocAttributes.AttName.begin() + AttNum);
    OrigOverallValues.assign(AltNum, 0.0);
    for (int k = 0; k < AltNum; ++k)
        OrigOverallValues[k] = platform::CDbl(records.DocResults.AltPriorityVal[k]);
    // The builds draw the original values, while scrolling, ShowOverallValue and the printout use
    // the current ones; they start equal.
    OverallValues = OrigOverallValues;
    state.AttVData.assign(AltNum, std::vector<double>(AttNum, 0.0));
    for (int i = 0; i < AltNum; ++i)
        for (int j = 0; j < AttNum; ++j)
            state.AttVData[i][j] = records.DocValues.AttVData(i, j);
    state.MinScores.assign(AttNum, 0.0);
    state.MaxScores.assign(AttNum, 0.0);
    for (int j = 0; j < AttNum; ++j) {
        state.MinScores[j] = records.DocValueFunctions.ScoreMinimum[j];
        state.MaxScores[j] = records.DocValueFunctions.ScoreMaximum[j];
    }
    // With no alternatives there is no row of WorkScores to read, so zeros fill both vectors to
    // AttNum entries and the score panel can still be built.
    if (AltNum > 0)
        LoadAltScores(SelAltIndex);
    else
        OrigScores.assign(AttNum, 0.0), state.CurScores = OrigScores;
}

// Changes the bar's width and the percentage but not the colours, which belong to the selection.
// An alternative out of view is skipped and is drawn from OverallValues when it is scrolled in.
void ScoreEffectPanels::ShowOverallValue(int AltIndex)
{
    const int r = visibleAltRow(AltIndex);
    if (r < 0)
        return;
    if (const auto share = hooks_.share(OverallValues.at(AltIndex))) {
        platform::setControlWidth(*labPerformanceBar[r],
                                  static_cast<float>(platform::controlWidth(*picPAera) * *share));
        labAltPerf[r]->setCaption(PercentText(*share));
    }
}

// Just the rows in view are redrawn; the others come right on scrolling, because showScoreRow
// reads the current scores that LoadAltScores has reset. The limits do not change, so their labels
// are left alone.
void ScoreEffectPanels::Restore()
{
    if (AltNum == 0 || AttNum == 0)
        return;
    // Lives until the method returns, so it spans the recomputation in the hook as well.
    const platform::Hourglass busy;
    LoadAltScores(SelAltIndex);
    for (int r = 0; r <= LastScoreRow; ++r) {
        const int j = state.TopAtt + r;
        setScoreBar(r, ScoreShare(OrigScores[j], state.MinScores[j], state.MaxScores[j]) * ScoreBarFullWidth);
        labCURScore[r]->setCaption(ShortText(OrigScores[j]));
    }
    hooks_.updatePerformanceBars();
}

// The row is turned into an alternative first: with TopAlt 2, a click on row 3 means alternative
// 5. A click on the selected alternative merely repaints its row and keeps the dragged scores.
void ScoreEffectPanels::labPerformanceBar_Click(int Index)
{
    const int alternative = TopAlt + Index;
    if (alternative != SelAltIndex) {
        // The old row has to be found before SelAltIndex changes, or the mark would stay on it.
        paintPerformanceRow(visibleAltRow(SelAltIndex), false);
        SelPerfRow = Index;
        SelAltIndex = alternative;
        // The selection is already updated here, so a hook that looks at SelAltIndex sees the new
        // alternative.
        if (hooks_.reloadForAlternative) {
            hooks_.reloadForAlternative(alternative);
        } else {
            Restore();
            SetScoreTitle(ScoreTitleOf(SelAltIndex));
        }
    }
    // Painted after the branch, since a build run by the reload hook starts its rows unmarked.
    paintPerformanceRow(Index, true);
}

// Scores and bars are untouched; just the selection and its colours move. The previous row is
// unmarked before SelAttIndex is overwritten, and is skipped if it has scrolled out of view.
void ScoreEffectPanels::SelectAttributeRow(int Index)
{
    const int attribute = state.TopAtt + Index;
    if (attribute != SelAttIndex) {
        paintScoreRow(visibleAttRow(SelAttIndex), Unmarked);
        SelScoreRow = Index;
        SelAttIndex = attribute;
    }
    paintScoreRow(Index, Marked);
}

// Bars start at the area's left edge, so the x of the press is directly the new width and the
// bar's end jumps to the pointer. The score is stored at once, but the overall value waits for the
// release.
void ScoreEffectPanels::labScoreBar_MouseDown(int Index, int Button, double X)
{
    if (Button != platform::LeftButton)
        return;
    // The pointer shape stays until the button is released or a drag on the bar passes the full
    // width.
    platform::setMousePointer(*picSAera, 9);
    const int attribute = state.TopAtt + Index;
    if (attribute != SelAttIndex) {
        paintScoreRow(visibleAttRow(SelAttIndex), hooks_.paints.barPressLeft);
        SelScoreRow = Index;
        SelAttIndex = attribute;
    }
    paintScoreRow(Index, hooks_.paints.barPressed);
    setScoreBar(Index, X);
    labCURScore[Index]->setCaption(SetScoreFromBar(state, Index, static_cast<float>(X)));
}

// Left of the bar's start the width is held at 0: an X of -40 counts as 0. Beyond
// ScoreBarFullWidth the move is dropped, so the bar and score keep what the last accepted move
// gave them, whereas picSAera_Mouse clamps to the full width.
void ScoreEffectPanels::labScoreBar_MouseMove(int Index, int Button, double X)
{
    if (Button != platform::LeftButton)
        return;
    const int attribute = state.TopAtt + Index;
    if (attribute != SelAttIndex) {
        SelScoreRow = Index;
        SelAttIndex = attribute;
    }
    if (X > ScoreBarFullWidth) {
        platform::setMousePointer(*picSAera, 0);
        return;
    }
    const double width = std::max(X, 0.0);
    setScoreBar(Index, width);
    labCURScore[Index]->setCaption(SetScoreFromBar(state, Index, static_cast<float>(width)));
}

// Serves both press and move on the area, which differ in their colours, the pointer and the beep.
// As the row comes from Y on each call, a drag can pass from one row to another, and the selection
// follows it.
void ScoreEffectPanels::picSAera_Mouse(bool press, int Button, double X, double Y)
{
    if (Button != platform::LeftButton)
        return;
    // Rows are 245 high, so a Y of 600 lies in row 2, between 490 and 735; rowTest settles who
    // owns a boundary such as 490. Outside the filled rows there is no result, and the score stays
    // as it was.
    const auto r = RowAt(Y, LastScoreRow, hooks_.rowTest, NameRowHeight);
    if (!r)
        return;
    if (press)
        platform::setMousePointer(*picSAera, 9);
    const int attribute = state.TopAtt + *r;
    if (attribute != SelAttIndex) {
        // The beep tells the user that a drag has slipped into another attribute's row and now
        // changes that score.
        if (!press)
            platform::Beep();
        paintScoreRow(visibleAttRow(SelAttIndex), press ? hooks_.paints.areaPressLeft : hooks_.paints.areaMoveLeft);
        SelScoreRow = *r;
        SelAttIndex = attribute;
    }
    paintScoreRow(*r, press ? hooks_.paints.areaPressed : hooks_.paints.areaMoved);
    // Clamping keeps the score within its range when the pointer is past either end of the scale.
    const double width = std::clamp(X, 0.0, ScoreBarFullWidth);
    setScoreBar(*r, width);
    labCURScore[*r]->setCaption(SetScoreFromBar(state, *r, static_cast<float>(width)));
}

// Recomputing here means once per drag instead of at each move. It also runs when the press hit no
// row, in which case the scores are unchanged.
void ScoreEffectPanels::scoreDrag_MouseUp(int Button)
{
    if (Button != platform::LeftButton)
        return;
    platform::setMousePointer(*picSAera, 0);
    hooks_.updatePerformanceBars();
}

// The row controls stay where they are and receive other alternatives. TopAlt must be updated
// first, because ShowOverallValue maps the alternative back to its row through it.
void ScoreEffectPanels::vscrSEAP_Change()
{
    TopAlt = vscrSEAP->value();
    // This is a row number kept in range, not proof that the selection is visible: with
    // SelAltIndex 2 and TopAlt 5 it is 0, while row 0 shows alternative 5. Painting therefore
    // compares items.
    SelPerfRow = std::clamp(SelAltIndex - TopAlt, 0, VisibleRows - 1);
    for (int r = 0; r <= LastPerfRow; ++r) {
        const int a = TopAlt + r;
        paintPerformanceRow(r, a == SelAltIndex);
        labAltName[r]->setText(AltName.at(a).trimmed());
        ShowOverallValue(a);
    }
}

// Works like the performance scroll, with state.TopAtt set before showScoreRow reads it. The
// selected attribute keeps its mark when it comes back into view.
void ScoreEffectPanels::vscrSEAS_Change()
{
    state.TopAtt = vscrSEAS->value();
    SelScoreRow = std::clamp(SelAttIndex - state.TopAtt, 0, VisibleRows - 1);
    for (int r = 0; r <= LastScoreRow; ++r) {
        const int j = state.TopAtt + r;
        paintScoreRow(r, j == SelAttIndex ? Marked : Unmarked);
        labAttName[r]->setText(AttName.at(j).trimmed());
        showScoreRow(r);
    }
}

// Draws from the current scores, not the original ones, so dragged scores survive scrolling away
// and back.
void ScoreEffectPanels::showScoreRow(int r)
{
    const int j = state.TopAtt + r;
    setScoreBar(r, ScoreShare(state.CurScores[j], state.MinScores[j], state.MaxScores[j]) * ScoreBarFullWidth);
    labMINScore[r]->setCaption(ShortText(state.MinScores[j]));
    labCURScore[r]->setCaption(ShortText(state.CurScores[j]));
    labMAXScore[r]->setCaption(ShortText(state.MaxScores[j]));
}

// Covers each alternative, in view or not. The share comes from the caller because the printout
// needs a number for every bar, whereas the share hook may return nothing.
PrintedChart ScoreEffectPanels::PerformanceChart(const std::function<double(double value)>& printedShare) const
{
    PrintedChart chart;
    chart.nameCaption = labSEAPChartTitle1->caption();
    // The bars are measured against this length: with an area 4095 wide it is 4395, and a share of
    // 0.5 prints 2197.5 long.
    chart.scaleLength = platform::controlWidth(*picPAera) + 300;
    chart.scaleFormat = QStringLiteral("0%");
    chart.headings = {{90, labSEAPChartTitle3->caption()}};
    chart.numberColumns = {90};
    for (int i = 0; i < AltNum; ++i) {
        const double v = printedShare(OverallValues[i]);
        chart.bars.push_back({AltName[i], static_cast<float>(chart.scaleLength * v), i == SelAltIndex, {PercentText(v)}});
    }
    return chart;
}

PrintedChart ScoreEffectPanels::ScoreChart() const
{
    PrintedChart chart;
    chart.nameCaption = labSEASChartTitle1->caption();
    chart.headings = {{BarColumn, labSEASChartTitle2->caption()},
                      {62, labSEASChartTitle3->caption()},
                      {74, labSEASChartTitle4->caption()},
                      {90, labSEASChartTitle5->caption()}};
    chart.numberColumns = {62, 74, 90};
    // The full bar is shorter than the area on screen: with a width of 3015 it is 2415, so a share
    // of 0.5 prints 1207.5 long.
    const double full = platform::controlWidth(*picSAera) - 600;
    for (int j = 0; j < AttNum; ++j) {
        const double share = ScoreShare(state.CurScores[j], state.MinScores[j], state.MaxScores[j]);
        // The three texts must keep the order of numberColumns: minimum at 62, current at 74,
        // maximum at 90.
        chart.bars.push_back({AttName[j], share * full, j == SelAttIndex,
                              {PrintedScoreText(state.MinScores[j]), PrintedScoreText(state.CurScores[j]), PrintedScoreText(state.MaxScores[j])}});
    }
    return chart;
}

} // namespace common
