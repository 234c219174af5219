#include "TradeOffScores.h"

#include <platform/core/Variant.h>

namespace tolvane {

namespace {

double fourDecimals(double v) { return platform::Currency::fromDouble(v).toDouble(); }

} // namespace

double RandomScore(float worst, float best, double r)
{
    const double lo = best > worst ? worst : best;
    const double hi = best > worst ? best : worst;
    double x = lo + r * ((hi - lo) / 1.6 + 1);
    if (x >= hi) {
        // The fold divides by the drawn value; when it leaves the range (or cannot be taken) the draw is
        // spread over the whole range instead.
        const double folded = x != 0 ? hi - (hi - lo) / x : lo - 1;
        x = folded >= lo && folded <= hi ? folded : lo + r * (hi - lo);
    }
    return fourDecimals(x);
}

void KeepNeitherDominant(double& a1, double& b1, double a2, double b2, bool sameOrientation)
{
    const bool swap = sameOrientation ? (b1 > a1 && b2 > a2) || (b1 < a1 && b2 < a2)
                                      : (b1 > a1 && b2 < a2) || (b1 < a1 && b2 > a2);
    if (swap)
        std::swap(a1, b1);
}

std::pair<int, int> NextAutomaticPair(int second, int attNum)
{
    return {second, second == attNum - 1 ? 0 : second + 1};
}

} // namespace tolvane
