/*
 * Turns function data into what a technique page shows: a risk-attitude label, a list entry and
 * formatted texts. ShowRiskAttitude gathers its inputs from the shared CvnMainData and leaves the
 * decision to riskAttitudeOf, which touches no state. The other functions work from their
 * arguments alone.
 */
#include "TechniqueRules.h"

#include "ValueArithmetic.h"

#include <platform/core/Format.h>

#include <algorithm>
#include <cmath>

namespace curvana {

RiskAttitude riskAttitudeOf(int vfunType, int method, bool benefit, double scoreMiddle, double best, double worst)
{
    if (vfunType == 0)
        return RiskNeutral;
    if (method != 0 && method != 1 && method != DEAMethod)
        return NoRiskAttitude;
    const double mid = (best + worst) / 2;
    const bool rising = method == DEAMethod || benefit;
    // With best 100 and worst 0 the middle is 50, so a benefit score of 40 is averse and 60 prone.
    // A cost attribute with best 0 and worst 100 turns the comparison round: 60 is averse.
    const bool averse = rising ? scoreMiddle < mid : scoreMiddle > mid;
    return averse ? RiskAverse : RiskProne;
}

RiskAttitude ShowRiskAttitude(CvnMainData& data, int att)
{
    WorkingVFunData& w = data.working;
    if (!w.ScoreMiddle.contains(att) || !w.VFunType.contains(att))
        return NoRiskAttitude;
    const float middle = CalScoreMiddle(data, att);
    // Stored before the label is chosen, so that the label and the kept middle score come from the
    // same number.
    w.ScoreMiddle(att) = Variant(middle);
    const double best = w.ScoreBest.contains(att) ? CDbl(w.ScoreBest(att)) : 0;
    const double worst = w.ScoreWorst.contains(att) ? CDbl(w.ScoreWorst(att)) : 0;
    return riskAttitudeOf(platform::CInt(w.VFunType(att)), data.decision.SelMCDAMethod, isBenefit(data, att), middle,
                          best, worst);
}

int smpSizeEntry(int n)
{
    // 8 points give 1.5, which rounds to entry 2; 15 points give 5, limited to the last entry 3.
    return std::clamp<int>(platform::CInt(Variant((n - 5) / 2.0)), 0, 3);
}

QString scorePointText(const Variant& score) { return platform::Format(score, QStringLiteral("0.00")); }

QString valuePointText(const Variant& value, int maxVal)
{
    if (maxVal == 100) {
        // The product is taken in the value's own precision before it is rounded.
        if (value.type() == platform::VarType::Single)
            return platform::Format(Variant(platform::CSng(value) * 100.0f), QStringLiteral("0"));
        return platform::Format(Variant(CDbl(value) * 100), QStringLiteral("0"));
    }
    return platform::Format(value, QStringLiteral("0.00"));
}

QString scoreDifferencesText(const std::vector<double>& x, int k)
{
    const int n = static_cast<int>(x.size());
    if (k < 0 || k >= n)
        return {};
    // Both ends are tested because k - 1 is -1 for the first point and k + 1 equals n for the
    // last.
    const auto step = [&](int from, int to) {
        return from < 0 || to >= n ? QStringLiteral("##")
                                   : platform::Format(Variant(x[to] - x[from]), QStringLiteral("0.00"));
    };
    return QStringLiteral("[") + step(k - 1, k) + QStringLiteral("] : [") + step(k, k + 1) + QStringLiteral("]");
}

} // namespace curvana
