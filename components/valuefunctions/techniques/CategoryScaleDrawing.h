// The category scale on the categorization chart of the category identification page: the levels of the
// order-of-magnitude sequence on the score range with their labels, the legend of their scores, and the
// curve of the category each score falls into. The drawings leave the user scale (-10, 120)-(110, -90) in
// force (x 0 to 100 across the score range, y 0 to 100 for the categories) and every other setting as it
// was.
#pragma once

#include <platform/core/Variant.h>

#include <QString>
#include <QStringList>

namespace platform {
class Canvas;
}

namespace curvana {

// orientationFlag -1: levels counted from the high score; 0: from the low score. levelLabels are printed
// beside the levels' ticks.
void DrawBenefitCatScale(platform::Canvas& pic, int orientationFlag, const QString& title, int levelNum,
                         const QStringList& levelLabels, double highScore, double lowScore, float step);
void DrawCostCatScale(platform::Canvas& pic, int orientationFlag, const QString& title, int levelNum,
                      const QStringList& levelLabels, double highScore, double lowScore, float step);

// Series 1 .. nSeries of data (points 0 .. nPts) as curves across x 0 to 100, a value c at the height
// 100 c / yTop, in dark red and two pixels wide.
void DrawCatCurve(platform::Canvas& pic, int nPts, int nSeries, const platform::VariantArray& data, double yTop);

} // namespace curvana
