#include "VerbalScale.h"

#include <cmath>

namespace tolvane_ahp {

namespace {
constexpr int LeftButtonOnly = 1;
}

std::optional<int> pointerLevel(int buttons, double x, double y, double lineReach)
{
    if (buttons != LeftButtonOnly || x < BarLeft || x > BarRight || y < -2 || y > BarTop + lineReach)
        return std::nullopt;
    return levelAtHeight(y, lineReach);
}

int levelAtHeight(double y, double lineReach)
{
    // A press on a drawn line means that line; the snap upwards alone would give the level above to the
    // line's upper half.
    for (int L = 0; L <= 8; ++L)
        if (std::fabs(y - levelHeight(L)) <= lineReach)
            return L;
    if (y <= 2)
        return 0;
    for (int L = 1; L < 8; ++L)
        if (y <= levelHeight(L))
            return L;
    return 8;
}

std::optional<int> scaleTypeAt(double x)
{
    struct Column {
        double from;
        double to;
    };
    static constexpr Column columns[] = {{131, 179}, {181, 219}, {221, 259}, {261, 300}};
    for (int type = 0; type < 4; ++type)
        if (x >= columns[type].from && x <= columns[type].to)
            return type;
    return std::nullopt;
}

} // namespace tolvane_ahp
