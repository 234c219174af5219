// The preparation of the value-focused DEA model that every analysis form evaluates: the benefit and
// cost groups with their references and ranks, the value preference region from the document's weight
// ratios, the raw (never normalised) corners of each group's region and the alternatives' aggregated
// values at every corner. Nothing here shows anything.
#pragma once

#include "mdMain.h"

#include <QString>

namespace snddea {

// The benefit attributes among 0 .. AttNum - 1.
int CountBenefitAtts(const mdMain& data);
// BList, CList and the reference positions in attribute order, then the ranks.
void SplitAttGroups(mdMain& data);
void RankGroupAtts(mdMain& data);
// ValuePrefRegion: per attribute WeightsL, Weights, WeightsH as single-precision numbers.
void LoadVPRIntervals(mdMain& data);
// What a form's load prepares: the group sizes, the region, the groups and ranks.
void PrepareGroups(mdMain& data);

// The first rule the prepared groups and region break (the texts of the priority page), or without
// alternatives "The DEA sensitivity analysis needs at least one alternative.", or the rule on the values
// (each from 0 to the value scale); empty when the model can be evaluated.
QString CheckDeaModel(const mdMain& data);
extern const QString NeedsAlternativesText;

// Both groups' corner tables from ValuePrefRegion, padded to 2^m corners for m open intervals; false
// (tables unchanged) when CheckDeaModel refuses.
bool CalVPRVertices(mdMain& data);
// AggValueTable from the corner tables and the document's values (or the given values, indexed
// [alternative][attribute], in their place).
void CalAggValues(mdMain& data);
void CalAggValues(mdMain& data, const std::vector<std::vector<double>>& values);
// OrigEfficiencies from AltPriorityVal (Empty gives 0).
void SaveOrigEfficiencies(mdMain& data);

// The regions of one group's positions, in group order.
std::vector<ValuePrefRegion> GroupRegions(const mdMain& data, const std::vector<int>& list, int count);

} // namespace snddea
