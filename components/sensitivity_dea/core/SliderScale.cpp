/*
 * Lays out the sliders of both groups on one scale and converts a slider's place into a weight.
 * MaxRange feeds LayOutSliderScale, whose unit and centre SliderBar uses, and SliderWeight reads a
 * place within that bar. The weights live as the single corner of each group's vertex table, so
 * SetMidpointWeights comes before any reading or change of them, and CalAggValuesForPair uses
 * whatever that corner holds at the time.
 */
#include "SliderScale.h"

#include "ConeModel.h"

#include <analysis/dea/Aggregation.h>

#include <cmath>

namespace snddea {

namespace {

std::size_t at(int i)
{
    return static_cast<std::size_t>(i);
}

dea::VertexTable& Weights(mdMain& d, int group)
{
    return group == 0 ? d.BVertices : d.CVertices;
}

const dea::VertexTable& Weights(const mdMain& d, int group)
{
    return group == 0 ? d.BVertices : d.CVertices;
}

} // namespace

// For a point value below 1 the reciprocals are measured: 0.25 to 0.5 is 4 - 2 = 2 wide, not 0.25.
float DisplayedWidth(const ValuePrefRegion& t)
{
    return RatioScale::width(t.Lower, t.Upper, weightratios::SideOf(t.Value));
}

float MaxRange(const mdMain& d)
{
    float range = 0;
    for (int group = 0; group < 2; ++group)
        for (int k = 0; k < GroupCount(d, group); ++k)
            range = std::max(range, DisplayedWidth(EntryAt(d, group, k)));
    return range;
}

SliderScale LayOutSliderScale(float MaxRange)
{
    SliderScale s;
    s.Whole = static_cast<int>(std::floor(MaxRange));
    // The added tick prevents a division by zero and keeps the widest bar inside the 100 units:
    // MaxRange 5.3 gives Whole 5, HalfTicks 3 and Unit 16.67, so that bar takes about 88 units
    // around CenterX 50.
    s.HalfTicks = s.Whole / 2 + 1;
    s.Unit = static_cast<float>(100.0 / (2 * s.HalfTicks));
    s.CenterX = static_cast<float>(s.HalfTicks) * s.Unit;
    return s;
}

BarRect SliderBar(const ValuePrefRegion& t, const SliderScale& scale, int k, int n, double textHeight)
{
    // The rows and the bars' height are those of the bars form; only the ends differ.
    BarRect r = BarOf(RatioScale::ofRange(1, 1), t, k, n, textHeight);
    // A displayed width of 2 at Unit 25 reaches 25 units to each side, so around a centre of 50
    // the bar runs from 25 to 75.
    const double half = static_cast<double>(DisplayedWidth(t)) / 2 * scale.Unit;
    r.X1 = static_cast<float>(scale.CenterX - half);
    r.X2 = static_cast<float>(scale.CenterX + half);
    return r;
}

Currency SliderWeight(const ValuePrefRegion& t, const BarRect& bar, float X)
{
    // A single value has no width to divide by.
    if (bar.X2 == bar.X1)
        return Currency::fromDouble(t.Lower);
    // Halfway along a bar from 0.25 to 0.5 the weight is 0.375, even though the bar was measured
    // in reciprocals. X is not clamped, so a place outside the bar gives a weight outside the
    // interval.
    const double share = (static_cast<double>(X) - bar.X1) / (static_cast<double>(bar.X2) - bar.X1);
    return Currency::fromDouble(t.Lower + share * (static_cast<double>(t.Upper) - t.Lower));
}

void SetMidpointWeights(mdMain& d)
{
    for (int group = 0; group < 2; ++group) {
        std::vector<Currency> weights;
        for (int k = 0; k < GroupCount(d, group); ++k) {
            const ValuePrefRegion& t = EntryAt(d, group, k);
            weights.push_back(Currency::fromDouble((static_cast<double>(t.Lower) + t.Upper) / 2));
        }
        // This replaces the group's whole table, including corners that CalVPRVertices built,
        // which is why nVB and nVC are set to 1 below.
        Weights(d, group) = dea::VertexTable(GroupCount(d, group), {weights});
    }
    d.nVB = 1;
    d.nVC = 1;
}

Currency SliderWeightAt(const mdMain& d, int group, int pos)
{
    return Weights(d, group)(pos, 0);
}

std::vector<int> SetSliderWeight(mdMain& d, int group, int index, Currency weight)
{
    // The change is made on a copy of corner 0 and the table is rebuilt from that copy alone, so
    // further corners would be dropped.
    std::vector<Currency> weights = Weights(d, group).corner(0);
    std::vector<int> changed{index};
    weights[at(index)] = weight;
    for (const int j : TiedPositions(d, group, index)) {
        weights[at(j)] = weight;
        changed.push_back(j);
    }
    Weights(d, group) = dea::VertexTable(GroupCount(d, group), {weights});
    return changed;
}

std::vector<std::array<Currency, 2>> CalAggValuesForPair(const mdMain& d)
{
    std::vector<std::array<Currency, 2>> pairs(at(d.AltNum()));
    for (int i = 0; i < d.AltNum(); ++i)
        for (int group = 0; group < 2; ++group) {
            std::vector<double> values;
            // Values are gathered in the group's list order, the order in which the corner holds
            // its weights.
            for (int k = 0; k < GroupCount(d, group); ++k)
                values.push_back(d.DocValues.AttVData(i, GroupList(d, group)[at(k)]));
            pairs[at(i)][at(group)] = dea::AggregatedValue(Weights(d, group), 0, values);
        }
    return pairs;
}

} // namespace snddea
