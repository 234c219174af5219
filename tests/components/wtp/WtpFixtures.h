// A DEA decision for the willingness-to-pay tests, written with the codec: MAVT3's three alternatives on
// B0, B1 (benefit) and C2, C3 (cost), references B0 and C2, RefAttWR 2, score ranges 10, 100, 50 and 1000,
// value trade-off bounds (1, 0.5, 1, 0.8) and (1, 2, 1, 1.25), and each alternative's DEA weights.
#pragma once

#include <SendoraFixtures.h>

namespace sendora::test {

inline DecisionRecords deaFour(int stage)
{
    DecisionRecords r = Mavt3();
    r.DecisionFileHeader.SelMCDAMethod = common::ModelDEA;
    r.DecisionFileHeader.AttNum = 4;
    r.DecisionFileHeader.CritCount = 4;
    r.DocStatus.WorkflowStage = static_cast<Integer>(stage);
    const char* names[] = {"B0", "B1", "C2", "C3"};
    const double ranges[] = {10, 100, 50, 1000}, low[] = {1, 0.5, 1, 0.8}, high[] = {1, 2, 1, 1.25};
    for (int j = 0; j < 4; ++j) {
        r.DocAttributes.AttName[j] = QString::fromLatin1(names[j]);
        r.DocAttributes.AttProperty[j] = j < 2 ? QStringLiteral("0") : QStringLiteral("1");
        r.DocValueFunctions.ScoreMinimum[j] = 0;
        r.DocValueFunctions.ScoreMaximum[j] = ranges[j];
        r.DocWeights.WeightsL[j] = low[j];
        r.DocWeights.WeightsH[j] = high[j];
        r.DocResults.FinalWeights[j] = Variant(1.0);
        r.DocAttributes.AttCritID[j] = static_cast<Integer>(j + 2);
        r.DocHierarchy.CritName[j + 2] = r.DocAttributes.AttName[j];
        r.DocHierarchy.CritProperty[j + 2] = r.DocAttributes.AttProperty[j];
        r.DocHierarchy.CritTag[j + 2] = QStringLiteral("00100%1").arg(j + 1);
    }
    r.DocHierarchy.TotalCritNum = 5;
    r.DocHierarchy.LevelCritNum[1] = 4;
    r.DocHierarchy.SubCritNum[1] = 4;
    r.DocResults.ResultModel = QStringLiteral("Value-focused DEA model - CRTS");
    r.DocWeights.BRefAttID = Variant(std::int16_t{0});
    r.DocWeights.CRefAttID = Variant(std::int16_t{2});
    r.DocWeights.RefAttWR = Variant(2.0);
    // The DEA weights of the three alternatives in group order.
    r.DEAAttWeights.redim(0, 2, 0, 3);
    const double rows[3][4] = {{0.6, 0.4, 0.7, 0.3}, {0.5, 0.5, 0.5, 0.5}, {0.2, 0.8, 0.9, 0.1}};
    for (int a = 0; a < 3; ++a)
        for (int p = 0; p < 4; ++p)
            r.DEAAttWeights(a, p) = Variant(rows[a][p]);
    return r;
}


} // namespace sendora::test
