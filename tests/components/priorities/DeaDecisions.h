// The DEA test decisions: fixtures A "DEA4", B "DEA8" and C "DEA51", decisions of open intervals in
// groups of any size, and their records as a decision file holds them.
#pragma once

#include <decision/DecisionRecords.h>
#include <platform/core/Variant.h>

#include <QString>

#include <cstdint>
#include <vector>

namespace prilvane::testing {

// Holds a decision as plain parallel vectors, offers builders for several such decisions, and
// copies one into the records a test harness starts from. An attribute keeps the same index in the
// names, orientation, weights and bounds and in each row of values, so these lengths have to
// agree. RecordsOf only reads the decision it is given. Fixtures A and B fill the struct by
// position, so reordering its fields would change what they mean.
struct DeaDecision {
    int MaxVal = 1;
    std::vector<QString> attributes;
    std::vector<QString> orientation; // "0" benefit, "1" cost
    std::vector<QString> alternatives;
    std::vector<std::vector<double>> values; // [alternative][attribute]
    std::vector<double> Weights;
    std::vector<double> WeightsL;
    std::vector<double> WeightsH;
    // Both reference IDs index the full attribute list, not the place within a group: the 2 in
    // fixture A is c1, the first attribute of its cost group.
    int BRefAttID = 0;
    int CRefAttID = 0;
};

// The name vectors give the counts. Orientation, weights and bounds are read up to the attribute
// count without a check, so none of them may be shorter.
inline common::DecisionRecords RecordsOf(const DeaDecision& d)
{
    common::DecisionRecords r;
    r.DecisionFileHeader.SelMCDAMethod = common::ModelDEA;
    r.DecisionFileHeader.AttNum = static_cast<common::Integer>(d.attributes.size());
    r.DecisionFileHeader.AltNum = static_cast<common::Integer>(d.alternatives.size());
    r.DocStatus.WorkflowStage = 60;
    r.DocStatus.SimplexSettings = {100, 1e-9};
    for (std::size_t i = 0; i < d.alternatives.size(); ++i)
        r.DocAlternatives.AltName[i] = d.alternatives[i];
    for (std::size_t j = 0; j < d.attributes.size(); ++j) {
        r.DocAttributes.AttName[j] = d.attributes[j];
        r.DocAttributes.AttProperty[j] = d.orientation[j];
        r.DocWeights.Weights[j] = d.Weights[j];
        r.DocWeights.WeightsL[j] = d.WeightsL[j];
        r.DocWeights.WeightsH[j] = d.WeightsH[j];
    }
    for (std::size_t i = 0; i < d.values.size(); ++i)
        for (std::size_t j = 0; j < d.values[i].size(); ++j)
            r.DocValues.AttVData(static_cast<int>(i), static_cast<int>(j)) = d.values[i][j];
    // Scale and values belong together: the page refuses values outside 0 to MaxVal.
    r.DocValueFunctions.MaxVal = static_cast<common::Integer>(d.MaxVal);
    r.DocWeights.VJType = QStringLiteral("DEA_DIRECT");
    r.DocWeights.BRefAttID = platform::Variant(static_cast<std::int16_t>(d.BRefAttID));
    r.DocWeights.CRefAttID = platform::Variant(static_cast<std::int16_t>(d.CRefAttID));
    return r;
}

// "DEA4": two benefit and two cost attributes, four alternatives, values 0 to 1.
inline DeaDecision FixtureA()
{
    // The bounds are ratios to the group's reference. For b2 the bounds 0.5 and 2 give the benefit
    // corners (0.6667, 0.3333) and (0.3333, 0.6667), since 1 / 1.5 = 0.6667 and 1 / 3 = 0.3333.
    return {1,
            {"b1", "b2", "c1", "c2"},
            {"0", "0", "1", "1"},
            {"A0", "A1", "A2", "A3"},
            {{0.8, 0.2, 0.4, 0.3}, {0.3, 0.9, 0.6, 0.2}, {0.6, 0.4, 0.3, 0.7}, {0.2, 0.3, 0.4, 0.6}},
            {1, 1, 1, 1},
            {1, 0.5, 1, 0.5},
            {1, 2, 1, 1.5},
            0,
            2};
}

// "DEA8": three attributes per group, eight alternatives, values 0 to 100.
inline DeaDecision FixtureB()
{
    // Benefit and cost attributes alternate here, so group positions differ from attribute
    // indexes: Service, index 2, is the second benefit attribute.
    return {100,
            {"Quality", "Price", "Service", "Upkeep", "Design", "Energy"},
            {"0", "1", "0", "1", "0", "1"},
            {" Alpha ", "Beta", "Gamma", "Delta", "Epsilon", "Zeta", "Eta", "Theta"},
            {{23, 67, 69, 42, 27, 26},
             {92, 38, 25, 9, 60, 65},
             {79, 17, 30, 44, 76, 22},
             {20, 66, 15, 85, 46, 49},
             {67, 16, 67, 28, 5, 35},
             {50, 95, 43, 8, 73, 52},
             {76, 96, 61, 58, 54, 42},
             {87, 55, 89, 37, 8, 50}},
            {1, 1, 1, 1, 0.4, 0.6},
            {0.5, 1, 1, 0.8, 0.25, 0.6},
            {2, 1, 1, 1.25, 0.5, 0.6},
            2,
            1};
}

// A decision of nb benefit and nc cost attributes, each group's first attribute its reference [1, 1]
// and the others open [0.5, 2]; alternatives with distinct positive values.
inline DeaDecision OpenGroups(int nb, int nc, int alternatives = 3)
{
    DeaDecision d;
    for (int j = 0; j < nb + nc; ++j) {
        // A group of k attributes gets k - 1 open intervals and so 2^(k-1) corners, 128 for eight.
        // Both groups need at least one attribute, or a reference ID would miss its group.
        const bool reference = j == 0 || j == nb;
        d.attributes.push_back(QStringLiteral("a%1").arg(j));
        d.orientation.push_back(j < nb ? QStringLiteral("0") : QStringLiteral("1"));
        d.Weights.push_back(1);
        d.WeightsL.push_back(reference ? 1 : 0.5);
        d.WeightsH.push_back(reference ? 1 : 2);
    }
    for (int i = 0; i < alternatives; ++i) {
        d.alternatives.push_back(QStringLiteral("x%1").arg(i));
        std::vector<double> row;
        // The remainder runs from 0 to 10, which keeps values within 0.1 to 0.9 and under the
        // default scale of 1. For i = 1, j = 2 it is 13 % 11 = 2, giving 0.26. An attribute's
        // values start to repeat after 11 alternatives.
        for (int j = 0; j < nb + nc; ++j)
            row.push_back(0.1 + 0.8 * ((i * 7 + j * 3) % 11) / 10.0);
        d.values.push_back(row);
    }
    d.BRefAttID = 0;
    d.CRefAttID = nb;
    return d;
}

// "DEA51": 51 alternatives, 19 attributes (ten benefit, nine cost), values 0 to 100.
inline DeaDecision FixtureC()
{
    DeaDecision d;
    d.MaxVal = 100;
    const double benefit[10][2] = {{0.5, 1.5}, {0.8, 1.2}, {0.25, 0.75}, {1, 1}, {1.5, 3},
                                   {0.7, 0.7}, {0.4, 0.9}, {0.6, 0.6},   {2, 2}, {0.9, 0.9}};
    const double cost[9][2] = {{1, 1}, {0.5, 2}, {0.3, 0.6}, {1.2, 1.8}, {0.8, 0.8},
                               {0.6, 1}, {0.5, 0.5}, {1.1, 1.1}, {0.2, 0.2}};
    for (int j = 0; j < 19; ++j) {
        // Odd indexes are costs and even ones benefits, so j / 2 walks each bounds table in order:
        // 17 reads cost[8] and 18 reads benefit[9].
        const bool isCost = j % 2 == 1 && j < 18;
        d.attributes.push_back(QStringLiteral("Att%1").arg(j));
        d.orientation.push_back(isCost ? QStringLiteral("1") : QStringLiteral("0"));
        const double* bounds = isCost ? cost[j / 2] : benefit[j / 2];
        d.WeightsL.push_back(bounds[0]);
        d.WeightsH.push_back(bounds[1]);
        d.Weights.push_back((bounds[0] + bounds[1]) / 2);
    }
    for (int i = 0; i < 51; ++i) {
        d.alternatives.push_back(QStringLiteral("Alt %1").arg(i + 1));
        std::vector<double> row;
        // The remainder by 101 stays within the scale, 0 and 100 included: i = 30, j = 0 gives 101
        // % 101 = 0.
        for (int j = 0; j < 19; ++j)
            row.push_back((i * (3 + 2 * j) + 7 * j + 11) % 101);
        d.values.push_back(row);
    }
    // These two attributes take benefit[3] and cost[0], both {1, 1}, as a reference's ratio to
    // itself must be 1.
    d.BRefAttID = 6;
    d.CRefAttID = 1;
    return d;
}

} // namespace prilvane::testing
