// Step 2 of the DEA page: the efficiencies with their chart and the priority table, the envelopment
// chart of a targeted alternative with its aggregated benefits and costs, and the implied weights; and
// the layouts of the three priority tables the later steps share.
#include "DeaPageLayout.h"
#include "frmPlvDEA.h"

#include <DeaResultViews.h>

#include <decision/CountBenefitAtts.h>
#include <platform/controls/Buttons.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TabStrip.h>
#include <platform/core/Conversions.h>
#include <platform/core/Strings.h>
#include <platform/core/Units.h>
#include <platform/drawing/PictureBox.h>
#include <platform/ui/Hourglass.h>

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace prilvane {

using namespace dea_layout;

namespace {

// All positions on this page are in twips. PanelTop is measured from the top of the tab strip, not
// from the step, so the panels start at TabTop + PanelTop = 480.
constexpr double TabTop = 60;
constexpr double PanelTop = 420;

// The width of a text in the page's font, in whole twips.
double TextTwips(const QWidget& page, const QString& text)
{
    // Qt measures in pixels, hence the factor. The measure uses the page's own font, so column
    // widths derived from it follow a change of that font.
    return std::round(QFontMetricsF(page.font()).horizontalAdvance(text) * platform::TwipsPerPixel);
}

} // namespace

// Creates the controls of the step, places them and connects their clicks, but fills no table; the
// layout and show methods below do that later. picTabs[2] must already exist, because it is
// dereferenced at once and is the parent of everything on the step.
void frmPlvDEA::buildResultsStep()
{
    using platform::moveControl;
    platform::PictureBox& step = *picTabs[2];
    tsDEAResults = new platform::TabStrip(&step);
    tsDEAResults->addTab(QStringLiteral("Valued-efficiencies"));
    tsDEAResults->addTab(QStringLiteral("Envelopment Chart"));
    tsDEAResults->addTab(QStringLiteral("Attribute Weights"));
    moveControl(*tsDEAResults, 60, TabTop, PageWidth - 120, PageHeight - 600);
    // The strip is PageHeight - 600 high. Taking off PanelTop and 60 more makes each panel end 60
    // twips above the strip's lower edge.
    const double panelHeight = PageHeight - 600 - PanelTop - 60;
    for (int p = 0; p < 3; ++p) {
        picTabCont[static_cast<std::size_t>(p)] = new platform::PictureBox(&step);
        picTabCont[static_cast<std::size_t>(p)]->setBackColor(ButtonFace);
        // The three panels are siblings of the strip and share one rectangle, so the stacking
        // order alone decides which one is seen.
        moveControl(*picTabCont[static_cast<std::size_t>(p)], 120, TabTop + PanelTop, PageWidth - 240, panelHeight);
    }

    // "Valued-efficiencies": the chart left, the table right, the note below.
    platform::PictureBox& efficiencies = *picTabCont[0];
    picAltPriorities = new platform::PictureBox(&efficiencies);
    picAltPriorities->setBackColor(platform::RGB(255, 255, 255));
    moveControl(*picAltPriorities, 60, 60, 4200, panelHeight - 600);
    gridPriInfo = new platform::FlexGrid(&efficiencies);
    // The table starts 120 twips right of the chart, which ends at 4260, and stops 60 short of the
    // panel's right edge: the panel is PageWidth - 240 wide and 4440 is the left offset plus that
    // margin.
    moveControl(*gridPriInfo, 4380, 60, PageWidth - 240 - 4440, panelHeight - 600);
    lblPriInfoNote = new platform::Label(
        QStringLiteral("VES.(Valued-efficiency scores);   u0 (Indicator on returns to scale);   RTS.(Returns to "
                       "scale);   Pri. (Priorities.)"),
        &efficiencies);
    // Chart and table end at panelHeight - 540, so the note begins 60 below them and leaves 60
    // free at the bottom. Changing the 600 taken off their heights means moving the note too.
    moveControl(*lblPriInfoNote, 60, panelHeight - 480, PageWidth - 360, 420);
    lblPriInfoNote->setWordWrap(true);

    // "Envelopment Chart": the targets left, the chart in the middle, the table right.
    platform::PictureBox& envelopment = *picTabCont[1];
    lblTargetedAlts = new platform::Label(QStringLiteral("&Targeted alternatives"), &envelopment);
    moveControl(*lblTargetedAlts, 60, 60, 1860, 255);
    lstAlternatives = new platform::ListBox(&envelopment);
    moveControl(*lstAlternatives, 60, 330, 1860, panelHeight - 390);
    lblCurAlt = new platform::Label(QString(), &envelopment);
    moveControl(*lblCurAlt, 2040, 60, 6360, 255);
    picEnvelopmentChart = new platform::PictureBox(&envelopment);
    picEnvelopmentChart->setBackColor(platform::RGB(255, 255, 255));
    moveControl(*picEnvelopmentChart, 2040, 330, 6360, panelHeight - 390);
    lblAggBandC = new platform::Label(QStringLiteral("&Aggregate benefits and costs:"), &envelopment);
    moveControl(*lblAggBandC, 8520, 60, 3180, 255);
    gridAggBandC = new platform::FlexGrid(&envelopment);
    moveControl(*gridAggBandC, 8520, 330, PageWidth - 240 - 8580, panelHeight - 390);
    // Each label stands directly before the control it captions, which ties the access key in the
    // caption to the list or the table that follows.
    platform::SetTabOrder({lblTargetedAlts, lstAlternatives, lblAggBandC, gridAggBandC});

    // "Attribute Weights": the two tables with their titles, the two view buttons in one place.
    platform::PictureBox& weights = *picTabCont[2];
    // Title, table, title, table, each table half of what the titles leave.
    const double tableHeight = (panelHeight - 840) / 2;
    lblBAttWTitle = new platform::Label(QStringLiteral("Normalized weights on the benefit-oriented attributes"), &weights);
    moveControl(*lblBAttWTitle, 60, 120, 6000, 255);
    gridWeightsB = new platform::FlexGrid(&weights);
    moveControl(*gridWeightsB, 60, 420, PageWidth - 360, tableHeight);
    lblCAttWTitle = new platform::Label(QStringLiteral("Normalized weights on the cost-oriented attributes"), &weights);
    moveControl(*lblCAttWTitle, 60, 480 + tableHeight, 6000, 255);
    gridWeightsC = new platform::FlexGrid(&weights);
    moveControl(*gridWeightsC, 60, 780 + tableHeight, PageWidth - 360, tableHeight);
    cmdRelWeights = new platform::CommandButton(QStringLiteral("&Relative weights"), &weights);
    cmdNormWeights = new platform::CommandButton(QStringLiteral("&Normalized weights"), &weights);
    moveControl(*cmdRelWeights, 7380, 60, 1575, 315);
    moveControl(*cmdNormWeights, 7380, 60, 1575, 315);
    // Both view buttons occupy the same spot and only the front one can be clicked. The titles
    // start out as normalized, so the button offering the relative view goes in front.
    platform::zOrder(*cmdRelWeights, 0);

    cmdSimploSettings = new platform::CommandButton(QStringLiteral("&Model Settings"), &step);
    cmdReEval = new platform::CommandButton(QStringLiteral("&Evaluate again"), &step);
    moveControl(*cmdSimploSettings, PageWidth - 3540, PageHeight - 420, 1575, 315);
    moveControl(*cmdReEval, PageWidth - 1860, PageHeight - 420, 1575, 315);
    // The panel created last would otherwise cover the others; this brings the first tab's panel
    // forward to match the strip's first tab.
    platform::zOrder(*picTabCont[0], 0);

    connect(tsDEAResults, &platform::TabStrip::Click, this, [this] { tsDEAResults_Click(); });
    connect(lstAlternatives, &platform::ListBox::Click, this, [this] { lstAlternatives_Click(); });
    connect(cmdNormWeights, &platform::CommandButton::Click, this, [this] { cmdNormWeights_Click(); });
    connect(cmdRelWeights, &platform::CommandButton::Click, this, [this] { cmdRelWeights_Click(); });
    connect(cmdSimploSettings, &platform::CommandButton::Click, this, [this] { cmdSimploSettings_Click(); });
    connect(cmdReEval, &platform::CommandButton::Click, this, [this] { cmdReEval_Click(); });
}

void frmPlvDEA::tsDEAResults_Click()
{
    // Tabs count from 1 and panels from 0, so tab 2 shows panel 1. A value outside 1 to 3 leaves
    // the current panel in place.
    const int tab = tsDEAResults->selectedItem();
    if (tab >= 1 && tab <= 3)
        showTabContent(tab - 1);
}

// ---- the priority tables ----

void frmPlvDEA::LayoutPriGrid(platform::FlexGrid& Grid, PriGridKind Kind)
{
    // Column widths are given as a number of capital A's in the page's font; blanks adds a space
    // on both sides, as the name column needs.
    const auto width = [this](int letters, bool blanks = false) {
        const QString sample = QString(letters, QLatin1Char('A'));
        return TextTwips(*this, blanks ? QStringLiteral(" ") + sample + QStringLiteral(" ") : sample);
    };
    const auto caption = [&](int row, int col, const QString& text) { SetCell(Grid, row, col, text, std::nullopt, true, DarkRed); };
    const int altNum = core_.AltNum();
    Grid.setFocusRect(platform::FlexGrid::FocusNone);
    Grid.setCols(5);
    // Two header rows come before the data, so alternative i always sits in row i + 2.
    // ClearPriInfoGrid relies on the same offset.
    Grid.setRows(altNum + 2);
    // Two header rows and the name column are fixed, so the headers can merge across them.
    Grid.setFixedRows(std::min(2, Grid.rows()));
    Grid.setFixedCols(1);
    Grid.setColWidth(0, width(15, true));
    Grid.setColWidth(1, width(10));
    Grid.setColWidth(2, width(10));
    Grid.setColWidth(3, width(12));
    Grid.setColWidth(4, width(8));
    const QString original = QStringLiteral("The original results");
    const QString newResults = QStringLiteral("New results");
    // Captions of the four result columns, indexed from 0 while the grid columns start at 1, hence
    // first[c - 1] below.
    const QStringList first{QStringLiteral("VES."), QStringLiteral("u0"), QStringLiteral("RTS."), QStringLiteral("Pri.")};
    switch (Kind) {
    case PriGridKind::Original:
        Grid.setMergeCells(platform::FlexGrid::MergeRestrictRows);
        // Merging joins neighbouring cells with equal text, which is why the group title is
        // written into each column it spans instead of only the first.
        Grid.setMergeRow(0, true);
        for (int c = 1; c <= 3; ++c) {
            caption(0, c, original);
            caption(1, c, first[c - 1]);
        }
        Grid.setMergeCells(platform::FlexGrid::MergeRestrictColumns);
        // The priority column stands outside the group title here. Its caption goes into both
        // header rows so that the two cells join into one tall header.
        Grid.setMergeCol(4, true);
        caption(0, 4, first[3]);
        caption(1, 4, first[3]);
        Grid.setColAlignment(4, platform::FlexGrid::AlignCenterCenter);
        break;
    case PriGridKind::NewResults:
        // Columns 5 to 8 repeat columns 1 to 4 for the second set of results, with the same
        // widths: c = 2 puts "u0" in column 2 under the original results and in column 6 under the
        // new ones.
        Grid.setCols(9);
        Grid.setColWidth(5, width(10));
        Grid.setColWidth(6, width(10));
        Grid.setColWidth(7, width(12));
        Grid.setColWidth(8, width(8));
        Grid.setMergeCells(platform::FlexGrid::MergeRestrictRows);
        Grid.setMergeRow(0, true);
        for (int c = 1; c <= 4; ++c) {
            caption(0, c, original);
            caption(1, c, first[c - 1]);
            caption(0, c + 4, newResults);
            caption(1, c + 4, first[c - 1]);
        }
        break;
    case PriGridKind::Robustness: {
        // Four original columns are followed by five robustness columns, so column c takes
        // robust[c - 5]; column 7, for instance, is headed "L. VES".
        Grid.setCols(10);
        Grid.setColWidth(5, width(11));
        Grid.setColWidth(6, width(8));
        Grid.setMergeCells(platform::FlexGrid::MergeRestrictRows);
        Grid.setMergeRow(0, true);
        for (int c = 1; c <= 4; ++c) {
            caption(0, c, original);
            caption(1, c, first[c - 1]);
        }
        const QStringList robust{QStringLiteral("R.I."), QStringLiteral("Pri."), QStringLiteral("L. VES"),
                                 QStringLiteral("A. VES"), QStringLiteral("H. VES")};
        for (int c = 5; c <= 9; ++c) {
            caption(0, c, newResults);
            caption(1, c, robust[c - 5]);
        }
        break;
    }
    }
    // This runs for all three kinds and replaces the merge mode chosen in the switch, while the
    // row and column merge flags set there stay on.
    Grid.setMergeCells(platform::FlexGrid::MergeRestrictColumns);
    Grid.setMergeCol(0, true);
    // Both corner cells hold the same single blank, so the merging of column 0 can join them into
    // one.
    SetCell(Grid, 0, 0, QStringLiteral(" "), platform::FlexGrid::AlignCenterCenter);
    SetCell(Grid, 1, 0, QStringLiteral(" "));
    for (int i = 0; i < altNum; ++i)
        SetCell(Grid, i + 2, 0, platform::Trim(data().DocAlternatives.AltName[i]), std::nullopt, true, Blue);
}

void frmPlvDEA::ClearPriInfoGrid()
{
    // Empties the four result columns only; headers and names stay. The table must already have
    // been laid out for the current number of alternatives, since the rows are addressed directly.
    for (int i = 0; i < core_.AltNum(); ++i)
        for (int c = 1; c <= 4; ++c)
            SetCell(*gridPriInfo, i + 2, c, QString());
}

// ---- the efficiency charts ----

void frmPlvDEA::DrawOverallEfficiencies(platform::PictureBox& Pic)
{
    const BarChart chart = OverallEfficienciesChart(data());
    charts().Display_HBarGraphMain(Pic, QStringLiteral("Overall Efficiencies"), chart.NumItems, chart.ItemNames,
                                   chart.NumSeries, chart.SeriesNames, chart.Data);
}

void frmPlvDEA::DrawEffComparison(platform::PictureBox& Pic, int Count)
{
    // Compares against the values kept by SaveOrigEfficiencies, so that method has to run before a
    // new evaluation overwrites the results.
    const BarChart chart = EffComparisonChart(data(), OrigEfficiencies, Count);
    charts().Display_HBarGraphAMain(Pic, QStringLiteral("Overall Efficiencies"), chart.NumItems, chart.ItemNames,
                                    chart.NumSeries, chart.SeriesNames, chart.Data);
}

void frmPlvDEA::SaveOrigEfficiencies()
{
    // The snapshot is sized afresh to the current number of alternatives, and its entries are
    // converted to plain doubles, so later changes to the document's results do not reach it.
    OrigEfficiencies.assign(static_cast<std::size_t>(core_.AltNum()), 0.0);
    for (int i = 0; i < core_.AltNum(); ++i)
        OrigEfficiencies[static_cast<std::size_t>(i)] = platform::CDbl(data().DocResults.AltPriorityVal[i]);
}

// ---- the envelopment chart ----

void frmPlvDEA::ShowEnvelopmentChart(int TargetAlt, platform::PictureBox& Pic)
{
    const int altNum = core_.AltNum();
    // The aggregates are computed once and serve both the chart and the table beside it, so the
    // two cannot disagree.
    const DeaPageCore::Aggregates agg = core_.EnvelopmentAggregates(TargetAlt);
    // The bounds are inclusive and index 0 is left unused in both dimensions. Row 1 takes the
    // aggregated costs, row 2 the aggregated benefits, and alternative i goes to column i + 1.
    VariantArray XY(0, 2, 0, altNum);
    for (int i = 0; i < altNum; ++i) {
        XY(1, i + 1) = Variant(agg.AggC[static_cast<std::size_t>(i)]);
        XY(2, i + 1) = Variant(agg.AggB[static_cast<std::size_t>(i)]);
    }
    Pic.setAutoRedraw(true);
    // The target is passed on as the 0-based index, unlike the columns of XY, which start at 1.
    const auto target = static_cast<Integer>(TargetAlt);
    // Constant returns to scale have a chart routine of their own; every other setting shares the
    // second one.
    if (state().RTSType == ReturnsToScale::Constant)
        charts().Display_EnvelopGraphBMain(target, Pic, QString(), 2, AxisLabels, static_cast<Integer>(altNum), XY);
    else
        charts().Display_EnvelopGraphAMain(target, Pic, QString(), 2, AxisLabels, static_cast<Integer>(altNum), XY);
    Pic.refresh();
    FillAggBandCGrid(agg);
}

void frmPlvDEA::FillAggBandCGrid(const DeaPageCore::Aggregates& agg)
{
    platform::FlexGrid& grid = *gridAggBandC;
    const int altNum = core_.AltNum();
    // One header row here, not two as in the other tables of the step, so alternative i is in row
    // i + 1.
    grid.setRows(altNum + 1);
    grid.setCols(4);
    const double widths[] = {300, 800, 800, 800};
    for (int c = 0; c < 4; ++c) {
        grid.setFixedAlignment(c, platform::FlexGrid::AlignCenterCenter);
        grid.setColWidth(c, widths[c]);
    }
    const QString headers[] = {QStringLiteral("A"), QStringLiteral("AggB"), QStringLiteral("AggC"), QStringLiteral("B/C")};
    for (int c = 0; c < 4; ++c)
        SetCell(grid, 0, c, headers[c]);
    for (int i = 0; i < altNum; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // The rows carry the alternative's number, counted from 1, in place of its name, which
        // lets column 0 stay as narrow as 300 twips.
        SetCell(grid, i + 1, 0, QString::number(i + 1));
        SetCell(grid, i + 1, 1, platform::CStr(Variant(agg.AggB[k])));
        SetCell(grid, i + 1, 2, platform::CStr(Variant(agg.AggC[k])));
        SetCell(grid, i + 1, 3, AggRatioText(agg.AggB[k], agg.AggC[k]));
    }
}

void frmPlvDEA::lstAlternatives_Click()
{
    // A selection made while the page is busy is ignored, so neither the target nor the chart
    // changes then.
    if (state().IsBusy == 1)
        return;
    const int index = lstAlternatives->listIndex();
    // The index is checked before use because a list without a selection reports a negative one,
    // and AltName is indexed with it below.
    if (index < 0 || index >= core_.AltNum())
        return;
    // Must stay a named object: a temporary would be destroyed at once, before the chart is drawn.
    const platform::Hourglass hourglass;
    lblCurAlt->setCaption(data().DocAlternatives.AltName[index]);
    core_.setTargetAlt(index);
    ShowEnvelopmentChart(index, *picEnvelopmentChart);
}

// ---- the weight tables ----

namespace {

// A weight table: names in column 0 (trimmed, bold blue), the group's attribute names in row 0 and
// their symbols in row 1 (bold dark red), columns wide enough for the longest names.
void LayoutWeightGrid(const QWidget& page, platform::FlexGrid& grid, const PCMainData& d, int altNum, int attNum,
                      int count, bool benefit)
{
    const double wA = TextTwips(page, QStringLiteral("A"));
    int longestAlt = 0;
    for (int i = 0; i < altNum; ++i)
        longestAlt = std::max<int>(longestAlt, static_cast<int>(platform::Trim(d.DocAlternatives.AltName[i]).size()));
    // The search covers the attributes of both groups, so the benefit and the cost table get the
    // same column width.
    int longestAtt = 0;
    for (int j = 0; j < attNum; ++j)
        longestAtt = std::max<int>(longestAtt, static_cast<int>(platform::Trim(d.DocAttributes.AttName[j]).size()));
    // The width is an estimate: the character count of the longest name times the width of "A",
    // plus 20, but at least 600. With 12 characters and an "A" of 120 twips it is 1460; with 4
    // characters the 500 is raised to 600.
    const double nameWidth = std::max(600.0, std::round(static_cast<double>(static_cast<float>(longestAlt * wA + 20))));
    const double attWidth = std::max(1000.0, std::round(static_cast<double>(static_cast<float>(longestAtt * wA + 20))));
    grid.setFocusRect(platform::FlexGrid::FocusNone);
    grid.setMergeCells(platform::FlexGrid::MergeRestrictRows);
    grid.setMergeRow(0, true);
    grid.setMergeCol(0, true);
    // count has to equal the number of attributes the loop below accepts, because each of them
    // takes the next column without a further check.
    grid.setCols(count + 1);
    grid.setRows(altNum + 2);
    grid.setFixedRows(std::min(2, grid.rows()));
    grid.setFixedCols(1);
    grid.setColWidth(0, nameWidth);
    SetCell(grid, 0, 0, QStringLiteral(" "), platform::FlexGrid::AlignCenterCenter);
    SetCell(grid, 1, 0, QStringLiteral(" "));
    for (int i = 0; i < altNum; ++i)
        SetCell(grid, i + 2, 0, platform::Trim(d.DocAlternatives.AltName[i]), std::nullopt, true, Blue);
    // Numbers the accepted attributes only, and serves as both column and symbol index. For the
    // order benefit, cost, benefit, the benefit table gets Wb1 and Wb2 for the first and third
    // attribute, and the cost table gets Wc1 for the second.
    int n = 0;
    for (int j = 0; j < attNum; ++j) {
        const QString& orientation = d.DocAttributes.AttProperty[j];
        if (common::GroupOf(orientation) != (benefit ? common::AttGroup::Benefit : common::AttGroup::Cost))
            continue;
        ++n;
        grid.setColWidth(n, attWidth);
        SetCell(grid, 0, n, d.DocAttributes.AttName[j], std::nullopt, true, DarkRed);
        SetCell(grid, 1, n, (benefit ? QStringLiteral("Wb") : QStringLiteral("Wc")) + QString::number(n), std::nullopt,
                true, DarkRed);
    }
}

} // namespace

void frmPlvDEA::LayoutWeightGridB()
{
    LayoutWeightGrid(*this, *gridWeightsB, data(), core_.AltNum(), core_.AttNum(), state().NumB, true);
}

void frmPlvDEA::LayoutWeightGridC()
{
    LayoutWeightGrid(*this, *gridWeightsC, data(), core_.AltNum(), core_.AttNum(), state().NumC, false);
}

// Titles and figures change together here and in ShowRelativeWeights; calling showWeights alone
// would leave the titles naming the other view.
void frmPlvDEA::ShowNormalizedWeights()
{
    lblBAttWTitle->setCaption(QStringLiteral("Normalized weights on the benefit-oriented attributes"));
    lblCAttWTitle->setCaption(QStringLiteral("Normalized weights on the cost-oriented attributes"));
    showWeights(WeightView::Normalized);
}

void frmPlvDEA::ShowRelativeWeights()
{
    lblBAttWTitle->setCaption(QStringLiteral("Relative weights on the benefit-oriented attributes"));
    lblCAttWTitle->setCaption(QStringLiteral("Relative weights on the cost-oriented attributes"));
    showWeights(WeightView::Relative);
}

// Writes the figures of both tables for one view. Only data cells are touched, so
// LayoutWeightGridB and LayoutWeightGridC must have set the rows and columns first.
void frmPlvDEA::showWeights(WeightView view)
{
    const DeaPageState& s = state();
    for (int i = 0; i < core_.AltNum(); ++i) {
        // Fills one table's row for alternative i from the count weights that start at first; cell
        // j goes to column j + 1, since column 0 holds the names.
        const auto fill = [&](platform::FlexGrid& grid, int first, int count, int refPos) {
            const auto cells = WeightViewRow(s.AttW, i, first, count, refPos, view);
            for (std::size_t j = 0; j < cells.size(); ++j)
                SetCell(grid, i + 2, static_cast<int>(j) + 1, cells[j]);
        };
        fill(*gridWeightsB, 0, s.NumB, s.BRefPos);
        // Each row of AttW holds the benefit weights first and the cost weights after them. With
        // NumB = 3 and NumC = 2 the benefits are at 0 to 2 and the costs at 3 and 4.
        fill(*gridWeightsC, s.NumB, s.NumC, s.CRefPos);
    }
}

void frmPlvDEA::cmdNormWeights_Click()
{
    ShowNormalizedWeights();
    // The button for the other view comes to the front, so the two buttons act as one toggle;
    // cmdRelWeights_Click does the reverse.
    platform::zOrder(*cmdRelWeights, 0);
}

void frmPlvDEA::cmdRelWeights_Click()
{
    ShowRelativeWeights();
    platform::zOrder(*cmdNormWeights, 0);
}

} // namespace prilvane
