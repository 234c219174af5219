/*
 * Lays out the window shared by the region forms and carries the commands that work alike in them.
 * Construction only creates and connects controls; the engine comes later from makeEngine, which
 * has to run before evaluating or closing, because both use engine_ directly. During an evaluation
 * the engine reports back through Progress, which redraws the comparison chart. Opening other
 * windows and delivering results go out as events. Arrays indexed by group hold benefits at 0 and
 * costs at 1.
 */
#include "RegionForm.h"

#include "EfficiencyChartDrawing.h"

#include <ConeModel.h>

#include <platform/components/Component.h>
#include <platform/controls/Buttons.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TabStrip.h>
#include <platform/core/Format.h>
#include <platform/core/Strings.h>
#include <platform/drawing/PictureBox.h>


namespace snddea {

namespace {

constexpr platform::OleColor White = 0xFFFFFF;

std::size_t at(int i)
{
    return static_cast<std::size_t>(i);
}

platform::Label* label(const QString& caption, QWidget* parent, double left, double top, double width)
{
    auto* l = new platform::Label(caption, parent);
    platform::moveControl(*l, left, top, width, 255);
    return l;
}

platform::CommandButton* button(const QString& caption, QWidget* parent, double left, double width)
{
    auto* b = new platform::CommandButton(caption, parent);
    platform::moveControl(*b, left, 6180, width, 375);
    return b;
}

QString Ratio(double r)
{
    // A ratio of 0.5 reads "0.50/1".
    return platform::Format(platform::Variant(r), QStringLiteral("0.00")) + QStringLiteral("/1");
}

} // namespace

RegionForm::RegionForm(std::shared_ptr<mdMain> data, std::shared_ptr<mdGraphs> charts, std::int16_t FormID)
    : SndEngineForm(std::move(data), std::move(charts), FormID)
{
    setCaption(QStringLiteral("Sensitivity Analysis Wizard: DEA"));
    setClientSize(10500, 6720);
    tsVPRs = new platform::TabStrip(this);
    tsVPRs->addTab(QStringLiteral("VPR on benefits"), QStringLiteral("VPRB"));
    tsVPRs->addTab(QStringLiteral("VPR on costs"), QStringLiteral("VPRC"));
    platform::moveControl(*tsVPRs, 120, 120, 5400, 5880);
    // A child of the form laid over the tab strip, not a page of it: it starts 360 units below the
    // strip's top, which leaves the tabs uncovered, and ends 60 units inside the other edges.
    picTabs = new platform::PictureBox(this);
    picTabs->setBackColor(platform::vbButtonFace);
    platform::moveControl(*picTabs, 180, 480, 5280, 5460);
    for (int g = 0; g < 2; ++g) {
        auto* frame = new platform::Frame(QString(), picTabs);
        frame->setAutoFillBackground(true); // the front frame covers the other
        // Both group frames fill the same rectangle, so the one in front decides which group is
        // seen.
        platform::moveControl(*frame, 0, 0, 5280, 5460);
        frameVPR[at(g)] = frame;
        imgTargetAtt[at(g)] = new platform::ImageBox(frame);
        platform::moveControl(*imgTargetAtt[at(g)], 240, 180, 270, 270);
        lblChartTarAtt[at(g)] = label(QString(), frame, 570, 210, 4500);
        lblChartRefAtt[at(g)] = label(QString(), frame, 360, 5100, 4200);
        lblChartRefAtt[at(g)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        imgRefAtt[at(g)] = new platform::ImageBox(frame);
        platform::moveControl(*imgRefAtt[at(g)], 4620, 5070, 270, 270);
    }

    frameWR = new platform::Frame(QString(), this);
    platform::moveControl(*frameWR, 5640, 120, 4740, 780);
    label(QStringLiteral("From:"), frameWR, 180, 360, 540);
    lblWRLower = label(QString(), frameWR, 780, 360, 1200);
    label(QStringLiteral("To:"), frameWR, 2340, 360, 420);
    lblWRUpper = label(QString(), frameWR, 2820, 360, 1200);

    picEnvelopmentChart = new platform::PictureBox(this);
    picEnvelopmentChart->setBackColor(White);
    picEnvelopmentChart->setAutoRedraw(true);
    platform::moveControl(*picEnvelopmentChart, 5640, 1020, 4740, 4980);

    cmdRestore = button(QStringLiteral("&Restore"), this, 120, 1110);
    cmdEnvelopChart = button(QStringLiteral("&Envelopment Chart"), this, 1290, 1890);
    cmdReEval = button(QStringLiteral("&Evaluate again"), this, 3240, 1440);
    cmdSimploSettings = button(QStringLiteral("&Model Settings"), this, 4740, 1440);
    cmdHelp = button(QStringLiteral("&Help"), this, 6240, 1110);
    cmdCancel = button(QStringLiteral("&Cancel"), this, 7410, 1110);
    cmdClose = button(QStringLiteral("C&lose"), this, 8580, 1110);
    cmdCancel->setCancelButton(true);

    // Connected only after the tabs were added, so no click from building the strip can arrive
    // here. Three of the handlers are pure virtual in this class; the lambdas look them up at
    // click time, when the derived form is complete.
    connect(tsVPRs, &platform::TabStrip::Click, this, [this] { tsVPRs_Click(); });
    connect(cmdRestore, &platform::CommandButton::Click, this, [this] { cmdRestore_Click(); });
    connect(cmdEnvelopChart, &platform::CommandButton::Click, this, [this] { cmdEnvelopChart_Click(); });
    connect(cmdReEval, &platform::CommandButton::Click, this, [this] { cmdReEval_Click(); });
    connect(cmdSimploSettings, &platform::CommandButton::Click, this, [this] { cmdSimploSettings_Click(); });
    connect(cmdHelp, &platform::CommandButton::Click, this, [this] { cmdHelp_Click(); });
    connect(cmdCancel, &platform::CommandButton::Click, this, [this] { cmdCancel_Click(); });
    connect(cmdClose, &platform::CommandButton::Click, this, [this] { cmdClose_Click(); });
}

RegionForm::~RegionForm() = default;

void RegionForm::makeEngine(EngineOptions options)
{
    // An engine whose solver is still there is kept, and the options passed are then ignored.
    // After cmdClose_Click has released the solver, the next call builds a new engine with a new
    // solver.
    if (!engine_ || !engine_->mSimplo)
        engine_ = std::make_unique<DeaEngine>(data(), static_cast<EngineView&>(*this),
                                              platform::CreateObject<clsSimplo>(QString::fromLatin1(clsSimploClassId)),
                                              options);
}

void RegionForm::showRatioCaptions(int group, int sel, int ref)
{
    const mdMain& d = data();
    const std::vector<int>& list = GroupList(d, group);
    const QString letters = group == 0 ? QStringLiteral("Wb") : QStringLiteral("Wc");
    // A position leads to an attribute through the group's list: with the list {2, 5}, position 1
    // names attribute 5. The caption counts positions from 1, so in the benefit group that
    // attribute is marked (Wb2).
    const auto name = [&](int pos) { return platform::Trim(d.DocAttributes.AttName[at(list[at(pos)])]); };
    lblChartRefAtt[at(group)]->setCaption(name(ref) + QStringLiteral(" (") + letters + QString::number(ref + 1) + u')');
    lblChartTarAtt[at(group)]->setCaption(name(sel) + QStringLiteral(" (") + letters + QString::number(sel + 1) + u')');
    imgRefAtt[at(group)]->setToolTip(d.DocAttributes.AttDefinition[at(list[at(ref)])]);
    imgTargetAtt[at(group)]->setToolTip(d.DocAttributes.AttDefinition[at(list[at(sel)])]);
}

void RegionForm::showRatioPanel(int group, int numerator, int denominator)
{
    const QString letters = group == 0 ? QStringLiteral("Wb") : QStringLiteral("Wc");
    // Positions are shown from 1: numerator 1 over denominator 0 in the cost group reads "weight
    // ratio Wc2/Wc1".
    frameWR->setTitle(QStringLiteral("Relative importance (weight ratio ") + letters + QString::number(numerator + 1)
                      + u'/' + letters + QString::number(denominator + 1) + u')');
}

void RegionForm::showRatioBounds(double lower, double upper)
{
    lblWRLower->setCaption(Ratio(lower));
    lblWRUpper->setCaption(Ratio(upper));
}

void RegionForm::cmdReEval_Click()
{
    engine_->RunValueFocusedDEA();
}

void RegionForm::cmdEnvelopChart_Click()
{
    raise([](SndFormEvents& e) { e.ShowEnvelopChart(); });
}

void RegionForm::cmdSimploSettings_Click()
{
    raise([](SndFormEvents& e) { e.ShowSimploSettings(); });
}

void RegionForm::cmdHelp_Click()
{
    showHelp(5005005);
}

void RegionForm::cmdClose_Click()
{
    // The arrays live in this local and are handed to the event by reference, so it has to outlast
    // the raise below.
    ExportArrays out = engine_->ExportResults();
    raise([&](SndFormEvents& e) {
        e.ExportData(out.FinalWeights, out.FinalWeightsU, out.FinalWeightsL, out.AltPriorityVal, out.AltPriOrder);
    });
    // Comes after the export, so that the results are delivered before the form asks to be closed.
    cancel();
    if (engine_)
        engine_->mSimplo.reset();
}

void RegionForm::Progress(int evaluated)
{
    // Draws the whole chart anew at each step: with evaluated at 3, the first three alternatives
    // show new efficiencies beside the document's.
    DrawEffComparison(charts(), *picEnvelopmentChart, data(), evaluated);
    // Brings the step to the screen while the evaluation is still running.
    picEnvelopmentChart->refresh();
}

} // namespace snddea
