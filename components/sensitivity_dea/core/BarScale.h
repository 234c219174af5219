// The ratio scale of the weight-ratio bars: a steps left of the reference position (ratio 1), b steps
// right of it, each 100 / (a + b) wide. Right of the reference the scale is linear in the ratio (the tick
// k steps right is k + 1), left of it linear in the reciprocal (the tick k steps left is 1 / k).
#pragma once

namespace snddea {

// The side of the scale a bar lies on: Linear right of the reference, Reciprocal left of it.
enum class RatioSide { Linear, Reciprocal };

struct BarScale {
    int a = 1;
    int b = 1;
    float Step = 50;
    float RefX = 50;
};

// The layout for the smallest lower and the largest upper bound of the drawn ratios. A value equal to 1
// at four decimals counts as 1.
BarScale LayOutBarScale(float MinLower, float MaxUpper);

// x of the ratio r on the given side: RefX + (r - 1) Step, or RefX - Step / r.
float RatioPosition(const BarScale& scale, RatioSide side, float r);
// The ratio at x, inverse of RatioPosition; on the reciprocal side a place at or right of the reference
// reads 1.
float RatioAt(const BarScale& scale, RatioSide side, float x);

} // namespace snddea
