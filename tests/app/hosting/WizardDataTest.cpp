// What the program hands to the wizards and what it stores of their results, on the records alone.
#include <hosting/WizardData.h>

#include <gtest/gtest.h>

#include <cmath>

using common::DecisionRecords;
using platform::Variant;
using platform::VariantArray;
using platform::VarType;

namespace {

// Sets the two counts and leaves every other field at its default, so the array bounds and write
// limits the tests expect follow from these two numbers.
DecisionRecords recordsWith(int alts, int atts)
{
    DecisionRecords r;
    r.DecisionFileHeader.AltNum = static_cast<common::Integer>(alts);
    r.DecisionFileHeader.AttNum = static_cast<common::Integer>(atts);
    return r;
}

// Builds a zero-based vector with upper bound size minus one. Each element keeps the subtype its
// initializer gives it, so std::int16_t{1}, 1.0f and 1.0 stay distinguishable in the subtype
// checks below.
VariantArray vectorOf(std::initializer_list<Variant> values)
{
    VariantArray a(0, static_cast<int>(values.size()) - 1);
    int i = 0;
    for (const Variant& v : values)
        a(i++) = v;
    return a;
}

} // namespace

// Bounds are the counts minus one: 3 alternatives give 0..2 and 2 attributes give 0..1, while the
// sample dimension runs to 10. The text score must stay text and the Single must stay Single;
// converting either on the way would break the equality or type check.
TEST(WizardData, CurvanaArraysCoverTheDocumentWithTheStoredSubtypes)
{
    DecisionRecords r = recordsWith(3, 2);
    r.DocScores.AltPScore(2, 1) = Variant(QStringLiteral("7.5"));
    r.DocValueFunctions.SmpX(1, 10) = Variant(2.5f);
    r.DocValueFunctions.VFTechniqueID[1] = 4;
    const hosting::CurvanaData d = hosting::BuildCurvanaData(r);
    EXPECT_EQ(d.AltPScore.ubound(1), 2);
    EXPECT_EQ(d.AltPScore.ubound(2), 1);
    EXPECT_EQ(d.AltPScore(2, 1), Variant(QStringLiteral("7.5")));
    EXPECT_EQ(d.SmpX.ubound(1), 1);
    EXPECT_EQ(d.SmpX.ubound(2), 10);
    EXPECT_EQ(d.SmpX(1, 10).type(), VarType::Single);
    EXPECT_EQ(d.VFTechniqueID(1), Variant(std::int16_t{4}));
    EXPECT_EQ(d.AttName.ubound(), 1);
}

// Node data starts at index 1, so 3 nodes need an upper bound of 3, and element 0 stays an empty
// Variant rather than a blank string or zero.
TEST(WizardData, HierarchyArraysLeaveElementZeroEmptyAndMatricesFollowCritNum)
{
    DecisionRecords r = recordsWith(2, 2);
    r.DocHierarchy.TotalCritNum = 3;
    r.DocHierarchy.CritTag[1] = QStringLiteral("101");
    const hosting::CritInfoData info = hosting::BuildCritInfo(r);
    EXPECT_EQ(info.TotalCritNum, 3);
    EXPECT_EQ(info.CritTag.ubound(), 3);
    EXPECT_TRUE(info.CritTag(0).isEmpty());
    EXPECT_EQ(info.CritTag(1), Variant(QStringLiteral("101")));

    common::DocPCData record;
    record.CritNum = 12; // more than a matrix holds
    // The record keeps the flag as a number, with -1 for true; the wizard's data receives it as a
    // Boolean.
    record.Created = -1;
    const hosting::PairCompData pc = hosting::BuildPairCompData(record);
    EXPECT_TRUE(pc.Created);
    // The count is cut from 12 to 9 together with the matrix bounds. Handing over 12 with a 0..9
    // matrix would let a reader that loops to CritNum run past the end.
    EXPECT_EQ(pc.CritNum, 9);
    EXPECT_EQ(pc.Element.ubound(1), 9);
    EXPECT_EQ(pc.Element.ubound(2), 9);
}

