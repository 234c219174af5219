/*
 * Checks that a decision document kept in memory and its binary file turn into each other exactly,
 * group by group and down to single bytes. A fixture builds the same small decision twice, once as
 * records and once as hand-laid bytes, so that reading and writing are each tested against
 * something other than themselves. Offsets noted while the bytes are laid down let later tests
 * damage or cut the file at a chosen field. The remaining tests cover a blank document, reads that
 * stop early, files that are short or damaged, and saving to disk, where a refusal must leave both
 * records and file as they were.
 */
#include <decision/DecisionFile.h>

#include "FileBytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace common;
using platform::Variant;
using platform::VariantArray;

namespace {

QString num(int n)
{
    return QString::number(n);
}

// A DEA decision with 3 alternatives, 2 attributes and 3 criterion nodes, written byte by byte from the
// format's tables, with the records it stands for and the places of the fields the tests patch.
struct Fixture {
    // The file image and the records must describe the same decision, so a change to one in
    // makeFixture needs the matching change to the other.
    QByteArray bytes;
    DecisionRecords expected;
    // The offsets ending in At point at the first byte of a field, and the two named endOf point
    // just past a group. They are taken from the growing buffer, so they follow when something
    // earlier in the layout changes length.
    qsizetype attNumAt = 0;
    qsizetype altNumAt = 0;
    qsizetype scoresAt = 0;
    qsizetype smpSizeAt = 0;
    qsizetype endOfWeights = 0;
    qsizetype endOfResults = 0;
    qsizetype totalCritNumAt = 0;
    qsizetype critNumAt = 0; // of node 1
    // Place of the two-byte length of the font name in node 3's box, the last box in the file.
    qsizetype lastFontAt = 0;
    qsizetype deaWeightsAt = 0;
};

// Writes each group to the buffer in file order while filling the matching records. The few values
// that are set sit in chosen slots and the rest stay blank, so a swapped array or index order
// moves a value to the wrong place and a test fails.
Fixture makeFixture()
{
    Fixture f;
    DecisionRecords& r = f.expected;
    FileBytes b;

    // Group 1: six Strings, then four Integers.
    DecisionFileHeader& h = r.DecisionFileHeader;
    // The two empty strings written after "2000" have no counterpart set in the records here. The
    // situation text is laid down by hand as a two-byte length, 8, and eight single-byte
    // characters.
    h.FormatTag = "2000";
    h.DecisionTitle = "Car";
    h.DecisionGoal = "Pick a car";
    h.SituationText = QStringLiteral("Cheap \u00A4 ");
    h.SelMCDAMethod = 5;
    h.CritCount = 2;
    h.AttNum = 2;
    h.AltNum = 3;
    b.str("2000").str("").str("").str("Car").str("Pick a car");
    b.i16(8);
    b.bytes.append("Cheap \xA4 ", 8); // the currency sign is the single byte 0xA4
    b.i16(5).i16(2);
    // The offset has to be taken before the count is written. The next field, the alternative
    // count, then starts two bytes later.
    f.attNumAt = b.size();
    b.i16(2);
    f.altNumAt = b.size();
    b.i16(3);

    // Group 2: 30 bytes.
    DocStatus& s = r.DocStatus;
    s.WorkflowStage = 30;
    s.HierarchyArrange = 1;
    s.HierarchyProtected = -1;
    s.TableArrangement = 2;
    s.SimplexSettings = {100, 1e-9};
    s.SpareValue = 0.001;
    const qsizetype statusAt = b.size();
    b.i16(30).i16(1).i16(-1).i16(0).i16(2).i16(0).i16(100).f64(1e-9).f64(0.001);
    // Seven two-byte integers and two Doubles make 14 + 16 = 30. This is EXPECT rather than ASSERT
    // because a fatal GoogleTest assertion needs a function returning void, and this one returns a
    // Fixture.
    EXPECT_EQ(b.size() - statusAt, 30);

    // Group 3.
    for (int a = 0; a < 51; ++a) {
        // The file has 51 name slots whatever the number of alternatives, and an unused slot still
        // costs a length of zero. The names come first as one block and the descriptions follow as
        // another.
        r.DocAlternatives.AltName[a] = a < 3 ? "Alt." + num(a + 1) : QString();
        b.str(r.DocAlternatives.AltName[a]);
    }
    for (int a = 0; a < 51; ++a) {
        r.DocAlternatives.AltDescription[a] = a < 3 ? "(None)" : QString();
        b.str(r.DocAlternatives.AltDescription[a]);
    }

    // Group 4.
    const QString names[] = {"Price", "Speed"}, definitions[] = {"Euro", "km/h"}, orientations[] = {"1", "0"};
    for (int j = 0; j < 31; ++j)
        b.str(r.DocAttributes.AttName[j] = j < 2 ? names[j] : QString());
    for (int j = 0; j < 31; ++j)
        b.str(r.DocAttributes.AttDefinition[j] = j < 2 ? definitions[j] : QString());
    for (int j = 0; j < 31; ++j)
        b.str(r.DocAttributes.AttProperty[j] = j < 2 ? orientations[j] : QString());
    // Node 1 is the goal, so attribute 0 belongs to node 2 and attribute 1 to node 3. Slots
    // without an attribute hold 0. As in the loops above, the assignment inside the call fills the
    // record and writes the same value.
    for (int j = 0; j < 31; ++j)
        b.i16(r.DocAttributes.AttCritID[j] = j < 2 ? static_cast<Integer>(j + 2) : Integer(0));

    // Group 5: alternative fastest; "12.5" typed into the table, "" and Empty differ.
    f.scoresAt = b.size();
    r.DocScores.AltPScore(0, 0) = QString("12.5");
    r.DocScores.AltPScore(1, 0) = 9.0;
    // The cast picks the kind of Variant, and with it the type code and payload size in the file.
    // A 32-bit value would be stored as a Long, with code 3 and four bytes, instead of an Integer.
    r.DocScores.AltPScore(2, 1) = std::int16_t(7);
    r.DocScores.AltPScore(0, 1) = QString("");
    for (int j = 0; j < 31; ++j)
        for (int a = 0; a < 51; ++a) {
            // A text Variant is its type code 8, a two-byte length and the characters, here 2 + 2
            // + 4 = 8 bytes. The Double after it takes 2 + 8 = 10. The short-file test cuts right
            // behind these two.
            if (a == 0 && j == 0)
                b.i16(8).i16(4).bytes.append("12.5");
            else if (a == 1 && j == 0)
                b.dbl(9.0);
            else if (a == 2 && j == 1)
                b.integer(7);
            else if (a == 0 && j == 1)
                b.text("");
            else
                b.empty();
        }

    // Group 6.
    r.DocValues.AttVData(1, 1) = 0.5;
    for (int j = 0; j < 31; ++j)
        for (int a = 0; a < 51; ++a)
            b.f64(a == 1 && j == 1 ? 0.5 : 0.0);

    // Group 7.
    DocValueFunctions& vf = r.DocValueFunctions;
    vf.ScoreMinimum[0] = 1.5;
    vf.ScoreMaximum[0] = 9.5;
    vf.ScoreMiddle[0] = 5.0;
    vf.MaxVal = 1;
    vf.VFTechniqueID[0] = 2;
    vf.SmpSize[0] = 3;
    const qsizetype functionsAt = b.size();
    // Five arrays of 31 Doubles, with only attribute 0 filled in the first three. 5 x 31 x 8 gives
    // the 1,240 bytes checked below.
    for (double first : {1.5, 9.5, 5.0, 0.0, 0.0})
        for (int j = 0; j < 31; ++j)
            b.f64(j == 0 ? first : 0.0);
    EXPECT_EQ(b.size() - functionsAt, 1240); // MaxVal lies at offset 1,240
    b.i16(1);
    for (int j = 0; j < 31; ++j)
        b.i16(j == 0 ? 2 : 0);
    f.smpSizeAt = b.size();
    for (int j = 0; j < 31; ++j)
        b.i16(j == 0 ? 3 : 0);
    // MaxVal adds 2 bytes and the two arrays of 31 Integers add 62 each: 1,240 + 2 + 62 + 62 =
    // 1,366.
    EXPECT_EQ(b.size() - functionsAt, 1366);
    // The three sample points lie at 1.5, 5.5 and 9.5, from the attribute's ScoreMinimum to its
    // ScoreMaximum. Only the first and last get a SmpY, so the middle one must come through as
    // Empty and not as 0.
    for (int k = 0; k < 3; ++k)
        vf.SmpX(0, k) = 1.5 + 4.0 * k;
    vf.SmpY(0, 0) = 0.0;
    vf.SmpY(0, 2) = 1.0;
    for (int k = 0; k < 11; ++k) // attribute fastest: element j + 31 k
        for (int j = 0; j < 31; ++j)
            j == 0 && k < 3 ? b.dbl(1.5 + 4.0 * k) : b.empty();
    for (int k = 0; k < 11; ++k)
        for (int j = 0; j < 31; ++j)
            j == 0 && (k == 0 || k == 2) ? b.dbl(k == 0 ? 0.0 : 1.0) : b.empty();
    vf.VFunType[1] = 1;
    vf.VFunParA[0] = 0.25;
    vf.VFunParD[30] = -2.0;
    const qsizetype tailAt = b.size();
    for (int j = 0; j < 31; ++j)
        b.i16(j == 1 ? 1 : 0);
    // The four parameter arrays follow each other, p = 0 for VFunParA up to p = 3 for VFunParD.
    // One value sits in the first slot of the first array and one in the last slot of the last, so
    // both ends of the block are pinned.
    for (int p = 0; p < 4; ++p)
        for (int j = 0; j < 31; ++j)
            b.f64(p == 0 && j == 0 ? 0.25 : p == 3 && j == 30 ? -2.0 : 0.0);
    // 31 Integers and 4 x 31 Doubles: 62 + 992 = 1,054.
    EXPECT_EQ(b.size() - tailAt, 1054);

    // Group 8.
    DocWeights& w = r.DocWeights;
    w.VJType = "DEA_DIRECT";
    w.BRefAttID = std::int16_t(1);
    w.CRefAttID = std::int16_t(0);
    w.RefAttWR = 2.0;
    w.Weights[0] = 1.0;
    w.WeightsH[1] = 3.0;
    w.WeightsL[1] = 0.25;
    // The reference attributes and their ratio are Variants and carry a type code. The weight
    // arrays after them are bare Doubles, where an unset entry is 0.0 and cannot be Empty.
    b.str("DEA_DIRECT").integer(1).integer(0).dbl(2.0);
    for (int j = 0; j < 31; ++j)
        b.f64(j == 0 ? 1.0 : 0.0);
    for (int j = 0; j < 31; ++j)
        b.f64(j == 1 ? 3.0 : 0.0);
    for (int j = 0; j < 31; ++j)
        b.f64(j == 1 ? 0.25 : 0.0);
    // A string closes the group. No record field is set for it here, so it is written empty.
    b.str("");
    f.endOfWeights = b.size();

    // Group 9.
    DocResults& res = r.DocResults;
    res.ResultModel = "Value-focused DEA model - CRTS";
    res.FinalWeights[0] = 0.6;
    res.FinalWeightsU[1] = 0.7;
    res.FinalWeightsL[1] = Variant::null();
    res.AltPriorityVal[2] = 1.0;
    res.AltPriOrder[2] = std::int32_t(1);
    b.str(res.ResultModel);
    for (int j = 0; j < 31; ++j)
        j == 0 ? b.dbl(0.6) : b.empty();
    for (int j = 0; j < 31; ++j)
        j == 1 ? b.dbl(0.7) : b.empty();
    // Null is a type code of 1 with no payload. It takes two bytes like Empty but has to stay
    // distinct from it, which is why this array holds one of each kind.
    for (int j = 0; j < 31; ++j)
        j == 1 ? b.i16(1) : b.empty();
    for (int a = 0; a < 51; ++a)
        a == 2 ? b.dbl(1.0) : b.empty();
    for (int a = 0; a < 51; ++a)
        a == 2 ? b.longV(1) : b.empty();
    f.endOfResults = b.size();

    // Group 10.
    DocHierarchy& hi = r.DocHierarchy;
    hi.TotalCritNum = 3;
    // Indexed by level with slot 0 unused: one node on level 1 and two on level 2, which add up to
    // TotalCritNum.
    hi.LevelCritNum = {0, 1, 2, 0, 0, 0};
    hi.HierarchyLeft = 120.0f;
    hi.HierarchyTop = -7000.0f;
    const QString crit[] = {"", "Car", "Price", "Speed"}, props[] = {"", "0", "1", "0"},
                  tags[] = {"", "101", "101201", "101202"};
    f.totalCritNumAt = b.size();
    b.i16(3).i16(0).i16(1).i16(2).i16(0).i16(0).i16(0).f32(120.0f).f32(-7000.0f);
    // Nodes count from 1, so slot 0 of these 51-slot arrays stays blank and node 50 is the highest
    // that fits.
    for (int k = 0; k < 51; ++k)
        b.str(hi.CritName[k] = k >= 1 && k <= 3 ? crit[k] : QString());
    for (int k = 0; k < 51; ++k)
        b.str(hi.CritProperty[k] = k >= 1 && k <= 3 ? props[k] : QString());
    for (int k = 0; k < 51; ++k)
        b.str(hi.CritDefinition[k] = k == 1 ? QString("Goal") : QString());
    for (int k = 0; k < 51; ++k)
        b.str(hi.CritTag[k] = k >= 1 && k <= 3 ? tags[k] : QString());
    hi.SubCritNum[1] = 2;
    for (int k = 0; k < 51; ++k)
        b.i16(k == 1 ? 2 : 0);

    // Group 11, nodes 1 to 3.
    DocPCData& pc = r.DocPCData[1];
    pc.Created = -1;
    pc.CritNum = 2;
    pc.SelScaleType = 3;
    pc.ElementLow(0, 1) = 2.0;
    pc.Element(0, 1) = 3.0;
    pc.Element(1, 0) = 0.5;
    pc.ElementHigh(0, 1) = 4.0;
    b.i16(-1);
    f.critNumAt = b.size();
    b.i16(2).i16(3);
    // The value also tells which matrix is being written: 2.0 for ElementLow, 3.0 for Element, 4.0
    // for ElementHigh. The inner loop runs over the first index, so (0, 1) is the eleventh Variant
    // of its matrix. The extra 0.5 at (1, 0) goes into Element alone and exposes a transposed
    // read.
    for (double value : {2.0, 3.0, 4.0})
        for (int k = 0; k < 10; ++k)
            for (int i = 0; i < 10; ++i) {
                if (i == 0 && k == 1)
                    b.dbl(value);
                else if (i == 1 && k == 0 && value == 3.0)
                    b.dbl(0.5);
                else
                    b.empty();
            }
    // Only nodes up to TotalCritNum have a record in the file, so nodes 2 and 3 follow even though
    // they are blank. Each is three Integers and three 10 x 10 matrices, which gives the 300 Empty
    // Variants.
    for (int node = 2; node <= 3; ++node) {
        b.i16(0).i16(0).i16(0);
        b.repeat(300, [](FileBytes& x) { x.empty(); });
    }

    // Group 12: box then line for each node.
    for (int k = 1; k <= 3; ++k) {
        CritBoxRecord& box = r.DocHierarchyShapes.CritBox[k];
        box.Caption = crit[k];
        box.Left = 100.0f * k;
        box.Height = 375.0f;
        box.Top = 50.0f;
        box.Tag = tags[k];
        box.Width = 1200.0f;
        box.BackColor = std::int32_t(65280);
        box.BorderColor = std::int32_t(0);
        box.FillFrameColor = std::int32_t(k == 1 ? 255 : 0);
        box.BorderWidth = 1;
        box.BorderStyle = 1;
        box.Font = "Arial";
        box.FontSize = 10;
        box.Shape = 4;
        box.Visible = k == 3 ? 0 : -1;
        b.str(crit[k]).f32(100.0f * k).f32(375.0f).f32(50.0f).str(tags[k]).f32(1200.0f);
        // The box colours are Long Variants with a type code, while the line's colour below is a
        // bare four-byte integer.
        b.longV(65280).longV(0).longV(k == 1 ? 255 : 0).i16(1).i16(1);
        if (k == 3)
            f.lastFontAt = b.size();
        b.str("Arial").i16(10).i16(4).i16(k == 3 ? 0 : -1);

        CritLineRecord& line = r.DocHierarchyShapes.CritLine[k];
        line.BorderColor = 0x808080;
        line.BorderStyle = 1;
        line.BorderWidth = 2;
        line.Tag = "L" + num(k);
        line.Visible = -1;
        line.X1 = 1.0f;
        line.Y1 = 2.0f;
        line.X2 = 3.0f * k;
        line.Y2 = 4.5f;
        b.i32(0x808080).i16(1).i16(2).str("L" + num(k)).i16(-1).f32(1.0f).f32(2.0f).f32(3.0f * k).f32(4.5f);
    }

    // Group 13, attributes 0 and 1.
    for (int j = 0; j < 2; ++j) {
        // This group has one record per attribute counted in the header, not one for each of the
        // 31 slots. The three Empty Variants between AOrientation and AUY are coordinates left
        // unset here.
        DocABCoords& c = r.DocABCoords[j];
        c.AX = 1.0 + j;
        c.AY = 2.0;
        c.BX = 3.0;
        c.BY = 4.0;
        c.AOrientation = static_cast<Integer>(j);
        c.AUY = 7.25;
        b.dbl(1.0 + j).dbl(2.0).dbl(3.0).dbl(4.0).i16(j).empty().empty().empty().dbl(7.25);
    }

    // Group 14: 3 x 2 weights, alternative fastest.
    f.deaWeightsAt = b.size();
    // The bounds are inclusive, so this is 3 alternatives by 2 attributes. The value 10 a + j
    // names its own cell, for example 21 at (2, 1), and an element out of order shows at once.
    r.DEAAttWeights.redim(0, 2, 0, 1);
    const int order[][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}};
    for (const auto& [a, j] : order) {
        r.DEAAttWeights(a, j) = 10.0 * a + j;
        b.dbl(10.0 * a + j);
    }

