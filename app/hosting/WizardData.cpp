/*
 * Translates between a document's records and the variant arrays that the wizards exchange with
 * the program. The Build functions clamp the recorded counts and fill new arrays from the records.
 * The Store functions go the other way, reading event arrays through element(), which answers null
 * for a missing position, so that the record keeps its old value there. The remaining functions
 * choose model names and handle the case where weights need no wizard. Nothing here saves, redraws
 * or changes the workflow stage; that is left to the caller.
 */
#include "WizardData.h"

#include <decision/CountBenefitAtts.h>
#include <decision/StripTrailingPoint.h>

#include <platform/core/Conversions.h>
#include <platform/core/Format.h>

#include <algorithm>

namespace hosting {

namespace {

using common::DecisionRecords;

// The header's count is limited to what the records can hold, so it can serve as a loop bound: -3
// becomes 0, and a count above MaxAlternatives becomes MaxAlternatives.
int altCount(const DecisionRecords& r)
{
    return std::clamp<int>(r.DecisionFileHeader.AltNum, 0, common::MaxAlternatives);
}
int attCount(const DecisionRecords& r)
{
    return std::clamp<int>(r.DecisionFileHeader.AttNum, 0, common::MaxAttributes);
}

// The bounds are inclusive: a count of 3 gives 0 to 2, and a count of 0 gives 0 to -1, a range
// without elements.
VariantArray vector1(int count) { return VariantArray(0, count - 1); }

// Reads values without a bounds check, so count must not exceed its size. The callers pass
// attCount, which is at most MaxAttributes. The convert argument decides the type each Variant
// carries.
template <class Array, class Convert>
VariantArray perAttribute(const Array& values, int count, Convert convert)
{
    VariantArray a = vector1(count);
    for (int j = 0; j < count; ++j)
        a(j) = convert(values[static_cast<std::size_t>(j)]);
    return a;
}

Variant asIs(const Variant& v) { return v; }
Variant asDouble(double d) { return Variant(d); }
Variant asInteger(std::int16_t i) { return Variant(i); }
Variant asString(const QString& s) { return Variant(s); }

// Element (i) of an event array, when it has one.
const Variant* element(const VariantArray& a, int i) { return a.dims() == 1 && a.contains(i) ? &a(i) : nullptr; }
// The array must have exactly two dimensions; a one-dimensional array gives null whatever the
// indexes. The pointer refers into the array and is good only while that array lives unchanged.
const Variant* element(const VariantArray& a, int i, int j)
{
    return a.dims() == 2 && a.contains(i, j) ? &a(i, j) : nullptr;
}

// Indexes are matched, not shifted. With count 4 and a source of 0 to 2, elements 0, 1 and 2 are
// written and 3 keeps its old value; a source starting at 1 leaves element 0 as it was.
template <class Array, class Convert>
void copyEach(Array& target, int count, const VariantArray& source, Convert convert)
{
    for (int j = 0; j < count && j < static_cast<int>(target.size()); ++j)
        if (const Variant* v = element(source, j))
            target[static_cast<std::size_t>(j)] = convert(*v);
}

double toDouble(const Variant& v) { return platform::CDbl(v); }
std::int16_t toInteger(const Variant& v) { return platform::CInt(v); }

} // namespace

CurvanaData BuildCurvanaData(const DecisionRecords& r)
{
    const int alts = altCount(r);
    const int atts = attCount(r);
    const auto& vf = r.DocValueFunctions;
    CurvanaData d;
    // Rows are alternatives and columns are attributes, both from the clamped counts, so the
    // indexes of the wizard and the records agree.
    d.AltPScore = VariantArray(0, alts - 1, 0, atts - 1);
    d.AttVData = VariantArray(0, alts - 1, 0, atts - 1);
    for (int i = 0; i < alts; ++i)
        for (int j = 0; j < atts; ++j) {
            d.AltPScore(i, j) = r.DocScores.AltPScore(i, j);
            d.AttVData(i, j) = r.DocValues.AttVData(i, j);
        }
    d.AttName = perAttribute(r.DocAttributes.AttName, atts, asString);
    d.AttDefinition = perAttribute(r.DocAttributes.AttDefinition, atts, asString);
    d.AttProperty = perAttribute(r.DocAttributes.AttProperty, atts, asString);
    d.ScoreMinimum = perAttribute(vf.ScoreMinimum, atts, asDouble);
    d.ScoreMiddle = perAttribute(vf.ScoreMiddle, atts, asDouble);
    d.ScoreMaximum = perAttribute(vf.ScoreMaximum, atts, asDouble);
    d.VFTechniqueID = perAttribute(vf.VFTechniqueID, atts, asInteger);
    d.SmpSize = perAttribute(vf.SmpSize, atts, asInteger);
    d.VFunType = perAttribute(vf.VFunType, atts, asInteger);
    d.VFunParA = perAttribute(vf.VFunParA, atts, asDouble);
    d.VFunParB = perAttribute(vf.VFunParB, atts, asDouble);
    d.VFunParC = perAttribute(vf.VFunParC, atts, asDouble);
    d.VFunParD = perAttribute(vf.VFunParD, atts, asDouble);
    // Each attribute gets the full row of sample points whatever its SmpSize says; SmpSize travels
    // separately for the wizard to apply.
    constexpr int lastPoint = common::MaxSamplePoints - 1;
    d.SmpX = VariantArray(0, atts - 1, 0, lastPoint);
    d.SmpY = VariantArray(0, atts - 1, 0, lastPoint);
    for (int j = 0; j < atts; ++j)
        for (int k = 0; k <= lastPoint; ++k) {
            d.SmpX(j, k) = vf.SmpX(j, k);
            d.SmpY(j, k) = vf.SmpY(j, k);
        }
    return d;
}

CritInfoData BuildCritInfo(const DecisionRecords& r)
{
    const auto& h = r.DocHierarchy;
    CritInfoData d;
    // The clamped number is both sent and used as the loop bound, so the wizard is never told of
    // more nodes than the arrays contain.
    d.TotalCritNum = static_cast<std::int16_t>(std::clamp<int>(h.TotalCritNum, 0, common::MaxCritNodes));
    const int n = d.TotalCritNum;
    for (VariantArray* a : {&d.CritName, &d.CritProperty, &d.CritDefinition, &d.CritTag, &d.SubCritNum})
        *a = VariantArray(0, n);
    // Nodes are numbered from 1 and keep their number as index. With n = 3 the arrays run 0 to 3
    // and 1, 2 and 3 are filled.
    for (int k = 1; k <= n; ++k) {
        const auto at = static_cast<std::size_t>(k);
        d.CritName(k) = h.CritName[at];
        d.CritProperty(k) = h.CritProperty[at];
        d.CritDefinition(k) = h.CritDefinition[at];
        d.CritTag(k) = h.CritTag[at];
        d.SubCritNum(k) = h.SubCritNum[at];
    }
    return d;
}

PairCompData BuildPairCompData(const common::DocPCData& record)
{
    PairCompData d;
    // The record keeps this flag as a number; any value other than 0 counts as created.
    d.Created = record.Created != 0;
    d.CritNum = static_cast<std::int16_t>(std::clamp<int>(record.CritNum, 0, common::MaxPCElements));
    d.SelScaleType = record.SelScaleType;
    const int n = d.CritNum;
    // Row and column 0 are carried along too, so a CritNum of 3 gives matrices of 4 by 4.
    d.Element = VariantArray(0, n, 0, n);
    d.ElementLow = VariantArray(0, n, 0, n);
    d.ElementHigh = VariantArray(0, n, 0, n);
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            d.Element(i, j) = record.Element(i, j);
            d.ElementLow(i, j) = record.ElementLow(i, j);
            d.ElementHigh(i, j) = record.ElementHigh(i, j);
        }
    return d;
}

