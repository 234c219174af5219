/*
 * Takes over a decision's records, clears what was derived from earlier ones and notes the region
 * the incoming results belong to. The records must be in place first, since ResultsRegion takes
 * its size and weights from them.
 */
#include "mdMain.h"

#include <platform/core/Conversions.h>

#include <utility>

namespace snddea {

void TakeRecords(mdMain& data, common::DecisionRecords&& records)
{
    common::TakeRelatedRecords(data, std::move(records));
    // Tables and efficiencies of another reading belong to another decision.
    data.BVertices = {};
    data.CVertices = {};
    data.nVB = 0;
    data.nVC = 0;
    data.AggValueTable.clear();
    data.PreparedRegion.reset();
    data.Evaluated = false;
    data.EfficienciesRegion = ResultsRegion(data);
}

std::vector<ValuePrefRegion> ResultsRegion(const mdMain& data)
{
    std::vector<ValuePrefRegion> region(static_cast<std::size_t>(data.AttNum()));
    const common::DocResults& r = data.DocResults;
    // The order is lower, value, upper. The three arrays need an entry for each attribute.
    for (std::size_t j = 0; j < region.size(); ++j)
        region[j] = {platform::CSng(r.FinalWeightsL[j]), platform::CSng(r.FinalWeights[j]),
                     platform::CSng(r.FinalWeightsU[j])};
    return region;
}

} // namespace snddea