    f.bytes = b.bytes;
    return f;
}

// Overwrites a two-byte field in place, low byte first: 200 becomes C8 00 and -1 becomes FF FF.
// The length of the file does not change, so every noted offset stays valid. The caller must leave
// room for both bytes.
void patch16(QByteArray& bytes, qsizetype at, int value)
{
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

// Records that a refused read must leave untouched.
DecisionRecords sentinel()
{
    DecisionRecords r;
    r.DecisionFileHeader.DecisionTitle = "kept";
    r.DocHierarchy.TotalCritNum = 1;
    r.DocHierarchy.CritName[1] = "kept";
    return r;
}

// A document as File New leaves it: default names, counts 2 and 2, nothing entered.
DecisionRecords newDocument()
{
    DecisionRecords r;
    r.DecisionFileHeader.FormatTag = "2000";
    r.DecisionFileHeader.DecisionTitle = "[unknown]";
    r.DecisionFileHeader.DecisionGoal = "Select the most desirable alternative through Multiple Criteria Decision Analysis.";
    r.DecisionFileHeader.SituationText = makeSituationText(QString());
    r.DecisionFileHeader.CritCount = 2;
    r.DecisionFileHeader.AttNum = 2;
    r.DecisionFileHeader.AltNum = 2;
    r.DocStatus.SimplexSettings = {100, 1e-9};
    r.DocStatus.SpareValue = 0.001;
    // Fills 50 of the 51 alternative slots, and below 30 of the 31 attribute slots. The last slot
    // of each stays blank, and the size sums in the round-trip test count on that.
    for (int i = 0; i < 50; ++i) {
        r.DocAlternatives.AltName[i] = "Alt." + num(i + 1);
        r.DocAlternatives.AltDescription[i] = "(None)";
    }
    for (int j = 0; j < 30; ++j) {
        r.DocAttributes.AttName[j] = "Crit." + num(j + 1);
        r.DocAttributes.AttDefinition[j] = "(None)";
        r.DocAttributes.AttProperty[j] = "0";
    }
    r.DocAttributes.AttCritID = {2, 3};
    r.DocHierarchy.TotalCritNum = 3;
    r.DocHierarchy.CritName[1] = "Goal";
    r.DocHierarchy.CritTag[1] = "101";
    for (int k = 1; k <= 3; ++k)
        r.DocHierarchyShapes.CritBox[k].BackColor = std::int32_t(0xFFFFFF);
    return r;
}

} // namespace

