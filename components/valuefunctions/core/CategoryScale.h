// Procedures of the module mdCvnMain, in a file of their own: the category scale of the category
// identification technique. CatSize categories of an attribute's score range lie on an order-of-magnitude
// sequence anchored at one end of the range: level k lies at the distance D x 2^((k - (CatSize - 1)) s)
// from the anchor, D the range's width and s the step run.CatScaleFactor. The anchor is stored with the
// points in the attribute's working SmpY(att, 10): -1 anchored at the maximum ("From maximum to
// minimum"), 0 at the minimum; any value other than 0 counts as -1.
//
// Scores are Doubles, inner values Singles, the end values and the anchor Integers.
#pragma once

#include "mdCvnMain.h"

namespace curvana {

// Element of SmpY that holds the anchor of a category scale.
inline constexpr int OrientationIndex = MaxSmpIndex;

// The score of `level`, counted from the high or the low end. Level and topLevel are taken as Singles and
// multiplied by the Single step before the powers of 2.
double CatValueDown(double highScore, double lowScore, int topLevel, int level, float step);
double CatValueUp(double highScore, double lowScore, int topLevel, int level, float step);
// The (fractional) level of `score`, counted from the high or the low end: 0 up to level 0's score,
// levelNum - 1 at the far end. A range of zero width gives 0.
double CatScoreDown(double score, double highScore, double lowScore, int levelNum, float step);
double CatScoreUp(double score, double highScore, double lowScore, int levelNum, float step);

// The anchor of att's category scale: -1 or 0.
int OrientationFlag(const CvnMainData& data, int att);

// The category points of att from its working data: default points when it has none; its own scale again
// when this technique built it with CatSize points; otherwise points read off its current curve.
void InitCatIdn(CvnMainData& data, int att);
// Default scale of n points: values at equal steps, anchored at the best end; type 1, stamped with the
// chosen technique.
void SetCatScaleA(CvnMainData& data, int att, int n);
// n points read off the current curve of m points, anchored at the end near which the curve reaches
// one half (at the minimum for a linear curve). Type and technique stay.
void SetCatScaleB(CvnMainData& data, int att, int n, int m);
// The attribute's own scale of n points again, on the levels of its stored anchor.
void SetCatScaleC(CvnMainData& data, int att, int n);
// The linear function's values on the levels of the stored anchor.
void SetCatScaleD(CvnMainData& data, int att, int n);

} // namespace curvana
