// The corners of a group's value preference region: every assignment of a lower or an upper bound to the
// group's attributes, enumerated in a fixed order (the order numbers the columns of the DEA programs, the
// pairs of the robustness test and the stored multipliers), reduced to the distinct corners and, for the
// priority page, normalised so that each corner's weights sum to 1. Weights are four-decimal Currency.
//
// The enumeration lists, for every subset of positions that contains position 0 (by size, then in
// lexicographic order), first the corner with the subset at its lower bounds and the rest at their upper
// bounds; then the same subsets again with lower and upper exchanged.
#pragma once

#include "ValuePrefRegion.h"

#include <platform/core/Variant.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace dea {

using platform::Currency;

// Groups are enumerated through 2^n candidates and factorials in 32 bits: at most 13 attributes.
inline constexpr int MaxGroupAttributes = 13;
// A bound must fit Currency with room for sums and products: 0 to this value.
inline constexpr double MaxBound = 1000000.0;

// Corner weight vectors of one group: element (k, p) is the weight of the group's k-th attribute in
// corner p.
class VertexTable {
public:
    VertexTable() = default;
    VertexTable(int attributes, std::vector<std::vector<Currency>> corners) // corners[p][k]
        : attributes_(attributes), corners_(std::move(corners)) {}

    int attributes() const { return attributes_; }
    int count() const { return static_cast<int>(corners_.size()); }
    Currency operator()(int k, int p) const { return corners_[static_cast<std::size_t>(p)][static_cast<std::size_t>(k)]; }
    const std::vector<Currency>& corner(int p) const { return corners_[static_cast<std::size_t>(p)]; }

    friend bool operator==(const VertexTable&, const VertexTable&) = default;

private:
    int attributes_ = 0;
    std::vector<std::vector<Currency>> corners_;
};

// n! in 32 bits; std::nullopt when it overflows (n = 13 and above) or n is negative.
std::optional<std::int32_t> Factorial(int n);
// n! / (k! (n - k)!) as the quotient of the factorials in doubles, rounded half to even; 1 when k is 0
// or n; std::nullopt when a factorial overflows or the result leaves 16 bits.
std::optional<int> Binomial(int n, int k);
// The carry step of the combinations of k positions out of n, kept increasing in comb[0..k-1]: called
// after the caller added 1 to comb[k-1], with i = k - 1. Position 0 never moves, so every combination
// produced contains position 0.
void NextCombination(std::vector<int>& comb, int k, int n, int i);

// The 2^n bound assignments of n positions in enumeration order; bit k set means position k takes its
// lower bound. n from 1 to MaxGroupAttributes.
std::vector<std::uint32_t> CornerAssignments(int n);

// Why a group's corners cannot be built.
enum class GroupProblem {
    None,
    NoAttributes,
    TooManyAttributes, // more than MaxGroupAttributes
    UnusableBounds,    // a bound negative, not finite or above MaxBound, or a corner whose weights sum to 0
};
// A group of one attribute uses its point value only; larger groups their two bounds.
GroupProblem CheckGroup(std::span<const ValuePrefRegion> group);

struct CornerOptions {
    bool normalise = true;        // each corner divided by its sum (priority page); raw ratios otherwise
    bool padToPowerOfTwo = false; // fill up to 2^m corners with copies of the last distinct one
};

// The candidate corners of a group of n >= 2 attributes in enumeration order, bounds as Currency.
std::vector<std::vector<Currency>> CandidateCorners(std::span<const ValuePrefRegion> group);
// Keeps each distinct candidate at its first occurrence, then pads and normalises as asked.
VertexTable CalCornerWeights(const std::vector<std::vector<Currency>>& candidates,
                             std::span<const ValuePrefRegion> group, CornerOptions options = {});
// The group's corner table; a group of one attribute has the one corner of its point value, never
// normalised. std::nullopt when CheckGroup finds a problem.
std::optional<VertexTable> GroupCorners(std::span<const ValuePrefRegion> group, CornerOptions options = {});

} // namespace dea
