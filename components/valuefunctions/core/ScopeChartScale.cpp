/*
 * Maps scores to chart positions and back on one linear scale fixed at construction; a step_ left
 * at 0 marks a chart that does not start at the score 0.
 */
#include "ScopeChartScale.h"

namespace curvana {

ScopeChartScale::ScopeChartScale(double low, double high)
{
    if (high > 0) {
        step_ = static_cast<float>(1.3 * high / 20);
        top_ = static_cast<float>(1.3 * high);
        return;
    }
    // For -10..-5 the margin is 1.5, so the chart runs from -11.5 to -3.5.
    const double margin = high > low ? 0.3 * (high - low) : 1;
    bottom_ = low - margin;
    top_ = high + margin;
}

double ScopeChartScale::tick(int j) const
{
    if (step_ == 0)
        return 5.0 * j;
    return static_cast<float>(j * step_) * 100 / top_;
}

bool ScopeChartScale::IsEndPointInRange(int index, double pos, double storedMinimum, double storedMaximum) const
{
    if (index == 0)
        return pos >= 0 && pos <= position(storedMinimum);
    if (index == 1)
        return pos >= position(storedMaximum) && pos <= 100;
    return false;
}

} // namespace curvana