// Decodes the hand-made bytes without using the encoder, so an error made the same way in both
// directions cannot hide.
TEST(DecisionFile, ReadsAFileBuiltFromTheFormatTables)
{
    const Fixture f = makeFixture();
    DecisionRecords read;
    const DecisionFileResult result = decodeDecisionFile(f.bytes, read);
    ASSERT_EQ(result.status, DecisionFileResult::Status::Ok) << result.message.toStdString();
    EXPECT_TRUE(result.message.isEmpty());

    // Group by group first, so a failure names the record.
    EXPECT_EQ(read.DecisionFileHeader, f.expected.DecisionFileHeader);
    EXPECT_EQ(read.DocStatus, f.expected.DocStatus);
    EXPECT_EQ(read.DocAlternatives, f.expected.DocAlternatives);
    EXPECT_EQ(read.DocAttributes, f.expected.DocAttributes);
    EXPECT_EQ(read.DocScores, f.expected.DocScores);
    EXPECT_EQ(read.DocValues, f.expected.DocValues);
    EXPECT_EQ(read.DocValueFunctions, f.expected.DocValueFunctions);
    EXPECT_EQ(read.DocWeights, f.expected.DocWeights);
    EXPECT_EQ(read.DocResults, f.expected.DocResults);
    EXPECT_EQ(read.DocHierarchy, f.expected.DocHierarchy);
    EXPECT_EQ(read.DocPCData, f.expected.DocPCData);
    EXPECT_EQ(read.DocHierarchyShapes, f.expected.DocHierarchyShapes);
    EXPECT_EQ(read.DocABCoords, f.expected.DocABCoords);
    EXPECT_EQ(read.DEAAttWeights, f.expected.DEAAttWeights);

    // The three kinds stay apart: a typed text, an empty text, nothing at all.
    EXPECT_EQ(read.DocScores.AltPScore(0, 0), Variant(QString("12.5")));
    EXPECT_EQ(read.DocScores.AltPScore(0, 1), Variant(QString("")));
    EXPECT_TRUE(read.DocScores.AltPScore(1, 1).isEmpty());
    EXPECT_EQ(read.DecisionFileHeader.SituationText.right(3), QStringLiteral(" \u00A4 "));
}

