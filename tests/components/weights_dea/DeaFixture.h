// DEA decision files for the wizard's tests, written with the program's own codec.
#pragma once

#include <TlvFixture.h>

#include <decision/DecisionFile.h>

#include <mdTlvMain.h>

#include <QString>

#include <cstdint>
#include <vector>

namespace deatest {

// A stored judgement of the decision's DocWeights record.
struct Stored {
    QString VJType = QStringLiteral("No approach used");
    platform::Variant BRefAttID;
    platform::Variant CRefAttID;
    platform::Variant RefAttWR;
    std::vector<double> Weights, WeightsH, WeightsL;
};

// A DEA decision whose attribute j has the orientation text orientations[j] ("0" benefit, "1" cost) and
// the name "Attribute j+1".
inline common::DecisionRecords decision(const std::vector<QString>& orientations, const Stored& stored = {})
{
    common::DecisionRecords r;
    const int attNum = static_cast<int>(orientations.size());
    r.DecisionFileHeader.FormatTag = QStringLiteral("2000");
    r.DecisionFileHeader.DecisionTitle = QStringLiteral("Branch efficiency");
    r.DecisionFileHeader.SelMCDAMethod = common::ModelDEA;
    r.DecisionFileHeader.AttNum = static_cast<std::int16_t>(attNum);
    r.DecisionFileHeader.AltNum = 2;
    r.DecisionFileHeader.CritCount = static_cast<std::int16_t>(attNum);
    r.DocHierarchy.TotalCritNum = static_cast<std::int16_t>(attNum + 1);
    r.DocHierarchy.LevelCritNum[0] = 1;
    r.DocHierarchy.LevelCritNum[1] = static_cast<std::int16_t>(attNum);
    r.DocStatus.WorkflowStage = 50;
    for (int j = 0; j < attNum; ++j) {
        r.DocAttributes.AttName[j] = QStringLiteral("Attribute %1").arg(j + 1);
        r.DocAttributes.AttProperty[j] = orientations[static_cast<std::size_t>(j)];
        r.DocAttributes.AttCritID[j] = static_cast<std::int16_t>(j + 2);
    }
    r.DocWeights.VJType = stored.VJType;
    r.DocWeights.BRefAttID = stored.BRefAttID;
    r.DocWeights.CRefAttID = stored.CRefAttID;
    r.DocWeights.RefAttWR = stored.RefAttWR;
    for (std::size_t j = 0; j < stored.Weights.size(); ++j) {
        r.DocWeights.Weights[j] = stored.Weights[j];
        r.DocWeights.WeightsH[j] = stored.WeightsH[j];
        r.DocWeights.WeightsL[j] = stored.WeightsL[j];
    }
    return r;
}

// Benefit 0, 1, 2 and cost 3, 4.
inline std::vector<QString> fiveAttributes()
{
    return {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1")};
}

// A stored direct judgement of the five attributes: references 1 and 3, ratio 2 between them.
inline Stored storedDirect(const QString& key = QStringLiteral("DEA_DIRECT"))
{
    return {key,
            platform::Variant(std::int16_t{1}),
            platform::Variant(std::int16_t{3}),
            platform::Variant(2.0),
            {1.5, 1, 0.8, 1, 0.6},
            {1.8, 1, 0.9, 1, 0.7},
            {1.2, 1, 0.5, 1, 0.5}};
}

// D6: benefit 0, 2, 5 on levels 1, 2, 3 with the reference 2; cost 1, 3, 4 on levels 1, 2, 2 with the
// reference 4 (3 shares its level). Score ranges: attribute j from 10 j to 10 j + 5.
inline std::vector<QString> d6Orientations()
{
    const QString b = QStringLiteral("0"), c = QStringLiteral("1");
    return {b, c, b, c, c, b};
}

inline common::DecisionRecords d6Decision(const Stored& stored = {})
{
    common::DecisionRecords r = decision(d6Orientations(), stored);
    for (int j = 0; j < 6; ++j) {
        const bool benefit = j == 0 || j == 2 || j == 5;
        r.DocValueFunctions.ScoreMinimum[j] = 10.0 * j;
        r.DocValueFunctions.ScoreMaximum[j] = 10.0 * j + 5;
        // The score of value 0 and of value 1: a cost attribute's range runs the other way.
        r.DocValueFunctions.ScoreSpare1[j] = benefit ? 10.0 * j : 10.0 * j + 5;
        r.DocValueFunctions.ScoreSpare2[j] = benefit ? 10.0 * j + 5 : 10.0 * j;
    }
    return r;
}

// The rank page's result for D6: levels, level sizes, group sizes and references.
inline void d6Ranking(tlvdea::TlvMainData& d)
{
    d.ImportanceOrder = {1, 1, 2, 2, 2, 3};
    d.BLevelNum = 3;
    d.CLevelNum = 2;
    d.BFinalOrder = {0, 1, 1, 1};
    d.CFinalOrder = {0, 1, 2};
    d.BAttNum = 3;
    d.CAttNum = 3;
    d.BRefAttID = 2;
    d.CRefAttID = 4;
}

// Bytes and files through the codec as the MAVT wizard's tests write them.
using tlvtest::bytesOf;
using tlvtest::writeDecision;
using tlvtest::writeFile;

} // namespace deatest
