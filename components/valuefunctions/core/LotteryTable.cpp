/*
 * Replaces run.SeqPoints as a whole with one of two fixed plans, each entry's index being its
 * point number.
 */
#include "LotteryTable.h"

namespace curvana {

void BuildLotteryTable(CvnMainData& data, int pointNum)
{
    if (pointNum == 9)
        data.run.SeqPoints = {{0, 0, 1}, {0, 2, 3}, {0, 4, 2}, {2, 4, 3}, {0, 8, 1},
                              {4, 6, 3}, {4, 8, 2}, {6, 8, 3}, {8, 8, 1}};
    else
        data.run.SeqPoints = {{0, 0, 1}, {0, 2, 2}, {0, 4, 1}, {2, 4, 2}, {4, 4, 1}};
}

} // namespace curvana
