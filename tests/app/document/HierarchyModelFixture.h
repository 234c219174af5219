// A criteria hierarchy as a model with its document records, built from a list of nodes, for the tests
// of editing, attribute bookkeeping and drawing without a window. The counts, the sub-criteria numbers
// and the attribute list are derived from the shown nodes as a document would hold them; messages go to
// a scripted responder.
#pragma once

#include <document/HierarchyAttributes.h>
#include <document/HierarchyEditing.h>

#include <platform/testing/ScriptedUi.h>

#include <vector>

namespace fixture {

struct Node {
    int index;
    QString code;
    double left = 0;
    double top = 0;
    bool shown = true;
};

struct Hierarchy {
    common::DecisionRecords records;
    document::HierarchyModel model;
    platform::ScriptedUi ui;
    platform::ScopedUiServices scope{ui};
    std::vector<std::int16_t> stagesApplied;
    int tablesEntered = 0;
    document::HierarchyEdit edit{model, records,
                                 [this](std::int16_t stage) { stagesApplied.push_back(stage); },
                                 [this] { ++tablesEntered; }};

    explicit Hierarchy(const std::vector<Node>& nodes, int alternatives = 3)
    {
        int total = 0;
        for (const Node& n : nodes)
            total = std::max(total, n.index);
        model.load(total);
        for (const Node& n : nodes) {
            document::CritBox& box = model.boxes[n.index];
            box.tag = n.code;
            box.left = n.left;
            box.top = n.top;
            box.width = n.index == 1 ? 727.5 : 1455;
            box.height = n.index == 1 ? 532 : 315;
            box.visible = n.shown;
            box.caption = QStringLiteral("C%1").arg(n.index);
            if (n.index > 1) // the goal's line joins nothing and carries no code
                model.lines[n.index].tag = box.tag;
            model.lines[n.index].visible = n.shown && n.index > 1;
        }
        common::DocHierarchy& h = records.DocHierarchy;
        h.TotalCritNum = static_cast<common::Integer>(total);
        for (const Node& n : nodes) {
            h.CritName[n.index] = QStringLiteral("C%1").arg(n.index);
            h.CritDefinition[n.index] = QStringLiteral("D%1").arg(n.index);
            h.CritProperty[n.index] = QStringLiteral("0");
            if (!n.shown)
                continue;
            h.CritTag[n.index] = n.code;
            const QString code = n.code;
            if (const int level = document::CodeLevel(code); level >= 1 && level <= 5)
                h.LevelCritNum[level] += 1;
            if (const int parent = document::FindCritBox(model, document::ParentCode(code)); n.index > 1 && parent)
                h.SubCritNum[parent] += 1;
        }
        records.DecisionFileHeader.AltNum = static_cast<common::Integer>(alternatives);
        records.DecisionFileHeader.CritCount = static_cast<common::Integer>(document::CountVisibleCrits(model, h));
        records.DecisionFileHeader.AttNum = static_cast<common::Integer>(document::CountVisibleAtts(model, h));
        document::RebuildAttributeList(model, records);
    }

    const document::CritBox& box(int k) const { return model.boxes.at(k); }
    const document::CritLine& line(int k) const { return model.lines.at(k); }
    std::vector<int> attributeNodes() const
    {
        std::vector<int> nodes;
        for (int j = 0; j < records.DecisionFileHeader.AttNum; ++j)
            nodes.push_back(records.DocAttributes.AttCritID[j]);
        return nodes;
    }
};

} // namespace fixture
