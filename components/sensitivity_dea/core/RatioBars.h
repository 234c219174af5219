// The arithmetic of the weight-ratio bars, without widgets: where each ratio's bar lies on the common
// ratio scale of both groups, which ratio is selected first, which mark movements are accepted, and how
// the marks' places turn back into a ratio's interval with its ties.
//
// Group 0 is the benefit group (BList), group 1 the cost group (CList); a position counts in the group's
// list, and a bar's row is its position.
#pragma once

#include "mdMain.h"

#include <analysis/weightratios/RatioScale.h>

#include <vector>

namespace snddea {

using weightratios::RatioScale;
using weightratios::RatioSide;

// One ratio's bar in the bar picture's scale: X1 the lower end, X2 the upper end, YBottom = YTop + 4; and
// the side of the scale it was drawn on, which every later reading of its marks keeps.
struct BarRect {
    float X1 = 0;
    float YTop = 0;
    float X2 = 0;
    float YBottom = 0;
    RatioSide Side = RatioSide::Linear;

    friend bool operator==(const BarRect&, const BarRect&) = default;
};

// MinLower and MaxUpper over both groups' ratios, in list order (group B first).
struct RatioRange {
    float MinLower = 0;
    float MaxUpper = 0;
};
RatioRange BarsRange(const mdMain& d);

// The bar of a ratio in row k (1 .. n) of n, its name textHeight units high: on the linear side when its
// point value is 1 or more, else on the reciprocal side; both ends on the same side.
BarRect BarOf(const RatioScale& scale, const ValuePrefRegion& t, int k, int n, double textHeight);

// The position that is selected after a drawing: the broadest interval (U - L in single precision,
// strictly broader wins), starting from the first position that is not the reference; 0 when the group
// has no other.
int SelectedRatio(const mdMain& d, int group);

// Whether a mark may stand with its centre at c: inside the ratio's current interval, ends included.
bool CheckMarkPosition(const BarRect& current, float c);

// The ratio at `index` of the group takes the interval between its marks (current[index]), read on the
// side its bar was drawn on, with its point value the middle; every other position of the same rank but
// the group's reference takes the same interval and current ends. Returns the positions changed, the
// dragged one first.
std::vector<int> UpdateRatioFromMarks(mdMain& d, int group, int index, const RatioScale& scale,
                                      std::vector<BarRect>& current);

// Bounds the bar and slider scales cannot take: a Lower or Upper of either group 0 or less in four
// decimals. The refusal's text.
bool HasNonPositiveBound(const mdMain& d);
extern const QString NonPositiveBoundsText;

} // namespace snddea
