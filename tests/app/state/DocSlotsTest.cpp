/*
 * Tests the table of document slots: handing out and reusing slots, growth, clearing or resetting
 * a slot's records, and sorting attributes into benefit and cost lists. The table and the lists in
 * AttGroups are global, so the fixture calls InitDocSlots before each of its tests. A test claims
 * a slot with GetFreeDocIndex before it reaches the records through docSlot. Closing a window is
 * imitated by setting IsFree; no window is made here.
 */
#include <state/DocSlots.h>

#include <gtest/gtest.h>

using namespace state;
using platform::Variant;

namespace {

class DocSlotsTest : public ::testing::Test {
protected:
    // DocSlots outlives a test, so without this call the slots claimed by one test would still be
    // there in the next.
    void SetUp() override { InitDocSlots(); }

    // Writes the texts from index 0 and sets AttNum to how many there are. Texts of a longer
    // earlier call stay in the array, so AttNum alone tells which ones count.
    static void setOrientations(int slot, std::initializer_list<const char*> texts)
    {
        common::DecisionRecords& r = docSlot(slot).records;
        r.DecisionFileHeader.AttNum = static_cast<Integer>(texts.size());
        int j = 0;
        for (const char* t : texts)
            r.DocAttributes.AttProperty[j++] = QString::fromLatin1(t);
    }
};

} // namespace

TEST_F(DocSlotsTest, HandsOutSlotsLowestFreeFirstAndGrowsByOne)
{
    ASSERT_EQ(DocSlots.size(), 1u); // only the spare element at start-up
    EXPECT_FALSE(IsAnyDocumentOpen());

    EXPECT_EQ(GetFreeDocIndex(), 0);
    EXPECT_EQ(DocSlots.size(), 2u); // bounds 0 to 1
    EXPECT_TRUE(IsAnyDocumentOpen());
    EXPECT_EQ(GetFreeDocIndex(), 1);
    EXPECT_EQ(DocSlots.size(), 3u);
    EXPECT_EQ(GetFreeDocIndex(), 2);
    EXPECT_EQ(DocSlots.size(), 4u);

    docSlot(1).state.IsFree = true; // its window closed
    EXPECT_EQ(CountDocumentsInUse(), 2);
    // Slot 1 is free below the spare element 3, so it is taken again and the table does not grow.
    EXPECT_EQ(GetFreeDocIndex(), 1);
    EXPECT_FALSE(docSlot(1).state.IsFree);
    EXPECT_EQ(DocSlots.size(), 4u); // bounds stay 0 to 3

    docSlot(2).state.IsFree = true;
    docSlot(0).state.IsFree = true;
    // Slots come back lowest first whatever the order they were freed in. With 0 and 2 taken, the
    // spare element 3 is used and a new spare makes the size 5.
    EXPECT_EQ(GetFreeDocIndex(), 0);
    EXPECT_EQ(GetFreeDocIndex(), 2);
    EXPECT_EQ(GetFreeDocIndex(), 3);
    EXPECT_EQ(DocSlots.size(), 5u);
}

TEST_F(DocSlotsTest, NoDocumentIsOpenOnceEveryWindowHasClosed)
{
    const int a = GetFreeDocIndex();
    const int b = GetFreeDocIndex();
    docSlot(a).state.IsFree = true;
    EXPECT_TRUE(IsAnyDocumentOpen());
    EXPECT_EQ(CountDocumentsInUse(), 1);
    docSlot(b).state.IsFree = true;
    EXPECT_FALSE(IsAnyDocumentOpen());
    EXPECT_EQ(CountDocumentsInUse(), 0);
    // The spare element never counts, whatever it holds.
    DocSlots.back().state.IsFree = false;
    EXPECT_FALSE(IsAnyDocumentOpen());
}

TEST_F(DocSlotsTest, GrowingKeepsRecordsAndAReusedSlotCanStartFresh)
{
    const int first = GetFreeDocIndex();
    docSlot(first).records.DecisionFileHeader.DecisionTitle = "Car";
    docSlot(first).records.DocScores.AltPScore(4, 2) = 12.5;
    docSlot(first).records.DEAAttWeights.redim(0, 1, 0, 1);
    // Two more slots enlarge the table from 2 to 4 elements; the records of the first must survive
    // both steps.
    GetFreeDocIndex();
    GetFreeDocIndex();
    EXPECT_EQ(docSlot(first).records.DecisionFileHeader.DecisionTitle, "Car");

    // A reused slot holds what its last document left ...
    docSlot(first).state.IsFree = true;
    ASSERT_EQ(GetFreeDocIndex(), first);
    EXPECT_EQ(docSlot(first).records.DocScores.AltPScore(4, 2), Variant(12.5));
    // ... until the operation that fills it asks for fresh records.
    docSlot(first).state.FileFolder = "/decisions/";
    ResetDocumentRecords(first);
    EXPECT_EQ(docSlot(first).records, common::DecisionRecords{});
    EXPECT_TRUE(docSlot(first).records.DocScores.AltPScore(4, 2).isEmpty());
    // The array was dimensioned 2 by 2 above; after the reset it has no dimensions at all, not
    // merely empty cells.
    EXPECT_EQ(docSlot(first).records.DEAAttWeights.dims(), 0);
    EXPECT_FALSE(docSlot(first).state.IsFree);
    EXPECT_EQ(docSlot(first).state.FileFolder, "/decisions/"); // bookkeeping is not a record
}

