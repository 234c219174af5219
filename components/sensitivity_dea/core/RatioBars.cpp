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
            if (first || t.Lower < range.MinLower)
                range.MinLower = t.Lower;
            if (first || t.Upper > range.MaxUpper)
                range.MaxUpper = t.Upper;
            first = false;
        }
    return range;
}

BarRect RatioBar(const ValuePrefRegion& t, const BarScale& scale, float YTop)
{
    BarRect r;
    r.Side = t.Value >= 1 ? RatioSide::Linear : RatioSide::Reciprocal;
    r.X1 = RatioPosition(scale, r.Side, t.Lower);
    r.X2 = RatioPosition(scale, r.Side, t.Upper);
    r.YTop = YTop;
    r.YBottom = YTop + BarHeight;
    return r;
}

int SelectedRatio(const mdMain& d, int group)
{
    const int count = GroupCount(d, group);
    int selected = 0;
    float width = 0;
    for (int k = 0; k < count; ++k)
        if (!IsReferenceAt(d, group, k)) {
            selected = k;
            width = EntryAt(d, group, k).Upper - EntryAt(d, group, k).Lower;
            break;
        }
    for (int k = 0; k < count; ++k) {
        const float w = EntryAt(d, group, k).Upper - EntryAt(d, group, k).Lower;
        if (w > width) {
            selected = k;
            width = w;
        }
    }
    return selected;
}

bool CheckMarkPosition(const BarRect& current, float c)
{
    return current.X1 <= c && c <= current.X2;
}

std::vector<int> UpdateRatioFromMarks(mdMain& d, int group, int index, const BarScale& scale,
                                      std::vector<BarRect>& current)
{
    ValuePrefRegion& t = EntryAt(d, group, index);
    const BarRect& r = current[at(index)];
    t.Lower = RatioAt(scale, r.Side, r.X1);
    t.Upper = RatioAt(scale, r.Side, r.X2);
    t.Value = static_cast<float>((static_cast<double>(t.Lower) + t.Upper) / 2);
    std::vector<int> changed{index};
    const int attribute = GroupList(d, group)[at(index)];
    const int refPos = GroupRefPos(d, group);
    for (int j = 0; j < GroupCount(d, group); ++j) {
        const int other = GroupList(d, group)[at(j)];
        // The reference's ratio to itself never follows another ratio.
        if (j == index || j == refPos || d.GroupRank[at(other)] != d.GroupRank[at(attribute)])
            continue;
        d.ValuePrefRegion[at(other)] = t;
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
            if (platform::Currency::fromDouble(t.Lower) <= zero || platform::Currency::fromDouble(t.Upper) <= zero)
                return true;
        }
    return false;
}

} // namespace snddea
