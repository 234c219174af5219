/*
 * Fills pairwise-comparison records from the node codes of a criteria hierarchy. A first pass
 * finds the deepest level; a second looks, for each coded node above that level, for the nodes
 * whose code extends its own by one level, and resets its record to equal weights. Node numbers,
 * and with them the record indexes, start at 1.
 */
#include "CritHierarchyAnalysis.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace tables {

namespace {

using common::Integer;
using platform::Variant;

// A code holds 3 characters per level; lengths that are no multiple of 3 go to the nearest level.
int levelOf(qsizetype codeLength) { return static_cast<int>(std::lround(static_cast<double>(codeLength) / 3.0)); }

} // namespace

void AnalyseCritHierarchy(const common::DocHierarchy& hierarchy,
                          std::array<common::DocPCData, common::NodeArraySize>& DocPCData)
{
    // Clamped because the count indexes the arrays; a count of 0 or less makes both loops empty.
    const int nodes = std::clamp<int>(hierarchy.TotalCritNum, 0, common::MaxCritNodes);
    const auto& codes = hierarchy.CritTag;
    int deepest = 1;
    for (int k = 1; k <= nodes; ++k)
        if (!codes[k].isEmpty())
            deepest = std::max(deepest, levelOf(codes[k].size()));

    for (int i = 1; i <= nodes; ++i) {
        const QString& code = codes[i];
        if (code.isEmpty())
            continue;
        // A code of 3 characters is level 1, so its children are at 3 / 3 + 1 = 2, with codes of
        // about 6 characters.
        const int childLevel = static_cast<int>(std::lround(static_cast<double>(code.size()) / 3.0 + 1));
        if (childLevel > deepest)
            continue;
        common::DocPCData& record = DocPCData[i];
        int n = 0;
        for (int j = 1; j <= nodes; ++j) {
            const QString& other = codes[j];
            // The prefix alone would also admit the node itself and its grandchildren; the level
            // test leaves direct children.
            if (other.isEmpty() || !other.startsWith(code) || levelOf(other.size()) != childLevel)
                continue;
            // The matrices hold 9 compared elements; the window never allows more children, but a file can.
            if (n == common::MaxPCElements) {
                qWarning("Criterion node %d has more than %d sub-criteria; only the first %d are compared.", i,
                         common::MaxPCElements, common::MaxPCElements);
                break;
            }
            ++n;
            record.Element(0, n) = Variant(static_cast<Integer>(j));
        }
        // A node without children above the deepest level still gets here, with CritNum 0 and the
        // loop below skipped.
        record.CritNum = static_cast<Integer>(n);
        for (int k = 1; k <= n; ++k) {
            // Equal shares that add up to 1: four children get 0.25 each.
            record.Element(k, 0) = Variant(1.0 / n);
            for (int m = 1; m <= n; ++m)
                record.Element(k, m) = record.ElementLow(k, m) = record.ElementHigh(k, m) = Variant(Integer(1));
        }
        record.Created = -1;
    }
}

} // namespace tables
