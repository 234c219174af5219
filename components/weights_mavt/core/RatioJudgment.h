// The arithmetic of judging weight-ratio intervals against a reference attribute on a square chart,
// free of windows: where a ratio lies on the chart and which ratio a point stands for, the filled cone
// between two handles, whether an interval is valid and consistent with the intervals fixed for more and
// less important attributes, how a recorded interval carries over to the unjudged attributes of the other
// importance levels, and the ratios every judgement starts from.
//
// A ratio r = w(attribute) / w(reference) is the slope of the direction from the chart's bottom-left
// corner: the horizontal axis stands for the reference's weight, the vertical axis for the attribute's.
// Chart positions are pixels of the chart (x to the right, y downwards), kept as Singles.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace tolvane {

struct ChartPoint {
    float x = 0;
    float y = 0;
    friend bool operator==(const ChartPoint&, const ChartPoint&) = default;
};

// Ratio 1 at the centre; a ratio below 1 on the vertical line x = 0.7 S, one above 1 on the horizontal line
// 0.7 S above the bottom; S is the chart's side.
ChartPoint RatioToPosition(double ratio, float chartSize);
// (S - y) / x in double precision; x = 0 gives an infinite ratio (the status check refuses such points).
double PositionToRatio(ChartPoint p, float chartSize);

// The corners of the cone between two handle centres, in whole pixels (halves to even): the bottom-left
// corner (0, chartHeight - 2), then the two centres.
std::array<std::array<int, 2>, 3> ConeVertices(ChartPoint lower, ChartPoint upper, float chartHeight);

// The ratios of two handles, the smaller one first; x = 0 counts as the larger ratio.
struct RatioPair {
    double lo = 0;
    double hi = 0;
    bool firstIsLower = true; // the first handle carries the smaller ratio
};
RatioPair OrderedRatios(ChartPoint first, ChartPoint second, float chartSize);

// The intervals judged so far, per attribute, with the importance levels (1 the most important).
struct RatioIntervals {
    std::vector<double> WeightsL;
    std::vector<double> Weights;
    std::vector<double> WeightsH;
    std::vector<bool> Judged;
};

enum JudgmentState : std::int16_t { NotChecked = 0, Invalid = 1, Consistent = 2, Inconsistent = 3 };

struct JudgmentCheck {
    JudgmentState status = NotChecked;
    double lo = 0;      // the smaller and the larger ratio of the two handles (valid checks only)
    double hi = 0;
    double upperLimit = 100; // the lower bound of the nearest judged more important attribute
    double lowerLimit = 0;   // the upper bound of the nearest judged less important attribute
};

// Where the chart and its handles are: handles closer than one handle width to the left or bottom edge,
// or outside the chart, are invalid.
struct ChartFrame {
    float chartSize = 252;   // S, the side used by the mapping
    float chartWidth = 252;  // the chart's width in pixels
    float handleWidth = 6;
};

// The status of the interval between two handle centres for `target`. The bounds are compared as the
// ratio boxes show them and Enter records them, rounded to two decimals; both limits are inclusive.
JudgmentCheck CheckJudgment(ChartPoint first, ChartPoint second, const ChartFrame& frame, int target,
                            std::span<const std::int16_t> levels, std::int16_t levelCount,
                            const RatioIntervals& intervals);

// Records [lower, upper] for `target`: it and every attribute of its level but the reference take the
// interval and are judged (returned, in index order, for the page to copy handles and list texts); the
// unjudged attributes of the more important levels get at least `upper` as their lower bound, those of
// the less important levels at most `lower` as their upper bound, level by level from the target's
// outwards, each direction stopping at the first judged attribute met.
std::vector<int> RecordInterval(int target, double lower, double upper, int reference,
                                std::span<const std::int16_t> levels, std::int16_t levelCount,
                                RatioIntervals& intervals);

// The starting ratio of each attribute against `reference`: 0.8 below the reference's level, 1.2 above
// it, 1 on it (those are the judged ones).
struct InitialRatio {
    double ratio = 1;
    bool sameLevel = false;
};
std::vector<InitialRatio> InitialRatios(std::span<const std::int16_t> levels, int reference);

} // namespace tolvane
