// The alternatives' rules on plain data: the records kept in line on insertion and removal, the row of
// boxes and its paging, the duplicate-name check of the dialog, and the tables refilled by stage.
#include <document/AltBoxRow.h>
#include <document/AltNameCheck.h>
#include <document/RefreshTablesAfterEdit.h>
#include <document/ShiftAltArrays.h>

#include <gtest/gtest.h>

using namespace document;
using platform::Variant;

namespace {

// The fixture also fills column 3, one past this count, so that a shift running beyond AttNum
// would show.
constexpr int Attributes = 3;

// Hundreds tell the alternative and units the attribute, so a cell shows where it came from: Q's
// third score, score(1, 2), is 202 and its value 2.2.
Variant score(int source, int t) { return Variant(100.0 * (source + 1) + t); }
double value(int source, int t) { return (source + 1) + t / 10.0; }

// P, Q, R and S with distinct scores and values on three attributes, and a stale fifth element T that
// no alternative uses; a score on a fourth attribute, which the document does not have, must stay put.
common::DecisionRecords fixture(int altNum)
{
    // All five elements are filled whatever altNum says, because a test passes the count as it
    // stands after the insertion or removal.
    common::DecisionRecords records;
    records.DecisionFileHeader.AttNum = Attributes;
    records.DecisionFileHeader.AltNum = static_cast<common::Integer>(altNum);
    const char* names[] = {"P", "Q", "R", "S", "T"};
    for (int a = 0; a < 5; ++a) {
        records.DocAlternatives.AltName[a] = QString::fromLatin1(names[a]);
        records.DocAlternatives.AltDescription[a] = QStringLiteral("about ") + QString::fromLatin1(names[a]);
        for (int t = 0; t < Attributes + 1; ++t) {
            records.DocScores.AltPScore(a, t) = score(a, t);
            records.DocValues.AttVData(a, t) = value(a, t);
        }
    }
    return records;
}

// One call and what all five elements must hold afterwards. The position counts from 1 but rows
// holds 0-based sources: in "delete Q" position 2 is element 1, and rows {0, 2, 3, -1, 4} says
// that element 1 now carries R's figures.
struct ShiftCase {
    const char* what;
    int altNum;     // the count the caller has already set
    int position;
    const char* action;
    std::array<const char*, 5> names;
    std::array<const char*, 5> descriptions;
    std::array<int, 5> rows; // whose scores and values each element holds; -1 cleared ("" and 0)
};

TEST(ShiftAltArrays, KeepsNamesDescriptionsScoresAndValuesWithTheirAlternatives)
{
    // In "insert ahead of Q" the count is already 5: Q, R and S move up one, S overwriting the
    // stale T, and element 1 is cleared. In "delete Q" the count is already 3: R and S move down,
    // element 3, just past the count, is reset to "Alt.4", and T stays in element 4. A removal may
    // therefore name position count + 1, as "delete the last" does. An unknown action or a
    // position out of range must change nothing.
    const ShiftCase cases[] = {
        {"insert ahead of Q", 5, 2, "Add", {"P", "Alt.2", "Q", "R", "S"},
         {"about P", "[none]", "about Q", "about R", "about S"}, {0, -1, 1, 2, 3}},
        {"insert at the end", 5, 5, "Add", {"P", "Q", "R", "S", "Alt.5"},
         {"about P", "about Q", "about R", "about S", "[none]"}, {0, 1, 2, 3, -1}},
        {"insert first", 5, 1, "Add", {"Alt.1", "P", "Q", "R", "S"},
         {"[none]", "about P", "about Q", "about R", "about S"}, {-1, 0, 1, 2, 3}},
        {"delete Q", 3, 2, "Delete", {"P", "R", "S", "Alt.4", "T"},
         {"about P", "about R", "about S", "[none]", "about T"}, {0, 2, 3, -1, 4}},
        {"delete the last", 3, 4, "Delete", {"P", "Q", "R", "Alt.4", "T"},
         {"about P", "about Q", "about R", "[none]", "about T"}, {0, 1, 2, -1, 4}},
        {"unknown action", 4, 2, "Insert", {"P", "Q", "R", "S", "T"},
         {"about P", "about Q", "about R", "about S", "about T"}, {0, 1, 2, 3, 4}},
        {"insert at position 0", 5, 0, "Add", {"P", "Q", "R", "S", "T"},
         {"about P", "about Q", "about R", "about S", "about T"}, {0, 1, 2, 3, 4}},
        {"insert beyond the count", 5, 6, "Add", {"P", "Q", "R", "S", "T"},
         {"about P", "about Q", "about R", "about S", "about T"}, {0, 1, 2, 3, 4}},
        {"delete at position 0", 3, 0, "Delete", {"P", "Q", "R", "S", "T"},
         {"about P", "about Q", "about R", "about S", "about T"}, {0, 1, 2, 3, 4}},
    };
    for (const ShiftCase& c : cases) {
        SCOPED_TRACE(c.what);
        common::DecisionRecords records = fixture(c.altNum);
        ShiftAltArrays(records, c.position, QString::fromLatin1(c.action));
        EXPECT_EQ(records.DecisionFileHeader.AltNum, c.altNum) << "the count is the caller's";
        // Runs over all five elements, not just AltNum of them, because the element reset by a
        // removal and the untouched T lie beyond the count.
        for (int a = 0; a < 5; ++a) {
            EXPECT_EQ(records.DocAlternatives.AltName[a], QString::fromLatin1(c.names[a])) << a;
            EXPECT_EQ(records.DocAlternatives.AltDescription[a], QString::fromLatin1(c.descriptions[a])) << a;
            for (int t = 0; t < Attributes; ++t) {
                const int source = c.rows[a];
                EXPECT_EQ(records.DocScores.AltPScore(a, t), source < 0 ? Variant(QString()) : score(source, t))
                    << "alternative " << a << ", attribute " << t;
                // Exact equality is meant: a shift copies the double, and value() computes the
                // expected one by the expression that filled the fixture.
                EXPECT_EQ(records.DocValues.AttVData(a, t), source < 0 ? 0.0 : value(source, t))
                    << "alternative " << a << ", attribute " << t;
            }
            EXPECT_EQ(records.DocScores.AltPScore(a, Attributes), score(a, Attributes)) << "beyond AttNum";
            EXPECT_EQ(records.DocValues.AttVData(a, Attributes), value(a, Attributes)) << "beyond AttNum";
        }
    }
}

TEST(ShiftAltArrays, AClearedScoreIsAnEmptyTextNotAnUnsetValue)
{
    common::DecisionRecords records = fixture(5);
    ShiftAltArrays(records, 2, QStringLiteral("Add"));
    // Asks for the type itself: a cleared score is a string without characters, for which
    // isEmpty() must be false.
    EXPECT_TRUE(records.DocScores.AltPScore(1, 0).isString());
    EXPECT_FALSE(records.DocScores.AltPScore(1, 0).isEmpty());
}

TEST(ShiftAltArrays, NeverWritesBeyondTheFiftyOneAlternatives)
{
    // The full records: the 51st alternative inserted first and the 51st removed.
    common::DecisionRecords records;
    records.DecisionFileHeader.AttNum = 31;
    for (int a = 0; a < 51; ++a)
        records.DocAlternatives.AltName[a] = QStringLiteral("N%1").arg(a);
    records.DecisionFileHeader.AltNum = 51;
    // N0 to N49 move up one and N50 drops out, as there is no 52nd element to take it.
    ShiftAltArrays(records, 1, QStringLiteral("Add"));
    EXPECT_EQ(records.DocAlternatives.AltName[0], "Alt.1");
    EXPECT_EQ(records.DocAlternatives.AltName[50], "N49");
    records.DecisionFileHeader.AltNum = 50;
    // The position is one past the count of 50, so nothing moves and only element 50 is reset.
    // With 31 attributes, (50, 30) is its last score.
    ShiftAltArrays(records, 51, QStringLiteral("Delete"));
    EXPECT_EQ(records.DocAlternatives.AltName[50], "Alt.51");
    EXPECT_EQ(records.DocScores.AltPScore(50, 30), Variant(QString()));

    // A count the records cannot hold changes nothing.
    const common::DecisionRecords before = records;
    // Both calls would reach element 51, one past the last. The removal's position is again count
    // + 1, so only the size limit can turn it away.
    records.DecisionFileHeader.AltNum = 52;
    ShiftAltArrays(records, 52, QStringLiteral("Add"));
    records.DecisionFileHeader.AltNum = 51;
    ShiftAltArrays(records, 52, QStringLiteral("Delete"));
    // The test changed the count itself, so it is put back before the whole records are compared.
    records.DecisionFileHeader.AltNum = before.DecisionFileHeader.AltNum;
    EXPECT_EQ(records, before);
}

// The panel of the worked examples: 5535 wide, the add toolbar 435, "<<" at 435 and "<" at 750, both 315
// wide, ">" at 4845: home is 1125.
AltPanelGeometry panel(double width = 5535)
{
    // Home is the right edge of "<" plus the gap between boxes: 750 + 315 + 60 = 1125.
    return {width, 435, 750, 315, 4845};
}

TEST(ArrangeAltRow, CentresARowThatFitsAndStartsAtHomeWithPagingOtherwise)
{
    struct Case {
        const char* what;
        double panelWidth;
        int altNum;
        AltRowStart expected;
    };
    // The expected places agree with 500 a box: three take 1500 and (5535 + 435 - 1500) / 2 =
    // 2235; seven take 3500 and give 1235. The free width is 3840 at 5535 and 340 less at 5195,
    // exactly the 3500 that seven need, which already counts as not fitting.
    const Case cases[] = {
        {"three fit, centred", 5535, 3, {2235, false}},
        {"seven fit: 3500 below 3840", 5535, 7, {1235, false}},
        {"eight do not fit", 5535, 8, {1125, true}},
        {"free exactly 3500 does not fit", 5195, 7, {1125, true}},
        {"a half rounds to even before halving: 4470.5 gives 2235", 5535.5, 3, {2235, false}},
        {"4471.5 gives 2236", 5536.5, 3, {2236, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ArrangeAltRow(panel(c.panelWidth), c.altNum), c.expected);
    }
}

TEST(ArrangeAltRow, BoxesFollowTheFirst60Apart)
{
    // The zeros are there to be overwritten. Each left edge is the previous one plus that box's
    // width plus 60: 2235 + 435 + 60 = 2730, and after the wider third box 3225 + 500 + 60 = 3785.
    std::vector<AltBoxPlace> row = {{2235, 90, 435}, {0, 0, 435}, {0, 0, 500}, {0, 0, 435}};
    FollowAltBoxes(row);
    EXPECT_EQ(row[0], (AltBoxPlace{2235, 90, 435})) << "the first keeps its place";
    EXPECT_EQ(row[1], (AltBoxPlace{2730, 30, 435}));
    EXPECT_EQ(row[2], (AltBoxPlace{3225, 30, 500}));
    EXPECT_EQ(row[3], (AltBoxPlace{3785, 30, 435}));
}

std::vector<AltBoxPlace> eightFrom(double firstLeft)
{
    // Boxes 435 wide stand 495 apart, so box 8 lies 7 x 495 = 3465 right of box 1: at 4590 when
    // the row is at home.
    std::vector<AltBoxPlace> row(8, AltBoxPlace{0, 0, 435});
    row[0] = {firstLeft, 30, 435};
    FollowAltBoxes(row);
    return row;
}

TEST(PageAltBoxes, TheFourButtonsWalkEightBoxesBetweenHomeAndTheEnd)
{
    using Rule = bool (*)(std::vector<AltBoxPlace>&, const AltPanelGeometry&);
    // A single step is 495. At home box 8 ends at 4590 + 435 = 5025, beyond ">" at 4845, so ">"
    // moves the row; from 4095 it ends at 4530 and neither ">" nor ">>" does. ">>" leaves box 8 a
    // gap short of ">": 4845 - 60 - 435 = 4350, which puts box 1 at 885. "<" then passes home, 885
    // + 495 = 1380, and from there both back buttons rest.
    struct Step {
        const char* what;
        Rule rule;
        bool moves;
        double firstLeft; // box 1 afterwards
        double lastLeft;  // box 8 afterwards
    };
    // Each step starts where the one before it left the row.
    const Step steps[] = {
        {"\"<\" at home", PageAltBoxesBack, false, 1125, 4590},
        {"\"<<\" at home", PageAltBoxesBackFast, false, 1125, 4590},
        {"\">\"", PageAltBoxesGo, true, 630, 4095},
        {"\">\" with the last box in view", PageAltBoxesGo, false, 630, 4095},
        {"\">>\" with the last box in view", PageAltBoxesGoFast, false, 630, 4095},
        {"\"<<\"", PageAltBoxesBackFast, true, 1125, 4590},
        {"\">>\" from home", PageAltBoxesGoFast, true, 885, 4350},
        {"\"<\" from the end", PageAltBoxesBack, true, 1380, 4845},
        {"\"<\" right of home does nothing", PageAltBoxesBack, false, 1380, 4845},
        {"\"<<\" right of home does nothing", PageAltBoxesBackFast, false, 1380, 4845},
    };
    std::vector<AltBoxPlace> row = eightFrom(1125);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        EXPECT_EQ(step.rule(row, panel()), step.moves);
        EXPECT_DOUBLE_EQ(row.front().left, step.firstLeft);
        EXPECT_DOUBLE_EQ(row.back().left, step.lastLeft);
        // Spacing and top must hold after refused steps too, so a rule that returns false may not
        // have moved part of the row.
        for (std::size_t k = 1; k < row.size(); ++k) {
            EXPECT_DOUBLE_EQ(row[k].left, row[k - 1].left + 495) << k;
            EXPECT_DOUBLE_EQ(row[k].top, 30) << k;
        }
    }
}

TEST(PageAltBoxes, TheBoxMovedFirstKeepsItsTop)
{
    std::vector<AltBoxPlace> row = eightFrom(1125);
    // Tops other than 30 show which end a rule places itself: that box keeps its top, and those
    // lined up from it get 30. ">" starts from box 1.
    row.front().top = 75;
    row.back().top = 90;
    ASSERT_TRUE(PageAltBoxesGo(row, panel()));
    EXPECT_DOUBLE_EQ(row.front().top, 75);
    EXPECT_DOUBLE_EQ(row.back().top, 30);
    // "<<" brings the row home so that ">>" has somewhere to go. It lines up from box 1 as well,
    // hence box 8 is marked anew below.
    ASSERT_TRUE(PageAltBoxesBackFast(row, panel()));
    row.back().top = 90;
    // ">>" starts from box 8, so now box 1 loses its 75.
    ASSERT_TRUE(PageAltBoxesGoFast(row, panel()));
    EXPECT_DOUBLE_EQ(row.back().top, 90);
    EXPECT_DOUBLE_EQ(row.front().top, 30);
}

TEST(DuplicateAltName, FirstOtherAlternativeWithTheTrimmedNameInAnyCase)
{
    common::DocAlternatives alternatives;
    const char* names[] = {"Alt.1", "Alt.2", "Volvo ", "", "volvo", "Saab"};
    for (int i = 0; i < 6; ++i)
        alternatives.AltName[i] = QString::fromLatin1(names[i]);
    struct Case {
        const char* what;
        int selected;
        const char* nameBox;
        int duplicate;
    };
    // With "Saab" selected, "Volvo" passes element 2, whose stored trailing space counts, and
    // matches element 4. With element 4 itself selected, no match is left.
    const Case cases[] = {
        {"another's name in other letters", 1, "ALT.1", 0},
        {"its own name is no duplicate", 0, "Alt.1", -1},
        {"the typed name is trimmed", 1, "  alt.1  ", 0},
        {"stored names are not trimmed: \"Volvo \" is no match", 5, "Volvo", 4},
        {"the selected entry is skipped", 4, "VOLVO", -1},
        {"an empty name box duplicates an empty name", 0, "   ", 3},
        {"no match", 0, "Skoda", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FindDuplicateAltName(alternatives, 6, c.selected, QString::fromLatin1(c.nameBox)), c.duplicate);
    }
    // The empty name in element 3 would match, but a count of 3 covers elements 0 to 2 only.
    EXPECT_EQ(FindDuplicateAltName(alternatives, 3, 0, QString()), -1) << "alternative 3 lies beyond the count";
}

TEST(DuplicateAltName, MessageNamesTheOrdinal)
{
    // The argument is the 0-based index that the search returns, so 0 reads "1st" and 10 reads
    // "11th".
    const std::pair<int, const char*> cases[] = {{0, "1st"}, {1, "2nd"}, {2, "3rd"}, {3, "4th"},
                                                 {10, "11th"}, {20, "21th"}, {21, "22th"}, {22, "23th"}};
    for (const auto& [j, ordinal] : cases)
        EXPECT_EQ(DuplicateAltNameMessage(j), QStringLiteral("The entered name is the same as the ") + ordinal
                                                  + QStringLiteral(" alternative's name!\rPlease use other name for "
                                                                   "the current alternative."));
}

TEST(RefreshTablesAfterEdit, TheStageChoosesTheTablesFilledAgain)
{
    using T = DocTable;
    const std::vector<T> all = {T::Decision, T::Value, T::ValueJudgement, T::Results};
    // The vectors compare in order, so the sequence of the tables is checked too. Stage 60 leaves
    // out the results, and 35, between two stages, gives nothing rather than the tables of stage
    // 30.
    const std::pair<int, std::vector<T>> cases[] = {
        {0, {}},  {10, {}},  {20, {}}, {30, {T::Decision}}, {40, all}, {50, all},
        {60, {T::Decision, T::Value, T::ValueJudgement}}, {70, all}, {80, all}, {90, {}}, {35, {}},
    };
    for (const auto& [stage, tables] : cases)
        EXPECT_EQ(TablesRefreshedAfterEdit(stage), tables) << "stage " << stage;
}

} // namespace