// The counterpart of the read test: the encoder's output is compared with bytes it had no part in.
// The sizes are compared first because a length mismatch is easier to read than two long dumps.
TEST(DecisionFile, WritesTheSameBytesTheTablesGive)
{
    const Fixture f = makeFixture();
    const EncodedDecisionFile encoded = encodeDecisionFile(f.expected);
    ASSERT_TRUE(encoded.result.succeeded()) << encoded.result.message.toStdString();
    ASSERT_EQ(encoded.bytes.size(), f.bytes.size());
    EXPECT_EQ(encoded.bytes, f.bytes);
    // The DEA weights close the file, alternative fastest: (0,0) (1,0) (2,0) (0,1) (1,1) (2,1).
    EXPECT_EQ(encoded.bytes.size() - f.deaWeightsAt, 6 * 10);
}

TEST(DecisionFile, NewDocumentRoundTripsByteForByte)
{
    const DecisionRecords doc = newDocument();
    const EncodedDecisionFile first = encodeDecisionFile(doc);
    ASSERT_TRUE(first.result.succeeded());

    // Header, status, then the 102 alternative and 93 attribute texts and 31 node numbers.
    qsizetype scoresAt = (2 + 4) + 2 + 2 + (2 + 9) + (2 + 82) + (2 + 3) + 8 + 30;
    // A used slot costs two lengths, the name and the six characters of "(None)": 2 + 2 + 5 + 6 =
    // 15 bytes for "Alt.1". The blank 51st slot costs 4. All slots together take 795 bytes.
    for (int i = 0; i < 51; ++i) // name and description
        scoresAt += 2 + 2 + (i < 50 ? (QString("Alt.") + num(i + 1)).size() + 6 : 0);
    // A used slot has three lengths, "Crit.N", "(None)", the single character "0" and a two-byte
    // node number, 21 bytes for "Crit.1". With the 148 bytes of header and status and the 795 of
    // the alternatives, the scores start at 1,602.
    for (int j = 0; j < 31; ++j) // name, definition, orientation, node
        scoresAt += 2 + 2 + 2 + (j < 30 ? (QString("Crit.") + num(j + 1)).size() + 6 + 1 : 0) + 2;
    // The 31 node numbers are the last thing before the scores and take 62 bytes, so stepping back
    // 62 lands on the first of them.
    EXPECT_EQ(first.bytes.mid(scoresAt - 62, 4), QByteArray("\x02\x00\x03\x00", 4)); // AttCritID 2, 3, ...
    // 1,581 Empty scores of two bytes, then 1,581 zero Doubles.
    EXPECT_EQ(first.bytes.mid(scoresAt, 3162), QByteArray(3162, '\0'));
    EXPECT_EQ(first.bytes.mid(scoresAt + 3162, 12648), QByteArray(12648, '\0'));
    // Then value functions (1,366 + 2 x 341 Empty + 1,054), weights and results, all still blank,
    // and the hierarchy's node count 3.
    const qsizetype functions = 1366 + 2 * 341 * 2 + 1054;
    // Two empty strings, three Empty Variants and three arrays of 31 Doubles: 2 + 6 + 744 + 2 =
    // 754.
    const qsizetype weights = 2 + 3 * 2 + 3 * 31 * 8 + 2;
    // An empty model name, three arrays of 31 Empty Variants and two of 51: 2 + 186 + 204 = 392.
    const qsizetype results = 2 + 3 * 31 * 2 + 2 * 51 * 2;
    const qsizetype hierarchyAt = scoresAt + 3162 + 12648 + functions + weights + results;
    EXPECT_EQ(first.bytes.mid(scoresAt, hierarchyAt - scoresAt), QByteArray(hierarchyAt - scoresAt, '\0'));
    // A non-zero value right after a long run of zeros shows that the sizes above add up. One byte
    // too many or too few anywhere would move the 3.
    EXPECT_EQ(first.bytes.mid(hierarchyAt, 2), QByteArray("\x03\x00", 2));

    DecisionRecords back;
    const DecisionFileResult read = decodeDecisionFile(first.bytes, back);
    ASSERT_EQ(read.status, DecisionFileResult::Status::Ok) << read.message.toStdString();
    EXPECT_EQ(back, doc);
    // Encoding the decoded records again also catches a difference that the comparison of records
    // might treat as equal.
    EXPECT_EQ(encodeDecisionFile(back).bytes, first.bytes);
}

