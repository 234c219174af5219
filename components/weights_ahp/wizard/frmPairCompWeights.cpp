// The weights page of frmPairComp: the local priorities of one compared criterion as a table and as a
// horizontal bar chart. The page only shows; it changes no judgement and no priority.
#include "frmPairComp.h"

#include "mdGraph.h"

#include <platform/controls/ListControls.h>
#include <platform/core/Conversions.h>
#include <platform/drawing/PictureBox.h>
#include <platform/grid/FlexGrid.h>

namespace tolvane_ahp {

namespace {

constexpr double NameColumnWidth = 2100;
constexpr double WeightColumnWidth = 1000;

} // namespace

int frmPairComp::listedNode(int p) const { return p >= 0 && p < TargetCritCount ? TargetCritIDs[p] : 0; }

void frmPairComp::cmbTargetCrit2_Click()
{
    if (IgnoreComboClicks == 1)
        return;
    const int k = listedNode(cmbTargetCrit2->listIndex());
    FillCritWeightsGrid(k);
    DrawCritWeightsGraph(k);
}

void frmPairComp::FillCritWeightsGrid(int k)
{
    const PairCompRecord* r = data_->hasNode(k) ? &data_->PairCompData[k] : nullptr;
    const int n = r ? r->elementCount() : 0;
    gridCritWeights->setCols(2);
    gridCritWeights->setRows(n + 1);
    // A criterion without elements left the heading row alone, and so not fixed.
    gridCritWeights->setFixedRows(1);
    gridCritWeights->setColWidth(0, NameColumnWidth);
    gridCritWeights->setColWidth(1, WeightColumnWidth);
    gridCritWeights->setTextMatrix(0, 0, QStringLiteral("Sub-Criteria"));
    gridCritWeights->setTextMatrix(0, 1, QStringLiteral("Weights"));
    for (int i = 1; i <= n; ++i) {
        gridCritWeights->setTextMatrix(i, 0, elementName(*data_, *r, i));
        // Four decimals as a currency value holds them, written without trailing zeros.
        const platform::Currency weight = platform::Currency::fromDouble(platform::CDbl(r->Element(i, 0)));
        gridCritWeights->setTextMatrix(i, 1, platform::CStr(platform::Variant(weight)));
    }
}

void frmPairComp::DrawCritWeightsGraph(int k)
{
    const PairCompRecord* r = data_->hasNode(k) ? &data_->PairCompData[k] : nullptr;
    const int n = r ? r->elementCount() : 0;
    // Element 1 in the top slot, as in the table.
    std::vector<QString> itemNames(n + 1);
    platform::VariantArray values(0, n, 0, 1);
    const std::vector<QString> seriesNames(2);
    for (int i = 1; i <= n; ++i) {
        itemNames[n + 1 - i] = elementName(*data_, *r, i);
        values(n + 1 - i, 1) = r->Element(i, 0);
    }
    picCritWeights->setAutoRedraw(true);
    Display_HBarGraphCMain(*picCritWeights, QStringLiteral("Sub-Criteria's Weights"), static_cast<Integer>(n),
                           itemNames, 1, seriesNames, values);
    picCritWeights->refresh();
}

} // namespace tolvane_ahp
