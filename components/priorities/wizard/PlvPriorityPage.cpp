/*
 * Runs a two-step wizard page: a panel of attribute weights, and a panel with the priorities as a
 * grid and a bar chart. Both panels lie on the same spot and the z-order decides which one shows,
 * while CurStep records the step and the buttons are enabled to match. Opening the weights step
 * fills the list of weight sources, and choosing a source fills the two weight grids. Showing the
 * results computes the order first, then writes the grid and draws the chart, all from the shared
 * data object. Finish exports before it ends the wizard; Cancel and Close only end it.
 */
#include "PlvPriorityPage.h"

#include "PlvChartPictures.h"

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/core/Conversions.h>
#include <platform/drawing/OleColor.h>
#include <platform/drawing/PictureBox.h>
#include <platform/grid/FlexGrid.h>
#include <platform/ui/Help.h>

#include <QDir>

namespace prilvane {

const QString PlvPriorityPage::WeightsStepMessage = QStringLiteral(
    "Select attribute weights to calculate Alternatives' priorities by using Simple Multiple Attributes Rating "
    "Technique.");

namespace {

constexpr double PageWidth = 9555;
// The panels are 5700 high in a client area of 6300, which leaves the strip below them for the
// buttons at 5820.
constexpr double PageHeight = 5700;
constexpr std::int32_t HelpContext = 4005030;
// The system colour of button faces, the classic background of a picture box used as a panel.
constexpr platform::OleColor ButtonFace = 0x8000000F;

// Writes one cell through the grid's cursor, as the cell properties address it.
void cell(platform::FlexGrid& grid, int row, int col, const QString& text)
{
    // The cursor stays on the cell written, so the setCell calls that follow a call of this
    // function format that same cell.
    grid.setRow(row);
    grid.setCol(col);
    grid.setText(text);
}

} // namespace

// Creates every control at a fixed place and connects the handlers last, so nothing done during
// construction reaches them. The lists and grids are still empty afterwards: openWeightsStep and
// showPriorities fill them.
PlvPriorityPage::PlvPriorityPage(std::shared_ptr<PCMainData> data, std::shared_ptr<common::mdPlvGraphs> charts,
                                 const QString& caption, QString resultsMessage)
    : PlvPage(std::move(data), std::move(charts)), resultsMessage_(std::move(resultsMessage))
{
    using platform::moveControl;
    setCaption(caption);
    setClientSize(PageWidth, 6300);
    // Both panels get the same rectangle, so a step is shown by bringing its panel to the front,
    // not by hiding the other.
    for (auto& tab : picTabs) {
        tab = new platform::PictureBox(this);
        tab->setBackColor(ButtonFace);
        moveControl(*tab, 0, 0, PageWidth, PageHeight);
    }

    // The weights step.
    platform::PictureBox& weights = *picTabs[0];
    lblDEA = new platform::Label(QStringLiteral("Selected attribute weights from:"), &weights);
    moveControl(*lblDEA, 240, 300, 3135, 255);
    cmbAttWeightGrp = new platform::ComboBox(platform::ComboBox::DropdownList, &weights);
    moveControl(*cmbAttWeightGrp, 3420, 240, 6015, 315);
    frameValPrefRegions = new platform::Frame(QStringLiteral("Value preference regions (VPRs)"), &weights);
    moveControl(*frameValPrefRegions, 60, 720, 9435, 4920);
    // The weight grids are as wide as their five columns, so only more rows than they show scroll.
    lblBValPrefRegion = new platform::Label(QStringLiteral("On output-oriented attributes:"), frameValPrefRegions);
    moveControl(*lblBValPrefRegion, 60, 270, 3000, 255);
    gridBValPrefRegion = new platform::FlexGrid(frameValPrefRegions);
    moveControl(*gridBValPrefRegion, 60, 525, 9300, 1980);
    lblCValPrefRegion = new platform::Label(QStringLiteral("On input-oriented attributes:"), frameValPrefRegions);
    moveControl(*lblCValPrefRegion, 60, 2595, 3000, 255);
    gridCValPrefRegion = new platform::FlexGrid(frameValPrefRegions);
    moveControl(*gridCValPrefRegion, 60, 2850, 9300, 1980);

    // The results step.
    platform::PictureBox& results = *picTabs[1];
    gridPriorities = new platform::FlexGrid(&results);
    moveControl(*gridPriorities, 120, 120, 4875, 5460);
    Label1 = new platform::Label(QStringLiteral("Overall Performances:"), &results);
    moveControl(*Label1, 5115, 180, 2070, 255);
    imglstPlv = PriorityChartPictures();
    tbPriorityCharts = new platform::Toolbar(&results);
    // The toolbar is given the address of the member imglstPlv, which is filled first and lives as
    // long as the page.
    tbPriorityCharts->setImageList(&imglstPlv);
    tbPriorityCharts->addButton(QStringLiteral("HBarA"), {}, QStringLiteral("HBarA"), platform::Toolbar::ButtonGroup,
                                QStringLiteral("Horizontal Bar"));
    tbPriorityCharts->addButton(QStringLiteral("HBarB"), {}, QStringLiteral("HBarB"), platform::Toolbar::ButtonGroup,
                                QStringLiteral("Horizontal Bar Stacked"));
    moveControl(*tbPriorityCharts, 7185, 60, 960, 420);
    cmdViewLgd = new platform::CommandButton(QStringLiteral("&View Legends"), &results);
    moveControl(*cmdViewLgd, 8160, 120, 1275, 315);
    picAltPriorities = new platform::PictureBox(&results);
    picAltPriorities->setBackColor(platform::RGB(255, 255, 255));
    moveControl(*picAltPriorities, 5115, 540, 4320, 5040);

    // The buttons, Close over Finish.
    cmdHelp = new platform::CommandButton(QStringLiteral("&Help"), this);
    cmdCancel = new platform::CommandButton(QStringLiteral("&Cancel"), this);
    cmdBack = new platform::CommandButton(QStringLiteral("< &Back"), this);
    cmdNext = new platform::CommandButton(QStringLiteral("&Next >"), this);
    cmdFinish = new platform::CommandButton(QStringLiteral("&Finish"), this);
    cmdClose = new platform::CommandButton(QStringLiteral("&Close"), this);
    moveControl(*cmdHelp, 240, 5820, 975, 315);
    moveControl(*cmdCancel, 5160, 5820, 975, 315);
    moveControl(*cmdBack, 6240, 5820, 975, 315);
    moveControl(*cmdNext, 7260, 5820, 975, 315);
    moveControl(*cmdFinish, 8340, 5820, 975, 315);
    // Close has the same rectangle as Finish and covers it until openWeightsStep hides Close.
    moveControl(*cmdClose, 8340, 5820, 975, 315);
    cmdCancel->setCancelButton(true);
    cmdBack->setEnabled(false);
    cmdFinish->setEnabled(false);
    platform::zOrder(*cmdClose, 0);
    platform::zOrder(*picTabs[0], 0);

    connect(cmbAttWeightGrp, &platform::ComboBox::Click, this, [this] { cmbAttWeightGrp_Click(); });
    connect(tbPriorityCharts, &platform::Toolbar::ButtonClick, this,
            [this](const QString& key) { tbPriorityCharts_ButtonClick(key); });
    connect(cmdViewLgd, &platform::CommandButton::Click, this, [this] { cmdViewLgd_Click(); });
    connect(cmdHelp, &platform::CommandButton::Click, this, [this] { cmdHelp_Click(); });
    connect(cmdCancel, &platform::CommandButton::Click, this, [this] { cmdCancel_Click(); });
    connect(cmdBack, &platform::CommandButton::Click, this, [this] { cmdBack_Click(); });
    connect(cmdNext, &platform::CommandButton::Click, this, [this] { cmdNext_Click(); });
    connect(cmdFinish, &platform::CommandButton::Click, this, [this] { cmdFinish_Click(); });
    connect(cmdClose, &platform::CommandButton::Click, this, [this] { cmdClose_Click(); });
}

// ---- procedures ----

void PlvPriorityPage::CalPriorityOrder() { prilvane::CalPriorityOrder(data()); }

// Sizes the grid for one header row and one row per alternative, so it has to run before
// DisplayPriorityGrid writes the rows.
void PlvPriorityPage::FormatPriorityGrid()
{
    platform::FlexGrid& grid = *gridPriorities;
    grid.setCols(3);
    grid.setRows(AltCount(data()) + 1);
    const double W = platform::controlWidth(grid);
    const double shares[] = {2.1, 1.3, 1.5};
    const QString headers[] = {QStringLiteral("Alternatives"), QStringLiteral("Overall Values"),
                               QStringLiteral("Priorities")};
    for (int c = 0; c < 3; ++c) {
        // 300 of the width is set aside and the rest is shared out in fifths. A width of 4875
        // leaves 4575, so the columns get 1921.5, 1189.5 and 1372.5, which round half to even as
        // 1922, 1190 and 1372.
        grid.setColWidth(c, platform::roundHalfEven((W - 300) * shares[c] / 5));
        grid.setTextMatrix(0, c, headers[c]);
        grid.setFixedAlignment(c, platform::FlexGrid::AlignLeftBottom);
    }
    grid.setColAlignment(1, platform::FlexGrid::AlignLeftTop);
    grid.setColAlignment(2, platform::FlexGrid::AlignLeftCenter);
}

void PlvPriorityPage::DisplayPriorityGrid()
{
    const PCMainData& d = data();
    platform::FlexGrid& grid = *gridPriorities;
    // Grid rows count from 1 below the header while the result arrays count from 0, so row 1 shows
    // alternative 0.
    for (int r = 1; r <= AltCount(d); ++r) {
        grid.setTextMatrix(r, 0, d.DocAlternatives.AltName[r - 1]);
        // OverallValueText may give no text; the cell is then not written and keeps what it held.
        if (const auto text = OverallValueText(d.DocResults.AltPriorityVal[r - 1], d.DocValueFunctions.MaxVal))
            grid.setTextMatrix(r, 1, *text);
        grid.setTextMatrix(r, 2, platform::CStr(d.DocResults.AltPriOrder[r - 1]));
    }
}

// Prepares both weight grids alike. Row 0 stays empty, the headers go into row 1 and the
// attributes start in row 2.
void PlvPriorityPage::FormatVPRGrids()
{
    for (platform::FlexGrid* grid : {gridBValPrefRegion, gridCValPrefRegion}) {
        grid->setFocusRect(platform::FlexGrid::FocusNone);
        grid->setMergeCells(platform::FlexGrid::MergeRestrictRows);
        grid->setMergeRow(1, true);
        // Each grid has room for all the attributes, however they divide between the two. With 4
        // attributes there are 9 rows, numbered 0 to 8, and at most rows 2 to 5 are filled.
        grid->setRows(AttCount(data()) + 5);
        grid->setCols(5);
        // The widths add up to 9220, just under the grid's width of 9300, so the columns need no
        // sideways scrolling.
        const double widths[] = {400, 3000, 2400, 3000, 420};
        for (int c = 0; c < 5; ++c)
            grid->setColWidth(c, widths[c]);
        cell(*grid, 1, 1, QStringLiteral("ATTRIBUTES"));
        // The bold and colour settings act on the cell that cell() has just selected, so they must
        // follow it directly.
        grid->setCellFontBold(true);
        grid->setCellForeColor(platform::RGB(192, 0, 0));
        const QString headers[] = {QStringLiteral("IDs"), QStringLiteral("WEIGHTS")};
        for (int c = 2; c <= 3; ++c) {
            cell(*grid, 1, c, headers[c - 2]);
            grid->setCellAlignment(platform::FlexGrid::AlignCenterCenter);
            grid->setCellFontBold(true);
            grid->setCellForeColor(platform::RGB(0, 0, 255));
        }
    }
}

// Source is the index in cmbAttWeightGrp: 0 for the previous value judgments, 1 for the final
// regions. When VPRGridRows returns nothing, both grids are left as they are.
void PlvPriorityPage::DisplayVPRGrids(int Source)
{
    const std::optional<WeightRows> rows = VPRGridRows(data(), Source);
    if (!rows)
        return;
    const auto fill = [](platform::FlexGrid& grid, const std::vector<WeightRow>& group) {
        // Entry n goes into row n + 1, below the header row. The second condition stops at the
        // grid's last row, so FormatVPRGrids must have set the row count beforehand.
        for (int n = 1; n <= static_cast<int>(group.size()) && n + 1 < grid.rows(); ++n) {
            const WeightRow& row = group[n - 1];
            cell(grid, n + 1, 1, row.name);
            cell(grid, n + 1, 2, row.id);
            grid.setCellAlignment(platform::FlexGrid::AlignCenterCenter);
            cell(grid, n + 1, 3, row.weight);
            grid.setCellAlignment(platform::FlexGrid::AlignCenterCenter);
        }
    };
    fill(*gridBValPrefRegion, rows->benefit);
    fill(*gridCValPrefRegion, rows->cost);
}

void PlvPriorityPage::drawPriorityChart(const QString& title, const BarChart& chart)
{
    charts().Display_HBarGraphMain(*picAltPriorities, title, chart.NumItems, chart.ItemNames, chart.NumSeries,
                                   chart.SeriesNames, chart.Data);
}

void PlvPriorityPage::drawStackChart(const QString& title, const BarChart& chart)
{
    // The first entry of SeriesNames is left out, so names of "", "A" and "B" give a legend of "A"
    // and "B". The legend dialog is built from LegendNames, which is why only the stacked chart
    // sets them.
    data().LegendNames = chart.SeriesNames.mid(1);
    charts().Display_HBarGraphBMain(*picAltPriorities, title, chart.NumItems, chart.ItemNames, chart.NumSeries,
                                    chart.SeriesNames, chart.Data);
}

// ---- steps ----

void PlvPriorityPage::enterResultsStep()
{
    // cmdBack_Click acts only while CurStep is 1, so the step is recorded together with the button
    // states. This method does not bring the results panel forward; showResults does.
    CurStep = 1;
    raise([this](PlvPageEvents& e) { e.SendMasseges(resultsMessage_); });
    cmdBack->setEnabled(true);
    cmdFinish->setEnabled(true);
    cmdNext->setEnabled(false);
}

void PlvPriorityPage::pressPlainChartButton()
{
    tbPriorityCharts->setButtonValue(QStringLiteral("HBarA"), true);
}

// The order of the calls matters: the priority order is computed before the grid reads it, and the
// grid is sized before it is filled. The plain chart has no legend, so View Legends is disabled at
// the end.
void PlvPriorityPage::showPriorities()
{
    CalPriorityOrder();
    FormatPriorityGrid();
    DisplayPriorityGrid();
    pressPlainChartButton();
    ShowPriorityChart();
    cmdViewLgd->setEnabled(false);
}

void PlvPriorityPage::showResults()
{
    showPriorities();
    // The panel comes to the front only after its grid and chart have been filled.
    platform::zOrder(*picTabs[1], 0);
    pressPlainChartButton();
}

// Puts the page into its first step, with the previous value judgments chosen and shown.
void PlvPriorityPage::openWeightsStep()
{
    // While IsBusy is 1 cmbAttWeightGrp_Click does nothing, so filling the list cannot write to
    // grids that have no rows yet.
    IsBusy = 1;
    CurStep = 0;
    // Hiding Close uncovers Finish, which lies at the same place and stays disabled until the
    // results step.
    cmdClose->setVisible(false);
    for (platform::CommandButton* b : {cmdCancel, cmdBack, cmdNext, cmdFinish})
        b->setVisible(true);
    cmdBack->setEnabled(false);
    cmdFinish->setEnabled(false);
    cmbAttWeightGrp->addItem(QStringLiteral("The previous value judgments of ") + data().DocWeights.VJType);
    cmbAttWeightGrp->addItem(QStringLiteral("The final value preference regions"));
    IsBusy = 0;
    raise([](PlvPageEvents& e) { e.SendMasseges(WeightsStepMessage); });
    FormatVPRGrids();
    // Choosing the first entry runs cmbAttWeightGrp_Click, which fills the grids. It therefore
    // comes after IsBusy is cleared and after FormatVPRGrids.
    cmbAttWeightGrp->setListIndex(0);
    platform::zOrder(*picTabs[0], 0);
}

// ---- handlers ----

void PlvPriorityPage::cmbAttWeightGrp_Click()
{
    if (IsBusy != 1)
        DisplayVPRGrids(cmbAttWeightGrp->listIndex());
}

void PlvPriorityPage::cmdBack_Click()
{
    // Only the results step has a step to go back to. The weight grids are not refilled, so they
    // show what they showed before.
    if (CurStep != 1)
        return;
    CurStep = 0;
    cmdBack->setEnabled(false);
    cmdNext->setEnabled(true);
    cmdFinish->setEnabled(false);
    platform::zOrder(*picTabs[0], 0);
}

void PlvPriorityPage::tbPriorityCharts_ButtonClick(const QString& key)
{
    if (key == QLatin1String("HBarA")) {
        ShowPriorityChart();
        // View Legends follows the chart on display: disabled for the plain bars, enabled for the
        // stacked ones. Any other key changes nothing.
        cmdViewLgd->setEnabled(false);
    } else if (key == QLatin1String("HBarB")) {
        ShowPriorityStackChart();
        cmdViewLgd->setEnabled(true);
    }
}

void PlvPriorityPage::cmdViewLgd_Click()
{
    // The page opens no dialog itself; it raises the event and leaves the legend to the object
    // that handles it.
    raise([](PlvPageEvents& e) { e.ShowLegend(); });
}

void PlvPriorityPage::cmdHelp_Click()
{
    platform::ShowHelp(QDir(data().OrvexDir).filePath(QStringLiteral("Orvex.HLP")), HelpContext);
}

void PlvPriorityPage::cmdFinish_Click()
{
    // The results go out first, because endWizard raises the events that unload the page and the
    // wizard.
    exportResults();
    endWizard();
}

// Ends the wizard without calling exportResults, so the host receives no results from this click.
void PlvPriorityPage::cmdCancel_Click() { endWizard(); }

void PlvPriorityPage::cmdClose_Click() { endWizard(); }

} // namespace prilvane
