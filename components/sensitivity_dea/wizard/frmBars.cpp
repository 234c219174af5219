#include "frmBars.h"

#include "EfficiencyChartDrawing.h"
#include "MarkImages.h"
#include "RatioBarsDrawing.h"

#include <ConeModel.h>
#include <ModelPreparation.h>

#include <platform/components/Component.h>
#include <platform/controls/Buttons.h>
#include <platform/controls/ControlEvents.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TabStrip.h>
#include <platform/core/Format.h>
#include <platform/core/Strings.h>
#include <platform/ui/Help.h>

#include <QDir>

namespace snddea {

namespace {

using platform::PictureBox;

constexpr platform::OleColor White = 0xFFFFFF;
// The top of the scale marks, inside the header's raised band.
constexpr double ScaleMarkTop = -7.7;
// The marks hang this far below their bar's top.
constexpr double MarkDrop = 4.3;

std::size_t at(int i)
{
    return static_cast<std::size_t>(i);
}

platform::Label* label(const QString& caption, QWidget* parent, double left, double top, double width, double height)
{
    auto* l = new platform::Label(caption, parent);
    platform::moveControl(*l, left, top, width, height);
    return l;
}

platform::CommandButton* button(const QString& caption, QWidget* parent, double left, double top, double width)
{
    auto* b = new platform::CommandButton(caption, parent);
    platform::moveControl(*b, left, top, width, 375);
    return b;
}

PictureBox* smallPicture(QWidget* parent, const QPixmap& image)
{
    auto* p = new PictureBox(parent);
    p->setFixedSize(image.size());
    p->setPicture(image);
    p->setVisible(false);
    return p;
}

QString Ratio(double r)
{
    return platform::Format(platform::Variant(r), QStringLiteral("0.00")) + QStringLiteral("/1");
}

} // namespace

frmBars::frmBars(std::shared_ptr<mdMain> data, std::shared_ptr<mdGraphs> charts)
    : SndForm(std::move(data), std::move(charts), 0)
{
    setCaption(QStringLiteral("Sensitivity Analysis Wizard: DEA"));
    buildControls();
}

frmBars::~frmBars() = default;

void frmBars::buildControls()
{
    setClientSize(10500, 6720);
    imgListMarks.add(QString(), BarMarkImage(false));
    imgListMarks.add(QString(), BarMarkImage(true));

    tsVPRs = new platform::TabStrip(this);
    tsVPRs->addTab(QStringLiteral("VPR on benefits"), QStringLiteral("VPRB"));
    tsVPRs->addTab(QStringLiteral("VPR on costs"), QStringLiteral("VPRC"));
    platform::moveControl(*tsVPRs, 120, 120, 5400, 5880);
    picTabs = new PictureBox(this);
    picTabs->setBackColor(platform::vbButtonFace);
    platform::moveControl(*picTabs, 180, 480, 5280, 5460);
    for (int g = 0; g < 2; ++g) {
        auto* frame = new platform::Frame(QString(), picTabs);
        frame->setAutoFillBackground(true); // the front frame covers the other
        platform::moveControl(*frame, 0, 0, 5280, 5460);
        frameVPR[at(g)] = frame;
        imgTargetAtt[at(g)] = new platform::ImageBox(frame);
        imgTargetAtt[at(g)]->setPicture(IndicatorImage());
        platform::moveControl(*imgTargetAtt[at(g)], 240, 210, 270, 270);
        lblChartTarAtt[at(g)] = label(QString(), frame, 570, 210, 4500, 255);
        auto* pic = new PictureBox(frame);
        pic->setBackColor(White);
        platform::moveControl(*pic, 210, 540, 4860, 4440);
        picVPR[at(g)] = pic;
        lblChartRefAtt[at(g)] = label(QString(), frame, 360, 5100, 4200, 255);
        lblChartRefAtt[at(g)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        imgRefAtt[at(g)] = new platform::ImageBox(frame);
        imgRefAtt[at(g)]->setPicture(IndicatorImage());
        platform::moveControl(*imgRefAtt[at(g)], 4620, 5100, 270, 270);

        for (int end = 0; end < 2; ++end) {
            PictureBox* element0 = smallPicture(pic, imgListMarks.image(1));
            // Pressed, a mark takes the focus, so that leaving it can give it back its resting look.
            element0->setFocusPolicy(Qt::ClickFocus);
            picMark[at(g)][at(end)] = std::make_unique<MarkArray>(element0);
            MarkArray& marks = *picMark[at(g)][at(end)];
            const auto e = static_cast<MarkEnd>(end);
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
            picScaleMark[at(g)][at(end)] = smallPicture(pic, ScaleMarkImage());
        }
        picAttIndicator[at(g)] = smallPicture(pic, IndicatorImage());
    }

    frameWR = new platform::Frame(QStringLiteral("Relative importance (weight ratio Wj/Wr)"), this);
    platform::moveControl(*frameWR, 5640, 120, 4740, 780);
    label(QStringLiteral("From:"), frameWR, 180, 360, 540, 255);
    lblWRLower = label(QString(), frameWR, 780, 360, 1200, 255);
    label(QStringLiteral("To:"), frameWR, 2340, 360, 420, 255);
    lblWRUpper = label(QString(), frameWR, 2820, 360, 1200, 255);

    picEnvelopmentChart = new PictureBox(this);
    picEnvelopmentChart->setBackColor(White);
    picEnvelopmentChart->setAutoRedraw(true);
    platform::moveControl(*picEnvelopmentChart, 5640, 1020, 4740, 4980);

    cmdRestore = button(QStringLiteral("&Restore"), this, 120, 6180, 1110);
    cmdEnvelopChart = button(QStringLiteral("&Envelopment Chart"), this, 1290, 6180, 1890);
    cmdReEval = button(QStringLiteral("&Evaluate again"), this, 3240, 6180, 1440);
    cmdSimploSettings = button(QStringLiteral("&Model Settings"), this, 4740, 6180, 1440);
    cmdHelp = button(QStringLiteral("&Help"), this, 6240, 6180, 1110);
    cmdCancel = button(QStringLiteral("&Cancel"), this, 7410, 6180, 1110);
    cmdClose = button(QStringLiteral("C&lose"), this, 8580, 6180, 1110);
    cmdCancel->setCancelButton(true);

    connect(tsVPRs, &platform::TabStrip::Click, this, [this] { tsVPRs_Click(); });
    connect(cmdRestore, &platform::CommandButton::Click, this, [this] { cmdRestore_Click(); });
    connect(cmdEnvelopChart, &platform::CommandButton::Click, this, [this] { cmdEnvelopChart_Click(); });
    connect(cmdReEval, &platform::CommandButton::Click, this, [this] { cmdReEval_Click(); });
    connect(cmdSimploSettings, &platform::CommandButton::Click, this, [this] { cmdSimploSettings_Click(); });
    connect(cmdHelp, &platform::CommandButton::Click, this, [this] { cmdHelp_Click(); });
    connect(cmdCancel, &platform::CommandButton::Click, this, [this] { cmdCancel_Click(); });
    connect(cmdClose, &platform::CommandButton::Click, this, [this] { cmdClose_Click(); });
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
    cmdEnvelopChart->setEnabled(false);
    mdMain& d = data();
    d.nB = CountBenefitAtts(d);
    d.nC = d.AttNum() - d.nB;
    d.ImpliedAttWeights.assign(at(d.AltNum()), std::vector<double>(at(d.AttNum()), 0.0));
    LoadVPRIntervals(d);
    SplitAttGroups(d);
    DrawRatioBars();
    tsVPRs->setSelectedItem(1);
    SaveOrigEfficiencies(d);
    DrawOverallEfficiencies(charts(), *picEnvelopmentChart, d);
    if (!engine_ || !engine_->mSimplo)
        engine_ = std::make_unique<DeaEngine>(d, static_cast<EngineView&>(*this),
                                              platform::CreateObject<clsSimplo>(QString::fromLatin1(clsSimploClassId)),
                                              EngineOptions{.capitalFocusedUnderCRS = true});
    status(QStringLiteral("Move one of the arrow marks to change the relevant weight ratio."));
}

void frmBars::drawGroup(int group, const RatioScale& scale, bool createMarks)
{
    for (PictureBox* s : picScaleMark[at(group)])
        s->setVisible(false);
    PictureBox& pic = *picVPR[at(group)];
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
            pic.placeChild(*m, x - pic.childSize(*m).width() / 2, r.YTop + MarkDrop);
            m->raise();
            m->setVisible(true);
        }
    }
    MarkRects[at(group)] = BarRects[at(group)];
    (group == 0 ? data().SelBRatio : data().SelCRatio) = SelectedRatio(data(), group);
    pic.refresh();
}

