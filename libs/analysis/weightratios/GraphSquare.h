// The square of a two-attribute trade-off chart and the mapping between its positions and the scores of
// its two attributes: the horizontal attribute's low end at the left edge and the vertical attribute's
// high end at the top edge, each axis six units long. The MAVT and the DEA trade-off pages place and read
// their points A and B through it; the DEA page's square is its plotting area's own (left = top = 0).
#pragma once

namespace weightratios {

// The square (twips): its left and top within the picture that holds the points, its width and height.
struct GraphSquare {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// The Left (Top) that centres a control of the given width (height) on a score. The scale of a side,
// pixels per score, is held as a Single, as the chart's scale fields are.
double CoordinateX(const GraphSquare& sq, double controlWidth, double score, float low, float unit);
double CoordinateY(const GraphSquare& sq, double controlHeight, double score, float high, float unit);
// The score at a position, rounded to four decimals. A range of no width gives its one score.
double XtoScore(const GraphSquare& sq, double x, float low, float unit);
double YtoScore(const GraphSquare& sq, double y, float high, float unit);

// The number under tick k (0 .. 6) of an axis six units long from low: the integer part (rounded down) of
// low + k × unit, summed in the scale's single precision (tick 6 is high itself), and 0 for a first tick
// whose integer part is 0 or less.
long long TickValue(float low, float unit, float high, int k);

} // namespace weightratios
