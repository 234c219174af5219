// Small builders for comparison records and hierarchies, shared by the wizard's tests.
#pragma once

#include <mdTlvMain.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace tolvane_ahp::test {

inline float single(std::uint32_t bits) { return std::bit_cast<float>(bits); }
inline std::uint32_t bitsOf(float x) { return std::bit_cast<std::uint32_t>(x); }

// The mirror a scale holds for x: the whole number when 1/x is one (1/7 mirrors to 7, not to the single
// nearest 1/(1/7)), else the single reciprocal.
inline float mirrorOf(float x)
{
    const double inverse = 1.0 / x;
    const double whole = std::round(inverse);
    return std::abs(inverse - whole) < 1e-5 ? static_cast<float>(whole) : 1.0f / x;
}

// Ids 1..n in row 0, `diagonal` on the diagonal, the cells above it in row order (a12, a13, ..., a23, ...)
// and each mirror as the scale makes it.
template <class Mirror>
PairCompRecord judgedMatrix(int n, std::initializer_list<float> upper, float diagonal, Mirror mirror)
{
    PairCompRecord r;
    r.Created = -1;
    r.CritNum = static_cast<Integer>(n);
    std::size_t k = 0;
    for (int i = 1; i <= n; ++i) {
        r.Element(0, i) = Variant(static_cast<Integer>(i));
        r.Element(i, i) = Variant(diagonal);
        for (int j = i + 1; j <= n; ++j) {
            const float x = upper.begin()[k++];
            r.Element(i, j) = Variant(x);
            r.Element(j, i) = Variant(mirror(x));
        }
    }
    return r;
}

// Reciprocal mirrors (multiplicative, balanced and fundamental scales).
inline PairCompRecord ratioMatrix(int n, std::initializer_list<float> upper)
{
    return judgedMatrix(n, upper, 1.0f, mirrorOf);
}

// Negated mirrors and a zero diagonal (additive scale).
inline PairCompRecord additiveMatrix(int n, std::initializer_list<float> upper)
{
    return judgedMatrix(n, upper, 0.0f, [](float x) { return -x; });
}

// A host-initialised record: ids in row 0, Integer 1 in every judgement cell, Double 1/n priorities.
inline PairCompRecord hostRecord(std::initializer_list<int> childIds)
{
    PairCompRecord r;
    r.Created = -1;
    r.CritNum = static_cast<Integer>(childIds.size());
    const int n = r.CritNum;
    int i = 0;
    for (const int id : childIds) {
        ++i;
        r.Element(0, i) = Variant(static_cast<Integer>(id));
        r.Element(i, 0) = Variant(1.0 / n);
    }
    for (int a = 1; a <= n; ++a)
        for (int b = 1; b <= n; ++b)
            r.Element(a, b) = Variant(Integer(1));
    return r;
}

// A hierarchy of nodes 1..N with these codes; records empty.
inline mdTlvMain hierarchy(std::initializer_list<std::pair<const char*, const char*>> nodes)
{
    mdTlvMain d;
    d.TotalCritNum = static_cast<Integer>(nodes.size());
    int k = 0;
    for (const auto& [name, tag] : nodes) {
        ++k;
        d.CritName[k] = QString::fromUtf8(name);
        d.CritTag[k] = QString::fromUtf8(tag);
    }
    d.PairCompData.assign(d.TotalCritNum + 1, PairCompRecord{});
    d.PairCompBackup.assign(d.TotalCritNum + 1, PairCompRecord{});
    return d;
}

} // namespace tolvane_ahp::test
