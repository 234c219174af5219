// What Finish hands back for each attribute. A technique page rebuilds an attribute's working points
// whenever it shows it (at the spacing its questions need, at the size its list offers); those points
// serve the display and the start of a judgement only. An attribute the user did not judge in this run
// (no point moved, Linear not pressed, its range not widened) goes back exactly as it came, and one that
// was judged goes back as its last judgement left it: opening a window never changes a function.
#pragma once

#include "mdCvnMain.h"

namespace curvana {

// att's working function now, and as the host sent it.
AttFunction workingFunction(const CvnMainData& data, int att);
AttFunction receivedFunction(const CvnMainData& data, int att);
// Puts `f` into att's working data.
void setWorkingFunction(CvnMainData& data, int att, const AttFunction& f);

// A judgement of att has ended (a point moved and released, Linear, a slider released): its working
// function is the one Finish hands back, whatever a page later rebuilds for its display.
void KeepJudgedFunction(CvnMainData& data, int att);
// att's judgement is undone (Restore): the function it came with goes back again.
void ForgetJudgedFunction(CvnMainData& data, int att);

// Before Finish computes the values: every attribute's working function becomes the one it hands back.
// Judged: as its last judgement left it. Not judged, range as received: as it came (when it came with
// points; one that came without any keeps the points the pages made for it). A widened range keeps the
// working function, which the widening made linear.
void HandBackFunctions(CvnMainData& data);

} // namespace curvana
