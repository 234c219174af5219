/*
 * Carries out the value kinds: fixed-point money, a tagged value and arrays of such values. A
 * value owns its array through a pointer, since the two types contain each other, so copying is
 * written by hand and duplicates the whole array. The kind is read from which alternative the
 * value holds, and the numeric and equality functions branch on it. An array pairs its bounds with
 * one flat list of elements; the redim functions change both together, and element access turns
 * indices into a place in that list.
 */
#include "Variant.h"

#include <cassert>
#include <cmath>

namespace platform {

bool isStorableVarType(int code)
{
    switch (code) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 11: case 17:
        return true;
    default:
        return false;
    }
}

namespace {

// 2^63, exactly representable: every scaled value below it and at or above its negative converts to a
// 64-bit integer.
constexpr double RawLimit = 9223372036854775808.0;

} // namespace

Currency Currency::fromDouble(double value)
{
    // NaN fails both limit comparisons below and would reach the integer cast, where its result is
    // undefined.
    if (std::isnan(value))
        return Currency();
    // nearbyint under the default rounding mode rounds halves to even.
    const double scaled = std::nearbyint(value * Scale);
    // The limit itself is already one too large for 64 bits, hence >= here, while its negative
    // still fits, hence the strict < below.
    if (scaled >= RawLimit)
        return max();
    if (scaled < -RawLimit)
        return min();
    return fromRaw(static_cast<std::int64_t>(scaled));
}

bool Currency::inRange(double value)
{
    if (!std::isfinite(value))
        return false;
    // Rounds before comparing, as fromDouble does, so both agree on values at the very edge.
    const double scaled = std::nearbyint(value * Scale);
    return scaled < RawLimit && scaled >= -RawLimit;
}

Variant::Variant(const VariantArray& a) : v_(std::make_unique<VariantArray>(a)) {}

Variant::Variant(const Variant& other)
{
    *this = other;
}

Variant& Variant::operator=(const Variant& other)
{
    if (this == &other)
        return *this;
    // Arrays are copied in depth: a later change to one Variant's elements does not show in the
    // other.
    if (const auto* arr = std::get_if<ArrayPtr>(&other.v_))
        v_ = std::make_unique<VariantArray>(**arr);
    else
        std::visit(
            [this](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                // The lambda is compiled for each alternative, and a unique_ptr cannot be copied;
                // the array case was handled above.
                if constexpr (!std::is_same_v<T, ArrayPtr>)
                    v_ = value;
            },
            other.v_);
    return *this;
}

// Defined where VariantArray is complete, which destroying the held pointer requires.
Variant::~Variant() = default;

VarType Variant::type() const
{
    // Must list the kinds in the order of the alternatives of v_. A bool is alternative 9, so it
    // gives Boolean, although that type's code is 11.
    static constexpr VarType byIndex[] = {VarType::Empty,  VarType::Null,     VarType::Integer, VarType::Long,
                                          VarType::Single, VarType::Double,   VarType::Currency, VarType::Date,
                                          VarType::String, VarType::Boolean,  VarType::Byte,    VarType::Array};
    return byIndex[v_.index()];
}

bool Variant::isNumberType() const
{
    switch (type()) {
    case VarType::Integer: case VarType::Long: case VarType::Single: case VarType::Double:
    case VarType::Currency: case VarType::Date: case VarType::Boolean: case VarType::Byte:
        return true;
    default:
        return false;
    }
}

const VariantArray& Variant::arrayValue() const
{
    return *std::get<ArrayPtr>(v_);
}

VariantArray& Variant::arrayValue()
{
    return *std::get<ArrayPtr>(v_);
}

double Variant::numberOrZero() const
{
    switch (type()) {
    case VarType::Integer: return integerValue();
    case VarType::Long: return longValue();
    case VarType::Single: return singleValue();
    case VarType::Double: return doubleValue();
    case VarType::Currency: return currencyValue().toDouble();
    case VarType::Date: return dateValue().days;
    case VarType::Boolean: return booleanValue() ? -1.0 : 0.0;
    case VarType::Byte: return byteValue();
    default: return 0.0;
    }
}