TEST(WizardData, ValueFunctionResultsWriteTheDocumentsAttributesOnly)
{
    DecisionRecords r = recordsWith(2, 4);
    // Four attributes occupy indexes 0..3, so index 4 is the first slot a store running one
    // element too far would overwrite.
    r.DocValueFunctions.ScoreMinimum[4] = -99; // sentinel beyond the document
    r.DocValueFunctions.VFunType[4] = 7;
    VariantArray att(0, 1, 0, 3), smpX(0, 3, 0, 10), smpY(0, 3, 0, 10);
    // The scores go in as text that encodes their position: (1, 3) becomes 10 + 3 + 0.5, "13.5".
    // The check on AttVData therefore proves both the conversion to a number and the right row and
    // column.
    for (int i = 0; i <= 1; ++i)
        for (int j = 0; j <= 3; ++j)
            att(i, j) = Variant(QStringLiteral("%1").arg(10 * i + j + 0.5));
    smpX(3, 10) = Variant(std::int16_t{80});
    smpY(3, 10) = Variant(1.0f);
    const VariantArray four = vectorOf({1.0, 2.0, 3.0, 4.0});
    // Chosen to tell rounding rules apart: half to even gives 0, 2, 2 for the first three,
    // rounding halves up would give 1, 2, 3, and truncation 0, 1, 2.
    const VariantArray types = vectorOf({0.5, 1.5, 2.5, 1.0});
    const VariantArray sizes = vectorOf({3, 5, 11, 2});
    const Variant techniques(vectorOf({std::int16_t{0}, std::int16_t{2}, std::int16_t{5}, std::int16_t{7}}));
    hosting::StoreValueFunctionResults(r, {att, four, four, four, 100, techniques, sizes, smpX, smpY, four, four, four,
                                           four, types});
    const auto& vf = r.DocValueFunctions;
    EXPECT_DOUBLE_EQ(r.DocValues.AttVData(1, 3), 13.5);
    EXPECT_EQ(vf.MaxVal, 100);
    EXPECT_EQ(vf.VFunType[0], 0); // halves to even
    EXPECT_EQ(vf.VFunType[1], 2);
    EXPECT_EQ(vf.VFunType[2], 2);
    EXPECT_EQ(vf.VFTechniqueID[3], 7);
    EXPECT_EQ(vf.SmpSize[2], 11);
    EXPECT_EQ(vf.SmpX(3, 10).type(), VarType::Integer);
    EXPECT_EQ(vf.SmpY(3, 10).type(), VarType::Single);
    EXPECT_DOUBLE_EQ(vf.ScoreMinimum[3], 4.0);
    EXPECT_DOUBLE_EQ(vf.ScoreMinimum[4], -99);
    EXPECT_EQ(vf.VFunType[4], 7);
}

// The length of the delivered array limits the write as well as the document's counts do; elements
// without a delivered value keep what they held.
TEST(WizardData, ShortEventArraysWriteOnlyTheElementsTheyHave)
{
    DecisionRecords r = recordsWith(3, 3);
    r.DocWeights.Weights = {};
    r.DocWeights.Weights[2] = 9;
    // Two weights arrive for three attributes, so Weights[2] must still be 9 afterwards. The other
    // two arrays have no elements at all, which must be accepted too.
    hosting::StoreWeights(r, QStringLiteral("MAVT_TRADEOFFS"), vectorOf({0.2, 0.3}), VariantArray(), VariantArray(),
                          hosting::WeightRounding::AsDelivered);
    EXPECT_DOUBLE_EQ(r.DocWeights.Weights[1], 0.3);
    EXPECT_DOUBLE_EQ(r.DocWeights.Weights[2], 9);

    VariantArray small(0, 1, 0, 1);
    small(1, 1) = Variant(5.0);
    // CritNum 3 would permit writing up to (3, 3), but the delivered matrices end at (1, 1), so
    // the smaller limit decides and the text at (3, 3) survives.
    r.DocPCData[2].CritNum = 3;
    r.DocPCData[2].Element(3, 3) = Variant(QStringLiteral("kept"));
    hosting::StorePairCompData(r, 2, QStringLiteral("2"), small, small, small);
    EXPECT_EQ(r.DocPCData[2].Element(1, 1), Variant(5.0));
    EXPECT_EQ(r.DocPCData[2].Element(3, 3), Variant(QStringLiteral("kept")));
    EXPECT_EQ(r.DocPCData[2].SelScaleType, 2);

    const DecisionRecords before = r;
    // An index that names no usable record must be ignored without touching anything. Comparing
    // the whole of the records also catches a write that lands in a neighbouring record or field.
    for (int bad : {0, -1, 51, 400})
        hosting::StorePairCompData(r, bad, QStringLiteral("3"), small, small, small);
    EXPECT_EQ(r, before);
}

