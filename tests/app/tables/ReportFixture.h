// The decision the report is printed from in the program: an MAVT decision at the stage of received
// priorities, three alternatives on four attributes with scores, values, weights and results, written with
// the codec as the program saves it. Cars: "Alder" (a description of ten characters), "Birch" (none) and
// "Cedar" (two hundred characters); Speed, Comfort (benefit), Cost, Noise (cost).
#pragma once

#include <DecisionBuilder.h>

#include <decision/DecisionFile.h>
#include <decision/DecisionRecords.h>

#include <QString>

namespace reporttest {

inline common::DecisionRecords ReportDecision()
{
    using common::Integer;
    using platform::Variant;
    common::DecisionRecords r = orvex::test::NewDecision(
        {.title = QStringLiteral("Company car"),
         .goal = QStringLiteral("Choose the car the sales team drives for the next four years"),
         .model = common::ModelMAVT,
         .attributes = 4,
         .alternatives = 3,
         .stage = 70});
    r.DocStatus.SimplexSettings = {100, 1E-9};
    const char* alternatives[] = {"Alder", "Birch", "Cedar"};
    const QString descriptions[] = {QStringLiteral("Two doors"), QString(),
                                    QStringLiteral("A roomy estate with a diesel engine, ").repeated(5).left(200)};
    const double scores[3][4] = {{35, 10, 25, 60}, {50, 5, 10, 70}, {20, 2, 40, 65}};
    const double values[3][4] = {{0.5, 1, 0.5, 1}, {1, 0.375, 1, 0}, {0, 0, 0, 0.5}};
    const double overall[3] = {0.7, 0.7125, 0.05};
    const Integer ranks[3] = {2, 1, 3};
    for (int i = 0; i < 3; ++i) {
        r.DocAlternatives.AltName[i] = QString::fromLatin1(alternatives[i]);
        r.DocAlternatives.AltDescription[i] = descriptions[i];
        for (int j = 0; j < 4; ++j) {
            r.DocScores.AltPScore(i, j) = Variant(scores[i][j]);
            r.DocValues.AttVData(i, j) = values[i][j];
        }
        r.DocResults.AltPriorityVal[i] = Variant(overall[i]);
        r.DocResults.AltPriOrder[i] = Variant(ranks[i]);
    }
    orvex::test::SetAttributes(r, {"Speed", "Comfort", "Cost", "Noise"}, {"0", "0", "1", "1"});
    const double minima[] = {20, 2, 10, 60}, maxima[] = {50, 10, 40, 70};
    const double weights[] = {0.4, 0.3, 0.2, 0.1};
    common::DocValueFunctions& f = r.DocValueFunctions;
    f.MaxVal = 1;
    for (int j = 0; j < 4; ++j) {
        const bool cost = r.DocAttributes.AttProperty[j] == QLatin1String("1");
        f.ScoreMinimum[j] = minima[j];
        f.ScoreMaximum[j] = maxima[j];
        f.SmpSize[j] = 2;
        f.SmpX(j, 0) = Variant(minima[j]);
        f.SmpY(j, 0) = Variant(cost ? 1.0 : 0.0);
        f.SmpX(j, 1) = Variant(maxima[j]);
        f.SmpY(j, 1) = Variant(cost ? 0.0 : 1.0);
        r.DocWeights.Weights[j] = weights[j];
        r.DocResults.FinalWeights[j] = Variant(weights[j]);
    }
    r.DocAttributes.AttDefinition[1] = QStringLiteral("Seat comfort on a long drive");
    r.DocWeights.VJType = QStringLiteral("MAVT_DIRECT");
    r.DocResults.ResultModel = QStringLiteral("Multiple Attributes Additive Value Function");
    orvex::test::SetFlatHierarchy(r);
    return r;
}

} // namespace reporttest
