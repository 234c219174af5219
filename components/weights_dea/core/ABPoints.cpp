/*
 * Moves the trade-off points between the attribute records and nine parallel arrays. One table of
 * field pointers fixes the array order for both directions, so a change of order there changes
 * import and export alike. The handed-over flag, cleared on a reset and set on import, decides
 * whether an export carries elements.
 */
#include "ABPoints.h"

#include <platform/core/Conversions.h>

#include <algorithm>

namespace tlvdea {

namespace {

// The record's fields in the order of the arrays; the orientation (index 4) is the one Integer.
std::array<float*, 9> singles(ABPointRec& p)
{
    // The null entry sends both loops to AOrientation; the other pointers reach into p and are
    // valid only as long as it is.
    return {&p.AX, &p.AY, &p.BX, &p.BY, nullptr, &p.ALX, &p.ALY, &p.AUX, &p.AUY};
}

const Variant* element(const VariantArray& a, int i)
{
    if (a.dims() != 1 || i < a.lbound() || i > a.ubound())
        return nullptr;
    return &a(i);
}

} // namespace

void ClearABPoints(TlvMainData& d)
{
    d.ABPoints.assign(static_cast<std::size_t>(std::max(d.AttNum(), 0)), ABPointRec{});
    d.ABPointsSaved = d.ABPoints;
    d.ABPointsHandedOver = false;
}

void TakeABPoints(TlvMainData& d, const std::array<const VariantArray*, 9>& arrays)
{
    // Resizing keeps the records already there, which is what lets a missing element leave the old
    // value.
    d.ABPoints.resize(static_cast<std::size_t>(std::max(d.AttNum(), 0)));
    for (int i = 0; i < static_cast<int>(d.ABPoints.size()); ++i) {
        ABPointRec& p = d.ABPoints[static_cast<std::size_t>(i)];
        const std::array<float*, 9> fields = singles(p);
        for (std::size_t f = 0; f < arrays.size(); ++f) {
            const Variant* v = arrays[f] ? element(*arrays[f], i) : nullptr;
            if (!v)
                continue;
            if (fields[f])
                *fields[f] = platform::CSng(*v);
            else
                p.AOrientation = platform::CInt(*v);
        }
    }
    // Copied after all fields are in, so both copies start out equal.
    d.ABPointsSaved = d.ABPoints;
    d.ABPointsHandedOver = true;
}

ABArrays ExportABPoints(const TlvMainData& d)
{
    if (!d.ABPointsHandedOver)
        return {};
    return ABPointArrays(d);
}

ABArrays ABPointArrays(const TlvMainData& d)
{
    ABArrays out;
    const int n = static_cast<int>(d.ABPoints.size());
    for (VariantArray& a : out)
        a = VariantArray(0, n - 1);
    for (int i = 0; i < n; ++i) {
        // A copy, because singles needs a record it may point into for writing.
        ABPointRec p = d.ABPoints[static_cast<std::size_t>(i)];
        const std::array<float*, 9> fields = singles(p);
        for (std::size_t f = 0; f < out.size(); ++f)
            out[f](i) = fields[f] ? Variant(*fields[f]) : Variant(p.AOrientation);
    }
    return out;
}

} // namespace tlvdea
