// The weight charts of the trade-off method: a vertical bar chart and two high-low-close forms (ticks, or
// a filled range with the close tick), each on a value grid with item labels, a title and a legend.
//
// Chart frame: x runs from -30 (left edge) to 140 (right edge), y from 120 (top) down to -15 (bottom);
// the plot is the square 0..100 by 0..100 with y growing upwards, the legend lies right of it. Data(i, s)
// is the value of item i in series s (row and column 0 unused); a value v is drawn at 100 v / ChartTop.
// Colours are palette indices (QBColor). The bars are the priority charts' own (VerticalBars.h); the grid,
// legends and scale top here differ from the priority module's and are this module's.
#pragma once

#include <platform/core/Integer.h>
#include <platform/core/Variant.h>

#include <QString>
#include <QStringList>

#include <cstdint>

namespace platform {
class Canvas;
}

namespace common {

using platform::Integer;

class mdGraphs {
public:
    // Palette index of the dotted value grid lines; 0 until a chart sets it.
    std::int32_t GridLineColor = 0;
    // True: the plot square is closed by a top and a right border line.
    bool ChartFrameOn = false;

    // The drivers: clear the picture, draw grid, marks and legend. Data with no positive value gives a
    // scale top of 0 and an empty picture.
    void Display_VBarGraphMain(platform::Canvas& Pic, const QString& ChartTitle, Integer ItemCount,
                               const QStringList& ItemNames, Integer SeriesCount, const QStringList& SeriesNames,
                               const platform::VariantArray& ChartData);
    void Display_HLCGraphAMain(platform::Canvas& Pic, const QString& ChartTitle, Integer ItemCount,
                               const QStringList& ItemNames, Integer SeriesCount, const QStringList& SeriesNames,
                               const platform::VariantArray& ChartData);
    void Display_HLCGraphBMain(platform::Canvas& Pic, const QString& ChartTitle, Integer ItemCount,
                               const QStringList& ItemNames, Integer SeriesCount, const QStringList& SeriesNames,
                               const platform::VariantArray& ChartData);

    // The largest value (at least 0) times 1.1.
    static platform::Variant MaxValue(Integer ItemCount, Integer SeriesCount, const platform::VariantArray& ChartData);

    // ItemNames and SeriesNames hold name k at index k; index 0 is not used.
    void Display_HorizontalGrid(platform::Canvas& Pic, const QString& ChartTitle, Integer ItemCount,
                                const QStringList& ItemNames, Integer GridDivisions, const platform::Variant& ChartTop);
    static void Display_BarLegend(platform::Canvas& Pic, Integer SeriesCount, const QStringList& SeriesNames);
    // Series 1 high, 2 low, 3 close.
    static void Draw_VerticalHLCA(platform::Canvas& Pic, Integer ItemCount, const platform::VariantArray& ChartData,
                                  const platform::Variant& ChartTop);
    static void Draw_VerticalHLCB(platform::Canvas& Pic, Integer ItemCount, const platform::VariantArray& ChartData,
                                  const platform::Variant& ChartTop);
    static void Display_HLCLegendA(platform::Canvas& Pic, const QStringList& SeriesNames);
    static void Display_HLCLegendB(platform::Canvas& Pic, const QStringList& SeriesNames);

private:
    enum class Marks { Bars, HLCA, HLCB };
    void drive(platform::Canvas& Pic, const QString& ChartTitle, Integer ItemCount, const QStringList& ItemNames,
               Integer SeriesCount, const QStringList& SeriesNames, const platform::VariantArray& ChartData, Marks marks);
};

} // namespace common
