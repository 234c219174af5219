/*
 * Lets the user drag weight ratios inside their intervals and charts the resulting efficiency
 * scores. Loading prepares the decision data and the engine, draws both groups' bars with their
 * marks and solves run 1 at the midpoint weights. A drag then passes through mouse down (grab
 * point and tip), mouse move (marks, weight and bars) and mouse up (a new run). The handlers share
 * BarRects and TwipsPerUnit, which DrawSliderPanel fills, so the panels must be drawn before a
 * mark can be dragged. During a run the engine reports back through Progress, which draws the
 * bars.
 */
#include "frmSliders.h"

#include "EfficiencyChartDrawing.h"
#include "MarkImages.h"
#include "RatioBarsDrawing.h"

#include <ConeModel.h>
#include <ModelPreparation.h>

#include <platform/components/Component.h>
#include <platform/controls/Buttons.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/StaticControls.h>
#include <platform/core/Conversions.h>
#include <platform/core/Format.h>


namespace snddea {

namespace {

using platform::PictureBox;

constexpr platform::OleColor White = 0xFFFFFF;
constexpr double MarkDrop = 4.3;

// Converts an int index for the standard containers. A negative value turns into a huge one, so
// callers must check the range first or compare the result with the size.
std::size_t at(int i)
{
    return static_cast<std::size_t>(i);
}

platform::CommandButton* button(const QString& caption, QWidget* parent, double left, double width)
{
    auto* b = new platform::CommandButton(caption, parent);
    platform::moveControl(*b, left, 5820, width, 315);
    return b;
}

// A bound as the tip shows it: rounded to two decimals, in its shortest form (2.00 shows as 2).
QString TipBound(float bound)
{
    // Going through text and back to a number does the rounding: 0.3333 becomes "0.33" and then
    // 0.33, while 0.50 ends up as 0.5.
    const float shown = platform::CSng(platform::Variant(platform::Format(platform::Variant(bound), QStringLiteral("0.00"))));
    return platform::CStr(platform::Variant(shown));
}

} // namespace

frmSliders::frmSliders(std::shared_ptr<mdMain> data, std::shared_ptr<mdGraphs> charts)
    : SndEngineForm(std::move(data), std::move(charts), SlidersForm)
{
    setCaption(QStringLiteral("Sensitivity Analysis Wizard: DEA"));
    buildControls();
}

frmSliders::~frmSliders() = default;

void frmSliders::buildControls()
{
    setClientSize(10395, 6240);
    picTabs = new PictureBox(this);
    picTabs->setBackColor(platform::vbButtonFace);
    platform::moveControl(*picTabs, 0, 0, 10395, 5655);
    picRobstDist = new PictureBox(this);
    picRobstDist->setBackColor(White);
    picRobstDist->setAutoRedraw(true);
    platform::moveControl(*picRobstDist, 180, 120, 10065, 2355);
    const QString captions[2] = {QStringLiteral("VPR on benefits"), QStringLiteral("VPR on costs")};
    for (int g = 0; g < 2; ++g) {
        auto* frame = new platform::Frame(captions[g], this);
        platform::moveControl(*frame, g == 0 ? 120 : 5280, 2520, 4995, 3075);
        frameVPR[at(g)] = frame;
        auto* pic = new PictureBox(frame);
        pic->setBackColor(White);
        platform::moveControl(*pic, 180, 300, 4680, 2595);
        picVPR[at(g)] = pic;
        // The indicator is a child of the group's picture, so it is placed in the same coordinates
        // as the marks.
        picAttIndicator[at(g)] = NewSmallPicture(pic, IndicatorImage());
        for (int which = 0; which < 2; ++which) {
            PictureBox* element0 = NewSmallPicture(pic, SliderMarkImage(which == Top));
            // Only element 0 of each mark array is made here. DrawSliderPanel loads one more for
            // each further bar, once the number of ratios is known.
            picSlider[at(g)][at(which)] = std::make_unique<MarkArray>(element0);
            MarkArray& marks = *picSlider[at(g)][at(which)];
            const auto w = static_cast<SliderMark>(which);
            // The group and the mark kind are captured by value because the loop variables are
            // gone when the event arrives; the array itself supplies the index of the bar.
            marks.on(&PictureBox::MouseDown, [this, g, w](int index, int button, int, double x, double) {
                picSlider_MouseDown(g, w, index, button, x);
            });
            marks.on(&PictureBox::MouseMove, [this, g, w](int index, int button, int, double x, double) {
                picSlider_MouseMove(g, w, index, button, x);
            });
            marks.on(&PictureBox::MouseUp, [this, g, w](int index, int button, int, double, double) {
                picSlider_MouseUp(g, w, index, button);
            });
        }
    }
    Frame1 = new platform::Frame(QString(), this);
    platform::moveControl(*Frame1, 120, 5600, 10215, 135);
    cmdHelp = button(QStringLiteral("&Help"), this, 240, 975);
    cmdReset = button(QStringLiteral("&Reset"), this, 1920, 1335);
    cmdViewLegend = button(QStringLiteral("&View Legends"), this, 4320, 1275);
    cmdCancel = button(QStringLiteral("&Cancel"), this, 8040, 975);
    cmdClose = button(QStringLiteral("C&lose"), this, 9120, 975);
    cmdCancel->setCancelButton(true);

    connect(cmdHelp, &platform::CommandButton::Click, this, [this] { cmdHelp_Click(); });
    connect(cmdReset, &platform::CommandButton::Click, this, [this] { cmdReset_Click(); });
    connect(cmdViewLegend, &platform::CommandButton::Click, this, [this] { cmdViewLegend_Click(); });
    connect(cmdCancel, &platform::CommandButton::Click, this, [this] { cmdCancel_Click(); });
    connect(cmdClose, &platform::CommandButton::Click, this, [this] { cmdClose_Click(); });
}

PictureBox* frmSliders::slider(int group, SliderMark which, int index) const
{
    return (*picSlider[at(group)][at(which)])[index];
}

// --- load ----------------------------------------------------------------------------------------------

void frmSliders::onLoad()
{
    status(QStringLiteral("Loading the Sensitivity Analysis Wizard ..."));
    mdMain& d = data();
    d.nB = CountBenefitAtts(d);
    // Whatever is not a benefit counts as a cost, so nB must be set first. Both counts size the
    // vertex tables below.
    d.nC = d.AttNum() - d.nB;
    d.BVertices = dea::VertexTable(d.nB, {std::vector<Currency>(at(d.nB))});
    d.CVertices = dea::VertexTable(d.nC, {std::vector<Currency>(at(d.nC))});
    // The engine outlives a Reset and is made anew only on the first load or after Close or Cancel
    // has released its solver. It works on this form's data and reports to this form as its view.
    if (!engine_ || !engine_->mSimplo)
        engine_ = std::make_unique<DeaEngine>(d, static_cast<EngineView&>(*this),
                                              platform::CreateObject<clsSimplo>(QString::fromLatin1(clsSimploClassId)));
    LoadVPRIntervals(d);
    status(QStringLiteral("Move one of the arrow marks under a weight ratio interval ot change it."));
    SplitAttGroups(d);
    // The panels come before the run because building them sets the midpoint weights at which run
    // 1 is solved.
    BuildSliderPanels();
    EvaluateAllAlts();
}

void frmSliders::BuildSliderPanels()
{
    // One range serves both groups, so benefit and cost bars are laid out on the same scale and
    // their lengths can be compared.
    const float range = MaxRange(data());
    for (int g = 0; g < 2; ++g) {
        BarRects[at(g)].assign(at(GroupCount(data(), g)), {});
        picVPR[at(g)]->setAutoRedraw(true);
    }
    // The weights must be set before the panels are drawn, since each panel prints them beside its
    // bars.
    SetMidpointWeights(data());
    for (int g = 0; g < 2; ++g)
        DrawSliderPanel(g, range);
}

void frmSliders::DrawSliderPanel(int group, float MaxRange)
{
    // The indicator stays hidden until the next mouse down, as its last place may not fit the new
    // layout.
    picAttIndicator[at(group)]->setVisible(false);
    PictureBox& pic = *picVPR[at(group)];
    // Mouse positions arrive in twips while marks are placed in the picture's scale units;
    // picSlider_MouseMove divides by this factor to get from one to the other.
    TwipsPerUnit[at(group)] = pic.width() * pic.twipsPerPixel() / SlidersScaleWidth;
    const SliderScale scale = LayOutSliderScale(MaxRange);
    Scale[at(group)] = scale;
    BarRects[at(group)] = DrawSliderPanelOn(pic, data(), group, scale);
    const int n = static_cast<int>(BarRects[at(group)].size());
    // Element 0 exists since buildControls, so loading starts at 1. cmdReset_Click unloads these
    // elements before the panels are drawn again.
    for (int which = 0; which < 2; ++which)
        for (int k = 1; k < n; ++k)
            picSlider[at(group)][at(which)]->load(k)->setPicture(SliderMarkImage(which == Top));
    for (int p = 0; p < n; ++p) {
        const BarRect& r = BarRects[at(group)][at(p)];
        PictureBox* bottom = slider(group, Bottom, p);
        PictureBox* top = slider(group, Top, p);
        // Half the mark's width is taken off so that its middle, not its left edge, sits on the
        // centre line: a mark 4 units wide with CenterX 50 starts at 48.
        pic.placeChild(*bottom, scale.CenterX - pic.childSize(*bottom).width() / 2, r.YTop + MarkDrop);
        bottom->raise();
        bottom->setVisible(true);
        // The upper mark takes its x from the lower one, which keeps the pair aligned, and its own
        // height is subtracted so that its lower edge touches the top of the bar.
        pic.placeChild(*top, pic.childPosition(*bottom).x(), r.YTop - pic.childSize(*top).height());
        top->raise();
        top->setVisible(true);
    }
    PrintSliderWeights(pic, data(), group, BarRects[at(group)]);
    pic.refresh();
}

// --- the sliders -----------------------------------------------------------------------------------------

void frmSliders::picSlider_MouseDown(int group, SliderMark, int Index, int, double X)
{
    // The grab point is kept relative to the mark, so the mark does not jump under the pointer
    // when the drag begins.
    SliderDownX = static_cast<float>(X);
    ShowIntervalTip(Index, group);
}

void frmSliders::picSlider_MouseMove(int group, SliderMark which, int Index, int Button, double X)
{
    // A negative Index becomes a huge value in at(), so this one comparison rejects it as well as
    // an index past the last bar.
    if (Button != platform::LeftButton || at(Index) >= BarRects[at(group)].size())
        return;
    PictureBox* m = slider(group, which, Index);
    PictureBox* partner = slider(group, which == Top ? Bottom : Top, Index);
    if (!m || !partner)
        return;
    PictureBox& pic = *picVPR[at(group)];
    const QPointF place = pic.childPosition(*m);
    // X is measured from the mark, which itself moves, so each move starts from the current place.
    // Grabbed at 60 twips and now at 90, with 30 twips to the unit, the mark goes one unit to the
    // right.
    const double newLeft = place.x() - (SliderDownX - X) / TwipsPerUnit[at(group)];
    // The middle of the mark is what points at the ratio: it is tested against the bar and later
    // turned into the weight.
    const auto c = static_cast<float>(newLeft + pic.childSize(*m).width() / 2);
    // A place outside the bar is ignored; the next move is tested afresh.
    if (!CheckMarkPosition(BarRects[at(group)][at(Index)], c))
        return;
    pic.placeChild(*m, newLeft, place.y());
    // The partner copies the x the mark really received and keeps its own height. Both marks must
    // be in place before UpdateSliderRatio, which lines up other marks with them.
    pic.placeChild(*partner, pic.childPosition(*m).x(), pic.childPosition(*partner).y());
    UpdateSliderRatio(Index, group, c);
}

void frmSliders::picSlider_MouseUp(int, SliderMark, int, int Button)
{
    if (Button != platform::LeftButton)
        return;
    // The count goes up before the run because it is the number under which the run is solved and
    // drawn. A click without a drag also adds a run.
    ++RunCount;
    runLoop();
}

void frmSliders::UpdateSliderRatio(int Index, int Group, float X)
{
    if (Group != 0 && Group != 1)
        return;
    const auto g = at(Group);
    mdMain& d = data();
    const Currency weight = SliderWeight(EntryAt(d, Group, Index), BarRects[g][at(Index)], X);
    // Setting one weight can affect several ratios; the returned indexes name the bars to redraw.
    const std::vector<int> changed = SetSliderWeight(d, Group, Index, weight);
    PictureBox& pic = *picVPR[g];
    // The dragged bar's side is read before the loop and used for every changed bar, together with
    // the same X.
    const RatioSide side = BarRects[g][at(Index)].Side;
    PictureBox* dragged = slider(Group, Bottom, Index);
    for (const int j : changed) {
        RedrawSliderBar(pic, BarRects[g][at(j)], X, side);
        // Both marks of each changed ratio move to the x of the dragged bar's lower mark and keep
        // their own y.
        for (int which = 0; which < 2; ++which)
            if (PictureBox* own = slider(Group, static_cast<SliderMark>(which), j); own && dragged)
                pic.placeChild(*own, pic.childPosition(*dragged).x(), pic.childPosition(*own).y());
    }
    PrintSliderWeights(pic, d, Group, BarRects[g]);
    pic.refresh();
}

void frmSliders::ShowIntervalTip(int Index, int Group)
{
    if ((Group != 0 && Group != 1) || Index < 0 || Index >= GroupCount(data(), Group))
        return;
    const QString G = Group == 0 ? QStringLiteral("Wb") : QStringLiteral("Wc");
    const ValuePrefRegion& t = EntryAt(data(), Group, Index);
    PictureBox& indicator = *picAttIndicator[at(Group)];
    // Positions are shown counting from 1: the first benefit ratio against a reference at position
    // 2, with bounds 0.5 and 2, reads "Wb1/Wb3: [0.5, 2]".
    indicator.setToolTip(G + QString::number(Index + 1) + u'/' + G + QString::number(GroupRefPos(data(), Group) + 1)
                         + QStringLiteral(": [") + TipBound(t.Lower) + QStringLiteral(", ") + TipBound(t.Upper)
                         + u']');
    PictureBox& pic = *picVPR[at(Group)];
    // The indicator goes to the left edge, with its lower edge level with the top of the lower
    // mark.
    if (PictureBox* bottom = slider(Group, Bottom, Index))
        pic.placeChild(indicator, -4.5, pic.childPosition(*bottom).y() - pic.childSize(indicator).height());
    indicator.raise();
    indicator.setVisible(true);
}

// --- runs ------------------------------------------------------------------------------------------------

void frmSliders::EvaluateAllAlts()
{
    // Numbering starts again at 1 on every load, so a Reset begins a fresh chart.
    RunCount = 1;
    runLoop();
}

void frmSliders::runLoop()
{
    // The aggregated pair must be renewed first, because the programs are solved on it; otherwise
    // the run would repeat the scores of the former weights.
    engine_->PairAggValues = CalAggValuesForPair(data());
    engine_->RunPairPrograms(RunCount);
}

// --- buttons ---------------------------------------------------------------------------------------------

void frmSliders::cmdClose_Click()
{
    // The document's own results, as they were read: this form changes none of them.
    const mdMain& d = data();
    const common::DocResults& r = d.DocResults;
    VariantArray W(0, d.AttNum() - 1), U(0, d.AttNum() - 1), L(0, d.AttNum() - 1);
    VariantArray P(0, d.AltNum() - 1), R(0, d.AltNum() - 1);
    for (int j = 0; j < d.AttNum(); ++j) {
        W(j) = r.FinalWeights[at(j)];
        U(j) = r.FinalWeightsU[at(j)];
        L(j) = r.FinalWeightsL[at(j)];
    }
    for (int i = 0; i < d.AltNum(); ++i) {
        P(i) = r.AltPriorityVal[at(i)];
        R(i) = r.AltPriOrder[at(i)];
    }
    // The results are handed over before the form is cancelled and the solver released.
    raise([&](SndFormEvents& e) { e.ExportData(W, U, L, P, R); });
    cancel();
    if (engine_)
        engine_->mSimplo.reset();
}

// Leaves like Close, but raises no ExportData.
void frmSliders::cmdCancel_Click()
{
    cancel();
    if (engine_)
        engine_->mSimplo.reset();
}

void frmSliders::cmdReset_Click()
{
    for (int g = 0; g < 2; ++g)
        for (auto& marks : picSlider[at(g)])
            for (int k = marks->upperBound(); k >= 1; --k)
                marks->unload(k);
    // The engine survives the Reset, so its scores must be emptied here or the earlier runs would
    // stay beside the new run 1.
    engine_->RunScores.clear();
    onLoad();
}

void frmSliders::cmdViewLegend_Click()
{
    raise([](SndFormEvents& e) { e.ShowLegend(); });
}

void frmSliders::cmdHelp_Click()
{
    showHelp(5005005);
}

// --- the engine's view -----------------------------------------------------------------------------------

void frmSliders::Progress(int evaluated)
{
    // The chart's frame and earlier runs stay as they are during a run: after the first alternative only
    // the new bar changes, so only it is drawn.
    if (evaluated <= 1)
        DrawValueEffScores(charts(), *picRobstDist, data(), engine_->RunScores, RunCount);
    else
        DrawValueEffScore(charts(), *picRobstDist, data(), engine_->RunScores, RunCount, evaluated - 1);
    // Refreshing at each report lets the bars appear one by one while the run is still going on.
    picRobstDist->refresh();
}

} // namespace snddea
