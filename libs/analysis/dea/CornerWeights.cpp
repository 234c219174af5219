/*
 * Builds the table of corner weights for one attribute group. GroupCorners drives the path:
 * CheckGroup refuses unusable input, CandidateCorners turns each bit mask of CornerAssignments
 * into a vector of bounds, and CalCornerWeights removes duplicates, pads and normalises. The check
 * has to come first, because the enumeration shifts by the group size and relies on factorials
 * that fit 32 bits. A group of one attribute skips the enumeration.
 */
#include "CornerWeights.h"

#include <platform/core/Conversions.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace dea {

namespace {

Currency BoundOf(float bound)
{
    return Currency::fromDouble(static_cast<double>(bound));
}

bool UsableBound(float bound)
{
    // NaN and infinities are refused before the range is tested.
    return std::isfinite(bound) && bound >= 0.0f && static_cast<double>(bound) <= MaxBound;
}

} // namespace

std::optional<std::int32_t> Factorial(int n)
{
    if (n < 0)
        return std::nullopt;
    std::int32_t result = 1;
    for (int i = 2; i <= n; ++i) {
        // Tests by division before multiplying, so the product never overflows. For n = 13 the
        // running result is 12! = 479001600, above 2147483647 / 13 = 165191049, and the function
        // gives up.
        if (result > std::numeric_limits<std::int32_t>::max() / i)
            return std::nullopt;
        result *= i;
    }
    return result;
}