TEST(DecisionFile, OnlyADeaDocumentCarriesWeightsAndThoseAreItsOwn)
{
    // The AUY of the second attribute is the last value of group 13. Setting it to 7.25 gives the
    // file a recognisable end: type code 5, then the Double low byte first.
    DecisionRecords doc = newDocument();
    doc.DecisionFileHeader.AltNum = 3;
    doc.DocABCoords[1].AUY = 7.25;
    const QByteArray lastCoordinate("\x05\x00\x00\x00\x00\x00\x00\x00\x1D\x40", 10);

    for (Integer model : {ModelMAVT, ModelAHP}) {
        doc.DecisionFileHeader.SelMCDAMethod = model;
        const QByteArray bytes = encodeDecisionFile(doc).bytes;
        EXPECT_TRUE(bytes.endsWith(lastCoordinate)) << model; // ends after group 13
    }

    // A DEA document without computed weights still writes AltNum x AttNum Variants, all Empty.
    doc.DecisionFileHeader.SelMCDAMethod = ModelDEA;
    // Three alternatives by two attributes at two bytes for each Empty make the 12 zero bytes
    // expected here.
    const QByteArray none = encodeDecisionFile(doc).bytes;
    EXPECT_TRUE(none.endsWith(lastCoordinate + QByteArray(12, '\0')));
    DecisionRecords read;
    ASSERT_TRUE(decodeDecisionFile(none, read).succeeded());
    EXPECT_EQ(read.DEAAttWeights.count(1), 3);
    EXPECT_EQ(read.DEAAttWeights.count(2), 2);
    for (const Variant& v : read.DEAAttWeights.elements())
        EXPECT_TRUE(v.isEmpty());

    // A matrix of another size (left from a larger computation) gives exactly this document's block.
    doc.DEAAttWeights.redim(0, 4, 0, 4);
    doc.DEAAttWeights(2, 1) = std::int32_t(9);
    doc.DEAAttWeights(3, 0) = std::int32_t(8); // outside 3 alternatives
    const QByteArray own = encodeDecisionFile(doc).bytes;
    // The matrix is 5 x 5, but only the 3 x 2 corner given by the header counts is written. There
    // one Empty of 2 bytes became a Long of 6, hence 4 more. Writing the 8 at (3, 0) as well would
    // make the file longer still.
    EXPECT_EQ(own.size(), none.size() + 4);
    EXPECT_TRUE(own.endsWith(QByteArray("\x03\x00\x09\x00\x00\x00", 6)));
}

