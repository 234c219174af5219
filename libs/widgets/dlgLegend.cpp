/*
 * Builds a fixed-size legend window and scrolls its entries by sliding a panel behind a container.
 * The entries are drawn once, on load, by the shared chart module; the panel's height is read only
 * after that and the scroll bar's range follows from it, so the two steps cannot be swapped. The
 * OK button and the close box both end in the UnloadLegend event, and nothing here unloads the
 * window.
 */
#include "dlgLegend.h"

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/RangeControls.h>
#include <platform/drawing/PictureBox.h>

#include <algorithm>
#include <cmath>

namespace common {

namespace {

constexpr double ContainerLeft = 120;
constexpr double ContainerTop = 120;
constexpr double ContainerWidth = 3855;
constexpr double ContainerHeight = 3615;
constexpr double ScrollBarWidth = 255;

} // namespace

dlgLegend::dlgLegend(QStringList names, std::shared_ptr<mdPlvGraphs> charts, QWidget* parent, const QString& caption)
    : LegendDialog(parent), picLgdContainer(new platform::PictureBox(this)),
      picLgdPanel(new platform::PictureBox(picLgdContainer)), vsrLgd(new platform::ScrollBar(Qt::Vertical, this)),
      OKButton(new platform::CommandButton(QStringLiteral("OK"), this)), names_(std::move(names)),
      charts_(std::move(charts))
{
    using platform::moveControl;
    setCaption(caption);
    setClientSize(ContainerLeft + ContainerWidth + ScrollBarWidth + 120, 4455);
    moveControl(*picLgdContainer, ContainerLeft, ContainerTop, ContainerWidth, ContainerHeight);
    moveControl(*picLgdPanel, 0, 0, ContainerWidth, ContainerHeight);
    // One white sheet, however short the panel is.
    picLgdContainer->setBackColor(platform::RGB(255, 255, 255));
    picLgdPanel->setBackColor(platform::RGB(255, 255, 255));
    moveControl(*vsrLgd, ContainerLeft + ContainerWidth, ContainerTop, ScrollBarWidth, ContainerHeight);
    // Centres the button in the client width: 120 + 3855 + 255 + 120 = 4350, so its left edge is
    // (4350 - 1215) / 2 = 1567.5.
    moveControl(*OKButton, (ContainerLeft + ContainerWidth + ScrollBarWidth + 120 - 1215) / 2, 3915, 1215, 375);
    OKButton->setDefaultButton(true);
    OKButton->setCancelButton(true);
    connect(OKButton, &platform::CommandButton::Click, this, [this] { OKButton_Click(); });
    connect(vsrLgd, &platform::ScrollBar::Change, this, [this] { vsrLgd_Change(); });
    connect(vsrLgd, &platform::ScrollBar::Scroll, this, [this] { vsrLgd_Scroll(); });
}

void dlgLegend::onLoad()
{
    const auto count = static_cast<Integer>(names_.size());
    // The empty string fills index 0 so that the names start at 1; count leaves it out, so two
    // names give three entries and a count of 2.
    QStringList entries{QString()};
    entries << names_;
    charts_->Display_AltLegend(*picLgdPanel, count, entries);

    // One entry per small step, a container's height per large step, and no further than the panel's end.
    const double entry = 1.5 * std::abs(picLgdPanel->textHeight(entries.value(1)));
    const double overhang = platform::controlHeight(*picLgdPanel) - platform::controlHeight(*picLgdContainer);
    vsrLgd->setMin(0);
    // A panel 5000 high in the container of 3615 overhangs by 1385, which becomes the largest
    // scroll value; a panel that fits gives 0 and a disabled bar.
    vsrLgd->setMax(overhang > 0 ? static_cast<int>(std::ceil(overhang)) : 0);
    vsrLgd->setSmallChange(std::max(1, static_cast<int>(std::lround(entry))));
    vsrLgd->setLargeChange(static_cast<int>(ContainerHeight));
    vsrLgd->setEnabled(overhang > 0);
}

void dlgLegend::OKButton_Click()
{
    raise([](dlgLegendEvents& e) { e.UnloadLegend(); });
}

// Other unload modes pass untouched, so the FormCode unload in WindowReference::release still goes
// through.
void dlgLegend::onQueryUnload(bool& cancel, platform::UnloadMode mode)
{
    // The close box says what OK says; the dialog stays until its owner releases it.
    if (mode != platform::UnloadMode::FormControlMenu)
        return;
    cancel = true;
    OKButton_Click();
}

// The value is the distance scrolled: 500 puts the panel's top at -500, above the container's
// edge.
void dlgLegend::vsrLgd_Change() { platform::setControlTop(*picLgdPanel, -vsrLgd->value()); }

void dlgLegend::vsrLgd_Scroll() { platform::setControlTop(*picLgdPanel, -vsrLgd->value()); }

} // namespace common
