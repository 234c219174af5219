/*
 * Assigns competition ranks, where ties share a rank and the next rank skips accordingly.
 * RankGroup ranks listed entries by weight. RankAlternatives first picks the efficient
 * alternatives and, depending on the kind, either ranks the rest behind them by score or ranks
 * only the efficient ones by their robustness index.
 */
#include "Ranks.h"

#include <cstddef>

namespace dea {

namespace {

std::size_t at(int i)
{
    return static_cast<std::size_t>(i);
}

} // namespace

// Weights 0.5, 0.5 and 0.2 give ranks 1, 1 and 3. The list holds indices into both weights and
// rank; entries of rank that are not listed stay untouched.
void RankGroup(std::span<const double> weights, std::span<const int> list, std::span<int> rank)
{
    for (const int a : list) {
        int r = 1;
        for (const int o : list)
            if (o != a && weights[at(o)] > weights[at(a)])
                ++r;
        rank[at(a)] = r;
    }
}

std::vector<std::optional<int>> RankAlternatives(PriorityKind Kind, const std::vector<double>& scores,
                                                 const std::vector<double>& u0, const std::vector<Currency>& robustIndex)
{
    const int altNum = static_cast<int>(scores.size());
    std::vector<std::optional<int>> ranks(scores.size());
    // Efficient means a score of 1 after rounding to four decimals, so 0.99996 from the solver
    // still counts.
    const auto efficient = [&](int i) {
        return Currency::fromDouble(scores[at(i)]) == Currency::fromRaw(Currency::Scale);
    };
    // Rounded in the same way, so a tiny solver residue counts as 0, and so does an alternative
    // without a u0 entry.
    const auto zeroU0 = [&](int i) {
        return Currency::fromDouble(at(i) < u0.size() ? u0[at(i)] : 0.0).raw() == 0;
    };
    std::vector<bool> ranked(at(altNum), false);

    // The alternatives not ranked yet follow by score: 1 + the ranked count + the strictly better ones.
    const auto rankRest = [&](int n) {
        const std::vector<bool> before = ranked;
        for (int i = 0; i < altNum; ++i) {
            if (before[at(i)])
                continue;
            int better = 0;
            for (int k = 0; k < altNum; ++k)
                if (k != i && !before[at(k)] && scores[at(k)] > scores[at(i)])
                    ++better;
            // With n = 2 and remaining scores 0.9, 0.8 and 0.8, the ranks are 3, 4 and 4. The
            // scores are compared unrounded here.
            ranks[at(i)] = n + 1 + better;
        }
    };

    switch (Kind) {
    case PriorityKind::Efficiency: {
        int n = 0;
        for (int i = 0; i < altNum; ++i)
            if (efficient(i)) {
                ranks[at(i)] = 1;
                ranked[at(i)] = true;
                ++n;
            }
        rankRest(n);
        break;
    }
    case PriorityKind::EfficiencyAndScale: {
        int n = 0;
        for (int i = 0; i < altNum; ++i)
            if (efficient(i) && zeroU0(i)) {
                ranks[at(i)] = 1;
                ranked[at(i)] = true;
                ++n;
            }
        // Fixed before the loop raises n, so that the whole second tier shares one rank. With 2
        // alternatives in the first tier and 3 in the second, the ranks are 1, 1, 3, 3, 3 and the
        // rest start at 6.
        const int second = n + 1;
        for (int i = 0; i < altNum; ++i)
            if (!ranked[at(i)] && efficient(i)) {
                ranks[at(i)] = second;
                ranked[at(i)] = true;
                ++n;
            }
        rankRest(n);
        break;
    }
    case PriorityKind::Robustness:
    case PriorityKind::RobustnessAndScale: {
        // Alternatives that do not make this list keep an empty rank; rankRest is not used for
        // these kinds.
        std::vector<int> listed;
        for (int i = 0; i < altNum; ++i)
            if (efficient(i) && (Kind == PriorityKind::Robustness || zeroU0(i)))
                listed.push_back(i);
        // An alternative without an index entry competes with a default Currency instead of being
        // left out.
        const auto indicator = [&](int i) { return at(i) < robustIndex.size() ? robustIndex[at(i)] : Currency{}; };
        for (int e : listed) {
            int better = 0;
            for (int other : listed)
                if (other != e && indicator(other) > indicator(e))
                    ++better;
            ranks[at(e)] = 1 + better;
        }
        break;
    }
    }
    return ranks;
}

} // namespace dea
