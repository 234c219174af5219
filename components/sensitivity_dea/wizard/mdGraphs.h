// The chart module of one DEA sensitivity wizard object: the priority wizard's charts, with the
// members in which this wizard's charts differ overridden here. Every form and dialog of the object
// draws with this one instance, so a grid setting made by one chart holds for the later ones.
#pragma once

#include <widgets/mdPlvGraphs.h>

namespace snddea {

using common::Integer;

class mdGraphs : public common::mdPlvGraphs {
public:
    // The document's efficiencies alone are drawn as the side-by-side bars of Draw_HorizontalBars
    // (series s in palette colour s + 11), not as the priority wizard's red and blue pair.
    void Draw_HorizontalBarsA(platform::Canvas& Pic, Integer NumItems, const platform::VariantArray& Data,
                              Integer NumSeries, const platform::Variant& AxisMax) override;
    // The slider form's "Value-efficiency Scores": scores 0 to 1 on a grid whose frame reaches 108, one
    // group of bars per run (Draw_ValueEfficiencyBars).
    void Display_VBarGraphDMain(platform::Canvas& Pic, const QString& Caption, Integer NumItems,
                                const QStringList& ItemNames, Integer NumSeries, const QStringList& SeriesNames,
                                const platform::VariantArray& Data) override;
    void Display_HorizontalGridB(platform::Canvas& Pic, const QString& Caption, Integer NumItems,
                                 const QStringList& ItemNames, Integer NumDiv,
                                 const platform::Variant& AxisMax) override;
    // Band 100 / NumItems; the bars of one item, together 75 % of its band, centred on it, series s in
    // the stacked fill of series s.
    void Draw_ValueEfficiencyBars(platform::Canvas& Pic, Integer NumItems, const platform::VariantArray& Data,
                                  Integer NumSeries, const platform::Variant& AxisMax);
    // One of those bars: series s of item i at the value, on the chart as the last drawing left it.
    void Draw_ValueEfficiencyBar(platform::Canvas& Pic, Integer NumItems, Integer item, Integer NumSeries,
                                 Integer series, double value, const platform::Variant& AxisMax);
    // The scatter grid's labels in "0.00".
    void Display_ScatterGrid(platform::Canvas& Pic, const QString& Caption, const QStringList& AxisLabels,
                             Integer NumDiv, const platform::Variant& XMax, const platform::Variant& YMax) override;
    // The search for the leftmost point starts at the value scale.
    void Draw_EnvelopFrontierA(Integer TargetAlt, platform::Canvas& Pic, Integer NumSeries,
                               const platform::VariantArray& XY, Integer NumPoints, const platform::Variant& XMax,
                               const platform::Variant& YMax) override;
};

} // namespace snddea
