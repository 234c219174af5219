#include "mdGraphs.h"

#include <platform/core/Conversions.h>
#include <platform/drawing/Canvas.h>

namespace snddea {

void mdGraphs::Draw_HorizontalBarsA(platform::Canvas& Pic, Integer NumItems, const platform::VariantArray& Data,
                                    Integer NumSeries, const platform::Variant& AxisMax)
{
    Draw_HorizontalBars(Pic, NumItems, Data, NumSeries, AxisMax);
}

void mdGraphs::Display_VBarGraphDMain(platform::Canvas& Pic, const QString& Caption, Integer NumItems,
                                      const QStringList& ItemNames, Integer NumSeries, const QStringList&,
                                      const platform::VariantArray& Data)
{
    const platform::Variant axisMax(Integer{1});
    preparePicture(Pic);
    Display_HorizontalGridB(Pic, Caption, NumItems, ItemNames, 5, axisMax);
    Draw_ValueEfficiencyBars(Pic, NumItems, Data, NumSeries, axisMax);
}

void mdGraphs::Display_HorizontalGridB(platform::Canvas& Pic, const QString& Caption, Integer NumItems,
                                       const QStringList& ItemNames, Integer NumDiv, const platform::Variant& AxisMax)
{
    drawValueGrid(Pic, Caption, NumItems, ItemNames, NumDiv, AxisMax, 108, QStringLiteral("#,##0.00"), false);
}

void mdGraphs::Draw_ValueEfficiencyBars(platform::Canvas& Pic, Integer NumItems, const platform::VariantArray& Data,
                                        Integer NumSeries, const platform::Variant& AxisMax)
{
    for (int i = 1; i <= NumItems; ++i)
        for (int s = 1; s <= NumSeries; ++s)
            Draw_ValueEfficiencyBar(Pic, NumItems, static_cast<Integer>(i), NumSeries, static_cast<Integer>(s),
                                    Data.contains(i, s) ? platform::CDbl(Data(i, s)) : 0.0, AxisMax);
}

void mdGraphs::Draw_ValueEfficiencyBar(platform::Canvas& Pic, Integer NumItems, Integer item, Integer NumSeries,
                                       Integer series, double value, const platform::Variant& AxisMax)
{
    const double axisMax = platform::CDbl(AxisMax);
    if (NumItems <= 0 || NumSeries <= 0 || axisMax <= 0)
        return;
    const double band = 100.0 / NumItems;
    const double w = 75 * band / (100.0 * NumSeries);
    Pic.setCurrentX(item * band - band / 2 - NumSeries * w / 2 + (series - 1) * w);
    Pic.setCurrentY(0);
    common::Draw_StackedBox(Pic, series, w, 100 * value / axisMax);
}

void mdGraphs::Display_ScatterGrid(platform::Canvas& Pic, const QString& Caption, const QStringList& AxisLabels,
                                   Integer NumDiv, const platform::Variant& XMax, const platform::Variant& YMax)
{
    drawScatterGrid(Pic, Caption, AxisLabels, NumDiv, XMax, YMax, QStringLiteral("0.00"));
}

void mdGraphs::Draw_EnvelopFrontierA(Integer TargetAlt, platform::Canvas& Pic, Integer NumSeries,
                                     const platform::VariantArray& XY, Integer NumPoints,
                                     const platform::Variant& XMax, const platform::Variant& YMax)
{
    drawEnvelopFrontierA(TargetAlt, Pic, NumSeries, XY, NumPoints, XMax, YMax, MaxVal > 0 ? MaxVal : 100);
}

} // namespace snddea
