// The legend dialog of the stacked charts: its entries, how far its scroll bar reaches, the drag and the
// track moving the legend alike, and OK, which only says so.
#include <widgets/dlgLegend.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/RangeControls.h>
#include <platform/drawing/PictureBox.h>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace common {
namespace {

// The list starts with Attribute 1 at index 0 and has no empty first slot: names(3) holds three
// strings.
QStringList names(int n)
{
    QStringList list;
    for (int k = 1; k <= n; ++k)
        list << QStringLiteral("Attribute %1").arg(k);
    return list;
}

// load() runs before the legend is handed out, so the panel is already sized and the scroll bar
// has its range although the window was not shown.
std::unique_ptr<dlgLegend> loaded(int n)
{
    auto legend = std::make_unique<dlgLegend>(names(n), std::make_shared<mdPlvGraphs>());
    legend->load();
    return legend;
}

// Height of one line of text without its sign. The tests derive panel height, entry positions and
// scroll steps from it, so they do not depend on the machine's font.
double entryHeight(dlgLegend& legend) { return std::abs(legend.picLgdPanel->textHeight(QStringLiteral("Attribute 1"))); }

TEST(LegendDialog, OneEntryFitsAndDoesNotScroll)
{
    const auto legend = loaded(1);
    EXPECT_EQ(legend->windowTitle(), "Legends for Attributes");
    EXPECT_EQ(legend->OKButton->text(), "OK");
    const double h = entryHeight(*legend);
    // One entry takes 1.5 lines and the panel adds 1000 twips. Controls are whole pixels high,
    // hence the tolerance of 15 twips, one pixel.
    EXPECT_NEAR(platform::controlHeight(*legend->picLgdPanel), 1.5 * h + 1000, 15);
    EXPECT_LE(platform::controlHeight(*legend->picLgdPanel), platform::controlHeight(*legend->picLgdContainer));
    EXPECT_EQ(legend->vsrLgd->max(), 0);
    EXPECT_FALSE(legend->vsrLgd->isEnabled());
    // The entry's box is drawn in series 1's colour, nothing where a second entry would be.
    const double y = 60 + h / 2;
    EXPECT_EQ(legend->picLgdPanel->point(160, y), mdPlvGraphs::ChartPalette(9));
    EXPECT_EQ(legend->picLgdPanel->point(160, y + 1.5 * h), platform::RGB(255, 255, 255));
}

TEST(LegendDialog, ThirtyOneEntriesAreReachedByScrolling)
{
    const auto legend = loaded(31);
    const double h = entryHeight(*legend);
    const double panel = platform::controlHeight(*legend->picLgdPanel);
    const double container = platform::controlHeight(*legend->picLgdContainer);
    ASSERT_GT(panel, container);
    platform::ScrollBar& bar = *legend->vsrLgd;
    EXPECT_TRUE(bar.isEnabled());
    // The range is the height the panel has beyond the container, so the last value brings the two
    // lower edges together.
    EXPECT_NEAR(bar.max(), panel - container, 1);
    EXPECT_NEAR(bar.smallChange(), 1.5 * h, 1);
    EXPECT_NEAR(bar.largeChange(), container, 1);

    bar.setValue(bar.max());
    const double top = platform::controlTop(*legend->picLgdPanel);
    EXPECT_NEAR(top, -bar.max(), 15);
    // Entry 31 lies inside the container now.
    const double entry31 = 60 + 1.5 * h * 30;
    EXPECT_GE(top + entry31, 0);
    EXPECT_LE(top + entry31 + h, container);
    EXPECT_NE(legend->picLgdPanel->point(160, entry31 + h / 2), platform::RGB(255, 255, 255));
    EXPECT_EQ(legend->picLgdPanel->point(160, entry31 + 1.5 * h + h / 2), platform::RGB(255, 255, 255));
}

TEST(LegendDialog, DraggingAndClickingTheTrackPlaceTheLegendAlike)
{
    const auto dragged = loaded(31);
    QSignalSpy scrolls(dragged->vsrLgd, &platform::ScrollBar::Scroll);
    const int value = dragged->vsrLgd->largeChange();
    // With the slider held down, the new value counts as a drag and is reported by Scroll; the
    // page step below is reported by Change instead.
    dragged->vsrLgd->setSliderDown(true);
    dragged->vsrLgd->setValue(value);
    EXPECT_EQ(scrolls.count(), 1);
    const double draggedTop = platform::controlTop(*dragged->picLgdPanel);

    const auto clicked = loaded(31);
    QSignalSpy changes(clicked->vsrLgd, &platform::ScrollBar::Change);
    // From 0, one page step adds largeChange, the same value the drag was given, so both panels
    // must end at the same top.
    clicked->vsrLgd->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(clicked->vsrLgd->value(), value);
    EXPECT_EQ(platform::controlTop(*clicked->picLgdPanel), draggedTop);
    EXPECT_NEAR(draggedTop, -value, 15);
}

TEST(LegendDialog, OKOnlyRaisesUnloadLegend)
{
    // Declared ahead of the legend and the connection, the sink is destroyed last and outlives
    // both.
    struct Sink : dlgLegendEvents {
        int unloads = 0;
        void UnloadLegend() override { ++unloads; }
    } sink;
    const auto legend = loaded(3);
    const platform::EventConnection connection = legend->Advise(sink);
    legend->show();
    legend->OKButton->setValue(true);
    EXPECT_EQ(sink.unloads, 1);
    // The dialog leaves hiding to its listener; as this one just counts, the window has to stay
    // visible.
    EXPECT_TRUE(legend->isVisible());
    legend->close(); // the close box says the same
    EXPECT_EQ(sink.unloads, 2);
    EXPECT_TRUE(legend->isVisible());
    legend->hide();
}

} // namespace
} // namespace common
