// The lottery figure of the two lottery pages, drawn in the upper part of their rating picture (the scale
// of the score-point scale: x -10 to 110, y -6 at the top to 106): on the left an outcome for sure, the
// score of the point being judged; on the right a fork of two branches, each with an outcome and its
// probability.
//
// Every routine keeps the picture's scale, fill style, fill colour and text colour as they were, and
// leaves line width and bold as it set them (bold off at the end).
#pragma once

#include <mdCvnMain.h>

namespace platform {
class Canvas;
}

namespace curvana {

// The certainty-equivalent lottery of point i: 50:50 between the lower and the upper outcome that
// run.SeqPoints names for i. Nothing is drawn for the end points.
namespace certainty {
void DrawLottery(platform::Canvas& pic, const CvnMainData& data, int PointIndex);
// Only the three scores, over white patches.
void ShowLotteryScores(platform::Canvas& pic, const CvnMainData& data, int PointIndex);
} // namespace certainty

// The probability-equivalent lottery of point i: the best score of the range on the upper branch, the
// worst on the lower one, so the upper probability is the point's value for either orientation. Without
// probability texts; ShowProbabilities writes them.
namespace probability {
void DrawLottery(platform::Canvas& pic, const CvnMainData& data, int PointIndex);
// Probability on the upper branch and 1 - Probability on the lower one, over white patches.
void ShowProbabilities(platform::Canvas& pic, float Probability);
} // namespace probability

} // namespace curvana
