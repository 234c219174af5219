// Where a dragged sample-point marker may go and what the point becomes, for the three kinds of marker
// chart: the value chart of curve drawing (vertical, values), the rating scale of direct rating
// (horizontal, values) and the score-point scale (horizontal, scores).
//
// Markers are boxes in chart units; a marker stands for its point by its centre. A move proposes a new
// centre `pos`; the neighbours' boxes limit it.
#pragma once

#include <platform/core/Variant.h>

namespace curvana {

using platform::Variant;

// A marker's box in chart units: Left and Width across, Top the upper edge (on a chart whose y grows
// upwards the larger y) and Height.
struct MarkerBox {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// The result of a move on a value chart: the point's new value and the centre its marker now has.
// A move beyond a neighbour's limit puts the value 0.025 inside the neighbour's value (a Double) and the
// marker where that value lies; `blocked` tells that it happened.
struct ValueMove {
    Variant value;
    double centre = 0;
    bool blocked = false;
};

// Curve drawing, marker i between `previous` (point i - 1) and `next` (point i + 1) on the y-up value chart
// (y = 100 x value). The centre may come to 1.5 marker heights above the centre of the lower neighbour in
// value order and to half a height below the centre of the higher one. An accepted position keeps the
// marker there and stores the position's value, held to 0.02 .. 0.98, as a Single.
ValueMove curvePointMove(double pos, bool benefit, const MarkerBox& previous, const MarkerBox& next,
                         const Variant& valuePrevious, const Variant& valueNext);

// Direct rating, marker between `left` (point i - 1) and `right` (point i + 1) on the rating scale, where
// position p stands for the value p / 100 (benefit) or 1 - p / 100 (cost). The centre may come to the
// right edge of the left neighbour and to one marker width left of the right neighbour's left edge. An
// accepted position's value is held to 0.02 .. 1.
ValueMove ratingPointMove(double pos, bool benefit, const MarkerBox& left, const MarkerBox& right,
                          const Variant& valueLeft, const Variant& valueRight);

// Category identification, marker between `lower` and `upper` in value order on the y-up value scale
// (tip at 100 x value, Top = tip + Height / 2). The tip may come down to the lower neighbour's Top plus
// Height / (2 x dragFactor) and up to the upper neighbour's tip, never past it. When the neighbours stand so
// close that a position passes both limits, the lower neighbour's rule holds for a benefit attribute and
// the upper one's for a cost attribute. An accepted position is held to 2 .. 100.
ValueMove categoryPointMove(double pos, bool benefit, const MarkerBox& lower, const MarkerBox& upper,
                            const Variant& valueLower, const Variant& valueUpper, double dragFactor);

// Score-point scale: the score at chart position pos (taken as a Single), or nothing when pos lies beyond
// the limits of the neighbouring markers (as for the rating scale; the move is then dropped). A range of
// zero width gives its one score.
struct ScoreMove {
    bool accepted = false;
    double score = 0;
};
ScoreMove scorePointMove(double pos, const MarkerBox& left, const MarkerBox& right, double low, double high);

// Chart x (0 to 100) of a score over the range low..high. A range of zero width (only another program's
// file brings one) puts every score at 0.
double scoreToChartX(double score, double low, double high);

} // namespace curvana
