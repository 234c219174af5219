// Decision files for the priority wizard's tests, written with the codec as the main program saves them.
#pragma once

#include <DecisionBuilder.h>

#include <decision/DecisionFile.h>
#include <decision/DecisionRecords.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace prilvane::test {

using common::DecisionRecords;
using platform::Variant;
using platform::VariantArray;

// The value of alternative i on attribute j in the fixture: distinct for every pair.
inline double fixtureValue(int i, int j) { return 10.0 * i + j + 0.25; }

// An MAVT decision at stage 60: 3 attributes, 4 alternatives, value scale 100, weights by direct rating,
// solver settings 150 and 1E-10, and earlier priorities 0.1 .. 0.4 in the results record.
inline DecisionRecords mavtDecision()
{
    DecisionRecords r = orvex::test::NewDecision({.title = QStringLiteral("Housing"),
                                                  .goal = QStringLiteral("Choose a flat"),
                                                  .model = common::ModelMAVT,
                                                  .attributes = 3,
                                                  .alternatives = 4,
                                                  .stage = 60});
    r.DocStatus.SimplexSettings = {150, 1E-10};
    for (int i = 0; i < 4; ++i)
        r.DocAlternatives.AltName[i] = QStringLiteral("Flat %1").arg(QChar('A' + i));
    orvex::test::SetAttributes(r, {"Rent", "Floor space", "Distance"}, {"1", "0", "1"});
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 4; ++i)
            r.DocValues.AttVData(i, j) = fixtureValue(i, j);
    r.DocValueFunctions.MaxVal = 100;
    r.DocWeights.VJType = QStringLiteral("MAVT_DIRECT");
    r.DocWeights.Weights[0] = 0.5;
    r.DocWeights.Weights[1] = 0.3;
    r.DocWeights.Weights[2] = 0.2;
    r.DocResults.ResultModel = QStringLiteral("MAVT");
    for (int i = 0; i < 4; ++i) {
        r.DocResults.AltPriorityVal[i] = Variant(0.1 * (i + 1));
        r.DocResults.AltPriOrder[i] = Variant(static_cast<common::Integer>(4 - i));
    }
    common::DocHierarchy& tree = r.DocHierarchy;
    tree.TotalCritNum = 4;
    tree.CritName[1] = r.DecisionFileHeader.DecisionGoal;
    for (int j = 0; j < 3; ++j)
        tree.CritName[j + 2] = r.DocAttributes.AttName[j];
    return r;
}

inline QByteArray encoded(const DecisionRecords& records)
{
    const common::EncodedDecisionFile file = common::encodeDecisionFile(records);
    EXPECT_EQ(file.result.status, common::DecisionFileResult::Status::Ok) << file.result.message.toStdString();
    return file.bytes;
}

// Writes bytes as a file in dir and returns its path.
inline QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

inline QString writeDecision(const QTemporaryDir& dir, const QString& name, const DecisionRecords& records)
{
    return writeFile(dir, name, encoded(records));
}

// The offset of AltNum in the header: six strings, then the model code, CritCount and AttNum.
inline qsizetype altNumOffset(const DecisionRecords& records)
{
    const common::DecisionFileHeader& h = records.DecisionFileHeader;
    qsizetype offset = 0;
    for (const QString* s : {&h.FormatTag, &h.Reserved1, &h.Reserved2, &h.DecisionTitle, &h.DecisionGoal,
                             &h.SituationText})
        offset += 2 + s->size();
    return offset + 3 * 2;
}

} // namespace prilvane::test
