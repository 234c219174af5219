// The arithmetic of judging weight-ratio intervals against the reference attribute of a group, free of
// windows: where a ratio lies on the square chart and which ratio a point stands for, the filled cone
// between two handles, whether an interval is valid and consistent with the intervals fixed for more and
// less important attributes of its group, how a recorded interval carries over to the unjudged attributes
// of the other importance levels, and the ratios every judgement starts from.
//
// A ratio r = w(attribute) / w(reference) is the slope of the direction from the chart's bottom-left
// corner: the horizontal axis stands for the reference's weight, the vertical axis for the attribute's.
// Chart positions are pixels of the chart (x to the right, y downwards), kept as Singles.
//
// Attributes are judged inside their group: `groups` holds one number per attribute, equal numbers for
// one group (a wizard with a single reference passes one group); `levels` holds the importance level of
// each attribute inside its group, 1 the most important; `levelCount` is the deepest level of the
// target's group.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace weightratios {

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

// The intervals judged so far, per attribute.
struct RatioIntervals {
    std::vector<double> WeightsL;
    std::vector<double> Weights;
    std::vector<double> WeightsH;
    std::vector<bool> Judged;
};

enum JudgmentState : std::int16_t { NotChecked = 0, Invalid = 1, Consistent = 2, Inconsistent = 3 };

// What the lamps, Enter and the blink timer show for a verdict. A valid judgement that was not held
// against the order (the control off, or a pair that is never checked) is accepted like a consistent one.
enum class JudgmentDisplay { Invalid, Accepted, Inconsistent };
JudgmentDisplay DisplayOf(JudgmentState state);

// The bounds a target's interval must keep: the lower bound of the nearest judged more important
// attribute of its group (100 when there is none or it is 0) and the upper bound of the nearest judged
// less important one (0 when there is none). Within a level the lowest index wins.
struct RatioLimits {
    double upper = 100;
    double lower = 0;
};
RatioLimits LimitsOf(int target, std::span<const std::int16_t> levels, std::span<const double> groups,
                     std::int16_t levelCount, const RatioIntervals& intervals);

struct JudgmentCheck {
    JudgmentState status = NotChecked;
    // The ratios the two boxes show, lower and upper (valid checks only): the smaller and the larger one,
    // except for the reference pair's fixed assignment.
    double lo = 0;
    double hi = 0;
    double upperLimit = 100;
    double lowerLimit = 0;
};

// How the two ratios are held against the limits: as the ratio boxes show them and Enter records them
// (two decimals), or as the trade-off page carries them (four decimals).
enum class Compared { AsShown, FourDecimals };

// The verdict on the interval between the valid ratios a and b for `target`: consistent when the smaller
// is at least the lower limit and the larger at most the upper limit (both inclusive). Without the
// inconsistency control no limit is computed and the status stays NotChecked.
JudgmentCheck CheckInterval(double a, double b, Compared compared, int target, std::span<const std::int16_t> levels,
                            std::span<const double> groups, std::int16_t levelCount, const RatioIntervals& intervals,
                            bool control = true);

// Where the chart and its handles are: handles closer than one handle width to the left or bottom edge,
// or outside the chart, are invalid.
struct ChartFrame {
    float chartSize = 252;   // S, the side used by the mapping
    float chartWidth = 252;  // the chart's width in pixels
    float handleWidth = 6;
};

// The status of the interval between two handle centres for `target`: Invalid when either handle is out
// of place (whatever the control), else the verdict of CheckInterval on their ratios as shown.
JudgmentCheck CheckJudgment(ChartPoint first, ChartPoint second, const ChartFrame& frame, int target,
                            std::span<const std::int16_t> levels, std::span<const double> groups,
                            std::int16_t levelCount, const RatioIntervals& intervals, bool control = true);

// The reference pair's check: Invalid as above, otherwise Consistent with no limit, the second handle's
// ratio for the lower box and the first's for the upper box, whichever is larger.
JudgmentCheck CheckRefJudgment(ChartPoint first, ChartPoint second, const ChartFrame& frame);

// A ratio as the boxes and captions show it, "0.00".
QString ShownRatio(double ratio);

// Records [lower, upper] with its point for `target`: it and every attribute of its level and group but
// the references take the triple and are judged (returned, in index order, for the page to copy handles
// or points and to mark its list); the unjudged attributes of the group's more important levels get at
// least `upper` as their lower bound, those of the less important levels at most `lower` as their upper
// bound, level by level from the target's outwards, each direction stopping at the first judged
// attribute met.
struct RatioTriple {
    double lower = 0;
    double point = 0;
    double upper = 0;
};
std::vector<int> RecordJudgment(int target, RatioTriple ratios, std::span<const int> references,
                                std::span<const std::int16_t> levels, std::span<const double> groups,
                                std::int16_t levelCount, RatioIntervals& intervals);
// The same with the middle of the interval as its point.
std::vector<int> RecordInterval(int target, double lower, double upper, std::span<const int> references,
                                std::span<const std::int16_t> levels, std::span<const double> groups,
                                std::int16_t levelCount, RatioIntervals& intervals);

// The starting ratio of each attribute against `reference`: 0.8 below the reference's level, 1.2 above
// it, 1 on it (those are the judged ones).
struct InitialRatio {
    double ratio = 1;
    bool sameLevel = false;
};
std::vector<InitialRatio> InitialRatios(std::span<const std::int16_t> levels, int reference);

} // namespace weightratios
