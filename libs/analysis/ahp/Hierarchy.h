// The criteria hierarchy of an AHP document with its pairwise-comparison records, as the wizards that
// aggregate along it read it: the judged criteria in node order, and the global weight of a node, the
// product of the local priorities on its path up to a chosen ancestor. Each wizard keeps the hierarchy in
// its own store and lends it through PairCompHierarchy.
//
// Node codes have three characters per level; a node's parent has its code without the last three, and
// the top of the hierarchy is the node whose parent code is shorter than three characters.
#pragma once

#include <platform/core/Integer.h>

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace ahp {

using platform::Integer;

class PairCompHierarchy {
public:
    virtual ~PairCompHierarchy() = default;
    // Nodes 1 .. TotalCritNum.
    virtual int TotalCritNum() const = 0;
    virtual QString CritTag(int k) const = 0;
    // True when node k's comparisons exist.
    virtual bool Created(int k) const = 0;
    // The number of elements node k compares (0 when it has no record).
    virtual int CritNum(int k) const = 0;
    // The node index that element e of node k stands for, read as a number; none when it is no number.
    virtual std::optional<double> ElementID(int k, int e) const = 0;
    // Element e's local priority in node k's record.
    virtual double LocalPriority(int k, int e) const = 0;
};

// The judged criteria: every node whose record is Created, in node order, followed by one spare 0 (the
// list has TargetCritCount + 1 elements, and never fewer than 2).
struct TargetCriteria {
    std::vector<Integer> TargetCritIDs{0, 0};
    Integer TargetCritCount = 0;
};
TargetCriteria CreatedCriteria(const PairCompHierarchy& h);

// The global weight of node id (code tag): its local priority in its parent's record times the parent's
// own global weight, climbing one level per step.
// - Without a target the climb ends at the top of the hierarchy, whose weight is 1.
// - With a target the climb ends at that node, whose weight is 1. A node not below the target climbs to
//   the top and gets 0, and so does a code shorter than three characters.
// Either way a parent code that matches no node, or a parent that does not list the node among its
// elements, gives 0. Every step shortens the code, so the climb always ends.
double GlobalWeight(const PairCompHierarchy& h, int id, const QString& tag, std::optional<int> target = std::nullopt);

} // namespace ahp
