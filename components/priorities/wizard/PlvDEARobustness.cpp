// Steps 5 and 6 of the DEA page: the efficiency robustness of a chosen alternative over every pair of
// corners, as a distribution chart with its figures and as the table of robustness indicators and ranks.
#include "DeaPageLayout.h"
#include "frmPlvDEA.h"

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TabStrip.h>
#include <platform/drawing/PictureBox.h>
#include <platform/grid/FlexGrid.h>
#include <platform/ui/MsgBox.h>
#include <widgets/VerticalBars.h>

#include <QElapsedTimer>

namespace prilvane {

using namespace dea_layout;

void frmPlvDEA::buildRobustnessStep()
{
    using platform::moveControl;
    platform::PictureBox& step = *picTabs[5];
    tsEffRobust = new platform::TabStrip(&step);
    tsEffRobust->addTab(QStringLiteral("Efficiency distribution"), QStringLiteral("EffDistrib"));
    tsEffRobust->addTab(QStringLiteral("Priorities of the alternatives"), QStringLiteral("AltPrio"));
    moveControl(*tsEffRobust, 60, 60, PageWidth - 120, PageHeight - 120);
    const double panelHeight = PageHeight - 600;
    for (int p = 6; p <= 7; ++p) {
        picTabCont[static_cast<std::size_t>(p)] = new platform::PictureBox(&step);
        picTabCont[static_cast<std::size_t>(p)]->setBackColor(ButtonFace);
        moveControl(*picTabCont[static_cast<std::size_t>(p)], 120, 480, PageWidth - 240, panelHeight);
    }

    platform::PictureBox& distribution = *picTabCont[6];
    lblAltList = new platform::Label(QStringLiteral("Target alternative:"), &distribution);
    moveControl(*lblAltList, 60, 120, 1680, 255);
    cmbAltList = new platform::ComboBox(platform::ComboBox::DropdownList, &distribution);
    moveControl(*cmbAltList, 1800, 60, 3600, 315);
    cmdDistType = new platform::CommandButton(QStringLiteral("Frequency"), &distribution);
    moveControl(*cmdDistType, 5520, 60, 1215, 315);
    picRobstDist = new platform::PictureBox(&distribution);
    picRobstDist->setBackColor(platform::RGB(255, 255, 255));
    moveControl(*picRobstDist, 60, 480, 7575, panelHeight - 540);
    frameVES = new platform::Frame(QStringLiteral("Valued-efficiency scores (VESs)"), &distribution);
    moveControl(*frameVES, 7800, 420, PageWidth - 240 - 7860, 2700);
    const QString captions[] = {QStringLiteral("Lowset VES.:"), QStringLiteral("Average VES.:"),
                                QStringLiteral("Highest VES.:"), QStringLiteral("Extreme value preferences:"),
                                QStringLiteral("Value-efficient times:")};
    std::array<platform::Label**, 5> values{&lblLVES, &lblAVES, &lblHVES, &lblEVP, &lblValEffTimes};
    for (int k = 0; k < 5; ++k) {
        lblVESCaption[static_cast<std::size_t>(k)] = new platform::Label(captions[k], frameVES);
        moveControl(*lblVESCaption[static_cast<std::size_t>(k)], 120, 360 + 450 * k, 2520, 255);
        *values[static_cast<std::size_t>(k)] = new platform::Label(QString(), frameVES);
        moveControl(**values[static_cast<std::size_t>(k)], 2700, 360 + 450 * k, 1000, 255);
    }

    platform::PictureBox& priorities = *picTabCont[7];
    gridNewAltRobstPri = new platform::FlexGrid(&priorities);
    moveControl(*gridNewAltRobstPri, 60, 60, PageWidth - 360, panelHeight - 720);
    lblRobstNote = new platform::Label(
        QStringLiteral("    R.I. means Robustness Indicator of Efficiency. Its values are within the interval (0, 1),  "
                       "where 1 indicates the current alternative has the most robust valued-efficiency."),
        &priorities);
    lblRobstNote->setWordWrap(true);
    moveControl(*lblRobstNote, 60, panelHeight - 600, PageWidth - 360, 495);
    platform::zOrder(*picTabCont[6], 0);

    connect(cmbAltList, &platform::ComboBox::Click, this, [this] { cmbAltList_Click(); });
    connect(cmdDistType, &platform::CommandButton::Click, this, [this] { cmdDistType_Click(); });
    connect(tsEffRobust, &platform::TabStrip::Click, this, [this] { tsEffRobust_Click(); });
}

void frmPlvDEA::InitRobustnessTest()
{
    core_.InitRobustnessTest();
    // The figures of an earlier visit may come from other intervals: the row starts empty as its
    // figures do.
    for (int i = 0; i < core_.AltNum(); ++i)
        for (int c : {5, 7, 8, 9})
            SetCell(*gridNewAltRobstPri, i + 2, c, QString());
    core_.setIsBusy(1);
    cmbAltList->clearItems();
    for (int i = 0; i < core_.AltNum(); ++i)
        cmbAltList->addItem(QString::number(i + 1) + QStringLiteral(" -- ") + data().DocAlternatives.AltName[i]);
    for (DeaLabel label : {DeaLabel::lblEVP, DeaLabel::lblValEffTimes, DeaLabel::lblLVES, DeaLabel::lblAVES,
                           DeaLabel::lblHVES})
        SetLabelCaption(label, QString());
    tsEffRobust->setSelectedKey(QStringLiteral("EffDistrib"));
    core_.setIsBusy(0);
    // Choosing the first alternative runs its test.
    cmbAltList->setListIndex(0);
}

void frmPlvDEA::cmbAltList_Click()
{
    if (state().IsBusy == 1)
        return;
    const int index = cmbAltList->listIndex();
    if (index < 0)
        return;
    frequencyShown_ = false;
    cmdDistType->setText(QStringLiteral("Frequency"));
    lastOverviewPaint_.invalidate();
    overviewBarsDrawn_ = 0;
    if (const QString refusal = core_.TestAndRankRobustness(index); !refusal.isEmpty())
        platform::MsgBox(refusal, platform::vbOKOnly + platform::vbExclamation, PageCaption);
}

void frmPlvDEA::cmdDistType_Click()
{
    frequencyShown_ = !frequencyShown_;
    if (frequencyShown_) {
        DrawEffFrequency(core_.EffFrequency());
        cmdDistType->setText(QStringLiteral("Overview"));
    } else {
        DrawEffOverview(core_.EffOverview());
        cmdDistType->setText(QStringLiteral("Frequency"));
    }
}

void frmPlvDEA::tsEffRobust_Click()
{
    const int tab = tsEffRobust->selectedItem();
    if (tab == 1 || tab == 2)
        showTabContent(tab + 5);
}

namespace {

// The chart's values as the chart module reads them, Data(j, 1) item j's: of items first .. last alone
// (the chart draws an item without a value as 0, and a range of bars reads no other).
VariantArray ChartData(const EffChart& chart, int first = 1, int last = -1)
{
    const int n = static_cast<int>(chart.Data.size());
    if (last < 0 || last > n)
        last = n;
    if (first > last)
        return VariantArray(0, 0, 1, 1);
    VariantArray data(first, last, 1, 1);
    for (int j = first; j <= last; ++j)
        data(j, 1) = Variant(chart.Data[static_cast<std::size_t>(j - 1)]);
    return data;
}

QStringList ChartNames(const EffChart& chart)
{
    QStringList names{QString()};
    for (std::size_t j = 1; j <= chart.Data.size(); ++j)
        names << (j - 1 < chart.ItemNames.size() ? chart.ItemNames[j - 1] : QString());
    return names;
}

} // namespace

void frmPlvDEA::DrawEffOverview(const EffChart& chart)
{
    charts().GridLineColor = 9;
    charts().GridFullFrame = true;
    const QStringList names = ChartNames(chart);
    // The values after the last that is not 0 are not handed over: the chart draws a missing value as 0,
    // and a test paints its chart whole while few of its thousands of pairs have a score.
    std::size_t valued = chart.Data.size();
    while (valued > 0 && chart.Data[valued - 1] == 0)
        --valued;
    {
        // A test of thousands of pairs draws as many bars, ticks and labels: one painter draws them all.
        const platform::PaintPass pass(*picRobstDist);
        charts().Display_VBarGraphCMain(*picRobstDist, chart.Caption, static_cast<Integer>(names.size() - 1), names,
                                        1, {QString(), chart.SeriesName},
                                        ChartData(chart, 1, static_cast<int>(valued)));
    }
    picRobstDist->refresh();
}

void frmPlvDEA::DrawEffFrequency(const EffChart& chart)
{
    charts().GridLineColor = 9;
    charts().GridFullFrame = true;
    const QStringList names = ChartNames(chart);
    charts().Display_VBarGraphDMain(*picRobstDist, chart.Caption, static_cast<Integer>(names.size() - 1), names, 1,
                                    {QString(), chart.SeriesName}, ChartData(chart));
    picRobstDist->refresh();
}

void frmPlvDEA::DrawEffOverview(const EffChart& overview, int pairsDone)
{
    // Painting every pair's overview would take longer than the test itself: a paint at most every
    // 100 ms, and always the complete chart after the last pair.
    const int bars = static_cast<int>(overview.Data.size());
    const bool last = pairsDone >= bars;
    if (!last && lastOverviewPaint_.isValid() && lastOverviewPaint_.elapsed() < 100)
        return;
    if (overviewBarsDrawn_ == 0 || overviewBars_ != bars || pairsDone < overviewBarsDrawn_) {
        DrawEffOverview(overview);
    } else if (pairsDone > overviewBarsDrawn_ && charts().MaxVal != 0) {
        // The chart stands as the last paint left it, an empty bar for each pair solved since: only their
        // bars are drawn, each over its empty one, which lies within its outline.
        {
            const platform::PaintPass pass(*picRobstDist);
            common::Draw_VerticalBars(*picRobstDist, static_cast<Integer>(bars),
                                      ChartData(overview, overviewBarsDrawn_ + 1, pairsDone), 1,
                                      Variant(charts().MaxVal), overviewBarsDrawn_ + 1, pairsDone);
        }
        picRobstDist->refresh();
    }
    overviewBarsDrawn_ = pairsDone;
    overviewBars_ = bars;
    lastOverviewPaint_.start();
}

void frmPlvDEA::SetLabelCaption(DeaLabel label, const QString& caption)
{
    platform::Label* target = nullptr;
    switch (label) {
    case DeaLabel::lblEVP: target = lblEVP; break;
    case DeaLabel::lblValEffTimes: target = lblValEffTimes; break;
    case DeaLabel::lblLVES: target = lblLVES; break;
    case DeaLabel::lblAVES: target = lblAVES; break;
    case DeaLabel::lblHVES: target = lblHVES; break;
    }
    if (target)
        target->setCaption(caption);
}

} // namespace prilvane
