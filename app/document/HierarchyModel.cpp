/*
 * Grows the model's box and line lists in step and applies the node-code rules that give a code's
 * level, its parent and its subtree.
 */
#include "HierarchyModel.h"

#include <cmath>

namespace document {

void HierarchyModel::load(int k)
{
    while (count() < k) {
        CritBox box = boxes[0];
        box.visible = false;
        boxes.push_back(box);
        CritLine line = lines[0];
        line.visible = false;
        lines.push_back(line);
    }
}

int CodeLevel(const QString& code) { return static_cast<int>(std::lround(code.size() / 3.0)); }

// "101201" has level 2 and gives "101"; the goal's "101" gives an empty code.
QString ParentCode(const QString& code) { return code.left(3 * std::max(0, CodeLevel(code) - 1)); }

int FindCritBox(const HierarchyModel& model, const QString& code)
{
    for (int k = 1; k <= model.count(); ++k)
        if (model.boxes[k].tag == code)
            return k;
    return 0;
}

bool InSubtree(const QString& tag, const QString& code) { return tag.left(code.size()) == code; }

} // namespace document
