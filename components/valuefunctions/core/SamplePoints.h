// Procedures of the module mdCvnMain, in a file of their own. Building an attribute's working sample
// points: linear, resampled from the current curve at equal score or equal value steps, or from the
// mid-point technique's exponential function.
//
// Steps and products are single precision where the points are laid out, as the stored functions were
// built that way; every point set runs from the working minimum to the working maximum with end values
// 0 and 1 (benefit-oriented) or 1 and 0 (cost-oriented).
#pragma once

#include "mdCvnMain.h"

namespace curvana {

// Rebuilds att's points when the technique about to show them asks for another spacing or size.
// The caller has stored newSize in the working SmpSize; oldSize is what the current points were built with.
void PrepareSmpPoints(CvnMainData& data, int att, int newSize, int oldSize);

void InitLinearSmpPoints(CvnMainData& data, int att, int n);
void ResampleByScore(CvnMainData& data, int att, int newSize, int oldSize);
void ResampleByValue(CvnMainData& data, int att, int newSize, int oldSize);

// Points of the exponential function (1 - e^(c r)) / (1 - e^c), c = working VFunParB, r the share of
// the way from the worst to the best score.
void CalExpSmpPoints(CvnMainData& data, int att, int n);

} // namespace curvana
