// Step 0 of the DEA page: the source of the weight-ratio intervals and the two interval grids.
#include "DeaPageLayout.h"
#include "frmPlvDEA.h"

#include <DeaResultViews.h>

#include <platform/controls/ControlProperties.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/drawing/PictureBox.h>

namespace prilvane {

using namespace dea_layout;

// Builds the source list and both grids on panel 0. The grids get their rows and headings later
// from FormatVPRGrids and their contents from DisplayVPRGrids.
void frmPlvDEA::buildIntervalsStep()
{
    using platform::moveControl;
    platform::PictureBox& step = *picTabs[0];
    lblVPRs = new platform::Label(QStringLiteral("Selected attribute weights from:"), &step);
    moveControl(*lblVPRs, 240, 300, 3135, 255);
    cmbVPRs = new platform::ComboBox(platform::ComboBox::DropdownList, &step);
    moveControl(*cmbVPRs, 3420, 240, 6015, 315);
    frameValPrefRegions = new platform::Frame(QStringLiteral("Value preference regions (VPRs)"), &step);
    // The grids are placed relative to this frame: it is 6660 - 780 = 5880 high, and the lower
    // grid ends at 3390 + 2460 = 5850.
    moveControl(*frameValPrefRegions, 60, 720, PageWidth - 120, PageHeight - 780);
    lblBValPrefRegion = new platform::Label(QStringLiteral("On output-oriented attributes:"), frameValPrefRegions);
    moveControl(*lblBValPrefRegion, 120, 300, 3000, 255);
    gridBValPrefRegion = new platform::FlexGrid(frameValPrefRegions);
    moveControl(*gridBValPrefRegion, 120, 570, 9480, 2460);
    lblCValPrefRegion = new platform::Label(QStringLiteral("On input-oriented attributes:"), frameValPrefRegions);
    moveControl(*lblCValPrefRegion, 120, 3120, 3000, 255);
    gridCValPrefRegion = new platform::FlexGrid(frameValPrefRegions);
    moveControl(*gridCValPrefRegion, 120, 3390, 9480, 2460);
    connect(cmbVPRs, &platform::ComboBox::Click, this, [this] { cmbVPRs_Click(); });
}

// Has to run before DisplayVPRGrids, and again when NumB or NumC changes, because SetCell silently
// drops a write outside the grid's rows and columns.
void frmPlvDEA::FormatVPRGrids()
{
    const auto format = [](platform::FlexGrid& grid, int n) {
        grid.setFocusRect(platform::FlexGrid::FocusNone);
        grid.setMergeCells(platform::FlexGrid::MergeRestrictRows);
        grid.setMergeRow(1, true);
        // Headings stand in row 1 and attributes start in row 2, so 4 attributes use rows 2 to 5
        // of 9.
        grid.setRows(n + 5);
        grid.setCols(5);
        const double widths[] = {400, 3000, 2400, 3000, 420};
        for (int c = 0; c < 5; ++c)
            grid.setColWidth(c, widths[c]);
        SetCell(grid, 1, 1, QStringLiteral("ATTRIBUTES"), std::nullopt, true, DarkRed);
        SetCell(grid, 1, 2, QStringLiteral("WEIGHT RATIOS"), platform::FlexGrid::AlignCenterCenter, true, Blue);
        SetCell(grid, 1, 3, QStringLiteral("THE VPR."), platform::FlexGrid::AlignCenterCenter, true, Blue);
    };
    format(*gridBValPrefRegion, state().NumB);
    format(*gridCValPrefRegion, state().NumC);
}

// Reads the intervals held in the state, so LoadVPRIntervals comes first. A source other than 0 or
// 1 leaves the grids as they are.
void frmPlvDEA::DisplayVPRGrids(int source)
{
    if (source != 0 && source != 1)
        return;
    const VPRIntervalRows rows =
        VPRIntervalGridRows(DeaDecisionData::of(data()), core_.AttNum(), state().VPRIntervals);
    const auto fill = [](platform::FlexGrid& grid, const std::vector<VPRIntervalRow>& group) {
        for (int k = 1; k <= static_cast<int>(group.size()); ++k) {
            const VPRIntervalRow& row = group[static_cast<std::size_t>(k - 1)];
            // The first attribute of a group (k = 1) goes to row 2, below the headings.
            SetCell(grid, k + 1, 1, row.name);
            SetCell(grid, k + 1, 2, row.ratio, platform::FlexGrid::AlignCenterCenter);
            if (!row.mark.isEmpty())
                SetCell(grid, k + 1, 0, row.mark, platform::FlexGrid::AlignRightCenter);
            SetCell(grid, k + 1, 3, row.region, platform::FlexGrid::AlignCenterCenter);
        }
    };
    fill(*gridBValPrefRegion, rows.benefit);
    fill(*gridCValPrefRegion, rows.cost);
}

void frmPlvDEA::cmbVPRs_Click()
{
    // While IsBusy is 1 a change of the list neither switches the source nor reloads the
    // intervals.
    if (state().IsBusy == 1)
        return;
    const int index = cmbVPRs->listIndex();
    // Any other list index keeps the earlier source. The display below therefore goes by the
    // stored VPRSource, not by the index, and shows what was really loaded.
    if (index == 0 || index == 1)
        core_.setVPRSource(index);
    core_.LoadVPRIntervals();
    DisplayVPRGrids(state().VPRSource);
}

} // namespace prilvane