// The opposite limit to the short arrays: here the matrices are larger than the record's CritNum,
// and the record's own count decides. The store must leave CritNum and Created alone.
TEST(WizardData, PairComparisonsChangeOnlyElementsUpToTheRecordsCritNum)
{
    DecisionRecords r = recordsWith(2, 2);
    auto& record = r.DocPCData[7];
    record.CritNum = 2;
    record.Created = -1;
    // Row 3 lies beyond CritNum 2. The marker differs from the 4.0 that the delivered matrix holds
    // at (3, 0), so an overrun would show.
    record.Element(3, 0) = Variant(std::int16_t{-5});
    VariantArray m(0, 9, 0, 9);
    // Every cell gets a different value, 1 + i + 10 * j: (2, 2) is 23 and (0, 2) is 21. A swapped
    // row and column would put 3 at (0, 2) instead.
    for (int i = 0; i <= 9; ++i)
        for (int j = 0; j <= 9; ++j)
            m(i, j) = Variant(1.0 + i + 10 * j);
    hosting::StorePairCompData(r, 7, QStringLiteral("2"), m, m, m);
    EXPECT_EQ(record.Element(2, 2), Variant(23.0));
    EXPECT_EQ(record.ElementLow(0, 2), Variant(21.0));
    EXPECT_EQ(record.Element(3, 0), Variant(std::int16_t{-5}));
    EXPECT_TRUE(record.ElementHigh(0, 3).isEmpty());
    EXPECT_EQ(record.CritNum, 2);
    EXPECT_EQ(record.Created, -1);
}

// Rounding belongs to the DEA store: 1/3 becomes 0.33 and 2/3 becomes 0.67. The MAVT store called
// afterwards on the same records must leave 1/3 at full precision.
TEST(WizardData, DeaWeightsAreRoundedToTwoDecimalsWithIntegerReferences)
{
    DecisionRecords r = recordsWith(2, 3);
    Variant ratio(1.0);
    hosting::StoreDeaWeights(r, QStringLiteral("DEA_DIRECT"), 2, 0, ratio, vectorOf({1.0 / 3, 2.0 / 3, 2.0}),
                             vectorOf({1.0 / 3, 2.0 / 3, 2.0}), vectorOf({0.005, 0.125, 1.999}));
    const auto& w = r.DocWeights;
    EXPECT_EQ(w.VJType, "DEA_DIRECT");
    EXPECT_DOUBLE_EQ(w.Weights[0], 0.33);
    EXPECT_DOUBLE_EQ(w.Weights[1], 0.67);
    EXPECT_DOUBLE_EQ(w.Weights[2], 2.0);
    EXPECT_DOUBLE_EQ(w.WeightsL[2], 2.0);
    EXPECT_EQ(w.RefAttWR, Variant(1.0));
    // The references go in as plain ints but must be stored with the Integer subtype, while the
    // ratio stays a Double.
    EXPECT_EQ(w.BRefAttID, Variant(std::int16_t{2}));
    EXPECT_EQ(w.CRefAttID, Variant(std::int16_t{0}));

    // The MAVT methods store what they get.
    hosting::StoreMavtDirectWeights(r, QStringLiteral("MAVT_DIRECT"), 1, vectorOf({1.0 / 3}), VariantArray(),
                                    VariantArray());
    EXPECT_DOUBLE_EQ(r.DocWeights.Weights[0], 1.0 / 3);
    EXPECT_EQ(r.DocWeights.BRefAttID, Variant(std::int16_t{1}));
    EXPECT_EQ(r.DocWeights.CRefAttID, Variant(std::int16_t{0}));
}