std::optional<int> Binomial(int n, int k)
{
    if (k == 0 || k == n)
        return 1;
    const auto whole = Factorial(n);
    const auto chosen = Factorial(k);
    const auto rest = Factorial(n - k);
    if (!whole || !chosen || !rest)
        return std::nullopt;
    // Two 32-bit factorials can multiply past 32 bits, so the product is formed in 64 bits and
    // then checked.
    const std::int64_t divisor = std::int64_t{*chosen} * *rest;
    if (divisor > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    const double quotient = platform::roundHalfEven(static_cast<double>(*whole) / static_cast<double>(divisor));
    if (quotient > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<int>(quotient);
}

void NextCombination(std::vector<int>& comb, int k, int n, int i)
{
    while (true) {
        // Each position i has a highest value n - k + i; above it, the position to the left is
        // raised and the tail restarts right behind it. With n = 4 and k = 3, the caller's {0,1,4}
        // exceeds 3 at i = 2 and becomes {0,2,3}. Stopping at i <= 1 is what keeps position 0
        // fixed.
        if (comb[static_cast<std::size_t>(i)] <= n - k + i || i <= 1)
            return;
        ++comb[static_cast<std::size_t>(i - 1)];
        for (int j = i; j < k; ++j)
            comb[static_cast<std::size_t>(j)] = comb[static_cast<std::size_t>(j - 1)] + 1;
        --i;
    }
}

std::vector<std::uint32_t> CornerAssignments(int n)
{
    // The subsets containing position 0, by size and then lexicographically; each is one corner of the
    // first pass (the subset at its lower bounds) and, mirrored, one of the second.
    std::vector<std::uint32_t> subsets;
    // Half of the 2^n assignments contain position 0; the shift needs n of at least 1.
    subsets.reserve(std::size_t{1} << (n - 1));
    for (int r = 1; r <= n; ++r) {
        std::vector<int> comb(static_cast<std::size_t>(r));
        for (int j = 0; j < r; ++j)
            comb[static_cast<std::size_t>(j)] = j;
        // Position 0 is fixed, so only r - 1 of the other n - 1 positions are chosen. For n = 3
        // and r = 2 that is 2 subsets, {0,1} and {0,2}.
        const int count = Binomial(n - 1, r - 1).value_or(0);
        for (int c = 0; c < count; ++c) {
            std::uint32_t mask = 0;
            for (int position : comb)
                mask |= std::uint32_t{1} << position;
            subsets.push_back(mask);
            // After the last subset of a size this step leaves comb out of range, which is
            // harmless because count ends the loop before it is read.
            ++comb[static_cast<std::size_t>(r - 1)];
            NextCombination(comb, r, n, r - 1);
        }
    }
    // The complements lack position 0, so they never repeat a mask of the first half. For n = 3
    // the masks run 1, 3, 5, 7 and then 6, 4, 2, 0.
    const std::uint32_t all = (std::uint32_t{1} << n) - 1;
    std::vector<std::uint32_t> assignments = subsets;
    for (std::uint32_t mask : subsets)
        assignments.push_back(all & ~mask);
    return assignments;
}

GroupProblem CheckGroup(std::span<const ValuePrefRegion> group)
{
    if (group.empty())
        return GroupProblem::NoAttributes;
    if (group.size() > static_cast<std::size_t>(MaxGroupAttributes))
        return GroupProblem::TooManyAttributes;
    if (group.size() == 1) {
        const float value = group.front().Value;
        // The value is tested after rounding to Currency: 0.00001 is positive but becomes 0 and is
        // refused.
        return UsableBound(value) && BoundOf(value).raw() != 0 ? GroupProblem::None : GroupProblem::UnusableBounds;
    }
    Currency smallestSum;
    for (const ValuePrefRegion& region : group) {
        if (!UsableBound(region.Lower) || !UsableBound(region.Upper))
            return GroupProblem::UnusableBounds;
        // Taking the smaller bound of each attribute gives a sum no corner can fall below, so one
        // test covers all the corners. It also allows for regions whose Lower exceeds Upper.
        smallestSum += BoundOf(std::min(region.Lower, region.Upper));
    }
    return smallestSum.raw() != 0 ? GroupProblem::None : GroupProblem::UnusableBounds;
}

std::vector<std::vector<Currency>> CandidateCorners(std::span<const ValuePrefRegion> group)
{
    const int n = static_cast<int>(group.size());
    std::vector<std::vector<Currency>> candidates;
    for (std::uint32_t lowerMask : CornerAssignments(n)) {
        std::vector<Currency> corner(group.size());
        for (int k = 0; k < n; ++k) {
            const ValuePrefRegion& region = group[static_cast<std::size_t>(k)];
            corner[static_cast<std::size_t>(k)] = BoundOf((lowerMask >> k & 1) ? region.Lower : region.Upper);
        }
        candidates.push_back(std::move(corner));
    }
    return candidates;
}

VertexTable CalCornerWeights(const std::vector<std::vector<Currency>>& candidates,
                             std::span<const ValuePrefRegion> group, CornerOptions options)
{
    std::vector<std::vector<Currency>> corners;
    // Corners are compared by their raw Currency amounts, before normalising. Corners such as (1,
    // 2) and (2, 4) therefore stay separate although both normalise to (0.3333, 0.6667).
    std::set<std::vector<std::int64_t>> seen;
    for (const auto& candidate : candidates) {
        std::vector<std::int64_t> key;
        key.reserve(candidate.size());
        for (Currency w : candidate)
            key.push_back(w.raw());
        if (seen.insert(std::move(key)).second)
            corners.push_back(candidate);
    }

    if (options.padToPowerOfTwo && !corners.empty()) {
        // An attribute with equal bounds does not double the number of corners. Padding only adds
        // something when bounds differ as floats but round to the same Currency amount.
        const auto open = std::count_if(group.begin(), group.end(),
                                        [](const ValuePrefRegion& r) { return r.Lower != r.Upper; });
        const std::size_t wanted = std::size_t{1} << open;
        while (corners.size() < wanted)
            corners.push_back(corners.back());
    }

    if (options.normalise) {
        for (auto& corner : corners) {
            Currency sum;
            for (Currency w : corner)
                sum += w;
            if (sum.raw() == 0)
                continue; // CheckGroup refuses such groups; never divide by it
            // Each share is rounded to four decimals, so a corner may miss 1 slightly: three equal
            // weights become 0.3333 each and sum to 0.9999.
            for (Currency& w : corner)
                w = Currency::fromDouble(w.toDouble() / sum.toDouble());
        }
    }
    return VertexTable(static_cast<int>(group.size()), std::move(corners));
}

std::optional<VertexTable> GroupCorners(std::span<const ValuePrefRegion> group, CornerOptions options)
{
    if (CheckGroup(group) != GroupProblem::None)
        return std::nullopt;
    if (group.size() == 1)
        return VertexTable(1, {{BoundOf(group.front().Value)}});
    return CalCornerWeights(CandidateCorners(group), group, options);
}

} // namespace dea
