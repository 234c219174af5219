/*
 * Prepares the trade-off page's state: it decides how the page opens, proposes points A and B,
 * lists the targets and moves region corners. ProposeNew and ProposeFromDirect place the points
 * first, through IniABScores for pairs within a group and IniABScores2 for the two references, and
 * only then derive the regions, which are built from those points. TargetEntries also stores the
 * group counts, one of which FirstPair reads, so the counts have to be current before the first
 * pair is chosen.
 */
#include "TradeOffSetup.h"

#include "ImportanceOrders.h"
#include "TradeOffArithmetic.h"

#include <decision/CountBenefitAtts.h>
#include <platform/core/Conversions.h>
#include <platform/core/Format.h>

#include <algorithm>

namespace tlvdea {

namespace {

double round4(double v) { return platform::Currency::fromDouble(v).toDouble(); }

double scoreMinimum(const TlvMainData& d, int att)
{
    return d.records.DocValueFunctions.ScoreMinimum.at(static_cast<std::size_t>(att));
}

double scoreRange(const TlvMainData& d, int att)
{
    return d.records.DocValueFunctions.ScoreMaximum.at(static_cast<std::size_t>(att)) - scoreMinimum(d, att);
}

// The reference of an attribute's group in the proposals: orientation 0 benefit, any other cost.
int groupReference(const TlvMainData& d, int att) { return IsListBenefit(d, att) ? d.BRefAttID : d.CRefAttID; }

std::int16_t level(const TlvMainData& d, int att) { return d.ImportanceOrder.at(static_cast<std::size_t>(att)); }

} // namespace

SetUpKind ChooseSetUp(const QString& storedKey, bool ordersChanged, const std::vector<ABPointRec>& points)
{
    // Changed orders make stored trade-offs fall through to New, while a DEA_DIRECT key leads to
    // FromDirect whether or not they changed. An empty points vector also counts as all zero.
    if (storedKey == QStringLiteral("DEA_TRADEOFFS") && !ordersChanged) {
        const bool empty = std::all_of(points.begin(), points.end(), [](const ABPointRec& p) { return p == ABPointRec{}; });
        return empty ? SetUpKind::FromDirect : SetUpKind::Stored;
    }
    if (storedKey == QStringLiteral("DEA_DIRECT"))
        return SetUpKind::FromDirect;
    return SetUpKind::New;
}

bool AllJudged(const TlvMainData& d)
{
    // A Judged vector shorter than the attribute count makes the result false, even if its entries
    // are all true.
    const int n = std::min<int>(d.AttNum(), static_cast<int>(d.Judged.size()));
    for (int i = 0; i < n; ++i)
        if (!d.Judged[static_cast<std::size_t>(i)])
            return false;
    return n == d.AttNum();
}

ProposalTrace IniABScores(TlvMainData& d, int t, int r, double w)
{
    const double mt = scoreMinimum(d, t);
    const double rt = scoreRange(d, t);
    const double mr = scoreMinimum(d, r);
    const double rr = scoreRange(d, r);
    ABPointRec& p = d.ABPoints.at(static_cast<std::size_t>(t));
    ProposalTrace trace;
    // With both ranges 0 to 100, A is (43.33, 33.33) and B is (33.33, 43.33): A gains the same
    // share of the target's range as it gives up on the reference's.
    if (w == 1) {
        // The scores alone: no value function is read.
        p.AX = static_cast<float>(mt + trace.k * rt / 3);
        p.BX = static_cast<float>(mt + rt / 3);
        p.AY = static_cast<float>(mr + rr / 3);
        p.BY = static_cast<float>(mr + trace.k * rr / 3);
        return trace;
    }
    const ValueFunction target = ValueFunctionOf(d, t);
    const ValueFunction reference = ValueFunctionOf(d, r);
    if (w < 1) {
        // Below 1, A sits at 65 percent of the target's range and B at 50.
        p.AX = static_cast<float>(mt + 1.3 * rt / 2);
        p.BX = static_cast<float>(mt + rt / 2);
        p.AY = static_cast<float>(mr + rr / 2);
        // Solves CalWeightRatio's quotient for the reference value at B: with linear functions and
        // w = 0.5 this is 0.5 - 0.5 * (0.5 - 0.65) = 0.575.
        const auto g = static_cast<float>(SingleAttValue(reference, p.AY) -
                                          w * (SingleAttValue(target, p.BX) - SingleAttValue(target, p.AX)));
        p.BY = GetScoreFromValue(reference, g);
        return trace;
    }
    // Above 1, the value needed at B grows with w and could exceed 1, so k may be lowered to draw
    // A towards B.
    double k = trace.k;
    auto ax = static_cast<float>(mt + k * rt / 3);
    const auto bx = static_cast<float>(mt + rt / 3);
    const auto ay = static_cast<float>(mr + rr / 3);
    const double vay = SingleAttValue(reference, ay);
    const double vbx = SingleAttValue(target, bx);
    const auto valueOfB = [&](float a) { return static_cast<float>(vay - w * (vbx - SingleAttValue(target, a))); };
    float g = valueOfB(ax);
    float gap = g - static_cast<float>(vay);
    const float room = 1.0f - static_cast<float>(vay);
    // B's reference value is meant to exceed A's by one to two fifths of the room left above A.
    // With linear functions A is at 1/3, so the window is about 0.133 to 0.267: w = 2 gives 0.2
    // and keeps k at 1.3, while w = 4 gives 0.4 and k falls to about 1.2.
    const float low = room / 5;
    const float high = 2 * room / 5;
    const double margin = (d.BestScore(t) + d.WorstScore(t)) / 10;
    if (!(low <= gap && gap <= high)) {
        for (;;) {
            // k only falls; once its four decimals stop changing nothing else can (a range below 0 never
            // trips the margin test).
            const double next = round4(k * 0.999);
            // Below about 0.05, a thousandth of k is less than half a unit in the fourth decimal,
            // so rounding gives k back.
            if (next == k)
                break;
            k = next;
            ++trace.rounds;
            ax = static_cast<float>(mt + k * rt / 3);
            if (ax - d.WorstScore(t) < margin)
                break; // g stays the previous round's
            g = valueOfB(ax);
            gap = g - static_cast<float>(vay);
            if (low < gap && gap < high)
                break;
        }
    }
    trace.k = k;
    p.AX = ax;
    p.BX = bx;
    p.AY = ay;
    p.BY = GetScoreFromValue(reference, g);
    return trace;
}

void IniABScores2(TlvMainData& d, int t, int r)
{
    const double mt = scoreMinimum(d, t);
    const double rt = scoreRange(d, t);
    const double mr = scoreMinimum(d, r);
    const double rr = scoreRange(d, r);
    ABPointRec& p = d.ABPoints.at(static_cast<std::size_t>(t));
    // A exceeds B on both axes, as CalRefWeightRatio's reversed denominator expects; for a range
    // of 0 to 100 the scores are 43.33 and 33.33.
    p.AX = static_cast<float>(mt + 1.3 * rt / 3);
    p.BX = static_cast<float>(mt + rt / 3);
    p.AY = static_cast<float>(mr + 1.3 * rr / 3);
    p.BY = static_cast<float>(mr + rr / 3);
}

void CollapseRegion(ABPointRec& p)
{
    p.AOrientation = 0;
    p.ALX = p.AUX = p.AX;
    p.ALY = p.AUY = p.AY;
}

void ProposeNew(TlvMainData& d)
{
    for (int j = 0; j < d.AttNum(); ++j) {
        const common::AttGroup group = common::GroupOf(d.AttProperty(j));
        // The reference pair's target is the cost reference, so reaching the benefit reference
        // fills the cost reference's record, not j's own.
        if (group == common::AttGroup::Benefit && j != d.BRefAttID)
            IniABScores(d, j, d.BRefAttID, platform::CDbl(d.Weights(j)));
        else if (j == d.BRefAttID)
            IniABScores2(d, d.CRefAttID, d.BRefAttID);
        else if (group == common::AttGroup::Cost && j != d.CRefAttID)
            IniABScores(d, j, d.CRefAttID, platform::CDbl(d.Weights(j)));
        else
            IniABScores2(d, d.BRefAttID, j); // the benefit reference's record travels, never shown
    }
    // Collapsing waits until the points are placed, because a reference's record can be written
    // after its own index has passed.
    for (ABPointRec& p : d.ABPoints)
        CollapseRegion(p);
}

void ProposeFromDirect(TlvMainData& d)
{
    for (int j = 0; j < d.AttNum(); ++j)
        if (j != d.BRefAttID && j != d.CRefAttID)
            IniABScores(d, j, groupReference(d, j), platform::CDbl(d.Weights(j)));
    IniABScores2(d, d.CRefAttID, d.BRefAttID);
    IniABScores2(d, d.BRefAttID, d.CRefAttID);
    for (int j = 0; j < d.AttNum(); ++j) {
        ABPointRec& p = d.ABPoints.at(static_cast<std::size_t>(j));
        if (platform::CDbl(d.WeightsL(j)) == platform::CDbl(d.WeightsH(j))) {
            CollapseRegion(p);
        } else {
            p.AOrientation = 1;
            CalRatioRange(d, j, groupReference(d, j));
        }
    }
}

void ResetRatios(TlvMainData& d)
{
    std::fill(d.Judged.begin(), d.Judged.end(), false);
    // Held across the call and put back, so the starting ratios cannot replace it.
    const Variant kept = d.RefAttWR;
    CalcIniWeightRatios(d);
    d.RefAttWR = kept;
}

bool IsListBenefit(const TlvMainData& d, int att) { return common::IsBenefitAtt(d.AttProperty(att)); }

QString JudgedText(const QString& name) { return QStringLiteral(" \u00A4 ") + name; }

std::vector<TargetEntry> TargetEntries(TlvMainData& d)
{
    std::vector<TargetEntry> entries;
    int b = 0;
    int c = 0;
    for (int i = 0; i < d.AttNum(); ++i) {
        TargetEntry e;
        e.text = d.AttName(i).trimmed();
        if (IsListBenefit(d, i)) {
            e.key = QStringLiteral("Benefit") + QString::number(++b);
            // Image names end in 2 for a reference, selected or not; the others gain a 1 when
            // selected.
            const bool ref = i == d.BRefAttID;
            e.image = ref ? QStringLiteral("Smiling2") : QStringLiteral("Smiling");
            e.selectedImage = ref ? QStringLiteral("Smiling2") : QStringLiteral("Smiling1");
        } else {
            e.key = QStringLiteral("Cost") + QString::number(++c);
            const bool ref = i == d.CRefAttID;
            e.image = ref ? QStringLiteral("Crying2") : QStringLiteral("Crying");
            e.selectedImage = ref ? QStringLiteral("Crying2") : QStringLiteral("Crying1");
        }
        if (i != d.BRefAttID && i != d.CRefAttID && i < static_cast<int>(d.Judged.size()) &&
            d.Judged[static_cast<std::size_t>(i)])
            e.text = JudgedText(d.AttName(i));
        entries.push_back(std::move(e));
    }
    d.BAttNum = static_cast<std::int16_t>(b);
    d.CAttNum = static_cast<std::int16_t>(c);
    return entries;
}

Pair ReferencePair(const TlvMainData& d) { return {d.CRefAttID, d.BRefAttID}; }

bool IsReferencePair(const TlvMainData& d, const Pair& p) { return p == ReferencePair(d); }

PairChoice ChoosePair(const TlvMainData& d, int k)
{
    const bool benefit = IsListBenefit(d, k);
    const int ref = benefit ? d.BRefAttID : d.CRefAttID;
    // Either reference, chosen as a target, leads to the one pair that joins the two groups.
    if (k == ref)
        return {ReferencePair(d), Refusal::None};
    // The pair is filled in even with a refusal, so callers have to test the refusal first.
    if (level(d, k) == level(d, ref))
        return {{k, ref}, benefit ? Refusal::Benefit : Refusal::Cost};
    return {{k, ref}, Refusal::None};
}

QString RefusalText(Refusal refusal)
{
    const QString group = refusal == Refusal::Cost ? QStringLiteral("cost-oriented") : QStringLiteral("benefit-oriened");
    return QStringLiteral("The selected attribute is in the same group with the reference attribute for the ") + group +
           QStringLiteral(" ones. It is not necessary to make tradeoffs between them.");
}

Pair FirstPair(const TlvMainData& d)
{
    for (int t = d.BAttNum == 1 ? 1 : 0; t < d.AttNum(); ++t) {
        const int r = IsListBenefit(d, t) ? d.BRefAttID : d.CRefAttID;
        // A reference shares its own level, so it never passes this test and needs no separate
        // check.
        if (level(d, t) != level(d, r))
            return {t, r};
    }
    return ReferencePair(d);
}

QStringList ChangeSteps(const TlvMainData& d, int att)
{
    const double range = scoreRange(d, att);
    QStringList steps;
    // A score range of 60 offers 2.00, 1.50 and 1.20.
    for (const double parts : {30.0, 40.0, 50.0})
        steps << platform::Format(Variant(range / parts), QStringLiteral("0.00"));
    return steps;
}

int Nudge(ABPointRec& p, const QString& key, double horizontalStep, double verticalStep, const NudgeLimits& limits)
{
    // The corner, its change, its limit, whether the change runs upwards, and the button of the limit.
    struct Move {
        const char* key;
        float ABPointRec::*field;
        double sign;
        bool horizontal;
        // The button follows the direction, not the corner: left and up give 1, right and down
        // give 2.
        int button;
    };
    static constexpr Move moves[] = {
        {"MovLeft", &ABPointRec::ALX, -1, true, 1},      {"MovLeftBack", &ABPointRec::ALX, +1, true, 2},
        {"MovRight", &ABPointRec::AUX, +1, true, 2},     {"MovRightBack", &ABPointRec::AUX, -1, true, 1},
        {"MovDown", &ABPointRec::ALY, -1, false, 2},     {"MovDownBack", &ABPointRec::ALY, +1, false, 1},
        {"MovUp", &ABPointRec::AUY, +1, false, 1},       {"MovUpBack", &ABPointRec::AUY, -1, false, 2},
    };
    for (const Move& m : moves) {
        if (key != QLatin1String(m.key))
            continue;
        // The suffix decides which limit applies, so a new key that moves towards A has to end in
        // "Back".
        const bool back = key.endsWith(QStringLiteral("Back"));
        // Away from A the limit is the score range's end; back towards A it is A itself.
        const float limit = back ? (m.horizontal ? p.AX : p.AY)
                                 : (m.horizontal ? (m.sign < 0 ? limits.xMin : limits.xMax)
                                                 : (m.sign < 0 ? limits.yMin : limits.yMax));
        const double step = m.horizontal ? horizontalStep : verticalStep;
        const auto moved = static_cast<float>(p.*m.field + m.sign * step);
        // Landing exactly on the limit counts as reaching it. With AUX 9.5, a step of 1 and xMax
        // 10, the 10.5 is refused, AUX becomes 10 and button 2 is returned.
        const bool inside = m.sign < 0 ? moved > limit : moved < limit;
        if (inside) {
            p.*m.field = moved;
            return 0;
        }
        p.*m.field = limit;
        return m.button;
    }
    return 0;
}

} // namespace tlvdea
