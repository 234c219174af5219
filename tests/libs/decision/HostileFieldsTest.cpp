// A decision file written by the codec with one field then changed in its bytes: what the program never
// writes in the fields the analyses compute with is refused as damaged, everything it may write opens.
#include <decision/DecisionFile.h>

#include <DecisionBuilder.h>

#include <QtEndian>

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <functional>
#include <limits>
#include <utility>

using namespace common;
using platform::Variant;

namespace {

// Both reach the file only as bit patterns through patched(). The writer can't be used for that,
// since it refuses a value in use that is not a number.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// A DEA document at stage 70 as the program saves it: 3 alternatives, attributes 1 and 2 benefit,
// 3 and 4 cost, values on the scale 1, weight ratios, results and DEA weights.
DecisionRecords deaDocument()
{
    // Each call builds a new set of records, so a setter applied to one copy leaves the next one
    // as it was. The probes of placeOf() and the bytes of patched() depend on that: they must
    // differ in the chosen field alone.
    DecisionRecords r = orvex::test::NewDecision(
        {.title = "Cars", .goal = "Pick", .model = ModelDEA, .attributes = 4, .alternatives = 3, .stage = 70});
    orvex::test::SetAttributes(r, {"b1", "b2", "c1", "c2"}, {"0", "0", "1", "1"});
    orvex::test::SetFlatHierarchy(r);
    r.DocStatus.SimplexSettings = {100, 1e-9};
    r.DocValueFunctions.MaxVal = 1;
    // Attribute j gets the scores 10j to 10j + 5, so the last one (j = 3) runs from 30 to 35.
    // Attributes with an odd j get the weight 0.8 with 0.5 and 1.5 on either side of it, the
    // others 1.0 three times.
    for (int j = 0; j < 4; ++j) {
        r.DocValueFunctions.ScoreMinimum[j] = 10.0 * j;
        r.DocValueFunctions.ScoreMaximum[j] = 10.0 * j + 5;
        orvex::test::SetWeights(r, j, j % 2 == 0 ? 1.0 : 0.8, j % 2 == 0 ? 1.0 : 0.5, j % 2 == 0 ? 1.0 : 1.5);
        // The remainder is taken before the division, so the values are 0, 0.5 or 1 and stay on
        // the scale 1: a = 2, j = 3 gives 5 % 3 = 2, then 1.0.
        for (int a = 0; a < 3; ++a)
            r.DocValues.AttVData(a, j) = (a + j) % 3 / 2.0;
    }
    r.DocWeights.VJType = "DEA_DIRECT";
    // These indices count from 0: 0 is the first benefit attribute and 2 the first cost attribute,
    // which the refusal messages would call attributes 1 and 3.
    r.DocWeights.BRefAttID = Variant(std::int16_t(0));
    r.DocWeights.CRefAttID = Variant(std::int16_t(2));
    r.DocWeights.RefAttWR = Variant(1.25);
    r.DocResults.ResultModel = "Value-focused DEA model - CRTS";
    // The bounds are inclusive, 3 alternatives by 4 attributes, and must be set before the loop
    // below writes the elements.
    r.DEAAttWeights.redim(0, 2, 0, 3);
    for (int a = 0; a < 3; ++a) {
        // The first alternative is best with 1.0. The other two tie at 0.75 and share the order 2.
        r.DocResults.AltPriorityVal[a] = Variant(a == 0 ? 1.0 : 0.75);
        r.DocResults.AltPriOrder[a] = Variant(std::int16_t(a == 0 ? 1 : 2));
        for (int j = 0; j < 4; ++j)
            r.DEAAttWeights(a, j) = Variant(0.25);
    }
    return r;
}

QByteArray encoded(const DecisionRecords& r)
{
    // A refusal by the writer is reported here but does not stop the test, because a function that
    // returns a value can't use the fatal assertions. The caller then gets whatever bytes came
    // back.
    const EncodedDecisionFile file = encodeDecisionFile(r);
    EXPECT_EQ(file.result.status, DecisionFileResult::Status::Ok) << file.result.message.toStdString();
    return file.bytes;
}

// One field of the document, set to a probe value; the field's place in the file is the first byte in
// which two probes differ (probes the writer takes: a Double's lowest byte differs between 0.1 and 0.3, an
// Integer's between 0 and 1 or, for the stage, 0 and 10).
using Setter = std::function<void(DecisionRecords&, double)>;

// Two files that differ in one field first differ at that field's lowest byte, as numbers are
// stored little-endian. The setter must therefore change a single field and leave the length of
// everything else alone.
qsizetype placeOf(const Setter& set)
{
    // The order of the pairs matters. As Doubles, 0.0 and 1.0 differ only in their two highest
    // bytes, so a Double has to be placed by 0.1 and 0.3. An Integer setter cuts both of those to
    // 0, the files come out equal, and the search moves on to the next pair.
    for (const auto& [p, q] : {std::pair{0.1, 0.3}, std::pair{0.0, 1.0}, std::pair{0.0, 10.0}}) {
        DecisionRecords first = deaDocument();
        DecisionRecords second = deaDocument();
        set(first, p);
        set(second, q);
        const QByteArray a = encodeDecisionFile(first).bytes;
        const QByteArray b = encodeDecisionFile(second).bytes;
        // A refused probe gives no bytes, and files of unequal length have shifted contents, so
        // neither can place the field. The stage needs this: 1 is no possible stage, which leaves
        // 0 and 10 to find it.
        if (a.isEmpty() || b.isEmpty() || a.size() != b.size())
            continue;
        for (qsizetype i = 0; i < a.size(); ++i)
            if (a[i] != b[i])
                return i;
    }
    // The returned 0 is only there to let the run go on. The test has already failed at this
    // point, so what patched() then writes over the start of the file proves nothing.
    ADD_FAILURE() << "no probes place the field";
    return 0;
}

// The document's bytes as the writer gives them, with the field's Double (8 bytes) or Integer (2 bytes)
// then replaced.
QByteArray patched(const Setter& set, double value, bool integer)
{
    QByteArray bytes = encoded(deaDocument());
    // The place is measured in the probe files, not in these bytes. It holds here as long as
    // everything stored before the field is the same in both.
    const qsizetype at = placeOf(set);
    if (integer) {
        // The value must fit 16 bits, as all Integer rows do: -1 becomes FF FF and 32767 becomes
        // FF 7F. Copying bytes also avoids any demand on the alignment of the place.
        const auto v = qToLittleEndian(static_cast<std::int16_t>(value));
        std::memcpy(bytes.data() + at, &v, 2);
    } else {
        // The byte order is set on the integer holding the Double's bits, so the bits of a NaN
        // reach the file unchanged.
        const auto v = qToLittleEndian(std::bit_cast<std::uint64_t>(value));
        std::memcpy(bytes.data() + at, &v, 8);
    }
    return bytes;
}

} // namespace

