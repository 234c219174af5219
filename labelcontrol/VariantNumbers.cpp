#include "VariantNumbers.h"

#include <cmath>
#include <limits>

namespace kontura {

namespace {

// The numeric value of a Variant, or nothing when it has none. Text is read as a decimal number with
// "." as the decimal point, surrounding blanks allowed, whatever the user's locale.
std::optional<double> numberOf(const platform::Variant& value)
{
    using platform::VarType;
    switch (value.type()) {
    case VarType::Empty:
        return 0.0;
    case VarType::String: {
        const QString text = value.stringValue().trimmed();
        bool ok = false;
        const double d = text.toDouble(&ok);
        if (!ok || !std::isfinite(d))
            return std::nullopt;
        return d;
    }
    case VarType::Null:
    case VarType::Array:
        return std::nullopt;
    default:
        return value.numberOrZero();
    }
}

template <typename Int>
std::optional<Int> roundedInto(const platform::Variant& value)
{
    const std::optional<double> number = numberOf(value);
    if (!number)
        return std::nullopt;
    // nearbyint rounds halves to even in the default rounding mode.
    const double rounded = std::nearbyint(*number);
    if (rounded < std::numeric_limits<Int>::min() || rounded > std::numeric_limits<Int>::max())
        return std::nullopt;
    return static_cast<Int>(rounded);
}

} // namespace

std::optional<std::int32_t> toLong(const platform::Variant& value)
{
    return roundedInto<std::int32_t>(value);
}

std::optional<std::int16_t> toInteger(const platform::Variant& value)
{
    return roundedInto<std::int16_t>(value);
}

} // namespace kontura
