// The scale of the ranges step's chart: where a score lies on the horizontal chart axis (x from 0 to 100
// across the ticked band) and which positions the two end markers may take.
//
// For an upper end above 0 the chart starts at the score 0 and ends at ChartTopScore = 1.3 x the upper
// end (single precision), so ranges of positive scores keep their distance from 0 visible. For an upper
// end at or below 0 that scale would divide by zero or mirror the chart; the chart then spans the range
// with 30 % of its width added on both sides (one score unit for equal ends).
#pragma once

namespace curvana {

class ScopeChartScale {
public:
    // The scale of a chart drawn for the range low..high.
    ScopeChartScale(double low, double high);

    // The score at x = 100 (ChartTopScore) and at x = 0.
    double topScore() const { return top_; }
    double bottomScore() const { return bottom_; }

    double position(double score) const { return (score - bottom_) * 100 / (top_ - bottom_); }
    double score(double position) const { return bottom_ + position * (top_ - bottom_) / 100; }

    // The x of tick j (0 to 20): 0, 5, .., 100 in the chart's own single-precision steps.
    double tick(int j) const;

    // Whether marker 0 (minimum) or 1 (maximum) may stand at `pos`: the minimum between x = 0 and the
    // stored minimum, the maximum between the stored maximum and x = 100; any other index never.
    bool IsEndPointInRange(int index, double pos, double storedMinimum, double storedMaximum) const;

private:
    float step_ = 0; // the score between two ticks, when the chart starts at 0
    double bottom_ = 0;
    double top_ = 0;
};

} // namespace curvana