ABCoordData BuildABCoordinates(const DecisionRecords& r)
{
    const int atts = attCount(r);
    ABCoordData d;
    // The nine arrays get the same bounds here, before the loop assigns into them by attribute.
    for (VariantArray* a : {&d.AX, &d.AY, &d.BX, &d.BY, &d.AOrientation, &d.ALX, &d.ALY, &d.AUX, &d.AUY})
        *a = vector1(atts);
    for (int j = 0; j < atts; ++j) {
        const auto& c = r.DocABCoords[static_cast<std::size_t>(j)];
        d.AX(j) = c.AX;
        d.AY(j) = c.AY;
        d.BX(j) = c.BX;
        d.BY(j) = c.BY;
        d.AOrientation(j) = c.AOrientation;
        d.ALX(j) = c.ALX;
        d.ALY(j) = c.ALY;
        d.AUX(j) = c.AUX;
        d.AUY(j) = c.AUY;
    }
    return d;
}

void StoreValueFunctionResults(DecisionRecords& r, const ValueFunctionResults& e)
{
    const int alts = altCount(r);
    const int atts = attCount(r);
    auto& vf = r.DocValueFunctions;
    for (int i = 0; i < alts; ++i)
        for (int j = 0; j < atts; ++j)
            if (const Variant* v = element(e.AttVData, i, j))
                r.DocValues.AttVData(i, j) = toDouble(*v);
    copyEach(vf.ScoreMinimum, atts, e.ScoreMinimum, toDouble);
    copyEach(vf.ScoreMaximum, atts, e.ScoreMaximum, toDouble);
    copyEach(vf.ScoreMiddle, atts, e.ScoreMiddle, toDouble);
    // The technique numbers arrive as a Variant that need not hold an array. If it doesn't, the
    // recorded numbers stay and the other results are still stored.
    if (e.VFTechniqueID.isArray())
        copyEach(vf.VFTechniqueID, atts, e.VFTechniqueID.arrayValue(), toInteger);
    copyEach(vf.VFunParA, atts, e.VFunParA, toDouble);
    copyEach(vf.VFunParB, atts, e.VFunParB, toDouble);
    copyEach(vf.VFunParC, atts, e.VFunParC, toDouble);
    copyEach(vf.VFunParD, atts, e.VFunParD, toDouble);
    copyEach(vf.VFunType, atts, e.VFunType, toInteger);
    // A single value for the whole document, taken over whatever the arrays contain.
    vf.MaxVal = e.MaxVal;
    copyEach(vf.SmpSize, atts, e.SmpSize, toInteger);
    // Sample points are stored as the Variants they came as, unlike the scores and parameters
    // above, which become numbers. X and Y are tested separately, so one can be updated without
    // the other.
    for (int j = 0; j < atts; ++j)
        for (int k = 0; k < common::MaxSamplePoints; ++k) {
            if (const Variant* x = element(e.SmpX, j, k))
                vf.SmpX(j, k) = *x;
            if (const Variant* y = element(e.SmpY, j, k))
                vf.SmpY(j, k) = *y;
        }
}

