// The decisions of the MAVT sensitivity tests, written with the codec as the main program saves them.
// MAVT3: three alternatives on Speed (benefit, 0 to 100, five sample points), Comfort (benefit, 0 to 10,
// "Seat comfort") and Cost (cost, 0 to 50); weights 0.5, 0.3, 0.2; scores (35, 10, 25), (50, 5, 10),
// (20, 2, 40); values (0.55, 1, 0.5), (0.6, 0.5, 0.8), (0.5, 0.2, 0.2); overall values 0.675, 0.61, 0.35.
// MAVT3-100 holds values and overall values times 100 on the scale 100; MAVT12 repeats the three
// alternatives four times (A(k + 3) a copy of A(k)).
#pragma once

#include <DecisionBuilder.h>

#include <decision/DecisionFile.h>
#include <decision/DecisionRecords.h>

#include <QString>

#include <utility>
#include <vector>

namespace sendora::test {

using common::DecisionRecords;
using common::Integer;
using platform::Variant;

inline DecisionRecords Mavt3(Integer MaxVal = 1, int alternatives = 3)
{
    DecisionRecords r = orvex::test::NewDecision({.title = QStringLiteral("MAVT3"),
                                                  .goal = QStringLiteral("Choose a car"),
                                                  .model = common::ModelMAVT,
                                                  .attributes = 3,
                                                  .alternatives = alternatives,
                                                  .stage = 70});
    r.DocStatus.SimplexSettings = {100, 1E-9};
    const double scores[3][3] = {{35, 10, 25}, {50, 5, 10}, {20, 2, 40}};
    const double values[3][3] = {{0.55, 1, 0.5}, {0.6, 0.5, 0.8}, {0.5, 0.2, 0.2}};
    const double overall[3] = {0.675, 0.61, 0.35};
    const double scale = MaxVal;
    for (int i = 0; i < alternatives; ++i) {
        const int k = i % 3;
        r.DocAlternatives.AltName[i] = QStringLiteral("A%1").arg(i + 1);
        if (k == 1)
            r.DocAlternatives.AltDescription[i] = QStringLiteral("Second offer");
        for (int j = 0; j < 3; ++j) {
            r.DocScores.AltPScore(i, j) = Variant(scores[k][j]);
            r.DocValues.AttVData(i, j) = values[k][j] * scale;
        }
        r.DocResults.AltPriorityVal[i] = Variant(overall[k] * scale);
        r.DocResults.AltPriOrder[i] = Variant(static_cast<Integer>(k + 1));
    }
    orvex::test::SetAttributes(r, {"Speed", "Comfort", "Cost"}, {"0", "0", "1"});
    const double maxima[] = {100, 10, 50};
    const std::vector<std::vector<std::pair<double, double>>> points = {
        {{0, 0}, {20, 0.5}, {50, 0.6}, {70, 0.9}, {100, 1}}, {{0, 0}, {10, 1}}, {{0, 1}, {50, 0}}};
    const double weights[] = {0.5, 0.3, 0.2}, low[] = {0.4, 0.2, 0.1}, high[] = {0.6, 0.4, 0.3};
    common::DocValueFunctions& f = r.DocValueFunctions;
    f.MaxVal = MaxVal;
    for (int j = 0; j < 3; ++j) {
        f.ScoreMinimum[j] = 0;
        f.ScoreMaximum[j] = maxima[j];
        f.SmpSize[j] = static_cast<Integer>(points[j].size());
        f.VFunType[j] = j == 0 ? 1 : 0;
        for (std::size_t k = 0; k < points[j].size(); ++k) {
            f.SmpX(j, static_cast<int>(k)) = Variant(points[j][k].first);
            f.SmpY(j, static_cast<int>(k)) = Variant(points[j][k].second);
        }
        orvex::test::SetWeights(r, j, weights[j], low[j], high[j]);
    }
    r.DocAttributes.AttDefinition[1] = QStringLiteral("Seat comfort");
    r.DocWeights.VJType = QStringLiteral("MAVT_DIRECT");
    r.DocResults.ResultModel = QStringLiteral("Multiple Attributes Additive Value Function");
    orvex::test::SetFlatHierarchy(r);
    return r;
}

inline DecisionRecords Mavt3Hundred() { return Mavt3(100); }
inline DecisionRecords Mavt12() { return Mavt3(1, 12); }

} // namespace sendora::test
