// The DEA sensitivity wizard's test decisions SENS6 and ZERO7 as records, for the wizard's own tests
// and the program's: written with the codec by the tests that use them.
#pragma once

#include <DecisionBuilder.h>

#include <decision/DecisionRecords.h>

#include <QString>

#include <vector>

namespace snddea::test {

using common::DecisionRecords;
using platform::Variant;

// SENS6: three benefit attributes (Quality the reference) and two cost attributes (Price the
// reference), six alternatives, the results of a constant-returns evaluation.
inline const double Sens6Values[6][5] = {{0.8, 0.6, 0.4, 0.5, 0.3}, {0.6, 0.9, 0.2, 0.4, 0.6},
                                         {0.3, 0.5, 0.5, 0.9, 0.2}, {0.9, 0.3, 0.7, 0.2, 0.4},
                                         {0.5, 0.5, 0.5, 0.5, 0.5}, {0.2, 0.4, 0.1, 0.3, 0.9}};
inline const std::vector<double> Sens6Crs{1, 1, 0.859036, 0.523420, 0.557039, 0.418070};
inline const std::vector<double> Sens6Vrs{1, 1, 1, 0.636364, 0.72, 0.909091};

// Attribute j scored from 0 to 100, its value function the line through (0, 0) and (100, 1).
inline void SetLinearScores(DecisionRecords& r, int j)
{
    r.DocValueFunctions.ScoreMinimum[j] = 0;
    r.DocValueFunctions.ScoreMaximum[j] = 100;
    r.DocValueFunctions.SmpSize[j] = 2;
    r.DocValueFunctions.SmpX(j, 0) = Variant(0.0);
    r.DocValueFunctions.SmpY(j, 0) = Variant(0.0);
    r.DocValueFunctions.SmpX(j, 1) = Variant(100.0);
    r.DocValueFunctions.SmpY(j, 1) = Variant(1.0);
}

// With variableReturns the model is "... - VRTS" and the results are the variable-returns scores.
inline DecisionRecords Sens6(bool variableReturns = false, int MaxVal = 1)
{
    DecisionRecords r = orvex::test::NewDecision({.title = QStringLiteral("Supplier"),
                                                  .goal = QStringLiteral("Choose a supplier"),
                                                  .model = common::ModelDEA,
                                                  .attributes = 5,
                                                  .alternatives = 6,
                                                  .stage = 70});
    r.DocStatus.SimplexSettings = {100, 1E-09};
    orvex::test::SetAttributes(r, {"Quality", "Service", "Price", "Design", "Upkeep"}, {"0", "0", "1", "0", "1"});
    const double weights[] = {1, 1.2, 1, 0.6, 0.9};
    const double lower[] = {1, 0.8, 1, 0.5, 0.5};
    const double upper[] = {1, 1.5, 1, 0.75, 1.25};
    for (int j = 0; j < 5; ++j) {
        SetLinearScores(r, j);
        orvex::test::SetWeights(r, j, weights[j], lower[j], upper[j]);
    }
    r.DocValueFunctions.MaxVal = static_cast<common::Integer>(MaxVal);
    const int crsOrder[] = {1, 1, 3, 5, 4, 6};
    for (int i = 0; i < 6; ++i) {
        r.DocAlternatives.AltName[i] = QStringLiteral("A%1").arg(i);
        for (int j = 0; j < 5; ++j) {
            r.DocValues.AttVData(i, j) = MaxVal * Sens6Values[i][j];
            r.DocScores.AltPScore(i, j) = Variant(100 * Sens6Values[i][j]);
        }
        r.DocResults.AltPriorityVal[i] = Variant((variableReturns ? Sens6Vrs : Sens6Crs)[i]);
        r.DocResults.AltPriOrder[i] = Variant(static_cast<common::Integer>(crsOrder[i]));
    }
    r.DocWeights.VJType = QStringLiteral("DEA_DIRECT");
    r.DocWeights.BRefAttID = Variant(static_cast<common::Integer>(0));
    r.DocWeights.CRefAttID = Variant(static_cast<common::Integer>(2));
    r.DocWeights.RefAttWR = Variant(1.0);
    r.DocResults.ResultModel = variableReturns ? QStringLiteral("Value-focused DEA model - VRTS")
                                               : QStringLiteral("Value-focused DEA model - CRTS");
    orvex::test::SetFlatHierarchy(r);
    return r;
}

// ZERO7: SENS6 and a seventh alternative "Idle" valued 0 everywhere.
inline DecisionRecords Zero7(bool variableReturns = false)
{
    DecisionRecords r = Sens6(variableReturns);
    r.DecisionFileHeader.AltNum = 7;
    r.DocAlternatives.AltName[6] = QStringLiteral("Idle");
    for (int j = 0; j < 5; ++j) {
        r.DocValues.AttVData(6, j) = 0.0;
        r.DocScores.AltPScore(6, j) = Variant(0.0);
    }
    return r;
}

} // namespace snddea::test