TEST(DecisionFile, RefusesADamagedFileAndKeepsTheRecords)
{
    const Fixture f = makeFixture();
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    std::vector<Case> cases;
    // Works on a copy of the fixture, so each case has exactly one damaged field.
    auto patched = [&](const char* what, qsizetype at, int value) {
        QByteArray b = f.bytes;
        patch16(b, at, value);
        cases.push_back({what, b});
    };
    patched("200 alternatives", f.altNumAt, 200);
    // One more than the 51 slots of the arrays. The 32 attributes, 12 sample points and 51 nodes
    // likewise go just past what their arrays hold.
    patched("52 alternatives", f.altNumAt, 52);
    patched("32 attributes", f.attNumAt, 32);
    patched("negative attribute count", f.attNumAt, -1);
    patched("unknown type code of a score", f.scoresAt, 9);
    patched("12 sample points", f.smpSizeAt, 12);
    patched("no criterion node", f.totalCritNumAt, 0);
    patched("51 criterion nodes", f.totalCritNumAt, 51);
    patched("10 compared elements", f.critNumAt, 10);
    patched("unknown type code of a DEA weight", f.deaWeightsAt, 12);
    // Read as 65,535, far more than the bytes left. A length that points past the end counts as
    // damage, whereas a file that stops inside the length itself is only short, as the next test
    // shows.
    patched("string length past the end", f.lastFontAt, 0xFFFF);

    for (const Case& c : cases) {
        DecisionRecords records = sentinel();
        const DecisionFileResult result = decodeDecisionFile(c.bytes, records);
        EXPECT_EQ(result.status, DecisionFileResult::Status::Damaged) << c.what;
        EXPECT_FALSE(result.succeeded()) << c.what;
        EXPECT_TRUE(result.message.startsWith("The decision file is damaged")) << c.what;
        EXPECT_EQ(records, sentinel()) << c.what;
    }
}

