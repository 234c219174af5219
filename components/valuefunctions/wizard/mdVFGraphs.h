// The value-function chart of the wizard's technique pages: title, grid, labelled axes and the curve
// that Akima's interpolation draws through an attribute's working sample points.
//
// Chart coordinates: x from -14 to 110 and y from -14 (bottom) to 120 (top); the plot is the square
// (0, 0)-(100, 100), scores mapped linearly onto x and values 0..1 onto y 0..100. After a chart is drawn
// the picture keeps that scale, so a page draws its markers over the kept image in chart units.
#pragma once

#include <mdCvnMain.h>

#include <QString>
#include <QStringList>

namespace platform {
class Canvas;
}

namespace curvana {

// Draws the complete chart of attribute att. valueScale is the largest value shown on the value axis
// (the working MaxVal: 1 or 100; 10 is handled too).
void Display_VFGraphMain(platform::Canvas& pic, const CvnMainData& data, int att, const Variant& valueScale);

// Clears the picture, sets the chart scale and draws the title, grid, frame, ticks and labels: nv value
// intervals labelled by valueLabels (0 .. nv), ns score intervals labelled at both ends and the middle.
void Display_VFGrid(platform::Canvas& pic, const QString& title, int nv, const QStringList& valueLabels, int ns,
                    const Variant& maxScore, const Variant& minScore);

// Draws series 1 .. m of data (indexes 0 .. np by 1 .. m) as polylines across the plot, value v at
// height 100 v / scaleMax, series j in palette colour j + 8.
void Draw_VFSeries(platform::Canvas& pic, int np, int m, const VariantArray& data, const Variant& scaleMax);

} // namespace curvana
