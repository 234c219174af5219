/*
 * Lets the user change weight ratio intervals by dragging arrow marks at the two ends of each bar,
 * and evaluates the model again when a mark is released. Two groups of bars are kept, 0 and 1,
 * each on its own picture and tab but on one common scale. BarRects holds the bars as last drawn,
 * while MarkRects follows the marks during a drag; the shared data gets the resulting ratios.
 * Loading prepares the data, draws the bars and makes the engine, in that order.
 */
#include "frmBars.h"

#include "EfficiencyChartDrawing.h"
#include "MarkImages.h"
#include "RatioBarsDrawing.h"

#include <ConeModel.h>
#include <ModelPreparation.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlEvents.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TabStrip.h>


namespace snddea {

namespace {

using platform::PictureBox;

constexpr platform::OleColor White = 0xFFFFFF;
// The top of the scale marks, inside the header's raised band.
constexpr double ScaleMarkTop = -7.7;
// The marks hang this far below their bar's top.
constexpr double MarkDrop = 4.3;

// A negative index turns into a huge value, so the tests against size() refuse it along with those
// past the end.
std::size_t at(int i)
{
    return static_cast<std::size_t>(i);
}

} // namespace

frmBars::frmBars(std::shared_ptr<mdMain> data, std::shared_ptr<mdGraphs> charts)
    : RegionForm(std::move(data), std::move(charts), BarsForm)
{
    buildControls();
}

frmBars::~frmBars() = default;

void frmBars::buildControls()
{
    // The order fixes the numbers used below: image 1 is the resting look and image 2 the pressed
    // one.
    imgListMarks.add(QString(), BarMarkImage(false));
    imgListMarks.add(QString(), BarMarkImage(true));
    for (int g = 0; g < 2; ++g) {
        platform::Frame* frame = frameVPR[at(g)];
        imgTargetAtt[at(g)]->setPicture(IndicatorImage());
        imgRefAtt[at(g)]->setPicture(IndicatorImage());
        auto* pic = new PictureBox(frame);
        pic->setBackColor(White);
        platform::moveControl(*pic, 210, 540, 4860, 4440);
        picVPR[at(g)] = pic;

        for (int end = 0; end < 2; ++end) {
            PictureBox* element0 = NewSmallPicture(pic, imgListMarks.image(1));
            // Pressed, a mark takes the focus, so that leaving it can give it back its resting look.
            element0->setFocusPolicy(Qt::ClickFocus);
            // The first mark is element 0 of its array; drawGroup loads the others from it once
            // the number of bars is known.
            picMark[at(g)][at(end)] = std::make_unique<MarkArray>(element0);
            MarkArray& marks = *picMark[at(g)][at(end)];
            const auto e = static_cast<MarkEnd>(end);
            // The array hands these mouse handlers the index of the mark concerned, so they are
            // attached once. LostFocus carries no index and is connected mark by mark through
            // connectMark.
            marks.on(&PictureBox::MouseDown, [this, g, e](int index, int button, int, double x, double) {
                picMark_MouseDown(g, e, index, button, x);
            });
            marks.on(&PictureBox::MouseMove, [this, g, e](int index, int button, int, double x, double) {
                picMark_MouseMove(g, e, index, button, x);
            });
            marks.on(&PictureBox::MouseUp, [this, g, e](int index, int button, int, double, double) {
                picMark_MouseUp(g, e, index, button);
            });
            connectMark(g, e, *element0, 0);
            picScaleMark[at(g)][at(end)] = NewSmallPicture(pic, ScaleMarkImage());
        }
        picAttIndicator[at(g)] = NewSmallPicture(pic, IndicatorImage());
    }
    frameWR->setTitle(QStringLiteral("Relative importance (weight ratio Wj/Wr)"));
}

void frmBars::connectMark(int group, MarkEnd end, PictureBox& element, int index)
{
    connect(&platform::controlEvents(element), &platform::ControlEvents::LostFocus, this,
            [this, group, end, index] { picMark_LostFocus(group, end, index); });
}

PictureBox* frmBars::mark(int group, MarkEnd end, int index) const
{
    return (*picMark[at(group)][at(end)])[index];
}

// --- load --------------------------------------------------------------------------------------------

void frmBars::onLoad()
{
    status(QStringLiteral("Loading the Sensitivity Analysis Wizard ..."));
    // There are no implied weights yet, so the envelopment chart stays out of reach until a mark
    // has been released.
    cmdEnvelopChart->setEnabled(false);
    mdMain& d = data();
    d.nB = CountBenefitAtts(d);
    d.nC = d.AttNum() - d.nB;
    // One row per alternative and one column per attribute, all zero until an evaluation fills
    // them.
    d.ImpliedAttWeights.assign(at(d.AltNum()), std::vector<double>(at(d.AttNum()), 0.0));
    LoadVPRIntervals(d);
    SplitAttGroups(d);
    DrawRatioBars();
    tsVPRs->setSelectedItem(1);
    SaveOrigEfficiencies(d);
    DrawOverallEfficiencies(charts(), *picEnvelopmentChart, d);
    makeEngine({.capitalFocusedUnderCRS = true});
    status(QStringLiteral("Move one of the arrow marks to change the relevant weight ratio."));
}

void frmBars::drawGroup(int group, const RatioScale& scale, bool createMarks)
{
    // The scale marks belong to the former bar positions, so they are hidden until ShowScaleMarks
    // places them anew.
    for (PictureBox* s : picScaleMark[at(group)])
        s->setVisible(false);
    PictureBox& pic = *picVPR[at(group)];
    // Mouse positions arrive in twips but children are placed in the picture's scale units;
    // MouseMove converts with this factor.
    TwipsPerUnit[at(group)] = pic.width() * pic.twipsPerPixel() / BarsScaleWidth;
    Scale[at(group)] = scale;
    BarRects[at(group)] = DrawRatioBarsOn(pic, data(), group, scale);
    const int n = static_cast<int>(BarRects[at(group)].size());
    if (createMarks)
        for (int end = 0; end < 2; ++end)
            for (int k = 1; k < n; ++k)
                if (!mark(group, static_cast<MarkEnd>(end), k)) {
                    PictureBox* element = picMark[at(group)][at(end)]->load(k);
                    element->setPicture(imgListMarks.image(1));
                    connectMark(group, static_cast<MarkEnd>(end), *element, k);
                }
    for (int i = 0; i < n; ++i) {
        const BarRect& r = BarRects[at(group)][at(i)];
        for (int end = 0; end < 2; ++end) {
            PictureBox* m = mark(group, static_cast<MarkEnd>(end), i);
            if (!m)
                continue;
            const double x = end == Lower ? r.X1 : r.X2;
            // Half the mark's width is taken off so that its centre sits on the bar's end: a mark
            // 4 units wide for an end at 34 is placed at 32.
            pic.placeChild(*m, x - pic.childSize(*m).width() / 2, r.YTop + MarkDrop);
            m->raise();
            m->setVisible(true);
        }
    }
    // From here the two copies part: a drag changes MarkRects and leaves BarRects as drawn.
    MarkRects[at(group)] = BarRects[at(group)];
    (group == 0 ? data().SelBRatio : data().SelCRatio) = SelectedRatio(data(), group);
    pic.refresh();
}

void frmBars::drawBothGroups(bool createMarks)
{
    // Both groups on one scale.
    const RatioRange range = BarsRange(data());
    // Runs from the smallest lower bound to the largest upper bound of both groups, so that equal
    // ratios stand at equal places on either tab.
    const RatioScale scale = RatioScale::ofRange(range.MinLower, range.MaxUpper);
    for (int g = 0; g < 2; ++g) {
        picVPR[at(g)]->setAutoRedraw(true);
        drawGroup(g, scale, createMarks);
    }
}

void frmBars::DrawRatioBars()
{
    drawBothGroups(true);
}

void frmBars::RedrawRatioBars()
{
    drawBothGroups(false);
}

// --- the marks ---------------------------------------------------------------------------------------

void frmBars::picMark_MouseDown(int group, MarkEnd end, int Index, int, double X)
{
    if (PictureBox* m = mark(group, end, Index))
        m->setPicture(imgListMarks.image(2));
    // Remembers where within the mark it was grabbed, so that the mark does not jump to the
    // pointer on the first move.
    MarkDownX = static_cast<float>(X);
    ShowScaleMarks(Index, group);
    ShowRatioPanel(Index, group);
    (group == 0 ? data().SelBRatio : data().SelCRatio) = Index;
}

void frmBars::picMark_MouseMove(int group, MarkEnd end, int Index, int Button, double X)
{
    if (Button != platform::LeftButton)
        return;
    PictureBox* m = mark(group, end, Index);
    if (!m || at(Index) >= MarkRects[at(group)].size())
        return;
    PictureBox& pic = *picVPR[at(group)];
    const QPointF place = pic.childPosition(*m);
    // The move is the distance from the grab point, added to the mark's present place. With 48
    // twips per unit, a mark at 30 that was grabbed at 60 and now reports 156 moves by 96 / 48 = 2
    // units to 32.
    const double left = place.x() + (X - MarkDownX) / TwipsPerUnit[at(group)];
    // The bound lies at the mark's centre, not its left edge, so the centre is what gets checked
    // and stored.
    const auto c = static_cast<float>(left + pic.childSize(*m).width() / 2);
    BarRect& current = MarkRects[at(group)][at(Index)];
    // Refused silently: the mark stays where it is.
    if (!CheckMarkPosition(current, c))
        return;
    pic.placeChild(*m, left, place.y());
    (end == Lower ? current.X1 : current.X2) = c;
    // Both calls read MarkRects, so they have to follow the assignment of the new end.
    ShowScaleMarks(Index, group);
    UpdateRatioFromMarks(Index, group);
}

void frmBars::picMark_MouseUp(int, MarkEnd, int, int Button)
{
    // The evaluation waits for the release; while dragging, just the ratios and bars are updated.
    if (Button != platform::LeftButton)
        return;
    BusyScope busy(*this);
    status(QStringLiteral("Preparing data ..."));
    mdMain& d = data();
    // When no vertices can be computed the evaluation is skipped, and the aggregated values stay
    // as they were. The order matters: vertices, then aggregated values, then the programs.
    if (CalVPRVertices(d)) {
        CalAggValues(d);
        engine_->RunValueFocusedDEA();
    }
    cmdEnvelopChart->setEnabled(true);
}

void frmBars::picMark_LostFocus(int group, MarkEnd end, int Index)
{
    if (PictureBox* m = mark(group, end, Index))
        m->setPicture(imgListMarks.image(1));
}

void frmBars::UpdateRatioFromMarks(int Index, int Group)
{
    if (Group != 0 && Group != 1)
        return;
    const auto g = at(Group);
    // The qualifier picks the free function; the bare name would find this method. It writes the
    // ratios into the data and returns the bars that changed, which can be more than the one
    // dragged.
    const std::vector<int> changed = snddea::UpdateRatioFromMarks(data(), Group, Index, Scale[g], MarkRects[g]);
    PictureBox& pic = *picVPR[g];
    const RatioSide side = BarRects[g][at(Index)].Side;
    for (const int j : changed) {
        RedrawRatioBar(pic, BarRects[g][at(j)], MarkRects[g][at(j)], side);
        for (int end = 0; end < 2; ++end) {
            PictureBox* own = mark(Group, static_cast<MarkEnd>(end), j);
            PictureBox* dragged = mark(Group, static_cast<MarkEnd>(end), Index);
            // Another changed bar's marks take the x of the dragged bar's marks, end by end, and
            // keep their own height.
            if (own && dragged && own != dragged)
                pic.placeChild(*own, pic.childPosition(*dragged).x(), pic.childPosition(*own).y());
        }
    }
    pic.refresh();
}

void frmBars::ShowScaleMarks(int Index, int Group)
{
    // Also covers an empty group, for which no index is valid.
    if ((Group != 0 && Group != 1) || at(Index) >= MarkRects[at(Group)].size())
        return;
    const BarRect& r = MarkRects[at(Group)][at(Index)];
    PictureBox& pic = *picVPR[at(Group)];
    for (int end = 0; end < 2; ++end) {
        PictureBox& s = *picScaleMark[at(Group)][at(end)];
        const double x = end == Lower ? r.X1 : r.X2;
        pic.placeChild(s, x - pic.childSize(s).width() / 2, ScaleMarkTop);
        s.raise();
        s.setVisible(true);
    }
}

void frmBars::ShowRatioPanel(int Index, int Group)
{
    if (Group != 0 && Group != 1)
        return;
    const mdMain& d = data();
    const std::vector<int>& list = GroupList(d, Group);
    const int refPos = GroupRefPos(d, Group);
    if (at(Index) >= list.size() || at(refPos) >= list.size())
        return;
    showRatioCaptions(Group, Index, refPos);
    // A ratio below 1 is shown as its inverse, the reference's weight first.
    const ValuePrefRegion& e = EntryAt(d, Group, Index);
    // Inverting swaps the bounds: an interval from 0.25 to 0.8 with value 0.5 is shown as 1 / 0.8
    // = 1.25 to 1 / 0.25 = 4. The divisions rely on positive bounds, which the wizard object
    // checks before it makes this form.
    if (e.Value < 1) {
        showRatioPanel(Group, refPos, Index);
        showRatioBounds(1.0 / e.Upper, 1.0 / e.Lower);
    } else {
        showRatioPanel(Group, Index, refPos);
        showRatioBounds(e.Lower, e.Upper);
    }
    PictureBox& pic = *picVPR[at(Group)];
    PictureBox& indicator = *picAttIndicator[at(Group)];
    if (PictureBox* lower = mark(Group, Lower, Index)) {
        // Taking off the indicator's own height puts its bottom edge level with the top of the
        // lower mark.
        pic.placeChild(indicator, -4.5, pic.childPosition(*lower).y() - pic.childSize(indicator).height());
        indicator.raise();
        indicator.setVisible(true);
    }
}

// --- tabs and buttons ----------------------------------------------------------------------------------

void frmBars::tsVPRs_Click()
{
    const int tab = tsVPRs->selectedItem();
    if (tab != 1 && tab != 2)
        return;
    // Tabs count from 1 and groups from 0, so tab 2 brings the frame of group 1 to the front with
    // its last selected ratio.
    const int group = tab - 1;
    platform::zOrder(*frameVPR[at(group)], 0);
    const int sel = group == 0 ? data().SelBRatio : data().SelCRatio;
    ShowScaleMarks(sel, group);
    ShowRatioPanel(sel, group);
}

void frmBars::cmdRestore_Click()
{
    mdMain& d = data();
    // The intervals are reloaded first because the bars are drawn from them. The marks already
    // exist and are just moved back; no evaluation is run.
    LoadVPRIntervals(d);
    RedrawRatioBars();
    tsVPRs->setSelectedItem(1);
    DrawOverallEfficiencies(charts(), *picEnvelopmentChart, d);
    picEnvelopmentChart->refresh();
}

void frmBars::cmdCancel_Click()
{
    cancel();
    // The engine is missing if Cancel comes before the load has made it. It is used after the
    // close request was raised, so the form has to survive that event.
    if (engine_)
        engine_->mSimplo.reset();
}

} // namespace snddea
