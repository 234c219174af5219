/*
 * Sets up and fills the benefit and cost ratio grids through two shared helpers, one for the
 * layout and one for the texts; the four public functions only choose the attribute count or the
 * group. The layout has to run first, because it sets the row count that the fill step writes
 * into. The fill step neither resizes the grid nor touches the header row.
 */
#include "RatioGrids.h"

#include <RatioGridTexts.h>

#include <platform/controls/ControlProperties.h>
#include <platform/core/Units.h>
#include <platform/grid/FlexGrid.h>

#include <QFontMetrics>
#include <QWidget>

namespace tlvdea {

namespace {

void layOut(platform::FlexGrid& grid, const QWidget& page, int attributes)
{
    QFont plain = grid.font();
    plain.setBold(false);
    grid.setFont(plain);
    grid.setCols(RatioGridCols);
    // Row 0 holds the headers, so a group of 4 attributes gets 5 rows and its ratios land in rows
    // 1 to 4.
    grid.setRows(attributes + 1);
    const QFontMetrics metrics(page.font());
    // QFontMetrics measures in pixels, while the column widths are worked out in twips.
    const auto twips = [&](const QString& text) { return platform::pixelsToTwips(metrics.horizontalAdvance(text)); };
    const auto widths = RatioGridWidths(twips(QStringLiteral("Weights")), twips(QStringLiteral("Weight ratios")),
                                        platform::controlWidth(grid));
    const auto& headers = RatioGridHeaders();
    for (int c = 0; c < RatioGridCols; ++c) {
        grid.setColWidth(c, widths[static_cast<std::size_t>(c)]);
        grid.setColAlignment(c, platform::FlexGrid::AlignCenterCenter);
        grid.setFixedAlignment(c, platform::FlexGrid::AlignCenterCenter);
        grid.setTextMatrix(0, c, headers[static_cast<std::size_t>(c)]);
    }
}

void fill(platform::FlexGrid& grid, const TlvMainData& d, Group group)
{
    const std::vector<RatioGridRow> rows = RatioGridRows(d, group);
    for (int k = 0; k < static_cast<int>(rows.size()); ++k)
        for (int c = 0; c < RatioGridCols; ++c)
            grid.setTextMatrix(k + 1, c, rows[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)]);
}

} // namespace

void SetJVTableB(platform::FlexGrid& gridBVJ, const QWidget& page, const TlvMainData& d) { layOut(gridBVJ, page, d.BAttNum); }

void SetJVTableC(platform::FlexGrid& gridCVJ, const QWidget& page, const TlvMainData& d) { layOut(gridCVJ, page, d.CAttNum); }

void Fill_gridBVJ(platform::FlexGrid& gridBVJ, const TlvMainData& d) { fill(gridBVJ, d, Group::Benefit); }

void Fill_gridCVJ(platform::FlexGrid& gridCVJ, const TlvMainData& d) { fill(gridCVJ, d, Group::Cost); }

} // namespace tlvdea
