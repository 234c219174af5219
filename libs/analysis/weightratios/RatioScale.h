// The ratio scale on which the DEA pages draw each attribute's weight-ratio interval against its group's
// reference attribute as a horizontal bar: nLeft ratio units left of the reference mark (ratios below 1,
// linear in 1/r) and nRight units right of it (linear in r). The DEA priority page's region editor and the
// DEA sensitivity wizard's bars draw the same scale over the same chart frame (x -6 .. 102, the scale from
// 0 to 100), fixed by the smallest lower and the largest upper bound over both attribute groups; this is
// its arithmetic without a window: range, ticks, bar geometry and the way back from a mark to a bound.
//
// Everything a chart shows is single precision, as the charts' variables are: Int(1/lo) divides in single
// precision (1/0.2 is 5 there, not 4.99999992), and positions, ratios and widths are singles.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace weightratios {

// Which rule places a bar: ratios of a point value of 1 or more right of the reference linearly, those
// below 1 on the left by their reciprocals. One rule holds for both ends of a bar, so an interval that
// straddles 1 lies wholly on the side of its point value.
enum class RatioSide { Linear, Reciprocal };

inline RatioSide SideOf(float pointValue)
{
    return pointValue < 1.0f ? RatioSide::Reciprocal : RatioSide::Linear;
}

// A bar in chart units: X1 the lower bound's x, X2 the upper bound's, Y2 = Y1 + 4.
struct RatioBar {
    float X1 = 0;
    float Y1 = 0;
    float X2 = 0;
    float Y2 = 0;

    friend bool operator==(const RatioBar&, const RatioBar&) = default;
};

// A tick of the header band: left of the reference (1/j), the reference itself (1), right of it (k + 1).
struct RatioTick {
    enum class Kind { Left, Reference, Right };
    float x = 0;
    Kind kind = Kind::Left;

    friend bool operator==(const RatioTick&, const RatioTick&) = default;
};

class RatioScale {
public:
    // The bar's height in chart units, and the mark's gap below it.
    static constexpr float BarHeight = 4.0f;

    // The scale of the range lo .. hi; every bound of the data drawn must be above 0 and its reciprocal
    // finite (ValidBound), else the counts and the reciprocal side divide by zero. A bound counts as 1
    // when it equals 1 to four decimals.
    static RatioScale ofRange(float lo, float hi);
    static bool ValidBound(float bound);

    // Ratio units left and right of the reference. Whole numbers, held as doubles: 1/lo of a small
    // positive bound exceeds every integer type, while the ticks are thinned to the pixels anyway.
    double nLeft() const { return nLeft_; }
    double nRight() const { return nRight_; }
    // 100 / (nLeft + nRight), and nLeft times it: the x of ratio 1 on the linear side.
    float step() const { return step_; }
    float oneX() const { return oneX_; }

    // The x of ratio r by the side's rule: OneX + (r - 1) Step, or OneX - Step / r.
    float position(float r, RatioSide side) const;
    // The ratio of a bar end at x, the rule's inverse: 1 + (x - OneX) / Step on the linear side; on the
    // reciprocal side Step / (OneX - x), and 1 at OneX or right of it (no divisor 0 or below there).
    float ratioAt(float x, RatioSide side) const;
    // The interval's width in ratio units: Upper - Lower, or 1/Lower - 1/Upper on the reciprocal side.
    static float width(float lower, float upper, RatioSide side);

    // The bar of row k (1 .. n) of n rows, whose label text is textHeight chart units high: its ends by
    // the side's rule, its top at 100k/n - (100/n + textHeight) / 2.
    RatioBar bar(float lower, float upper, RatioSide side, int k, int n, double textHeight) const;

    // The ticks in drawing order (left of the reference from x 0, the reference, right of it up to 100),
    // each drawn only when it falls on another pixel column than the tick drawn before it, so a scale
    // draws at most as many ticks as it is pixels wide. column gives the pixel column of a chart x as the
    // picture draws it. The work grows with the pixels, not with the counts.
    std::vector<RatioTick> ticks(const std::function<std::int64_t(double x)>& column) const;

private:
    RatioScale(double nLeft, double nRight);

    double nLeft_ = 1;
    double nRight_ = 1;
    float step_ = 50;
    float oneX_ = 50;
};

// The first position of widest interval, the drawing's default target: it starts from the first position
// that is not the reference (width 0 at position 0 when there is none) and moves to each later or earlier
// position whose width (Upper - Lower, single) is strictly greater. widths[q] is position q's width;
// reference the reference's position (-1 when the list holds none).
int DefaultTargetPosition(std::span<const float> widths, int reference);

} // namespace weightratios