// The rule needs exactly two attributes with different orientation texts, in either order. Two
// equal texts, a single attribute, or a third attribute beside a valid pair all rule it out.
TEST(WizardData, SingleBenefitAndCostRuleByOrientationTexts)
{
    struct Case {
        std::vector<QString> properties;
        bool applies;
    };
    for (const Case& c : std::vector<Case>{{{"0", "1"}, true},
                                           {{"1", "0"}, true},
                                           {{"0", "0", "1"}, false},
                                           {{"0", "0"}, false},
                                           {{"1"}, false}}) {
        // The attribute count has to match the number of texts, because the records' property
        // array has room for more attributes than the case describes.
        DecisionRecords r = recordsWith(2, static_cast<int>(c.properties.size()));
        for (std::size_t j = 0; j < c.properties.size(); ++j)
            r.DocAttributes.AttProperty[j] = c.properties[j];
        EXPECT_EQ(hosting::HasSingleBenefitAndCost(r), c.applies) << c.properties.size();
    }
    DecisionRecords r = recordsWith(2, 2);
    // Index 2 is beyond the two attributes, so its 0.5 must survive when the weights of attributes
    // 0 and 1 are set to 1.
    r.DocWeights.Weights[2] = 0.5;
    hosting::StoreSingleBenefitAndCostWeights(r);
    EXPECT_DOUBLE_EQ(r.DocWeights.Weights[1], 1);
    EXPECT_DOUBLE_EQ(r.DocWeights.WeightsL[0], 1);
    EXPECT_DOUBLE_EQ(r.DocWeights.Weights[2], 0.5);
    // No orientation texts were set on these records, and the references still come out as
    // attributes 0 and 1.
    EXPECT_EQ(r.DocWeights.BRefAttID, Variant(std::int16_t{0}));
    EXPECT_EQ(r.DocWeights.CRefAttID, Variant(std::int16_t{1}));
    EXPECT_EQ(r.DocWeights.VJType, "No approach used");
}

// Results are copied as Variants, without conversion: the Single weight stays Single and even the
// non-numeric "x" is kept as it is.
TEST(WizardData, PriorityResultsKeepSubtypesAndAnEmptyModelChangesNothing)
{
    DecisionRecords r = recordsWith(2, 2);
    const VariantArray w = vectorOf({0.25f, 0.75});
    const VariantArray alt = vectorOf({0.9, QStringLiteral("x")});
    const VariantArray order = vectorOf({std::int16_t{1}, std::int16_t{2}});
    EXPECT_TRUE(hosting::StorePriorityResults(r, {w, w, w, alt, order}));
    EXPECT_EQ(r.DocResults.FinalWeights[0].type(), VarType::Single);
    EXPECT_EQ(r.DocResults.AltPriorityVal[1], Variant(QStringLiteral("x")));
    EXPECT_EQ(r.DocResults.AltPriOrder[1], Variant(std::int16_t{2}));

    const DecisionRecords before = r;
    // Missing weights or missing alternative results each make the store return false. It has to
    // decide before writing anything, since the filled arrays passed alongside must not reach the
    // records either.
    EXPECT_FALSE(hosting::StorePriorityResults(r, {VariantArray(), w, w, alt, order}));
    EXPECT_FALSE(hosting::StorePriorityResults(r, {w, w, w, VariantArray(), VariantArray()}));
    EXPECT_EQ(r, before);
}

TEST(WizardData, ModelNames)
{
    EXPECT_EQ(hosting::MavtModelName(), "Multiple Attributes Additive Value Function");
    EXPECT_EQ(hosting::DeaModelName(0), "Value-focused DEA model - CRTS");
    EXPECT_EQ(hosting::DeaModelName(1), "Value-focused DEA model - VRTS");
    // A negative number gets the same name as 1, so the test for the CRTS name is equality with 0,
    // not a sign or range check.
    EXPECT_EQ(hosting::DeaModelName(-3), "Value-focused DEA model - VRTS");
    struct Case {
        common::Integer scale;
        std::optional<QString> name;
    };
    // Scales 2 and 3 share one name, and an unknown scale such as 7 yields no name at all instead
    // of a default.
    for (const Case& c : std::vector<Case>{{0, "Multiplicative AHP model"},
                                           {1, "Additive AHP Model"},
                                           {2, "Original AHP Model"},
                                           {3, "Original AHP Model"},
                                           {7, std::nullopt}}) {
        DecisionRecords r;
        // The name is taken from the scale type of comparison record 1; fresh records in each
        // round keep the previous scale from carrying over.
        r.DocPCData[1].SelScaleType = c.scale;
        EXPECT_EQ(hosting::AhpModelName(r), c.name) << c.scale;
    }
}