bool operator==(const Variant& a, const Variant& b)
{
    // No conversion takes place: Integer 1 and Long 1 are unequal.
    if (a.v_.index() != b.v_.index())
        return false;
    // Comparing the variants directly would compare the array pointers, not the elements.
    if (a.isArray())
        return a.arrayValue() == b.arrayValue();
    return a.v_ == b.v_;
}

VariantArray::VariantArray(int lower, int upper)
{
    redim(lower, upper);
}

VariantArray::VariantArray(int lower1, int upper1, int lower2, int upper2)
{
    redim(lower1, upper1, lower2, upper2);
}

int VariantArray::lbound(int dim) const
{
    assert(dim >= 1 && dim <= dims());
    return bounds_[dim - 1].lower;
}

int VariantArray::ubound(int dim) const
{
    assert(dim >= 1 && dim <= dims());
    return bounds_[dim - 1].upper;
}

bool VariantArray::contains(int i) const
{
    // The dimension test comes first, so an array without bounds answers false and no bound is
    // read.
    return dims() == 1 && i >= bounds_[0].lower && i <= bounds_[0].upper;
}

bool VariantArray::contains(int i, int j) const
{
    return dims() == 2 && i >= bounds_[0].lower && i <= bounds_[0].upper && j >= bounds_[1].lower
        && j <= bounds_[1].upper;
}

int VariantArray::offset(int i) const
{
    assert(contains(i));
    return i - bounds_[0].lower;
}

int VariantArray::offset(int i, int j) const
{
    assert(contains(i, j));
    // With bounds 1 to 3 and 0 to 1, element (2, 1) lies at (2 - 1) + (1 - 0) * 3 = 4.
    return (i - bounds_[0].lower) + (j - bounds_[1].lower) * count(1);
}

Variant& VariantArray::operator()(int i) { return data_[offset(i)]; }
const Variant& VariantArray::operator()(int i) const { return data_[offset(i)]; }
Variant& VariantArray::operator()(int i, int j) { return data_[offset(i, j)]; }
const Variant& VariantArray::operator()(int i, int j) const { return data_[offset(i, j)]; }

void VariantArray::redim(int lower, int upper)
{
    assert(upper >= lower - 1);
    bounds_ = {Bound{lower, upper}};
    data_.assign(static_cast<size_t>(upper - lower + 1), Variant());
}

void VariantArray::redim(int lower1, int upper1, int lower2, int upper2)
{
    assert(upper1 >= lower1 - 1 && upper2 >= lower2 - 1);
    bounds_ = {Bound{lower1, upper1}, Bound{lower2, upper2}};
    data_.assign(static_cast<size_t>(upper1 - lower1 + 1) * static_cast<size_t>(upper2 - lower2 + 1), Variant());
}

void VariantArray::redimPreserve(int lower, int upper)
{
    assert(dims() <= 1 && upper >= lower - 1);
    // An array not yet dimensioned has no bound to replace, so this becomes a plain ReDim.
    if (dims() == 0) {
        redim(lower, upper);
        return;
    }
    // The classic ReDim Preserve keeps elements by position from the lower bound.
    bounds_[0] = Bound{lower, upper};
    // Elements a, b, c of 1 To 3 become 0, 1 and 2 under 0 To 3, and the new element 3 is Empty.
    // Shrinking drops elements from the end.
    data_.resize(static_cast<size_t>(upper - lower + 1));
}

void VariantArray::redimPreserve2(int upper2)
{
    assert(dims() == 2 && upper2 >= bounds_[1].lower - 1);
    // First index fastest: growing the last dimension appends whole columns.
    bounds_[1].upper = upper2;
    // count(2) reads the new upper bound, so the bound has to be set first.
    data_.resize(static_cast<size_t>(count(1)) * static_cast<size_t>(count(2)));
}

} // namespace platform