TEST(HostileFields, WhatTheProgramNeverWritesIsRefusedAsDamagedAndTheRestOpens)
{
    // The setters take a double so that one type serves both kinds of field. The cast drops the
    // fraction, which is why 0.1 and 0.3 look alike to placeOf() for the model, the stage and the
    // scale.
    const auto model = [](DecisionRecords& r, double v) { r.DecisionFileHeader.SelMCDAMethod = static_cast<Integer>(v); };
    const auto stage = [](DecisionRecords& r, double v) { r.DocStatus.WorkflowStage = static_cast<Integer>(v); };
    const auto scale = [](DecisionRecords& r, double v) { r.DocValueFunctions.MaxVal = static_cast<Integer>(v); };
    const auto value = [](DecisionRecords& r, double v) { r.DocValues.AttVData(0, 1) = v; };
    // Index 7 is the eighth alternative, while the document uses 3. The element is stored all the
    // same, and the reader must let it pass, as it must weight 20 of a document with 4 attributes.
    const auto unusedValue = [](DecisionRecords& r, double v) { r.DocValues.AttVData(7, 1) = v; };
    const auto lowest = [](DecisionRecords& r, double v) { r.DocValueFunctions.ScoreMinimum[2] = v; };
    const auto highest = [](DecisionRecords& r, double v) { r.DocValueFunctions.ScoreMaximum[3] = v; };
    const auto weight = [](DecisionRecords& r, double v) { r.DocWeights.Weights[1] = v; };
    const auto upper = [](DecisionRecords& r, double v) { r.DocWeights.WeightsH[3] = v; };
    const auto lower = [](DecisionRecords& r, double v) { r.DocWeights.WeightsL[0] = v; };
    const auto unusedWeight = [](DecisionRecords& r, double v) { r.DocWeights.Weights[20] = v; };
    const auto refRatio = [](DecisionRecords& r, double v) { r.DocWeights.RefAttWR = Variant(v); };
    const auto finalWeight = [](DecisionRecords& r, double v) { r.DocResults.FinalWeights[2] = Variant(v); };
    const auto finalUpper = [](DecisionRecords& r, double v) { r.DocResults.FinalWeightsU[0] = Variant(v); };
    const auto finalLower = [](DecisionRecords& r, double v) { r.DocResults.FinalWeightsL[1] = Variant(v); };
    const auto efficiency = [](DecisionRecords& r, double v) { r.DocResults.AltPriorityVal[2] = Variant(v); };
    const auto deaWeight = [](DecisionRecords& r, double v) { r.DEAAttWeights(1, 3) = Variant(v); };

    const QString damaged = QStringLiteral("The decision file is damaged: ");
    // The flag integer chooses between overwriting 2 bytes and 8, so it has to match the stored
    // type of the field, not the look of the value.
    struct Row {
        const char* what;
        Setter field;
        bool integer;
        double hostile;
        QString refusal; // empty: the file opens
    };
    // The limits differ by field: a weight of 1e15 is refused for its size, while a score of 1e20
    // opens because scores need only be finite. Messages count from 1, so the setter's element (0,
    // 1) is alternative 1 on attribute 2.
    const Row rows[] = {
        {"model code 7", model, true, 7, damaged + "the model code is 7, where 0 (MAVT), 1 (AHP) or 5 (DEA) are possible."},
        {"model code -1", model, true, -1, damaged + "the model code is -1, where 0 (MAVT), 1 (AHP) or 5 (DEA) are possible."},
        {"model code 1 (AHP)", model, true, 1, {}},
        {"stage 99", stage, true, 99, damaged + "the workflow stage is 99, where 0, 10, 30, 40, 50, 60 or 70 are possible."},
        {"stage -1", stage, true, -1, damaged + "the workflow stage is -1, where 0, 10, 30, 40, 50, 60 or 70 are possible."},
        {"stage 80, never stored", stage, true, 80,
         damaged + "the workflow stage is 80, where 0, 10, 30, 40, 50, 60 or 70 are possible."},
        {"stage 40", stage, true, 40, {}},
        {"value scale -1", scale, true, -1, damaged + "the value scale is -1, where 0 to 32767 are possible."},
        {"value scale 0, before any value function", scale, true, 0, {}},
        {"value scale 100", scale, true, 100, {}},
        {"value scale 32767", scale, true, 32767, {}},
        {"value NaN", value, false, NaN, damaged + "the value of alternative 1 on attribute 2 is not a number."},
        {"value +Inf", value, false, Inf, damaged + "the value of alternative 1 on attribute 2 is infinite."},
        {"value -Inf", value, false, -Inf, damaged + "the value of alternative 1 on attribute 2 is infinite."},
        {"value 1e308", value, false, 1e308,
         damaged + "the value of alternative 1 on attribute 2 is 1e+308, beyond the range of four-decimal numbers."},
        {"value 5 off the scale 1 (the analyses refuse it)", value, false, 5, {}},
        {"NaN value of an alternative not in use", unusedValue, false, NaN, {}},
        {"lowest score NaN", lowest, false, NaN, damaged + "the lowest score of attribute 3 is not a number."},
        {"highest score -Inf", highest, false, -Inf, damaged + "the highest score of attribute 4 is infinite."},
        {"highest score 1e20, a score as typed", highest, false, 1e20, {}},
        {"weight NaN", weight, false, NaN, damaged + "the weight of attribute 2 is not a number."},
        {"weight 1e15", weight, false, 1e15,
         damaged + "the weight of attribute 2 is 1e+15, beyond the range of four-decimal numbers."},
        {"weight -0.5 (the analyses refuse it)", weight, false, -0.5, {}},
        {"upper weight +Inf", upper, false, Inf, damaged + "the upper weight of attribute 4 is infinite."},
        {"lower weight -1e300", lower, false, -1e300,
         damaged + "the lower weight of attribute 1 is -1e+300, beyond the range of four-decimal numbers."},
        {"NaN weight of an attribute not in use", unusedWeight, false, NaN, {}},
        {"ratio of the references NaN", refRatio, false, NaN,
         damaged + "the weight ratio between the reference attributes is not a number."},
        {"final weight NaN", finalWeight, false, NaN, damaged + "the final weight of attribute 3 is not a number."},
        {"final upper weight +Inf", finalUpper, false, Inf, damaged + "the final upper weight of attribute 1 is infinite."},
        {"final lower weight -Inf", finalLower, false, -Inf, damaged + "the final lower weight of attribute 2 is infinite."},
        {"efficiency +Inf", efficiency, false, Inf, damaged + "the priority of alternative 3 is infinite."},
        {"efficiency 1e16", efficiency, false, 1e16,
         damaged + "the priority of alternative 3 is 1e+16, beyond the range of four-decimal numbers."},
        {"efficiency 0.5", efficiency, false, 0.5, {}},
        {"DEA weight NaN", deaWeight, false, NaN, damaged + "the DEA weight of alternative 2 on attribute 4 is not a number."},
    };
    for (const Row& row : rows) {
        const QByteArray bytes = patched(row.field, row.hostile, row.integer);
        DecisionRecords records;
        // The file's own title is "Cars". If this one is still there after a refusal, the decoder
        // has not filled the caller's records before finding the damage.
        records.DecisionFileHeader.DecisionTitle = "untouched";
        const DecisionFileResult result = decodeDecisionFile(bytes, records);
        if (row.refusal.isEmpty()) {
            EXPECT_EQ(result.status, DecisionFileResult::Status::Ok) << row.what << ": " << result.message.toStdString();
            // What opens is saved again byte for byte (an AHP document without the DEA weights after it).
            EXPECT_TRUE(bytes.startsWith(encodeDecisionFile(records).bytes)) << row.what;
        } else {
            EXPECT_EQ(result.status, DecisionFileResult::Status::Damaged) << row.what;
            // The whole message is compared, so a refusal for another field, or with the index off
            // by one, fails the row.
            EXPECT_EQ(result.message, row.refusal) << row.what;
            EXPECT_EQ(records.DecisionFileHeader.DecisionTitle, "untouched") << row.what;
        }
    }
}

