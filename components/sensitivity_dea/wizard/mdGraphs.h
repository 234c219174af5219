// The chart module of one DEA sensitivity wizard object: the priority wizard's charts, with the
// members in which this wizard's charts differ overridden here. Every form and dialog of the object
// draws with this one instance, so a grid setting made by one chart holds for the later ones.
#pragma once

#include <widgets/mdPlvGraphs.h>

namespace snddea {

class mdGraphs : public common::mdPlvGraphs {
public:
    // The document's efficiencies alone are drawn as the side-by-side bars of Draw_HorizontalBars
    // (series s in palette colour s + 11), not as the priority wizard's red and blue pair.
    void Draw_HorizontalBarsA(platform::Canvas& Pic, common::Integer NumItems, const platform::VariantArray& Data,
                              common::Integer NumSeries, const platform::Variant& AxisMax) override
    {
        Draw_HorizontalBars(Pic, NumItems, Data, NumSeries, AxisMax);
    }
};

} // namespace snddea
