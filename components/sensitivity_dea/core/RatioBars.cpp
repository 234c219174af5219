/*
 * Maps ratio intervals to bars and moved marks back to intervals. BarsRange supplies the extremes
 * for a common scale, BarOf places a ratio on it, and UpdateRatioFromMarks reads the ends back
 * through the scale and the side stored with the bar. The bars are indexed by group position, so
 * they must stay in step with the group's list.
 */
#include "RatioBars.h"

#include "ConeModel.h"

#include <algorithm>

namespace snddea {

const QString NonPositiveBoundsText =
    QStringLiteral("The bars and sliders analyses need weight-ratio bounds greater than 0.");

namespace {

std::size_t at(int i)
{
    return static_cast<std::size_t>(i);
}

} // namespace

RatioRange BarsRange(const mdMain& d)
{
    RatioRange range;
    bool first = true;
    for (int group = 0; group < 2; ++group)
        for (int k = 0; k < GroupCount(d, group); ++k) {
            const ValuePrefRegion& t = EntryAt(d, group, k);
            // The first ratio seeds both ends; starting from the struct's 0 would hold MinLower at
            // 0 for positive bounds. Without ratios the range stays 0 to 0.
            if (first || t.Lower < range.MinLower)
                range.MinLower = t.Lower;
            if (first || t.Upper > range.MaxUpper)
                range.MaxUpper = t.Upper;
            first = false;
        }
    return range;
}

BarRect BarOf(const RatioScale& scale, const ValuePrefRegion& t, int k, int n, double textHeight)
{
    const RatioSide side = weightratios::SideOf(t.Value);
    const weightratios::RatioBar b = scale.bar(t.Lower, t.Upper, side, k, n, textHeight);
    return {b.X1, b.Y1, b.X2, b.Y2, side};
}

int SelectedRatio(const mdMain& d, int group)
{
    std::vector<float> widths;
    int reference = -1;
    for (int k = 0; k < GroupCount(d, group); ++k) {
        // The reference's width is listed too, so that an index into widths remains a group
        // position.
        widths.push_back(EntryAt(d, group, k).Upper - EntryAt(d, group, k).Lower);
        if (reference < 0 && IsReferenceAt(d, group, k))
            reference = k;
    }
    return weightratios::DefaultTargetPosition(widths, reference);
}

bool CheckMarkPosition(const BarRect& current, float c)
{
    return current.X1 <= c && c <= current.X2;
}

std::vector<int> UpdateRatioFromMarks(mdMain& d, int group, int index, const RatioScale& scale,
                                      std::vector<BarRect>& current)
{
    ValuePrefRegion& t = EntryAt(d, group, index);
    const BarRect& r = current[at(index)];
    t.Lower = scale.ratioAt(r.X1, r.Side);
    t.Upper = scale.ratioAt(r.X2, r.Side);
    // The new middle may cross 1, as when ends 0.5 and 2 give 1.25. The bar still keeps its Side,
    // because its ends were measured on that side.
    t.Value = static_cast<float>((static_cast<double>(t.Lower) + t.Upper) / 2);
    std::vector<int> changed{index};
    for (const int j : TiedPositions(d, group, index)) {
        EntryAt(d, group, j) = t;
        current[at(j)].X1 = r.X1;
        current[at(j)].X2 = r.X2;
        changed.push_back(j);
    }
    return changed;
}

bool HasNonPositiveBound(const mdMain& d)
{
    const platform::Currency zero;
    for (int group = 0; group < 2; ++group)
        for (int k = 0; k < GroupCount(d, group); ++k) {
            const ValuePrefRegion& t = EntryAt(d, group, k);
            // Bounds are compared after rounding to four decimals, so 0.00004 counts as 0 while
            // 0.0001 passes.
            if (platform::Currency::fromDouble(t.Lower) <= zero || platform::Currency::fromDouble(t.Upper) <= zero)
                return true;
        }
    return false;
}

} // namespace snddea
