// The geometry and rules of the weight-ratio cones, without widgets: where a cone's edges end in the
// chart square (0 to 100 both ways, y up), which handle movements are accepted, which cone a press
// selects, which cone is widest, and how a dragged bound is stored with its ties.
//
// Group 0 is the benefit group (BList), group 1 the cost group (CList); a position counts in the group's
// list.
#pragma once

#include "mdMain.h"

#include <optional>
#include <vector>

namespace snddea {

struct ConeEndPoints {
    float XL = 0; // where the lower-bound edge ends
    float YL = 0;
    float XU = 0; // where the upper-bound edge ends
    float YU = 0;

    friend bool operator==(const ConeEndPoints&, const ConeEndPoints&) = default;
};

// The extents of the edges: of a full drawing, and of a stored drag for ratios below 1 and from 1 up.
inline constexpr float FullExtent = 99.5f;
inline constexpr float DragExtentBelowOne = 99.0f;
inline constexpr float DragExtentFromOne = 99.2f;

// The edges' ends of an entry: both at its point ratio when its bounds are equal, else at the lower and
// the upper bound; a ratio r < 1 ends at (E, E r), 1 at (E, E), r > 1 at (E / r, E).
ConeEndPoints ConeEnds(const ValuePrefRegion& e, bool afterDrag);

// An accepted movement of a handle: the new bound v and whether the handle travels vertically (the
// track right of the square, for a point ratio below 1) or horizontally (the track above it).
struct HandleMove {
    float v = 0;
    bool vertical = false;
};
// The pointer (X, Y) in chart units over the chart while a handle of the entry is dragged: accepted only
// inside the usable strip of the track and strictly between the entry's bounds.
std::optional<HandleMove> AcceptHandleMove(const ValuePrefRegion& e, double X, double Y);

const std::vector<int>& GroupList(const mdMain& d, int group);
int GroupCount(const mdMain& d, int group);
int GroupRefPos(const mdMain& d, int group);
// True when the attribute at the position is the reference identifier of the document's weights.
bool IsReferenceAt(const mdMain& d, int group, int pos);
ValuePrefRegion& EntryAt(mdMain& d, int group, int pos);
const ValuePrefRegion& EntryAt(const mdMain& d, int group, int pos);

// The other positions of the group whose attribute shares the rank of the attribute at pos, the group's
// reference excepted (its ratio to itself never follows another): those that follow a change at pos.
std::vector<int> TiedPositions(const mdMain& d, int group, int pos);

// The position of the widest cone (strictly wider wins; the first non-reference position to begin
// with); 0 when the group has no cone.
int WidestCone(const mdMain& d, int group);
// The last cone in list order whose interval holds Y / X (in single precision, ends included), for a
// press strictly inside the square; std::nullopt otherwise.
std::optional<int> ConeAt(const mdMain& d, int group, double X, double Y);

// Stores the dragged bound (handle 0 lower, 1 upper) of the cone at sel, its point ratio the middle of
// the new interval, its current ends after the drag; attributes of the same rank in the group take the
// same interval and current ends, except the group's reference, whose ratio to itself stays.
void StoreConeBound(mdMain& d, int group, int sel, int handle, float v, std::vector<ConeEndPoints>& current);

} // namespace snddea
