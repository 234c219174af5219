/*
 * Turns the raw scores of each attribute into values on a linear scale, and stores the line's
 * parameters and five sample points with them. The full calculation first finds each attribute's
 * score range, then derives best and worst, the line, the values and the points, each step reading
 * what the earlier ones stored in the records. DEA runs every attribute from minimum to maximum,
 * while MAVT and AHP turn the line round for cost attributes. Alternative and attribute numbers
 * passed to the public functions count from 1, the record arrays from 0.
 */
#include "SingleAttValues.h"

#include <decision/CountBenefitAtts.h>
#include <platform/core/Conversions.h>

#include <cstdint>

namespace tables {

namespace {

constexpr int SamplePoints = 5;

double scoreOf(const common::DecisionRecords& records, int alternative, int attribute)
{
    return platform::CDbl(records.DocScores.AltPScore(alternative, attribute));
}

// Starts from the first alternative and replaces the extreme only when `better` holds, so the
// strict comparisons of the callers keep the first of equal scores.
template <typename Better>
double extremeScore(const common::DecisionRecords& records, int Att, Better better)
{
    double extreme = scoreOf(records, 0, Att - 1);
    for (int a = 1; a < records.DecisionFileHeader.AltNum; ++a) {
        const double x = scoreOf(records, a, Att - 1);
        if (better(x, extreme))
            extreme = x;
    }
    return extreme;
}

// The five points of attribute j from ScoreMinimum to ScoreMaximum, rising for a benefit and falling for
// a cost attribute. The steps are taken in single precision, as the points are stored.
void storeLinearPoints(common::DocValueFunctions& functions, int j, bool benefit)
{
    functions.SmpSize[j] = SamplePoints;
    const float lo = static_cast<float>(functions.ScoreMinimum[j]);
    const float hi = static_cast<float>(functions.ScoreMaximum[j]);
    // For scores from 10 to 50 the step is 10, giving the points 10, 20, 30, 40 and 50 with the
    // values 0, 0.25, 0.5, 0.75 and 1, or the reverse for a cost attribute.
    const float step = static_cast<float>((static_cast<double>(hi) - lo) / (SamplePoints - 1));
    const float valueStep = 1.0f / (SamplePoints - 1);
    for (int k = 1; k < SamplePoints - 1; ++k) {
        const float along = static_cast<float>(k * static_cast<double>(valueStep));
        functions.SmpX(j, k) = platform::Variant(static_cast<float>(k * static_cast<double>(step) + lo));
        functions.SmpY(j, k) = platform::Variant(benefit ? along : static_cast<float>(1.0 - along));
    }
    // The ends are stored directly rather than stepped to, so rounding cannot move them off the
    // range.
    functions.SmpX(j, 0) = platform::Variant(lo);
    functions.SmpX(j, SamplePoints - 1) = platform::Variant(hi);
    functions.SmpY(j, 0) = platform::Variant(static_cast<std::int16_t>(benefit ? 0 : 1));
    functions.SmpY(j, SamplePoints - 1) = platform::Variant(static_cast<std::int16_t>(benefit ? 1 : 0));
}

// With scores from 10 to 50, a score of 20 gives (20 - 10) / 40 = 0.25 for a benefit attribute,
// and (20 - 50) / -40 = 0.75 for a cost attribute, where lower is 50.
void storeValue(common::DecisionRecords& records, int Alt, int Att, double lower, double upper)
{
    // (x - lower) / (upper - lower): lower gets 0, upper 1, whichever of the two is larger.
    const double value = (scoreOf(records, Alt - 1, Att - 1) - lower) / (upper - lower);
    // Only the low side is cut off: a score beyond `upper` keeps a value above 1.
    records.DocValues.AttVData(Alt - 1, Att - 1) = value < 0 ? 0 : value;
}

} // namespace

double GetMaxScore(const common::DecisionRecords& records, int Att)
{
    return extremeScore(records, Att, [](double x, double extreme) { return x > extreme; });
}

double GetMinScore(const common::DecisionRecords& records, int Att)
{
    return extremeScore(records, Att, [](double x, double extreme) { return x < extreme; });
}

// Slope and intercept give value = slope x score + intercept, which is 0 at Worst and 1 at Best.
// Best 10 and Worst 50 give -0.025 and 1.25, so a score of 20 gets 0.75.
double CalLinearSlope(double Best, double Worst) { return 1 / (Best - Worst); }

double CalLinearIntercept(double Best, double Worst) { return -Worst / (Best - Worst); }

void CalSingleAttValue(common::DecisionRecords& records, int Alt, int Att)
{
    const common::DocValueFunctions& functions = records.DocValueFunctions;
    // Reads the stored best and worst, which must be up to date for the attribute before this
    // call.
    storeValue(records, Alt, Att, functions.ScoreWorst()[Att - 1], functions.ScoreBest()[Att - 1]);
}

void CalSingleAttValueInRange(common::DecisionRecords& records, int Alt, int Att, double Upper, double Lower)
{
    // The range arrives with Upper first, but storeValue takes the lower end first.
    storeValue(records, Alt, Att, Lower, Upper);
}

void CalAllSingleAttValues(common::DecisionRecords& records)
{
    common::DocValueFunctions& f = records.DocValueFunctions;
    const int attNum = records.DecisionFileHeader.AttNum;
    const int altNum = records.DecisionFileHeader.AltNum;
    for (int j = 0; j < attNum; ++j) {
        f.ScoreMaximum[j] = GetMaxScore(records, j + 1);
        f.ScoreMinimum[j] = GetMinScore(records, j + 1);
        const bool benefit = records.DocAttributes.AttProperty[j] == QLatin1String("0");
        f.ScoreBest()[j] = benefit ? f.ScoreMaximum[j] : f.ScoreMinimum[j];
        f.ScoreWorst()[j] = benefit ? f.ScoreMinimum[j] : f.ScoreMaximum[j];
        f.VFunType[j] = 0;
    }
    const common::Integer model = records.DecisionFileHeader.SelMCDAMethod;
    const bool dea = model == common::ModelDEA;
    // Under any other model the ranges, best and worst and the function type are already stored,
    // while the values, the line and the sample points stay as they were.
    if (!dea && model != common::ModelMAVT && model != common::ModelAHP)
        return;
    for (int j = 0; j < attNum; ++j) {
        // The mid-point of the range, which always lies inside it (also for negative scores).
        f.ScoreMiddle[j] = (f.ScoreMaximum[j] + f.ScoreMinimum[j]) / 2;
        // Under DEA the larger score gets the larger value even for a cost attribute, though the
        // stored best and worst still follow the attribute's property.
        const double best = dea ? f.ScoreMaximum[j] : f.ScoreBest()[j];
        const double worst = dea ? f.ScoreMinimum[j] : f.ScoreWorst()[j];
        f.VFunParA[j] = CalLinearSlope(best, worst);
        f.VFunParB[j] = CalLinearIntercept(best, worst);
    }
    // The values run from 0 to 1, and PriorityText reads this scale to show a priority without
    // dividing it.
    f.MaxVal = 1;
    for (int att = 1; att <= attNum; ++att)
        for (int alt = 1; alt <= altNum; ++alt) {
            if (dea)
                CalSingleAttValueInRange(records, alt, att, f.ScoreMaximum[att - 1], f.ScoreMinimum[att - 1]);
            else
                CalSingleAttValue(records, alt, att);
        }
    if (dea)
        SetLinearSmpPointsDEA(records);
    else
        SetLinearSmpPoints(records);
}

void SetLinearSmpPoints(common::DecisionRecords& records)
{
    for (int j = 0; j < records.DecisionFileHeader.AttNum; ++j)
        storeLinearPoints(records.DocValueFunctions, j, common::IsBenefitAtt(records.DocAttributes.AttProperty[j]));
}

void SetLinearSmpPointsDEA(common::DecisionRecords& records)
{
    // The points of the line the DEA values follow: ScoreMinimum at 0 up to ScoreMaximum at 1.
    for (int j = 0; j < records.DecisionFileHeader.AttNum; ++j)
        storeLinearPoints(records.DocValueFunctions, j, true);
}

} // namespace tables