TEST(DecisionFile, ReadsAShortFileAsFarAsItGoesAndSaysSo)
{
    const Fixture f = makeFixture();

    // Cut before the DEA weights: they read as Empty.
    DecisionRecords read;
    DecisionFileResult result = decodeDecisionFile(f.bytes.left(f.deaWeightsAt), read);
    EXPECT_EQ(result.status, DecisionFileResult::Status::Short);
    EXPECT_TRUE(result.succeeded() && result.wasShort());
    EXPECT_EQ(result.endedInGroup, 14);
    EXPECT_EQ(read.DocABCoords, f.expected.DocABCoords);
    // The matrix still gets its size from the header counts, although none of its elements were in
    // the file.
    EXPECT_EQ(read.DEAAttWeights.count(1), 3);
    for (const Variant& v : read.DEAAttWeights.elements())
        EXPECT_TRUE(v.isEmpty());

    // Cut inside the scores: the rest is zero, empty and Empty, with no hierarchy node.
    result = decodeDecisionFile(f.bytes.left(f.scoresAt + 2 + 2 + 4 + 10), read);
    EXPECT_EQ(result.status, DecisionFileResult::Status::Short);
    EXPECT_EQ(result.endedInGroup, 5);
    EXPECT_EQ(read.DecisionFileHeader, f.expected.DecisionFileHeader);
    EXPECT_EQ(read.DocScores.AltPScore(0, 0), Variant(QString("12.5")));
    EXPECT_EQ(read.DocScores.AltPScore(1, 0), Variant(9.0));
    EXPECT_TRUE(read.DocScores.AltPScore(2, 1).isEmpty());
    EXPECT_EQ(read.DocValueFunctions, DocValueFunctions{});
    EXPECT_EQ(read.DocHierarchy, DocHierarchy{});

    // A file that ends inside a text's length is short, not damaged.
    result = decodeDecisionFile(f.bytes.left(f.lastFontAt + 1), read);
    EXPECT_EQ(result.status, DecisionFileResult::Status::Short);
    EXPECT_EQ(result.endedInGroup, 12);
}