void frmBars::DrawRatioBars()
{
    const RatioRange range = BarsRange(data());
    const RatioScale scale = RatioScale::ofRange(range.MinLower, range.MaxUpper);
    for (int g = 0; g < 2; ++g) {
        picVPR[at(g)]->setAutoRedraw(true);
        drawGroup(g, scale, true);
    }
}

void frmBars::RedrawRatioBars()
{
    const RatioRange range = BarsRange(data());
    const RatioScale scale = RatioScale::ofRange(range.MinLower, range.MaxUpper);
    for (int g = 0; g < 2; ++g) {
        picVPR[at(g)]->setAutoRedraw(true);
        drawGroup(g, scale, false);
    }
}

// --- the marks ---------------------------------------------------------------------------------------

void frmBars::picMark_MouseDown(int group, MarkEnd end, int Index, int, double X)
{
    if (PictureBox* m = mark(group, end, Index))
        m->setPicture(imgListMarks.image(2));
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
    const double left = place.x() + (X - MarkDownX) / TwipsPerUnit[at(group)];
    const auto c = static_cast<float>(left + pic.childSize(*m).width() / 2);
    BarRect& current = MarkRects[at(group)][at(Index)];
    // Refused silently: the mark stays where it is.
    if (!CheckMarkPosition(current, c))
        return;
    pic.placeChild(*m, left, place.y());
    (end == Lower ? current.X1 : current.X2) = c;
    ShowScaleMarks(Index, group);
    UpdateRatioFromMarks(Index, group);
}

