// Decision files for the weights wizard's tests, written with the program's own codec.
#pragma once

#include <decision/DecisionFile.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace tlvtest {

// A stored judgement of the decision's DocWeights record.
struct Stored {
    QString VJType = QStringLiteral("No approach used");
    platform::Variant RefAttID;
    // The three lists belong together: decision() runs over the length of Weights and reads the
    // other two at the same index, so they must not be shorter.
    std::vector<double> Weights, WeightsH, WeightsL;
};

// An MAVT decision of `attNum` attributes named "Attribute 1", ... with linear value functions over 0..100.
inline common::DecisionRecords decision(int attNum, const Stored& stored = {})
{
    common::DecisionRecords r;
    r.DecisionFileHeader.FormatTag = QStringLiteral("2000");
    r.DecisionFileHeader.DecisionTitle = QStringLiteral("Office location");
    r.DecisionFileHeader.SelMCDAMethod = common::ModelMAVT;
    r.DecisionFileHeader.AttNum = static_cast<std::int16_t>(attNum);
    r.DecisionFileHeader.AltNum = 2;
    r.DecisionFileHeader.CritCount = static_cast<std::int16_t>(attNum);
    // The goal with one criterion per attribute below it.
    r.DocHierarchy.TotalCritNum = static_cast<std::int16_t>(attNum + 1);
    r.DocHierarchy.LevelCritNum[0] = 1;
    r.DocHierarchy.LevelCritNum[1] = static_cast<std::int16_t>(attNum);
    for (int j = 0; j < attNum; ++j) {
        r.DocAttributes.AttName[j] = QStringLiteral("Attribute %1").arg(j + 1);
        r.DocAttributes.AttProperty[j] = QStringLiteral("0");
        // Criterion 1 is the goal, so attribute 0 belongs to criterion 2, attribute 1 to criterion
        // 3 and so on.
        r.DocAttributes.AttCritID[j] = static_cast<std::int16_t>(j + 2);
        r.DocValueFunctions.ScoreMinimum[j] = 0;
        r.DocValueFunctions.ScoreMaximum[j] = 100;
        // The wizard reads ScoreSpare1 as the worst score and ScoreSpare2 as the best; here higher
        // scores are better.
        r.DocValueFunctions.ScoreSpare1[j] = 0;
        r.DocValueFunctions.ScoreSpare2[j] = 100;
        // Two points, (0, 0) and (100, 1), make the straight line.
        r.DocValueFunctions.SmpSize[j] = 2;
        r.DocValueFunctions.SmpX(j, 0) = platform::Variant(0.0);
        r.DocValueFunctions.SmpX(j, 1) = platform::Variant(100.0);
        r.DocValueFunctions.SmpY(j, 0) = platform::Variant(0.0);
        r.DocValueFunctions.SmpY(j, 1) = platform::Variant(1.0);
    }
    r.DocValueFunctions.MaxVal = 1;
    r.DocWeights.VJType = stored.VJType;
    r.DocWeights.RefAttID() = stored.RefAttID;
    // Without stored weights the loop does not run and the record keeps its initial weights.
    for (std::size_t j = 0; j < stored.Weights.size(); ++j) {
        r.DocWeights.Weights[j] = stored.Weights[j];
        r.DocWeights.WeightsH[j] = stored.WeightsH[j];
        r.DocWeights.WeightsL[j] = stored.WeightsL[j];
    }
    return r;
}

// The stored direct judgement of the ratio intervals L = (1, 0.5, 2), H = (1, 1, 3), reference 0.
inline Stored storedDirect(platform::Variant ref = platform::Variant(std::int16_t{0}))
{
    // Each lower weight is L over the sum of H, each upper weight H over the sum of L, and the
    // first list holds their means. For attribute 2 that is 2 / 5 = 0.4, 3 / 3.5 = 6/7 and the
    // mean 22/35. The means add up to about 1.064, not to 1. The lists stand in the order of
    // Stored: Weights, WeightsH, WeightsL.
    return {QStringLiteral("MAVT_DIRECT"), ref, {17.0 / 70, 27.0 / 140, 22.0 / 35}, {2.0 / 7, 2.0 / 7, 6.0 / 7},
            {0.2, 0.1, 0.4}};
}

inline QByteArray bytesOf(const common::DecisionRecords& records)
{
    const common::EncodedDecisionFile encoded = common::encodeDecisionFile(records);
    // A failed encoding marks the test as failed but does not stop it; the bytes are returned as
    // they are.
    EXPECT_EQ(encoded.result.status, common::DecisionFileResult::Status::Ok) << encoded.result.message.toStdString();
    return encoded.bytes;
}

inline QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // The file is closed when it goes out of scope, so the bytes are written out before the caller
    // gets the path to read from. Using a name again in the same directory replaces the earlier
    // file.
    file.write(bytes);
    return path;
}

inline QString writeDecision(const QTemporaryDir& dir, const QString& name, const common::DecisionRecords& records)
{
    return writeFile(dir, name, bytesOf(records));
}

} // namespace tlvtest