double RoundToTwoDecimals(const Variant& value)
{
    // 0.456 becomes "0.46" and reads back as 0.46. A whole number such as 2 formats as "2." and
    // needs its point stripped before it is read as 2.
    return platform::Val(common::StripTrailingPoint(platform::Format(value, QStringLiteral("0.##"))));
}

void StoreWeights(DecisionRecords& r, const QString& VJType, const VariantArray& Weights,
                  const VariantArray& WeightsH, const VariantArray& WeightsL, WeightRounding rounding)
{
    const int atts = attCount(r);
    auto& w = r.DocWeights;
    w.VJType = VJType;
    // One converter serves all three arrays, so a weight and its two companions are stored with
    // the same rounding.
    const auto convert = [rounding](const Variant& v) {
        return rounding == WeightRounding::TwoDecimals ? RoundToTwoDecimals(v) : toDouble(v);
    };
    copyEach(w.Weights, atts, Weights, convert);
    copyEach(w.WeightsH, atts, WeightsH, convert);
    copyEach(w.WeightsL, atts, WeightsL, convert);
}

void StoreMavtDirectWeights(DecisionRecords& r, const QString& VJType, std::int16_t RefAttID,
                            const VariantArray& Weights, const VariantArray& WeightsH, const VariantArray& WeightsL)
{
    StoreWeights(r, VJType, Weights, WeightsH, WeightsL, WeightRounding::AsDelivered);
    r.DocWeights.BRefAttID = Variant(RefAttID);
}

void StoreDeaWeights(DecisionRecords& r, const QString& VJType, std::int16_t BRefAttID, std::int16_t CRefAttID,
                     const Variant& RefAttWR, const VariantArray& Weights, const VariantArray& WeightsH,
                     const VariantArray& WeightsL)
{
    StoreWeights(r, VJType, Weights, WeightsH, WeightsL, WeightRounding::TwoDecimals);
    r.DocWeights.BRefAttID = Variant(BRefAttID);
    r.DocWeights.CRefAttID = Variant(CRefAttID);
    r.DocWeights.RefAttWR = Variant(RoundToTwoDecimals(RefAttWR));
}

