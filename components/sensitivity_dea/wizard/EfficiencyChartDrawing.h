// The sensitivity forms' efficiency charts drawn with the object's chart module: the data come from
// core/EfficiencyCharts, the drivers from the chart module.
#pragma once

#include "mdGraphs.h"

#include <mdMain.h>

#include <vector>

namespace platform {
class Canvas;
class PictureBox;
} // namespace platform

namespace snddea {

// The "Overall Efficiencies" pairs, the new efficiencies of the first EvaluatedNum alternatives beside
// the document's.
void DrawEffComparison(mdGraphs& charts, platform::Canvas& Pic, const mdMain& data, int EvaluatedNum);
// The document's efficiencies alone.
void DrawOverallEfficiencies(mdGraphs& charts, platform::Canvas& Pic, const mdMain& data);
// The slider form's runs. Sets the module's grid to light blue dotted lines with a full frame first:
// they stay so for every later grid of this object.
void DrawValueEffScores(mdGraphs& charts, platform::PictureBox& picRobstDist, const mdMain& data,
                        const std::vector<std::vector<double>>& RunScores, int RunCount);
// The bar of one alternative in the last run drawn over that chart as DrawValueEffScores left it: what
// a redraw of the whole chart would change once the alternative has its score, and nothing else.
void DrawValueEffScore(mdGraphs& charts, platform::PictureBox& picRobstDist, const mdMain& data,
                       const std::vector<std::vector<double>>& RunScores, int RunCount, int alternative);

} // namespace snddea
