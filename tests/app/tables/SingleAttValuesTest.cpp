// The linear value functions the program computes itself, on hand-worked cases: ranges, worst and best
// scores, slopes, intercepts, middles, values and the five sample points with their number types.
#include <tables/SingleAttValues.h>

#include <platform/core/Conversions.h>

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

using platform::Variant;
using platform::VarType;

namespace {

// An expected sample point in single precision, compared for exact equality. The coordinates used,
// such as 15 and 0.25, have an exact binary form, so no tolerance is needed.
struct Point {
    float x;
    float y;
};

// One attribute (orientation "0" or "1") with one score per alternative, in a document of the model.
common::DecisionRecords document(common::Integer model, const char* orientation, const std::vector<Variant>& scores)
{
    // Whatever is not set here keeps its default, so a test changes further fields before it runs
    // a build. The scores fill attribute column 0, one row per alternative, and AltNum follows
    // from how many are given.
    common::DecisionRecords r;
    r.DecisionFileHeader.SelMCDAMethod = model;
    r.DecisionFileHeader.AttNum = 1;
    r.DecisionFileHeader.AltNum = static_cast<common::Integer>(scores.size());
    r.DocAttributes.AttProperty[0] = QString::fromLatin1(orientation);
    for (std::size_t a = 0; a < scores.size(); ++a)
        r.DocScores.AltPScore(static_cast<int>(a), 0) = scores[a];
    return r;
}

// Brings the stored sample coordinates to one type, so that a Y held as Integer 0 and one held as
// Single 0.25 can both be compared with a float. The stored types themselves are checked in
// SamplePointsKeepTheirNumberTypes.
float single(const Variant& v) { return platform::CSng(v); }

// Runs the full build on the scores 10, 20 and 30. The slope is 1 / (best - worst) and the
// intercept is -worst times the slope: for the benefit case 1 / 20 = 0.05 and -10 * 0.05 = -0.5,
// for the cost case 1 / -20 = -0.05 and 30 * 0.05 = 1.5.
TEST(SingleAttValues, LinearFunctionsByModelAndOrientation)
{
    struct Case {
        const char* what;
        common::Integer model;
        const char* orientation;
        // The line is value = a * score + b, with a compared to VFunParA and b to VFunParB.
        double worst, best, a, b;
        std::vector<double> values;
        std::vector<Point> points;
    };
    // The sample scores run upwards from the minimum in steps of a quarter of the range, here (30
    // - 10) / 4 = 5, whatever the orientation. Their values come from the line: at 15 the benefit
    // case gives 0.05 * 15 - 0.5 = 0.25, the cost case -0.05 * 15 + 1.5 = 0.75.
    const std::vector<Case> cases = {
        {"MAVT benefit", common::ModelMAVT, "0", 10, 30, 0.05, -0.5, {0, 0.5, 1},
         {{10, 0}, {15, .25f}, {20, .5f}, {25, .75f}, {30, 1}}},
        {"MAVT cost", common::ModelMAVT, "1", 30, 10, -0.05, 1.5, {1, 0.5, 0},
         {{10, 1}, {15, .75f}, {20, .5f}, {25, .25f}, {30, 0}}},
        {"AHP cost", common::ModelAHP, "1", 30, 10, -0.05, 1.5, {1, 0.5, 0},
         {{10, 1}, {15, .75f}, {20, .5f}, {25, .25f}, {30, 0}}},
        // DEA: the increasing line from the smallest to the largest score whatever the orientation, and
        // the points on that same line.
        {"DEA cost", common::ModelDEA, "1", 30, 10, 0.05, -0.5, {0, 0.5, 1},
         {{10, 0}, {15, .25f}, {20, .5f}, {25, .75f}, {30, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        common::DecisionRecords r = document(c.model, c.orientation, {Variant(10.0), Variant(20.0), Variant(30.0)});
        tables::CalAllSingleAttValues(r);
        const common::DocValueFunctions& f = r.DocValueFunctions;
        EXPECT_EQ(f.ScoreMinimum[0], 10);
        EXPECT_EQ(f.ScoreMaximum[0], 30);
        EXPECT_EQ(f.ScoreMiddle[0], 20);
        // ScoreSpare1 holds the worst score and ScoreSpare2 the best. For a cost attribute the
        // worst is the maximum, and the DEA case keeps that assignment although its line rises.
        EXPECT_EQ(f.ScoreSpare1[0], c.worst);
        EXPECT_EQ(f.ScoreSpare2[0], c.best);
        EXPECT_DOUBLE_EQ(f.VFunParA[0], c.a);
        EXPECT_DOUBLE_EQ(f.VFunParB[0], c.b);
        for (int a = 0; a < 3; ++a)
            EXPECT_DOUBLE_EQ(r.DocValues.AttVData(a, 0), c.values[static_cast<std::size_t>(a)]) << "alternative " << a;
        EXPECT_EQ(f.SmpSize[0], 5);
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(single(f.SmpX(0, k)), c.points[static_cast<std::size_t>(k)].x) << "point " << k;
            EXPECT_EQ(single(f.SmpY(0, k)), c.points[static_cast<std::size_t>(k)].y) << "point " << k;
        }
    }
}

// The types are part of the result: X is Single at all five points, while Y is Integer at both
// ends and Single in between. The scores 0.1, 0.4 and 0.7 have no exact binary form, so rounding
// in the step shows.
TEST(SingleAttValues, SamplePointsKeepTheirNumberTypes)
{
    common::DecisionRecords r = document(common::ModelMAVT, "0", {Variant(0.1), Variant(0.4), Variant(0.7)});
    tables::CalAllSingleAttValues(r);
    const common::DocValueFunctions& f = r.DocValueFunctions;
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(f.SmpX(0, k).type(), VarType::Single) << k;
    EXPECT_EQ(f.SmpY(0, 0).type(), VarType::Integer);
    EXPECT_EQ(f.SmpY(0, 4).type(), VarType::Integer);
    for (int k = 1; k < 4; ++k)
        EXPECT_EQ(f.SmpY(0, k).type(), VarType::Single) << k;
    // The step is taken in single precision: the middle point lies one unit below float32(0.4).
    EXPECT_EQ(std::bit_cast<std::uint32_t>(f.SmpX(0, 2).singleValue()), 0x3ECCCCCCu);
    EXPECT_NE(f.SmpX(0, 2).singleValue(), 0.4f);
}

// The midpoint of -10 and -2 is -6. Half the span alone would be 4, a score outside the range, so
// the minimum has to enter the calculation with its sign.
TEST(SingleAttValues, MiddleLiesInsideANegativeRange)
{
    common::DecisionRecords r = document(common::ModelMAVT, "0", {Variant(-10.0), Variant(-6.0), Variant(-2.0)});
    tables::CalAllSingleAttValues(r);
    EXPECT_EQ(r.DocValueFunctions.ScoreMiddle[0], -6);
}

// Every field gets a value that differs from what a linear build writes, so both an overwritten
// field and a kept one can be told apart afterwards.
TEST(SingleAttValues, ABuildReplacesOnlyTheLinearFields)
{
    common::DecisionRecords r = document(common::ModelMAVT, "0", {Variant(10.0), Variant(30.0)});
    // A reference into r, so the checks after the build read the rebuilt fields and not a copy
    // taken before it.
    common::DocValueFunctions& f = r.DocValueFunctions;
    f.MaxVal = 100;
    f.VFunType[0] = 1;
    f.VFTechniqueID[0] = 4;
    f.VFunParC[0] = 7;
    f.VFunParD[0] = 8;
    // The linear function writes points 0 to 4. Points 5 to 10 lie beyond them and have to survive
    // with their numbers and texts.
    for (int k = 5; k <= 10; ++k) {
        f.SmpX(0, k) = Variant(static_cast<double>(k));
        f.SmpY(0, k) = Variant(QStringLiteral("kept"));
    }
    r.DocValues.AttVData(0, 0) = 55;
    tables::CalAllSingleAttValues(r);
    EXPECT_EQ(f.MaxVal, 1);
    EXPECT_EQ(f.VFunType[0], 0);
    EXPECT_EQ(f.VFTechniqueID[0], 4);
    EXPECT_EQ(f.VFunParC[0], 7);
    EXPECT_EQ(f.VFunParD[0], 8);
    for (int k = 5; k <= 10; ++k) {
        EXPECT_EQ(f.SmpX(0, k), Variant(static_cast<double>(k)));
        EXPECT_EQ(f.SmpY(0, k), Variant(QStringLiteral("kept")));
    }
    // With 10 as the worst score and 30 as the best, the values are 0 and 1. The 55 stored
    // beforehand is gone.
    EXPECT_EQ(r.DocValues.AttVData(0, 0), 0);
    EXPECT_EQ(r.DocValues.AttVData(1, 0), 1);
}

// Both documents are built alike except that one holds its scores as text, once with spaces around
// the number. With worst 20 and best 5, the score 12.5 has the value (20 - 12.5) / 15 = 0.5.
TEST(SingleAttValues, ScoresHeldAsTextReadAsTheirNumbers)
{
    common::DecisionRecords numbers = document(common::ModelMAVT, "1", {Variant(5.0), Variant(12.5), Variant(20.0)});
    common::DecisionRecords texts = document(common::ModelMAVT, "1", {Variant("5"), Variant(" 12.5 "), Variant("20")});
    tables::CalAllSingleAttValues(numbers);
    tables::CalAllSingleAttValues(texts);
    EXPECT_EQ(texts.DocValueFunctions, numbers.DocValueFunctions);
    EXPECT_EQ(texts.DocValues, numbers.DocValues);
    EXPECT_DOUBLE_EQ(texts.DocValues.AttVData(1, 0), 0.5);
}

TEST(SingleAttValues, ExtremesAndValuesOutsideTheRange)
{
    // Equal extremes: the value is that score whichever alternative holds it.
    const common::DecisionRecords r = document(common::ModelMAVT, "0", {Variant(7.0), Variant(3.0), Variant(7.0), Variant(3.0)});
    // The attribute is passed by its number counted from 1, although the records store it at index
    // 0.
    EXPECT_EQ(tables::GetMaxScore(r, 1), 7);
    EXPECT_EQ(tables::GetMinScore(r, 1), 3);
    // The best score comes first and the worst second. Swapped, the slope would be -0.05.
    EXPECT_DOUBLE_EQ(tables::CalLinearSlope(30, 10), 0.05);
    EXPECT_DOUBLE_EQ(tables::CalLinearIntercept(30, 10), -0.5);

    // A score below the worst is cut at 0; above the best it is not cut.
    common::DecisionRecords range = document(common::ModelMAVT, "0", {Variant(0.0), Variant(40.0)});
    // The worst and best are set by hand because CalSingleAttValue works from these stored
    // extremes. Taken from the scores 0 and 40 instead, neither value could fall outside 0 to 1.
    range.DocValueFunctions.ScoreSpare1[0] = 10;
    range.DocValueFunctions.ScoreSpare2[0] = 30;
    // Alternative and attribute are both counted from 1, so these two calls write rows 0 and 1.
    // The line gives 0.05 * 0 - 0.5 = -0.5, cut to 0, and 0.05 * 40 - 0.5 = 1.5, kept.
    tables::CalSingleAttValue(range, 1, 1);
    tables::CalSingleAttValue(range, 2, 1);
    EXPECT_EQ(range.DocValues.AttVData(0, 0), 0);
    EXPECT_DOUBLE_EQ(range.DocValues.AttVData(1, 0), 1.5);
    // Here the best (50) and worst (30) come as arguments and take the place of the stored 30 and
    // 10: (40 - 30) / (50 - 30) = 0.5 overwrites the 1.5.
    tables::CalSingleAttValueInRange(range, 2, 1, 50, 30);
    EXPECT_DOUBLE_EQ(range.DocValues.AttVData(1, 0), 0.5);
}

} // namespace