// The damaged fields lie ever further into the file: value functions, weights, results, DEA
// weights. A partial read reports only damage in the groups it covers, so a NaN efficiency passes
// when reading stops after the weights.
TEST(HostileFields, WizardsReadingPartOfTheFileRefuseTheFieldsTheyRead)
{
    const auto scale = [](DecisionRecords& r, double v) { r.DocValueFunctions.MaxVal = static_cast<Integer>(v); };
    const auto weight = [](DecisionRecords& r, double v) { r.DocWeights.WeightsH[0] = v; };
    const auto efficiency = [](DecisionRecords& r, double v) { r.DocResults.AltPriorityVal[0] = Variant(v); };
    const auto deaWeight = [](DecisionRecords& r, double v) { r.DEAAttWeights(0, 0) = Variant(v); };
    const struct {
        const char* what;
        QByteArray bytes;
        DecisionFileResult::Status throughWeights;
        DecisionFileResult::Status throughResults;
    } cases[] = {
        {"value scale -7", patched(scale, -7, true), DecisionFileResult::Status::Damaged,
         DecisionFileResult::Status::Damaged},
        {"upper weight NaN", patched(weight, NaN, false), DecisionFileResult::Status::Damaged,
         DecisionFileResult::Status::Damaged},
        {"efficiency NaN, past the weights", patched(efficiency, NaN, false), DecisionFileResult::Status::Ok,
         DecisionFileResult::Status::Damaged},
        {"DEA weight NaN, past the results", patched(deaWeight, NaN, false), DecisionFileResult::Status::Ok,
         DecisionFileResult::Status::Ok},
    };
    for (const auto& c : cases) {
        DecisionRecords records;
        EXPECT_EQ(decodeDecisionFile(c.bytes, records, DecisionFileGroups::ThroughWeights).status, c.throughWeights)
            << c.what;
        EXPECT_EQ(decodeDecisionFile(c.bytes, records, DecisionFileGroups::ThroughResults).status, c.throughResults)
            << c.what;
        // Reading the whole file refuses every case, which shows that an Ok above comes from
        // stopping early and not from the value being acceptable.
        EXPECT_EQ(decodeDecisionFile(c.bytes, records).status, DecisionFileResult::Status::Damaged) << c.what;
    }
}

// The writer applies the reader's check with the reader's wording after its own opening words, and
// hands out no bytes, so a caller has nothing to store.
TEST(HostileFields, RecordsTheReaderWouldRefuseAreNotSaved)
{
    DecisionRecords doc = deaDocument();
    doc.DocValues.AttVData(2, 0) = NaN;
    const EncodedDecisionFile file = encodeDecisionFile(doc);
    EXPECT_EQ(file.result.status, DecisionFileResult::Status::Unstorable);
    EXPECT_EQ(file.result.message, "The decision cannot be saved: the value of alternative 3 on attribute 1 is not a number.");
    EXPECT_TRUE(file.bytes.isEmpty());

    // Empty final weights and efficiencies, as before any analysis, are saved and read back.
    DecisionRecords fresh = deaDocument();
    // The model stays DEA and the stage 70, so empty results must be storable even for a document
    // marked as analysed.
    fresh.DocResults = {};
    fresh.DocWeights.RefAttWR = Variant();
    DecisionRecords read;
    ASSERT_EQ(decodeDecisionFile(encoded(fresh), read).status, DecisionFileResult::Status::Ok);
    EXPECT_EQ(read.DocResults, fresh.DocResults);
}
