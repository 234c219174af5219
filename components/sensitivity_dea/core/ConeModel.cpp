/*
 * Turns ratio intervals into cone edges, tests pointer positions against them and writes a dragged
 * bound back. A drag passes through AcceptHandleMove, whose ratio StoreConeBound then stores for
 * the cone and its ties. Positions count within a group's list, and EntryAt translates them into
 * the attribute index that ValuePrefRegion and GroupRank use.
 */
#include "ConeModel.h"

#include <platform/core/Conversions.h>

namespace snddea {

namespace {

std::size_t at(int i)
{
    return static_cast<std::size_t>(i);
}

void EdgeEnd(float r, float E, float& x, float& y)
{
    // The larger coordinate is set to E and the other follows from y / x = r: 0.5 with E = 99 ends
    // at (99, 49.5), 2 with E = 99.2 at (49.6, 99.2).
    if (r < 1) {
        x = E;
        y = E * r;
    } else if (r == 1) {
        x = E;
        y = E;
    } else {
        x = E / r;
        y = E;
    }
}

float DragExtent(float r)
{
    return r < 1 ? DragExtentBelowOne : DragExtentFromOne;
}

} // namespace

ConeEndPoints ConeEnds(const ValuePrefRegion& e, bool afterDrag)
{
    const bool point = e.Lower == e.Upper;
    const float lower = point ? e.Value : e.Lower;
    const float upper = point ? e.Value : e.Upper;
    ConeEndPoints c;
    EdgeEnd(lower, afterDrag ? DragExtent(lower) : FullExtent, c.XL, c.YL);
    EdgeEnd(upper, afterDrag ? DragExtent(upper) : FullExtent, c.XU, c.YU);
    return c;
}

std::optional<HandleMove> AcceptHandleMove(const ValuePrefRegion& e, double X, double Y)
{
    HandleMove move;
    move.vertical = e.Value < 1;
    if (move.vertical) {
        // Y = 40 reads as the ratio 0.4, while X = 40 on the horizontal track reads as 2.5. The
        // negated test also refuses a NaN.
        if (!(Y > 0 && Y < 100))
            return std::nullopt;
        move.v = static_cast<float>(Y / 100);
    } else {
        if (!(X > 0 && X < 100))
            return std::nullopt;
        move.v = static_cast<float>(100 / X);
    }
    // Strict on both sides, so an accepted move can narrow the interval but not widen or invert
    // it.
    if (!(e.Lower < move.v && move.v < e.Upper))
        return std::nullopt;
    return move;
}

const std::vector<int>& GroupList(const mdMain& d, int group)
{
    return group == 0 ? d.BList : d.CList;
}

int GroupCount(const mdMain& d, int group)
{
    return group == 0 ? d.nB : d.nC;
}

int GroupRefPos(const mdMain& d, int group)
{
    return group == 0 ? d.BRefPos : d.CRefPos;
}

bool IsReferenceAt(const mdMain& d, int group, int pos)
{
    // An identifier that does not convert to a number matches no position, and the group then has
    // no reference here.
    const auto reference = platform::tryCDbl(group == 0 ? d.DocWeights.BRefAttID : d.DocWeights.CRefAttID);
    return reference && *reference == GroupList(d, group)[at(pos)];
}

ValuePrefRegion& EntryAt(mdMain& d, int group, int pos)
{
    return d.ValuePrefRegion[at(GroupList(d, group)[at(pos)])];
}

const ValuePrefRegion& EntryAt(const mdMain& d, int group, int pos)
{
    return d.ValuePrefRegion[at(GroupList(d, group)[at(pos)])];
}

std::vector<int> TiedPositions(const mdMain& d, int group, int pos)
{
    const std::vector<int>& list = GroupList(d, group);
    const int rank = d.GroupRank[at(list[at(pos)])];
    // The reference comes from the stored position here, not from the identifier IsReferenceAt
    // compares, so the two must agree.
    const int refPos = GroupRefPos(d, group);
    std::vector<int> tied;
    for (int n = 0; n < GroupCount(d, group); ++n)
        if (n != pos && n != refPos && d.GroupRank[at(list[at(n)])] == rank)
            tied.push_back(n);
    return tied;
}

int WidestCone(const mdMain& d, int group)
{
    const int count = GroupCount(d, group);
    int best = -1;
    float width = 0;
    for (int k = 0; k < count; ++k) {
        if (IsReferenceAt(d, group, k))
            continue;
        const ValuePrefRegion& e = EntryAt(d, group, k);
        // The test on best lets a first cone of zero width be taken, which the strict comparison
        // with 0 would pass over.
        if (best < 0 || e.Upper - e.Lower > width) {
            best = k;
            width = e.Upper - e.Lower;
        }
    }
    return best < 0 ? 0 : best;
}

std::optional<int> ConeAt(const mdMain& d, int group, double X, double Y)
{
    if (!(X > 0 && X < 100 && Y > 0 && Y < 100))
        return std::nullopt;
    const auto r = static_cast<float>(Y / X);
    std::optional<int> hit;
    for (int k = 0; k < GroupCount(d, group); ++k) {
        if (IsReferenceAt(d, group, k))
            continue;
        const ValuePrefRegion& e = EntryAt(d, group, k);
        // The loop runs on after a hit: with intervals 0.5 to 1.5 and 1 to 2, a press at ratio
        // 1.25 selects the later one.
        if (e.Lower <= r && r <= e.Upper)
            hit = k;
    }
    return hit;
}

void StoreConeBound(mdMain& d, int group, int sel, int handle, float v, std::vector<ConeEndPoints>& current)
{
    ValuePrefRegion& e = EntryAt(d, group, sel);
    (handle == 0 ? e.Lower : e.Upper) = v;
    // The new middle also picks the track of the next move: raising the lower bound of 0.4 to 1.4
    // to 0.8 moves Value from 0.9 to 1.1, from vertical to horizontal.
    e.Value = (e.Lower + e.Upper) / 2;
    current[at(sel)] = ConeEnds(e, true);
    // Runs last because the ties copy the finished entry and ends.
    for (const int n : TiedPositions(d, group, sel)) {
        EntryAt(d, group, n) = e;
        current[at(n)] = current[at(sel)];
    }
}

} // namespace snddea
