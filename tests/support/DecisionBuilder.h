// The parts every test decision shares, filled in as the program fills them before it saves a decision:
// the header and workflow stage, the attributes' names, orientations, hierarchy nodes and weights, and
// the flat hierarchy of a decision whose attributes hang straight below the goal. What differs between
// the tests' decisions (scores, values, results) each fixture writes itself.
#pragma once

#include <decision/DecisionRecords.h>

#include <QString>

#include <initializer_list>

namespace orvex::test {

struct DecisionHeading {
    QString title{};
    QString goal{};
    common::Integer model = common::ModelMAVT;
    int attributes = 0;
    int alternatives = 0;
    common::Integer stage = 0;
    // The criteria below the goal when the hierarchy has more nodes than attributes; else the attributes.
    int criteria = -1;
};

// Records with the heading's header and workflow stage, in the current file format.
inline common::DecisionRecords NewDecision(const DecisionHeading& heading)
{
    common::DecisionRecords r;
    common::DecisionFileHeader& h = r.DecisionFileHeader;
    h.FormatTag = QString::fromLatin1(common::CurrentFormatTag);
    h.DecisionTitle = heading.title;
    h.DecisionGoal = heading.goal;
    h.SelMCDAMethod = heading.model;
    h.CritCount = static_cast<common::Integer>(heading.criteria < 0 ? heading.attributes : heading.criteria);
    h.AttNum = static_cast<common::Integer>(heading.attributes);
    h.AltNum = static_cast<common::Integer>(heading.alternatives);
    r.DocStatus.WorkflowStage = heading.stage;
    return r;
}

// Attribute j named names[j], of orientation properties[j] ("0" benefit, "1" cost), on hierarchy node
// j + 2 (node 1 is the goal).
inline void SetAttributes(common::DecisionRecords& r, std::initializer_list<const char*> names,
                          std::initializer_list<const char*> properties)
{
    int j = 0;
    for (const char* name : names) {
        r.DocAttributes.AttName[j] = QString::fromLatin1(name);
        r.DocAttributes.AttProperty[j] = QString::fromLatin1(properties.begin()[j]);
        r.DocAttributes.AttCritID[j] = static_cast<common::Integer>(j + 2);
        ++j;
    }
}

// Attribute j's weight and its interval, as the weights wizard stores them and as the results hand them on
// as the final weights.
inline void SetWeights(common::DecisionRecords& r, int j, double weight, double low, double high)
{
    r.DocWeights.Weights[j] = weight;
    r.DocWeights.WeightsL[j] = low;
    r.DocWeights.WeightsH[j] = high;
    r.DocResults.FinalWeights[j] = platform::Variant(weight);
    r.DocResults.FinalWeightsL[j] = platform::Variant(low);
    r.DocResults.FinalWeightsU[j] = platform::Variant(high);
}

// The hierarchy of two levels: the goal on node 1 (tag "001") and each attribute j on node j + 2 (tags
// "001001", "001002", ...) with its name, orientation and definition.
inline void SetFlatHierarchy(common::DecisionRecords& r)
{
    const int n = r.DecisionFileHeader.AttNum;
    common::DocHierarchy& tree = r.DocHierarchy;
    tree.TotalCritNum = static_cast<common::Integer>(n + 1);
    tree.LevelCritNum[0] = 1;
    tree.LevelCritNum[1] = static_cast<common::Integer>(n);
    tree.CritName[1] = r.DecisionFileHeader.DecisionGoal;
    tree.CritTag[1] = QStringLiteral("001");
    tree.SubCritNum[1] = static_cast<common::Integer>(n);
    for (int j = 0; j < n; ++j) {
        tree.CritName[j + 2] = r.DocAttributes.AttName[j];
        tree.CritProperty[j + 2] = r.DocAttributes.AttProperty[j];
        tree.CritDefinition[j + 2] = r.DocAttributes.AttDefinition[j];
        tree.CritTag[j + 2] = QStringLiteral("001%1").arg(j + 1, 3, 10, QLatin1Char('0'));
    }
}

} // namespace orvex::test
