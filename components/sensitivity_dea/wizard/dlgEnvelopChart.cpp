/*
 * Draws the envelopment chart for one targeted alternative and redraws it when another is chosen
 * in the list. Loading fills the list, targets the first entry and draws once; afterwards each
 * click stores the new index in the shared data and draws again. The points are computed afresh
 * from the data for each drawing, and the chart module does the painting.
 */
#include "dlgEnvelopChart.h"

#include <EnvelopmentData.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/drawing/PictureBox.h>
#include <platform/ui/Hourglass.h>

namespace snddea {

dlgEnvelopChart::dlgEnvelopChart(std::shared_ptr<mdMain> data, std::shared_ptr<mdGraphs> charts, QWidget* parent)
    : EnvelopChartDialog(parent), data_(std::move(data)), charts_(std::move(charts))
{
    setCaption(QStringLiteral("Envelopment Chart"));
    // The chart is wide enough for the x caption, placed right of the frame, in the substitute face.
    setClientSize(9450, 5700);
    auto* caption = new platform::Label(QStringLiteral("&Targeted alternatives"), this);
    platform::moveControl(*caption, 120, 120, 2640, 255);
    lstAlternatives = new platform::ListBox(this);
    platform::moveControl(*lstAlternatives, 120, 420, 2640, 4200);
    // The label's mnemonic, Alt+T, moves the focus to its buddy, the list.
    caption->setBuddy(lstAlternatives);
    lblCurAlt = new platform::Label(QString(), this);
    platform::moveControl(*lblCurAlt, 120, 4740, 2640, 255);
    picEnvelopmentChart = new platform::PictureBox(this);
    picEnvelopmentChart->setBackColor(0xFFFFFF);
    platform::moveControl(*picEnvelopmentChart, 2880, 120, 6450, 4980);
    cmdClose = new platform::CommandButton(QStringLiteral("&Close"), this);
    platform::moveControl(*cmdClose, 8010, 5220, 1320, 375);
    cmdClose->setCancelButton(true);
    connect(lstAlternatives, &platform::ListBox::Click, this, [this] { lstAlternatives_Click(); });
    connect(cmdClose, &platform::CommandButton::Click, this, [this] { cmdClose_Click(); });
}

void dlgEnvelopChart::onLoad()
{
    mdMain& d = *data_;
    // Selecting the first entry by code can raise Click like a user's choice. The flag makes
    // lstAlternatives_Click return at once, so the load draws one chart and not two; it has to be
    // cleared at the end or later clicks would do nothing.
    d.EnvelopChartLoading = true;
    for (int i = 0; i < d.AltNum(); ++i)
        lstAlternatives->addItem(QString::number(i + 1) + QStringLiteral(" -- ")
                                 + d.DocAlternatives.AltName[static_cast<std::size_t>(i)]);
    lstAlternatives->setListIndex(0);
    // A list index of -1, meaning no selection, becomes 0. AltName is read at that place, so the
    // decision needs at least one alternative.
    const int index = std::max(lstAlternatives->listIndex(), 0);
    lblCurAlt->setCaption(d.DocAlternatives.AltName[static_cast<std::size_t>(index)]);
    d.TargetAltIndex = index;
    DrawEnvelopChart(d.TargetAltIndex, *picEnvelopmentChart);
    d.EnvelopChartLoading = false;
}

void dlgEnvelopChart::lstAlternatives_Click()
{
    mdMain& d = *data_;
    if (d.EnvelopChartLoading)
        return;
    const int index = lstAlternatives->listIndex();
    // Without a selection the last target and its chart stay as they are.
    if (index < 0)
        return;
    // Lives to the end of the method, so it covers the whole computation and drawing.
    platform::Hourglass busy;
    lblCurAlt->setCaption(d.DocAlternatives.AltName[static_cast<std::size_t>(index)]);
    d.TargetAltIndex = index;
    DrawEnvelopChart(d.TargetAltIndex, *picEnvelopmentChart);
}

void dlgEnvelopChart::DrawEnvelopChart(int t, platform::PictureBox& picture)
{
    const mdMain& d = *data_;
    const VariantArray XY = EnvelopmentTable(d, t);
    const QStringList captions{QString(), QStringLiteral("Agg.C."), QStringLiteral("Agg.B.")};
    picture.setAutoRedraw(true);
    const auto target = static_cast<Integer>(t);
    const auto points = static_cast<Integer>(d.AltNum());
    // Constant returns to scale have a drawing routine of their own; every other type shares the
    // second one. Both get the same table, target and captions.
    if (d.RTSType == ReturnsToScale::Constant)
        charts_->Display_EnvelopGraphBMain(target, picture, QString(), 2, captions, points, XY);
    else
        charts_->Display_EnvelopGraphAMain(target, picture, QString(), 2, captions, points, XY);
    picture.refresh();
    ++drawings_;
}

void dlgEnvelopChart::cmdClose_Click()
{
    raise([](dlgEnvelopChartEvents& e) { e.UnloadEnvelopChart(); });
}

void dlgEnvelopChart::onQueryUnload(bool& cancel, platform::UnloadMode mode)
{
    // The close box is Close: the dialog stays until its object hides it.
    if (mode != platform::UnloadMode::FormControlMenu)
        return;
    // The unload is refused and Close raised in its place, so the button and the close box take
    // the same path.
    cancel = true;
    cmdClose_Click();
}

} // namespace snddea