TEST(DecisionFile, WizardReadsStopAfterTheirGroups)
{
    const Fixture f = makeFixture();

    // The file may end right after the groups a wizard reads: nothing is missing for it.
    DecisionRecords records = sentinel();
    DecisionFileResult result = decodeDecisionFile(f.bytes.left(f.endOfResults), records,
                                                   DecisionFileGroups::ThroughResults);
    EXPECT_EQ(result.status, DecisionFileResult::Status::Ok);
    EXPECT_EQ(records.DocWeights, f.expected.DocWeights);
    EXPECT_EQ(records.DocResults, f.expected.DocResults);
    // A group outside the requested range keeps what the caller had. This differs from a short
    // full read, which blanks the groups it does not reach.
    EXPECT_EQ(records.DocHierarchy, sentinel().DocHierarchy); // later groups untouched

    records = sentinel();
    // The sentinel has no mark in the results, so one is set here to show that a read through the
    // weights leaves that group alone.
    records.DocResults.ResultModel = "kept";
    result = decodeDecisionFile(f.bytes.left(f.endOfWeights), records, DecisionFileGroups::ThroughWeights);
    EXPECT_EQ(result.status, DecisionFileResult::Status::Ok);
    EXPECT_EQ(records.DecisionFileHeader, f.expected.DecisionFileHeader);
    EXPECT_EQ(records.DocValueFunctions, f.expected.DocValueFunctions);
    EXPECT_EQ(records.DocWeights, f.expected.DocWeights);
    EXPECT_EQ(records.DocResults.ResultModel, "kept");

    // Its counts are checked all the same.
    QByteArray bad = f.bytes;
    patch16(bad, f.altNumAt, 200);
    records = sentinel();
    EXPECT_EQ(decodeDecisionFile(bad, records, DecisionFileGroups::ThroughWeights).status,
              DecisionFileResult::Status::Damaged);
    EXPECT_EQ(records, sentinel());
}

TEST(DecisionFile, SavingReplacesTheWholeFileOrNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("CAR.ORX");
    const Fixture f = makeFixture();

    // A longer earlier file leaves no tail behind the new content.
    {
        // Fills the path with more bytes than the new content needs. Overwriting in place without
        // truncating would leave 5,000 of them at the end.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(f.bytes.size() + 5000, 'x'));
    }
    DecisionFileResult result = writeDecisionFile(path, f.expected);
    ASSERT_EQ(result.status, DecisionFileResult::Status::Ok) << result.message.toStdString();
    {
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll(), f.bytes);
    }
    DecisionRecords read;
    EXPECT_EQ(readDecisionFile(path, read).status, DecisionFileResult::Status::Ok);
    EXPECT_EQ(read, f.expected);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"CAR.ORX"}); // no temporary left

    // Records the format cannot hold (a reader would refuse them) are refused and the file stays as it was.
    const std::pair<const char*, void (*)(DecisionRecords&)> unstorable[] = {
        {"40 attributes", [](DecisionRecords& r) { r.DecisionFileHeader.AttNum = 40; }},
        {"52 alternatives", [](DecisionRecords& r) { r.DecisionFileHeader.AltNum = 52; }},
        {"no criterion node", [](DecisionRecords& r) { r.DocHierarchy.TotalCritNum = 0; }},
        {"12 sample points", [](DecisionRecords& r) { r.DocValueFunctions.SmpSize[30] = 12; }},
        {"10 compared elements", [](DecisionRecords& r) { r.DocPCData[3].CritNum = 10; }},
        {"a text too long", [](DecisionRecords& r) { r.DocAlternatives.AltDescription[4] = QString(70000, 'd'); }},
    };
    // Each entry spoils a fresh copy of valid records in one place. SmpSize[30] lies beyond the
    // two attributes in use but is refused too, since all 31 slots go into the file. The text of
    // 70,000 characters exceeds the 65,535 a two-byte length can express.
    for (const auto& [what, spoil] : unstorable) {
        DecisionRecords records = f.expected;
        spoil(records);
        const DecisionFileResult refused = writeDecisionFile(path, records);
        EXPECT_EQ(refused.status, DecisionFileResult::Status::Unstorable) << what;
        EXPECT_TRUE(refused.message.startsWith("The decision cannot be saved")) << what;
    }
    // Reading the file back after all the refusals shows that none of them touched the earlier
    // save.
    EXPECT_EQ(readDecisionFile(path, read).status, DecisionFileResult::Status::Ok);
    EXPECT_EQ(read, f.expected);

    // A folder that does not exist: reported, with the file-system reason.
    const QString missing = dir.filePath("no such folder/CAR.ORX");
    result = writeDecisionFile(missing, f.expected);
    EXPECT_EQ(result.status, DecisionFileResult::Status::FileError);
    EXPECT_NE(result.fileError, QFileDevice::NoError);
    EXPECT_FALSE(result.message.isEmpty());
    result = readDecisionFile(missing, read);
    EXPECT_EQ(result.status, DecisionFileResult::Status::FileError);
    // A file that cannot be opened leaves the caller's records as they were, just like a damaged
    // one.
    EXPECT_EQ(read, f.expected);
}
