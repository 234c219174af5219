/*
 * Collects the judged criteria and multiplies local priorities up the hierarchy, finding each
 * parent by cutting the node's code.
 */
#include "Hierarchy.h"

#include <algorithm>

namespace ahp {

namespace {

constexpr qsizetype CodeLength = 3;

// The first node whose code is exactly `code`, or 0.
int nodeWithCode(const PairCompHierarchy& h, const QString& code)
{
    for (int k = 1; k <= h.TotalCritNum(); ++k)
        if (h.CritTag(k) == code)
            return k;
    return 0;
}

} // namespace

TargetCriteria CreatedCriteria(const PairCompHierarchy& h)
{
    TargetCriteria t;
    for (int k = 1; k <= h.TotalCritNum(); ++k) {
        if (!h.Created(k))
            continue;
        ++t.TargetCritCount;
        // Keeps one 0 behind the last ID: the first criterion fits the initial 2 elements, the
        // third needs 4.
        t.TargetCritIDs.resize(std::max<std::size_t>(t.TargetCritIDs.size(), t.TargetCritCount + 1u), 0);
        t.TargetCritIDs[static_cast<std::size_t>(t.TargetCritCount) - 1] = static_cast<Integer>(k);
    }
    return t;
}

double GlobalWeight(const PairCompHierarchy& h, int id, const QString& tag, std::optional<int> target)
{
    if (target && id == *target)
        return 1.0;
    if (target && tag.size() < CodeLength)
        return 0.0;
    const QString parentCode = tag.left(std::max<qsizetype>(0, tag.size() - CodeLength));
    if (parentCode.size() < CodeLength)
        return target ? 0.0 : 1.0; // the top: the end of a climb to it, or past the target
    const int parent = nodeWithCode(h, parentCode);
    if (parent == 0)
        return 0.0;
    for (int e = 1; e <= h.CritNum(parent); ++e) {
        // An element without a number never equals id and is passed over. Code 001002003 with
        // priority 0.4 under a parent with 0.5 gives 1 * 0.5 * 0.4 = 0.2.
        if (h.ElementID(parent, e) == static_cast<double>(id))
            return GlobalWeight(h, parent, parentCode, target) * h.LocalPriority(parent, e);
    }
    return 0.0;
}

} // namespace ahp
