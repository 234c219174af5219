// The trade-off page's decisions: linear value functions whose numbers close forms give. t rises from 0
// to 1 over the scores 0 to 10, r over 0 to 100; tc is t as a cost attribute (its worst score 10, its
// best 0, as the value table writes a cost attribute's ends, while its value still rises with the score).
#pragma once

#include "DeaFixture.h"

#include <mdTlvMain.h>

#include <vector>

namespace deatest {

struct Axis {
    double low, high;      // the score range
    double worst, best;    // the scores of value 0 and value 1
};
inline const Axis tAxis{0, 10, 0, 10};
inline const Axis rAxis{0, 100, 0, 100};
inline const Axis tcAxis{0, 10, 10, 0};

// Attribute j with the value function rising linearly over its range.
inline void setLinear(common::DecisionRecords& r, int j, const Axis& a)
{
    auto& v = r.DocValueFunctions;
    v.ScoreMinimum[j] = a.low;
    v.ScoreMaximum[j] = a.high;
    v.ScoreWorst()[j] = a.worst;
    v.ScoreBest()[j] = a.best;
    v.SmpSize[j] = 2;
    v.SmpX(j, 0) = platform::Variant(a.low);
    v.SmpX(j, 1) = platform::Variant(a.high);
    v.SmpY(j, 0) = platform::Variant(0.0);
    v.SmpY(j, 1) = platform::Variant(1.0);
}

// TO4: benefit 0 (t, level 1) and 1 (r, the benefit reference, level 2); cost 2 (tc, level 1) and 3 (r,
// the cost reference, level 2). The wizard's state as the rank page leaves it, with the starting ratios.
inline common::DecisionRecords to4Decision(const Stored& stored = {})
{
    common::DecisionRecords r = decision({QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1")}, stored);
    setLinear(r, 0, tAxis);
    setLinear(r, 1, rAxis);
    setLinear(r, 2, tcAxis);
    setLinear(r, 3, rAxis);
    return r;
}

inline void to4Orders(tlvdea::TlvMainData& d)
{
    d.ImportanceOrder = {1, 2, 1, 2};
    d.BLevelNum = 2;
    d.CLevelNum = 2;
    d.BRefAttID = 1;
    d.CRefAttID = 3;
}

// The state with every ratio as given (point, lower, upper), judged as given.
inline void setRatios(tlvdea::TlvMainData& d, const std::vector<double>& w, const std::vector<double>& lo,
                      const std::vector<double>& hi, const std::vector<bool>& judged)
{
    const int n = static_cast<int>(w.size());
    d.Weights = d.WeightsL = d.WeightsH = platform::VariantArray(0, n - 1);
    for (int i = 0; i < n; ++i) {
        d.Weights(i) = platform::Variant(w[static_cast<std::size_t>(i)]);
        d.WeightsL(i) = platform::Variant(lo[static_cast<std::size_t>(i)]);
        d.WeightsH(i) = platform::Variant(hi[static_cast<std::size_t>(i)]);
    }
    d.Judged = judged;
}

inline tlvdea::TlvMainData to4(const Stored& stored = {})
{
    tlvdea::TlvMainData d;
    d.records = to4Decision(stored);
    to4Orders(d);
    d.ABPoints.assign(4, tlvdea::ABPointRec{});
    d.ABPointsSaved = d.ABPoints;
    // The starting ratios: 0 and 2 more important than their references.
    setRatios(d, {1.2, 1, 1.2, 1}, {1.2, 1, 1.2, 1}, {1.2, 1, 1.2, 1}, {false, true, false, true});
    d.RefAttWR = platform::Variant(std::int16_t{1});
    return d;
}

} // namespace deatest