void frmBars::picMark_MouseUp(int, MarkEnd, int, int Button)
{
    if (Button != platform::LeftButton)
        return;
    BusyScope busy(*this);
    status(QStringLiteral("Preparing data ..."));
    mdMain& d = data();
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
    const std::vector<int> changed = snddea::UpdateRatioFromMarks(data(), Group, Index, Scale[g], MarkRects[g]);
    PictureBox& pic = *picVPR[g];
    const RatioSide side = BarRects[g][at(Index)].Side;
    for (const int j : changed) {
        RedrawRatioBar(pic, BarRects[g][at(j)], MarkRects[g][at(j)], side);
        for (int end = 0; end < 2; ++end) {
            PictureBox* own = mark(Group, static_cast<MarkEnd>(end), j);
            PictureBox* dragged = mark(Group, static_cast<MarkEnd>(end), Index);
            if (own && dragged && own != dragged)
                pic.placeChild(*own, pic.childPosition(*dragged).x(), pic.childPosition(*own).y());
        }
    }
    pic.refresh();
}

void frmBars::ShowScaleMarks(int Index, int Group)
{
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
    const QString G = Group == 0 ? QStringLiteral("Wb") : QStringLiteral("Wc");
    const int t = list[at(Index)];
    const int r = list[at(refPos)];
    const QString target = G + QString::number(Index + 1);
    const QString reference = G + QString::number(refPos + 1);
    lblChartTarAtt[at(Group)]->setCaption(d.DocAttributes.AttName[at(t)] + QStringLiteral(" (") + target + u')');
    lblChartRefAtt[at(Group)]->setCaption(d.DocAttributes.AttName[at(r)] + QStringLiteral(" (") + reference + u')');
    imgTargetAtt[at(Group)]->setToolTip(d.DocAttributes.AttDefinition[at(t)]);
    imgRefAtt[at(Group)]->setToolTip(d.DocAttributes.AttDefinition[at(r)]);
    const ValuePrefRegion& e = d.ValuePrefRegion[at(t)];
    if (e.Value < 1) {
        frameWR->setTitle(QStringLiteral("Relative importance (weight ratio ") + reference + u'/' + target + u')');
        lblWRLower->setCaption(Ratio(1.0 / e.Upper));
        lblWRUpper->setCaption(Ratio(1.0 / e.Lower));
    } else {
        frameWR->setTitle(QStringLiteral("Relative importance (weight ratio ") + target + u'/' + reference + u')');
        lblWRLower->setCaption(Ratio(e.Lower));
        lblWRUpper->setCaption(Ratio(e.Upper));
    }
    PictureBox& pic = *picVPR[at(Group)];
    PictureBox& indicator = *picAttIndicator[at(Group)];
    if (PictureBox* lower = mark(Group, Lower, Index)) {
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
    const int group = tab - 1;
    platform::zOrder(*frameVPR[at(group)], 0);
    const int sel = group == 0 ? data().SelBRatio : data().SelCRatio;
    ShowScaleMarks(sel, group);
    ShowRatioPanel(sel, group);
}

void frmBars::cmdReEval_Click()
{
    engine_->RunValueFocusedDEA();
}

void frmBars::cmdRestore_Click()
{
    mdMain& d = data();
    LoadVPRIntervals(d);
    RedrawRatioBars();
    tsVPRs->setSelectedItem(1);
    DrawOverallEfficiencies(charts(), *picEnvelopmentChart, d);
    picEnvelopmentChart->refresh();
}

void frmBars::cmdEnvelopChart_Click()
{
    raise([](SndFormEvents& e) { e.ShowEnvelopChart(); });
}

void frmBars::cmdSimploSettings_Click()
{
    raise([](SndFormEvents& e) { e.ShowSimploSettings(); });
}

void frmBars::cmdClose_Click()
{
    ExportArrays out = engine_->ExportResults();
    raise([&](SndFormEvents& e) {
        e.ExportData(out.FinalWeights, out.FinalWeightsU, out.FinalWeightsL, out.AltPriorityVal, out.AltPriOrder);
    });
    cancel();
    if (engine_)
        engine_->mSimplo.reset();
}

void frmBars::cmdCancel_Click()
{
    cancel();
    if (engine_)
        engine_->mSimplo.reset();
}

void frmBars::cmdHelp_Click()
{
    platform::ShowHelp(QDir(data().OrvexDir).filePath(QStringLiteral("Orvex.HLP")), 5005005);
}

// --- the engine's view ---------------------------------------------------------------------------------

void frmBars::SendMasseges(const QString& Msg)
{
    status(Msg);
}

void frmBars::BeginBusy()
{
    if (busyDepth_++ == 0)
        busy_.emplace();
}

void frmBars::EndBusy()
{
    if (--busyDepth_ == 0)
        busy_.reset();
}

void frmBars::Progress(int evaluated)
{
    DrawEffComparison(charts(), *picEnvelopmentChart, data(), evaluated);
    picEnvelopmentChart->refresh();
}

} // namespace snddea