void StoreABScores(DecisionRecords& r, const ABCoordData& p)
{
    const int atts = attCount(r);
    for (int j = 0; j < atts; ++j) {
        auto& c = r.DocABCoords[static_cast<std::size_t>(j)];
        // Assigns element j if the array has one, and otherwise leaves the recorded coordinate.
        // AOrientation can't go through it because its field is an integer, not a Variant.
        const auto copy = [j](Variant& target, const VariantArray& source) {
            if (const Variant* v = element(source, j))
                target = *v;
        };
        copy(c.AX, p.AX);
        copy(c.AY, p.AY);
        copy(c.BX, p.BX);
        copy(c.BY, p.BY);
        copy(c.ALX, p.ALX);
        copy(c.ALY, p.ALY);
        copy(c.AUX, p.AUX);
        copy(c.AUY, p.AUY);
        if (const Variant* v = element(p.AOrientation, j))
            c.AOrientation = toInteger(*v);
    }
}

void StorePairCompData(DecisionRecords& r, int CritID, const QString& ScaleType, const VariantArray& Element,
                       const VariantArray& ElementL, const VariantArray& ElementH)
{
    // Node 0 is refused as well, since real nodes start at 1.
    if (CritID < 1 || CritID > common::MaxCritNodes)
        return;
    auto& record = r.DocPCData[static_cast<std::size_t>(CritID)];
    // The scale type arrives as text, so "2" is stored as 2. AhpModelName later reads this field
    // of node 1 to choose the name of the results.
    record.SelScaleType = toInteger(Variant(ScaleType));
    // The node's recorded CritNum sets the extent, not the size of the incoming matrices; an
    // export can't enlarge or shrink a node.
    const int n = std::clamp<int>(record.CritNum, 0, common::MaxPCElements);
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            if (const Variant* v = element(Element, i, j))
                record.Element(i, j) = *v;
            if (const Variant* v = element(ElementL, i, j))
                record.ElementLow(i, j) = *v;
            if (const Variant* v = element(ElementH, i, j))
                record.ElementHigh(i, j) = *v;
        }
}

bool HasSingleBenefitAndCost(const DecisionRecords& r)
{
    const int atts = attCount(r);
    const int benefit = common::CountBenefitAtts(r.DocAttributes, atts);
    // Every attribute not counted as benefit-oriented is taken as a cost, so this holds only with
    // exactly two attributes: 2 - 1 == 1. Three attributes with one benefit give 2 and fail.
    return benefit == 1 && atts - benefit == 1;
}

void StoreSingleBenefitAndCostWeights(DecisionRecords& r)
{
    const int atts = attCount(r);
    auto& w = r.DocWeights;
    for (int j = 0; j < atts; ++j) {
        const auto at = static_cast<std::size_t>(j);
        w.Weights[at] = 1;
        w.WeightsH[at] = 1;
        w.WeightsL[at] = 1;
    }
    w.BRefAttID = Variant(std::int16_t{0});
    w.CRefAttID = Variant(std::int16_t{1});
    w.VJType = QStringLiteral("No approach used");
}

bool StorePriorityResults(DecisionRecords& r, const PriorityResults& e)
{
    // Only the weights and the priorities are required. The test comes before the first write, so
    // a false return leaves the results untouched; gaps in the other three arrays just keep older
    // elements.
    if (e.FinalWeights.dims() == 0 || e.FinalWeights.size() == 0 || e.AltPriorityVal.dims() == 0 ||
        e.AltPriorityVal.size() == 0)
        return false;
    const int alts = altCount(r);
    const int atts = attCount(r);
    auto& res = r.DocResults;
    copyEach(res.FinalWeights, atts, e.FinalWeights, asIs);
    copyEach(res.FinalWeightsU, atts, e.FinalWeightsU, asIs);
    copyEach(res.FinalWeightsL, atts, e.FinalWeightsL, asIs);
    copyEach(res.AltPriorityVal, alts, e.AltPriorityVal, asIs);
    copyEach(res.AltPriOrder, alts, e.AltPriOrder, asIs);
    return true;
}

QString MavtModelName() { return QStringLiteral("Multiple Attributes Additive Value Function"); }

QString DeaModelName(std::int16_t RTSType)
{
    // 0 selects CRTS and every other value VRTS.
    return QStringLiteral("Value-focused DEA model - ") +
           (RTSType == 0 ? QStringLiteral("CRTS") : QStringLiteral("VRTS"));
}

std::optional<QString> AhpModelName(const DecisionRecords& r)
{
    // Reads node 1, the first real node, because index 0 holds none. Types 2 and 3 share one name.
    switch (r.DocPCData[1].SelScaleType) {
    case 0:
        return QStringLiteral("Multiplicative AHP model");
    case 1:
        return QStringLiteral("Additive AHP Model");
    case 2:
    case 3:
        return QStringLiteral("Original AHP Model");
    default:
        return std::nullopt;
    }
}

} // namespace hosting