TEST_F(DocSlotsTest, SplitsTheAttributesByOrientation)
{
    const int slot = GetFreeDocIndex();
    setOrientations(slot, {"0", "1", "0"});
    BuildOrientationLists(slot);
    EXPECT_EQ(AttGroups::BenefitAttNum, 2);
    // Each list is one element longer than its count. The last 0 is the spare element and not
    // attribute 0, so a reader must stop at BenefitAttNum.
    EXPECT_EQ(AttGroups::BenefitAttIDs, (std::vector<Integer>{0, 2, 0}));
    EXPECT_EQ(AttGroups::CostAttNum, 1);
    EXPECT_EQ(AttGroups::CostAttIDs, (std::vector<Integer>{1, 0}));
    EXPECT_EQ(CountAttByOrientation(slot, 0), 2);
    EXPECT_EQ(CountAttByOrientation(slot, 1), 1);

    // Texts the program never writes: the leading number decides the group; the strict conversion
    // matches only whole numbers.
    setOrientations(slot, {" 0", "0.0", "x", "1x", "2", ""});
    // A text without a leading number counts as 0 and so as a benefit.
    EXPECT_EQ(CountBenefitAtts(slot), 4); // " 0", "0.0", "x", ""
    // Only " 0" and "0.0" convert to 0 as a whole; "x" and "" match no orientation, and "1x" does
    // not match 1.
    EXPECT_EQ(CountAttByOrientation(slot, 0), 2);
    EXPECT_EQ(CountAttByOrientation(slot, 1), 0);
    EXPECT_EQ(CountAttByOrientation(slot, 2), 1);
    BuildOrientationLists(slot);
    EXPECT_EQ(AttGroups::BenefitAttIDs, (std::vector<Integer>{0, 1, 2, 5, 0}));
    // "1x" and "2" have leading numbers other than 0, so both are costs, though the strict count
    // for 1 above is 0.
    EXPECT_EQ(AttGroups::CostAttIDs, (std::vector<Integer>{3, 4, 0}));

    // No attributes: both lists hold only the spare element.
    setOrientations(slot, {});
    BuildOrientationLists(slot);
    EXPECT_EQ(AttGroups::BenefitAttNum, 0);
    EXPECT_EQ(AttGroups::CostAttNum, 0);
    EXPECT_EQ(AttGroups::BenefitAttIDs, std::vector<Integer>{0});
    EXPECT_EQ(AttGroups::CostAttIDs, std::vector<Integer>{0});
}

TEST(StripTrailingPoint, RemovesOneFinalPoint)
{
    // One point goes, and only from the end: "12.." keeps its first one.
    const std::pair<QString, QString> cases[] = {
        {"12.", "12"}, {"12.5", "12.5"}, {"", ""}, {".", ""}, {"12..", "12."}, {"1,234.", "1,234"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(StripTrailingPoint(in), out) << in.toStdString();
}

TEST_F(DocSlotsTest, ClearingEmptiesExactlyTheClosingDocumentsBlock)
{
    const int slot = GetFreeDocIndex();
    common::DecisionRecords& r = docSlot(slot).records;
    r.DecisionFileHeader = {"2000", "r1", "r2", "Car", "Pick", "text \u00A4 ", common::ModelDEA, 4, 2, 3};
    r.DocStatus = {70, 1, -1, 1, 3, -1, {200, 1e-9}, 0.001};
    // The scores fill 4 alternatives by 3 attributes, one more each way than the header counts, so
    // a clear that ran past the counts would show.
    for (int a = 0; a < 4; ++a)
        for (int j = 0; j < 3; ++j)
            r.DocScores.AltPScore(a, j) = double(10 * a + j);
    r.DocAlternatives.AltName[0] = "Alt.1";
    r.DocValues.AttVData(0, 0) = 0.5;

    ClearDocumentData(slot);

    const common::DecisionFileHeader& h = r.DecisionFileHeader;
    EXPECT_EQ(h.AltNum, 0);
    EXPECT_EQ(h.AttNum, 0);
    EXPECT_EQ(h.CritCount, 0);
    EXPECT_TRUE(h.Reserved2.isEmpty() && h.SituationText.isEmpty() && h.DecisionGoal.isEmpty()
                && h.DecisionTitle.isEmpty());
    EXPECT_EQ(h.FormatTag, "2000");
    EXPECT_EQ(h.Reserved1, "r1");
    EXPECT_EQ(h.SelMCDAMethod, common::ModelDEA);

    // The first six fields go to 0, while the nested pair and the last number keep what they were
    // given.
    EXPECT_EQ(r.DocStatus, (common::DocStatus{0, 0, 0, 0, 0, 0, {200, 1e-9}, 0.001}));

    // 3 alternatives by 2 attributes become "" (not Empty); alternative 3 and attribute 2 keep theirs.
    for (int a = 0; a < 4; ++a)
        for (int j = 0; j < 3; ++j) {
            const Variant expected = a < 3 && j < 2 ? Variant(QString("")) : Variant(double(10 * a + j));
            EXPECT_EQ(r.DocScores.AltPScore(a, j), expected) << a << "," << j;
        }
    EXPECT_EQ(r.DocAlternatives.AltName[0], "Alt.1");
    EXPECT_EQ(r.DocValues.AttVData(0, 0), 0.5);

    // With the counts now 0, clearing again touches no score.
    ClearDocumentData(slot);
    EXPECT_EQ(r.DocScores.AltPScore(3, 2), Variant(32.0));
    EXPECT_EQ(r.DocScores.AltPScore(0, 0), Variant(QString("")));
}
