// A value of any of the classic kinds, as decision files and component interfaces carry them.
//
// The kind is part of the value: Empty, "" and 0 are three different things on disk and in the tables,
// so a Variant never converts on its own. Conversions (CDbl, CStr, ...) live in Conversions.h.
#pragma once

#include <QString>

#include <cstdint>
#include <limits>
#include <memory>
#include <variant>
#include <vector>

namespace platform {

// The classic type codes, also the codes written to decision files.
enum class VarType : std::int16_t {
    Empty = 0,
    Null = 1,
    Integer = 2,
    Long = 3,
    Single = 4,
    Double = 5,
    Currency = 6,
    Date = 7,
    String = 8,
    Boolean = 11,
    Byte = 17,
    Array = 8192 + 12, // an array of Variants held in a Variant; never written to a decision file
};

// True for the type codes a decision file may hold in a Variant field.
bool isStorableVarType(int code);

// Fixed-point money: a 64-bit integer holding the value times 10,000, so sums are exact.
class Currency {
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromRaw(std::int64_t raw) { Currency c; c.raw_ = raw; return c; }
    // Rounds to four decimals, halves to even, as the classic conversion did. Defined for every double:
    // a value beyond the type's range (about +-9.2E14, infinities included) saturates to the nearest end
    // of the range, and NaN gives 0, the rule the CInt and CLng conversions follow. Callers that must not
    // show a clamped figure check the range first (inRange).
    static Currency fromDouble(double value);
    // Whether a double rounds to a Currency without saturating: finite and within the type's range.
    static bool inRange(double value);
    static constexpr Currency max() { return fromRaw(std::numeric_limits<std::int64_t>::max()); }
    static constexpr Currency min() { return fromRaw(std::numeric_limits<std::int64_t>::min()); }

    constexpr std::int64_t raw() const { return raw_; }
    double toDouble() const { return static_cast<double>(raw_) / Scale; }

    friend constexpr Currency operator+(Currency a, Currency b) { return fromRaw(a.raw_ + b.raw_); }
    friend constexpr Currency operator-(Currency a, Currency b) { return fromRaw(a.raw_ - b.raw_); }
    Currency& operator+=(Currency o) { raw_ += o.raw_; return *this; }
    Currency& operator-=(Currency o) { raw_ -= o.raw_; return *this; }
    friend constexpr auto operator<=>(Currency, Currency) = default;

private:
    std::int64_t raw_ = 0;
};

// A date as the classic Double: days since 30 December 1899, the fraction the time of day.
struct Date {
    double days = 0;
    friend constexpr auto operator<=>(Date, Date) = default;
};

class VariantArray;

class Variant {
public:
    struct NullTag {
        friend constexpr bool operator==(NullTag, NullTag) { return true; }
    };

    Variant() = default; // Empty
    Variant(NullTag) : v_(NullTag{}) {}
    Variant(std::int16_t i) : v_(i) {}
    Variant(std::int32_t l) : v_(l) {}
    Variant(float s) : v_(s) {}
    Variant(double d) : v_(d) {}
    Variant(Currency c) : v_(c) {}
    Variant(Date d) : v_(d) {}
    Variant(const QString& s) : v_(s) {}
    Variant(const char* s) : v_(QString::fromUtf8(s)) {}
    Variant(bool b) : v_(b) {}
    Variant(std::uint8_t b) : v_(b) {}
    Variant(const VariantArray& a);

    Variant(const Variant& other);
    Variant(Variant&&) noexcept = default;
    Variant& operator=(const Variant& other);
    Variant& operator=(Variant&&) noexcept = default;
    ~Variant();

    static Variant null() { return Variant(NullTag{}); }

    VarType type() const;
    bool isEmpty() const { return type() == VarType::Empty; }
    bool isNull() const { return type() == VarType::Null; }
    bool isArray() const { return type() == VarType::Array; }
    bool isString() const { return type() == VarType::String; }
    // Integer, Long, Single, Double, Currency, Date, Boolean or Byte.
    bool isNumberType() const;

    // Raw access to the held value; the caller must know the type (asserted).
    std::int16_t integerValue() const { return std::get<std::int16_t>(v_); }
    std::int32_t longValue() const { return std::get<std::int32_t>(v_); }
    float singleValue() const { return std::get<float>(v_); }
    double doubleValue() const { return std::get<double>(v_); }
    Currency currencyValue() const { return std::get<Currency>(v_); }
    Date dateValue() const { return std::get<Date>(v_); }
    const QString& stringValue() const { return std::get<QString>(v_); }
    bool booleanValue() const { return std::get<bool>(v_); }
    std::uint8_t byteValue() const { return std::get<std::uint8_t>(v_); }
    const VariantArray& arrayValue() const;
    VariantArray& arrayValue();

    // The numeric value of a number type as a double (Boolean true is -1, Date its day count);
    // 0 for every other type. No text is parsed here: that is CDbl's business.
    double numberOrZero() const;

    // Same type and same value (strings compared exactly, arrays element by element).
    friend bool operator==(const Variant& a, const Variant& b);

private:
    using ArrayPtr = std::unique_ptr<VariantArray>;
    std::variant<std::monostate, NullTag, std::int16_t, std::int32_t, float, double, Currency, Date, QString,
                 bool, std::uint8_t, ArrayPtr>
        v_;
};

// An array of Variants of one or two dimensions, each with its own lower and upper bound
// (upper = lower - 1 for an empty dimension). Two-dimensional arrays store the first index fastest,
// matching the decision-file layout.
class VariantArray {
public:
    VariantArray() = default; // not dimensioned: dims() == 0
    VariantArray(int lower, int upper);
    VariantArray(int lower1, int upper1, int lower2, int upper2);

    int dims() const { return static_cast<int>(bounds_.size()); }
    int lbound(int dim = 1) const;
    int ubound(int dim = 1) const;
    int count(int dim = 1) const { return ubound(dim) - lbound(dim) + 1; }
    int size() const { return static_cast<int>(data_.size()); }

    // Bounds-checked (asserted) element access.
    Variant& operator()(int i);
    const Variant& operator()(int i) const;
    Variant& operator()(int i, int j);
    const Variant& operator()(int i, int j) const;

    // True when the index lies inside the bounds.
    bool contains(int i) const;
    bool contains(int i, int j) const;

    // ReDim: new bounds, every element Empty.
    void redim(int lower, int upper);
    void redim(int lower1, int upper1, int lower2, int upper2);
    // ReDim Preserve: only the last dimension may change; kept elements stay.
    void redimPreserve(int lower, int upper);
    void redimPreserve2(int upper2);
    void clear() { bounds_.clear(); data_.clear(); }

    // Elements in storage order (first index fastest).
    const std::vector<Variant>& elements() const { return data_; }
    std::vector<Variant>& elements() { return data_; }

    friend bool operator==(const VariantArray& a, const VariantArray& b) = default;

private:
    struct Bound {
        int lower = 0;
        int upper = -1;
        friend bool operator==(const Bound&, const Bound&) = default;
    };
    int offset(int i) const;
    int offset(int i, int j) const;

    std::vector<Bound> bounds_;
    std::vector<Variant> data_;
};

} // namespace platform
