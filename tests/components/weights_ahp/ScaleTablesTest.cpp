// The four scales, bit for bit, against float32 replays of their rules made outside the code, and the
// step lookup that tolerates the other rounding of the balanced scale.
#include "AhpFixture.h"

#include <AhpScales.h>

#include <gtest/gtest.h>

#include <cmath>

namespace tolvane_ahp::test {
namespace {

TEST(ScaleTables, BalancedAndFundamentalValuesToTheBit)
{
    const ScaleTables t = BuildScaleTables();
    // Step s is close to w / (1 - w) with w = 0.1 + 0.05 * s; for s = 14 that is 0.8 / 0.2 = 4.
    // The bits are 0x40800003, three units above an exact 4, so working the rule in another order
    // or precision can break this test.
    const std::uint32_t balanced[17] = {0x3de38e33, 0x3e34b4b1, 0x3e7ffffa, 0x3eaaaaa8, 0x3edb6db3, 0x3f09d89c,
                                        0x3f2aaaaa, 0x3f51745c, 0x3f800000, 0x3f9c71c8, 0x3fc00001, 0x3fedb6de,
                                        0x40155558, 0x40400003, 0x40800003, 0x40b55559, 0x41100004};
    // Steps 0 to 7 are 1 / (9 - s), from 1/9 to 1/2; from step 8 on the value is s - 7, from 1 to
    // 9.
    const std::uint32_t fundamentalLow[8] = {0x3de38e39, 0x3e000000, 0x3e124925, 0x3e2aaaab,
                                             0x3e4ccccd, 0x3e800000, 0x3eaaaaab, 0x3f000000};
    for (int s = 0; s < 17; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(bitsOf(t.ScaleValue[2][s]), balanced[s]);
        EXPECT_EQ(bitsOf(t.ScaleValue[3][s]), s < 8 ? fundamentalLow[s] : bitsOf(float(s - 7)));
        // Powers of two and small whole numbers are exact in single precision, so plain equality
        // is enough for these two scales. Step 12 is 2^4 = 16 on the first and 4 on the second.
        EXPECT_EQ(t.ScaleValue[0][s], float(std::ldexp(1.0, s - 8)));
        EXPECT_EQ(t.ScaleValue[1][s], float(s - 8));
    }
}

TEST(ScaleTables, Labels)
{
    const ScaleTables t = BuildScaleTables();
    // Rows follow the scale type, columns the step. Below step 8 the ratio scales show the
    // mirrored step as a reciprocal: balanced step 2 is "1/" and the "4.00" of step 14.
    const char* expected[4][17] = {
        {"1/256", "1/128", "1/64", "1/32", "1/16", "1/8", "1/4", "1/2", "1", "2", "4", "8", "16", "32", "64", "128",
         "256"},
        {"-8", "-7", "-6", "-5", "-4", "-3", "-2", "-1", "0", "1", "2", "3", "4", "5", "6", "7", "8"},
        {"1/9.00", "1/5.67", "1/4.00", "1/3.00", "1/2.33", "1/1.86", "1/1.50", "1/1.22", "1", "1.22", "1.50", "1.86",
         "2.33", "3.00", "4.00", "5.67", "9.00"},
        {"1/9", "1/8", "1/7", "1/6", "1/5", "1/4", "1/3", "1/2", "1", "2", "3", "4", "5", "6", "7", "8", "9"},
    };
    for (int type = 0; type < 4; ++type)
        for (int s = 0; s < 17; ++s)
            EXPECT_EQ(t.ScaleLabel[type][s], QString::fromUtf8(expected[type][s])) << type << " " << s;
}

TEST(ScaleTables, VerbalLevels)
{
    // Even levels have a name of their own and odd ones lie between two neighbours, so level 5
    // joins the names of 4 and 6.
    const VerbalLevels v = FillVerbalLevels();
    EXPECT_EQ(v[0], "EQUALLY");
    EXPECT_EQ(v[1], "between EQUALLY and MODERATELY");
    EXPECT_EQ(v[5], "between STRONGLY and VERY STRONGLY");
    EXPECT_EQ(v[6], "VERY STRONGLY");
    EXPECT_EQ(v[7], "between VERY STRONGLY and EXTREMELY");
    EXPECT_EQ(v[8], "EXTREMELY");
}

TEST(ScaleTables, StepLookup)
{
    const ScaleTables t = BuildScaleTables();
    struct Case {
        int type;
        Variant cell;
        std::optional<int> step;
        const char* label;
    };
    const Case cases[] = {
        {3, Variant(Integer(1)), 8, "1"},             // the host's Integer 1 is the equal step
        {1, Variant(Integer(1)), 9, "1"},             // ... and step 9 on the additive scale
        {3, Variant(single(0x3e124925)), 2, "1/7"},
        {2, Variant(single(0x40800002)), 14, "4.00"}, // the other rounding of step 14
        {2, Variant(single(0x3e7ffffc)), 2, "1/4.00"},
        {0, Variant(1.0 / 256), 0, "1/256"},
        {3, Variant(2.5f), std::nullopt, "2.50"},     // no step: the value itself
        {1, Variant(QStringLiteral("-3")), 5, "-3"},  // a number held as text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The cell is first brought to single precision whatever kind it holds, so an Integer, a
        // Double or a text finds its step like a Single.
        EXPECT_EQ(findStep(t, c.type, cellSingle(c.cell)), c.step);
        EXPECT_EQ(judgmentLabel(t, c.type, cellSingle(c.cell)), c.label);
    }
    // Scale types run from 0 to 3; one past the end finds no step, even for a value of 1.
    EXPECT_EQ(findStep(t, 4, 1.0f), std::nullopt);
}

} // namespace
} // namespace tolvane_ahp::test
