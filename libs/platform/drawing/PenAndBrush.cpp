/*
 * Maps border and fill style numbers to Qt's pen and brush styles, keeping no state.
 */
#include "PenAndBrush.h"

namespace platform {

Qt::PenStyle borderPenStyle(int borderStyle, int borderWidth)
{
    if (borderStyle == 0)
        return Qt::NoPen;
    // Tested after the transparent case: style 0 at width 3 has no pen, style 3 at width 2 turns
    // solid.
    if (borderWidth > 1)
        return Qt::SolidLine;
    switch (borderStyle) {
    case 2: return Qt::DashLine;
    case 3: return Qt::DotLine;
    case 4: return Qt::DashDotLine;
    case 5: return Qt::DashDotDotLine;
    // Styles 1 and 6, and any unknown number, end here.
    default: return Qt::SolidLine;
    }
}

Qt::BrushStyle brushStyleOf(FillStyle style)
{
    switch (style) {
    case FillStyle::Solid: return Qt::SolidPattern;
    case FillStyle::Transparent: return Qt::NoBrush;
    case FillStyle::HorizontalLine: return Qt::HorPattern;
    case FillStyle::VerticalLine: return Qt::VerPattern;
    case FillStyle::UpwardDiagonal: return Qt::BDiagPattern;
    case FillStyle::DownwardDiagonal: return Qt::FDiagPattern;
    case FillStyle::Cross: return Qt::CrossPattern;
    case FillStyle::DiagonalCross: return Qt::DiagCrossPattern;
    }
    return Qt::NoBrush;
}

} // namespace platform
