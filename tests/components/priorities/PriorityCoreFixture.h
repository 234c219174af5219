// A wizard object's data loaded as the component loads it: the decision written with the codec and read
// by GetCurFileData, the hierarchy of an AHP decision handed over as the document window does.
#pragma once

#include "PriorityFixtures.h"

#include <PrilvaneDllObject.h>
#include <PriorityResults.h>

#include <QTemporaryDir>

namespace prilvane::test {

inline PCMainData Loaded(const DecisionRecords& records)
{
    QTemporaryDir dir;
    const QString path = writeDecision(dir, QStringLiteral("Decision.ORX"), records);
    const auto object = std::make_shared<PrilvaneDllObject>(PlvPageTable{});
    object->GetCurFileData(Variant(dir.path()), 1, path);
    if (records.DecisionFileHeader.SelMCDAMethod == common::ModelAHP)
        TransferHierarchy(*object, records);
    return object->data();
}

inline std::vector<double> Priorities(const PCMainData& d)
{
    std::vector<double> p;
    for (int i = 0; i < d.DecisionFileHeader.AltNum; ++i)
        p.push_back(d.DocResults.AltPriorityVal[i].doubleValue());
    return p;
}

inline std::vector<int> Ranks(const PCMainData& d)
{
    std::vector<int> r;
    for (int i = 0; i < d.DecisionFileHeader.AltNum; ++i)
        r.push_back(d.DocResults.AltPriOrder[i].integerValue());
    return r;
}

inline QStringList GridTexts(const PCMainData& d)
{
    QStringList texts;
    for (int i = 0; i < d.DecisionFileHeader.AltNum; ++i)
        texts << OverallValueText(d.DocResults.AltPriorityVal[i], d.DocValueFunctions.MaxVal).value_or("untouched");
    return texts;
}

} // namespace prilvane::test
