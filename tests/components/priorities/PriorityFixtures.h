// The decisions of the MAVT and AHP page tests, written with the codec as the main program saves them:
// M, an MAVT decision of five alternatives on three attributes, and A, an AHP decision whose hierarchy is
// Goal (Cost 0.6, Quality 0.4) and Cost (Price 0.7, Upkeep 0.3), with three alternatives.
#pragma once

#include "PlvFixture.h"

#include <priorities/PrilvaneDll.h>

#include <QStringList>

#include <vector>

namespace prilvane::test {

using common::Integer;

// Fixture M: values (1, 0, 0.5), (0.2, 0.9, 0.6), (0.6, 0.4, 0.2), (0.5, 0.5, 0.5), (0.25, 1, 0.5) on
// attributes A (benefit), B (cost), C (benefit), times MaxVal when it is above 1; weights 2, 1, 1.
inline DecisionRecords FixtureM(Integer MaxVal = 1, Integer stage = 60)
{
    DecisionRecords r = orvex::test::NewDecision({.title = QStringLiteral("Fixture M"),
                                                  .goal = QStringLiteral("Goal"),
                                                  .model = common::ModelMAVT,
                                                  .attributes = 3,
                                                  .alternatives = 5,
                                                  .stage = stage});
    // The blanks around " Alt 1 " go into the record as they stand, because fromLatin1 does not
    // trim. A test that compares names has to expect them or trim them itself.
    const char* alternatives[] = {" Alt 1 ", "Alt 2", "Alt 3", "Alt 4", "Alt 5"};
    const double values[5][3] = {{1, 0, 0.5}, {0.2, 0.9, 0.6}, {0.6, 0.4, 0.2}, {0.5, 0.5, 0.5}, {0.25, 1, 0.5}};
    // A MaxVal of 1 or less leaves the values as listed, while a larger one stretches them: with
    // MaxVal 100, the 0.6 of Alt 3 on A is stored as 60. The record's MaxVal field below still
    // receives the argument itself, even when it is 0.
    const double scale = MaxVal > 1 ? MaxVal : 1;
    for (int i = 0; i < 5; ++i) {
        r.DocAlternatives.AltName[i] = QString::fromLatin1(alternatives[i]);
        for (int j = 0; j < 3; ++j)
            r.DocValues.AttVData(i, j) = values[i][j] * scale;
    }
    orvex::test::SetAttributes(r, {"A", "B", "C"}, {"0", "1", "0"});
    // The final weights are the raw ones divided by their sum: 2, 1, 1 over 4 gives 0.5, 0.25,
    // 0.25. Each low and high pair encloses its raw weight, for example 1.5 to 2.5 around 2, so a
    // change to one row must be carried into the others.
    const double weights[] = {2, 1, 1}, high[] = {2.5, 1.2, 1.5}, low[] = {1.5, 0.8, 0.5}, final[] = {0.5, 0.25, 0.25};
    for (int j = 0; j < 3; ++j) {
        r.DocWeights.Weights[j] = weights[j];
        r.DocWeights.WeightsH[j] = high[j];
        r.DocWeights.WeightsL[j] = low[j];
        r.DocResults.FinalWeights[j] = Variant(final[j]);
    }
    r.DocValueFunctions.MaxVal = MaxVal;
    r.DocWeights.VJType = QStringLiteral("MAVT_DIRECT");
    common::DocHierarchy& tree = r.DocHierarchy;
    // Four nodes are the goal plus one for each attribute. Nodes count from 1, so entry 0 of the
    // tree arrays is not written here.
    tree.TotalCritNum = 4;
    tree.CritName[1] = r.DecisionFileHeader.DecisionGoal;
    tree.CritTag[1] = QStringLiteral("001");
    tree.SubCritNum[1] = 3;
    // Attribute j sits on node j + 2, behind the goal, so B (j = 1) is node 3 with tag "001002".
    // The name is read from the attribute record, which must be filled before this loop. The
    // pattern adds one digit only, so a tenth attribute would break the three digits per level.
    for (int j = 0; j < 3; ++j) {
        tree.CritName[j + 2] = r.DocAttributes.AttName[j];
        tree.CritTag[j + 2] = QStringLiteral("00100%1").arg(j + 1);
    }
    return r;
}

// One node of fixture A's hierarchy with its record.
struct FixtureNode {
    const char* name;
    const char* tag;
    // Written into SubCritNum as given and not derived from elements, so both must be changed
    // together when a child is added.
    Integer subCriteria;
    bool created;
    std::vector<std::pair<const char*, double>> elements; // (node index as text, local priority)
};

// Fixture A: nodes 1 Goal, 2 Cost, 3 Quality, 4 Price, 5 Upkeep; attributes 0, 1, 2 on nodes 4, 5, 3;
// node 1's scale type selects the rule (0 multiplicative, 1 additive).
inline std::vector<FixtureNode> FixtureANodes()
{
    // A node's index is its place in this list plus 1, and the element texts refer to that index:
    // "4" under Cost means Price. A tag extends its parent's by three digits. Quality is marked as
    // created although it has no elements, so its record has CritNum 0.
    return {{"Goal", "001", 2, true, {{"2", 0.6}, {"3", 0.4}}},
            {"Cost", "001001", 2, true, {{"4", 0.7}, {"5", 0.3}}},
            {"Quality", "001002", 0, true, {}},
            {"Price", "001001001", 0, false, {}},
            {"Upkeep", "001001002", 0, false, {}}};
}

// The nodes may be replaced, but the attributes stay tied to nodes 4, 5 and 3, so a caller's list
// must keep those places and add new nodes at the end. The list must not be empty, since the
// criteria count is its size without the goal.
inline DecisionRecords FixtureA(Integer SelScaleType = 0, Integer stage = 60,
                                const std::vector<FixtureNode>& nodes = FixtureANodes())
{
    DecisionRecords r = orvex::test::NewDecision({.title = QStringLiteral("Fixture A"),
                                                  .goal = QStringLiteral("Goal"),
                                                  .model = common::ModelAHP,
                                                  .attributes = 3,
                                                  .alternatives = 3,
                                                  .stage = stage,
                                                  .criteria = static_cast<int>(nodes.size()) - 1});
    const double values[3][3] = {{0.8, 0.5, 0.3}, {0.4, 0.9, 0.6}, {0.6, 0.6, 0.5}};
    for (int i = 0; i < 3; ++i) {
        r.DocAlternatives.AltName[i] = QStringLiteral("A%1").arg(i);
        for (int j = 0; j < 3; ++j)
            r.DocValues.AttVData(i, j) = values[i][j];
    }
    const char* names[] = {"Price", "Upkeep", "Quality"};
    const Integer nodesOf[] = {4, 5, 3};
    // The weights are the products down the tree: Price 0.6 * 0.7 = 0.42, Upkeep 0.6 * 0.3 = 0.18,
    // Quality 0.4. The final weights differ from them, so the two sets give different sums: for
    // A0, 0.546 with the first and 0.59 with the second.
    const double weights[] = {0.42, 0.18, 0.4}, final[] = {0.5, 0.2, 0.3};
    for (int j = 0; j < 3; ++j) {
        r.DocAttributes.AttName[j] = QString::fromLatin1(names[j]);
        r.DocAttributes.AttProperty[j] = QStringLiteral("0");
        r.DocAttributes.AttCritID[j] = nodesOf[j];
        r.DocWeights.Weights[j] = weights[j];
        // Low and high equal the weight itself, so the range has no width, unlike in fixture M.
        r.DocWeights.WeightsH[j] = weights[j];
        r.DocWeights.WeightsL[j] = weights[j];
        r.DocResults.FinalWeights[j] = Variant(final[j]);
    }
    r.DocValueFunctions.MaxVal = 1;
    r.DocWeights.VJType = QStringLiteral("AHP_PAIRWISE_COMPARISONS");
    common::DocHierarchy& tree = r.DocHierarchy;
    tree.TotalCritNum = static_cast<Integer>(nodes.size());
    for (std::size_t n = 0; n < nodes.size(); ++n) {
        const int k = static_cast<int>(n) + 1;
        const FixtureNode& node = nodes[n];
        tree.CritName[k] = QString::fromLatin1(node.name);
        tree.CritTag[k] = QString::fromLatin1(node.tag);
        tree.SubCritNum[k] = node.subCriteria;
        common::DocPCData& pc = r.DocPCData[k];
        // True is stored as -1, the automation form of a Boolean; TransferHierarchy turns it back
        // with a test against 0.
        pc.Created = node.created ? Integer{-1} : Integer{0};
        pc.CritNum = static_cast<Integer>(node.elements.size());
        pc.SelScaleType = k == 1 ? SelScaleType : Integer{0};
        // Elements count from 1 because row 0 and column 0 are headings: row 0 holds the child's
        // node index as text, column 0 its local priority. For Cost, Element(0, 1) is "4",
        // Element(1, 0) is 0.7 and the diagonal is 1. The other comparisons are not written.
        for (std::size_t e = 0; e < node.elements.size(); ++e) {
            const int i = static_cast<int>(e) + 1;
            pc.Element(0, i) = Variant(QString::fromLatin1(node.elements[e].first));
            pc.Element(i, 0) = Variant(node.elements[e].second);
            pc.Element(i, i) = Variant(1.0f);
        }
    }
    return r;
}

// A with the leaf "Spare" (no attribute) below Cost, which then weighs 0.5, 0.3, 0.2.
inline DecisionRecords FixtureAWithSpare(Integer SelScaleType)
{
    std::vector<FixtureNode> nodes = FixtureANodes();
    nodes[1].subCriteria = 3;
    nodes[1].elements = {{"4", 0.5}, {"5", 0.3}, {"6", 0.2}};
    // Appended last, Spare becomes node 6, which the element text "6" above relies on, and nodes 3
    // to 5 keep their attributes. The attribute weights in FixtureA are constants and do not
    // follow the new priorities.
    nodes.push_back({"Spare", "001001003", 0, false, {}});
    return FixtureA(SelScaleType, 60, nodes);
}

// What the document window hands over before it shows the AHP page: the hierarchy, then every node's
// record (matrices 0 .. CritNum each way).
inline void TransferHierarchy(PrilvaneDll& wizard, const DecisionRecords& r)
{
    const common::DocHierarchy& tree = r.DocHierarchy;
    const int n = tree.TotalCritNum;
    // Both bounds are inclusive, so n nodes need 0 to n; slot 0 stays unset because nodes start at
    // 1.
    VariantArray names(0, n), properties(0, n), definitions(0, n), tags(0, n), subCriteria(0, n);
    for (int k = 1; k <= n; ++k) {
        names(k) = Variant(tree.CritName[k]);
        properties(k) = Variant(tree.CritProperty[k]);
        definitions(k) = Variant(tree.CritDefinition[k]);
        tags(k) = Variant(tree.CritTag[k]);
        subCriteria(k) = Variant(tree.SubCritNum[k]);
    }
    wizard.TransferCritInfo(static_cast<Integer>(n), names, properties, definitions, tags, subCriteria);
    for (int k = 1; k <= n; ++k) {
        const common::DocPCData& pc = r.DocPCData[k];
        const int m = pc.CritNum;
        // A node without elements still gets one cell, (0, 0), since the bounds run from 0 to
        // CritNum.
        VariantArray element(0, m, 0, m), low(0, m, 0, m), high(0, m, 0, m);
        for (int a = 0; a <= m; ++a)
            for (int b = 0; b <= m; ++b) {
                element(a, b) = pc.Element(a, b);
                low(a, b) = pc.ElementLow(a, b);
                high(a, b) = pc.ElementHigh(a, b);
            }
        wizard.TranferPairCompData(static_cast<Integer>(k), pc.Created != 0, pc.CritNum, pc.SelScaleType, element, low,
                                   high);
    }
}

} // namespace prilvane::test
