// The tables' rules that need no window: the one mapping between cells and scores in every arrangement,
// texts and widths, the arrangement commands' transitions, the in-cell editor's moves and decimal point,
// and the checks before a value table is built.
#include <state/DocSlots.h>
#include <state/ScoreCells.h>
#include <tables/CellEditor.h>
#include <tables/TableRules.h>

#include <gtest/gtest.h>

using platform::Variant;
using state::ScoreIndex;
using state::TableCell;

namespace {

// Checks the mapping in both directions. Arrangements 0 and 2 put attributes in rows and
// alternatives in columns, 1 and 3 the other way round; 2 and 3 also group the attributes by
// orientation. Row 0 and column 0 hold headings, so two alternatives and three attributes need 4
// by 3 or 3 by 4 cells.
TEST(ScoreCellMapping, EveryArrangementWithCostBenefitCost)
{
    // Three attributes oriented cost, benefit, cost: grouped, the benefit attribute 1 comes first.
    state::InitDocSlots();
    // The slots are shared by the whole program, so they are reset before one is taken and again
    // at the end of the test, which leaves no document behind for other tests.
    const int slot = state::GetFreeDocIndex();
    common::DecisionRecords& r = state::docSlot(slot).records;
    r.DecisionFileHeader.AttNum = 3;
    r.DecisionFileHeader.AltNum = 2;
    r.DocAttributes.AttProperty[0] = QStringLiteral("1");
    r.DocAttributes.AttProperty[1] = QStringLiteral("0");
    r.DocAttributes.AttProperty[2] = QStringLiteral("1");

    struct Case {
        int arrangement;
        // The attribute index at each table position, so {1, 0, 2} shows attribute 1 first.
        std::vector<int> order;
        TableCell size;
        TableCell cell;
        ScoreIndex score; // of that cell
    };
    // A cell is row then column, a score is alternative then attribute. In arrangement 2, cell {1,
    // 2} is position 0 in the column of alternative 1; order[0] is 1, which gives score {1, 1}. In
    // arrangement 3, cell {2, 2} is alternative 1 at position 1; order[1] is 0, which gives {1,
    // 0}.
    const Case cases[] = {
        {0, {0, 1, 2}, {4, 3}, {2, 1}, {0, 1}},
        {1, {0, 1, 2}, {3, 4}, {2, 1}, {1, 0}},
        {2, {1, 0, 2}, {4, 3}, {1, 2}, {1, 1}},
        {2, {1, 0, 2}, {4, 3}, {3, 1}, {0, 2}},
        {3, {1, 0, 2}, {3, 4}, {2, 2}, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arrangement);
        const std::vector<int> order = state::TableAttributeOrder(c.arrangement, r.DocAttributes, 3);
        EXPECT_EQ(order, c.order);
        EXPECT_EQ(state::TableSize(c.arrangement, 2, 3), c.size);
        EXPECT_EQ(state::ScoreAtCell(c.arrangement, c.cell, order), c.score);
        // Every score cell maps back to the cell its score is written to.
        for (int a = 0; a < 2; ++a)
            for (int p = 0; p < 3; ++p) {
                // ScoreCell takes the position p in the table, not the attribute's index, so the
                // score expected back goes through order[p].
                const TableCell cell = *state::ScoreCell(c.arrangement, a, p);
                EXPECT_EQ(state::ScoreAtCell(c.arrangement, cell, order), (ScoreIndex{a, order[static_cast<std::size_t>(p)]}));
            }
        // Heading cells give no score, neither in the top row nor in the first column.
        EXPECT_FALSE(state::ScoreAtCell(c.arrangement, {0, 1}, order));
        EXPECT_FALSE(state::ScoreAtCell(c.arrangement, {1, 0}, order));
    }
    // Arrangements run from 0 to 3. Outside that range the size is absent and the order is empty.
    EXPECT_FALSE(state::TableSize(4, 2, 3));
    EXPECT_TRUE(state::TableAttributeOrder(7, r.DocAttributes, 3).empty());
    state::InitDocSlots();
}

// Scores show as short as they can, 3.0 as "3", and texts pass unchanged, even "1,5". Values have
// two decimals and a thousands separator. An Empty score gives an empty text and not "0", so a gap
// stays visible.
TEST(TableTexts, HeadingsScoresAndValues)
{
    EXPECT_EQ(tables::HeadingText(QStringLiteral("  Price ")), QStringLiteral("      Price"));
    EXPECT_EQ(tables::ScoreText(Variant()), QString());
    EXPECT_EQ(tables::ScoreText(Variant(12.5)), QStringLiteral("12.5"));
    EXPECT_EQ(tables::ScoreText(Variant(3.0)), QStringLiteral("3"));
    EXPECT_EQ(tables::ScoreText(Variant(QStringLiteral("abc"))), QStringLiteral("abc"));
    EXPECT_EQ(tables::ScoreText(Variant(QStringLiteral("1,5"))), QStringLiteral("1,5"));
    EXPECT_EQ(tables::ValueText(0.5), QStringLiteral("0.50"));
    EXPECT_EQ(tables::ValueText(1), QStringLiteral("1.00"));
    EXPECT_EQ(tables::ValueText(0), QStringLiteral("0.00"));
    EXPECT_EQ(tables::ValueText(100), QStringLiteral("100.00"));
    EXPECT_EQ(tables::ValueText(1234.5), QStringLiteral("1,234.50"));
}

TEST(TableWidths, ColumnsAndNames)
{
    // A column gets a seventh of the width, rounded to the nearest whole number: 7003 / 7 is about
    // 1000.43 and gives 1000, 7004 / 7 is about 1000.57 and gives 1001.
    EXPECT_EQ(tables::DecisionColumnWidth(7000), 1000);
    EXPECT_EQ(tables::DecisionColumnWidth(7003), 1000);
    EXPECT_EQ(tables::DecisionColumnWidth(7004), 1001);
    // The width is length times character width with a floor of 1500: 3 * 120 = 360 is raised to
    // it, 20 * 120 = 2400 stays.
    EXPECT_EQ(tables::NameColumnWidth(3, 120), 1500);
    EXPECT_EQ(tables::NameColumnWidth(20, 120), 2400);
    const std::array<QString, 3> names = {QStringLiteral("  abc  "), QStringLiteral("abcdefg"), QStringLiteral("longest name")};
    // The second argument limits how many names are looked at, so the 12 characters of the third
    // name count from 3 on, and a count of 0 gives 0.
    EXPECT_EQ(tables::LongestName(names, 2), 7);
    EXPECT_EQ(tables::LongestName(names, 3), 12);
    EXPECT_EQ(tables::LongestName(names, 0), 0);
}

TEST(TableArrangements, Transitions)
{
    using tables::Arrangement;
    struct Case {
        Arrangement from;
        Arrangement pivot, group, normal;
    };
    // Each pair is TablePivoted, then TableArrangement. Grouping adds 2 to an ungrouped
    // arrangement and the normal order takes it away again; both keep the pivot flag and change
    // nothing when repeated. Pivoting an unpivoted table leads to {1, 1} from every arrangement,
    // so {0, 2} pivoted twice ends at {0, 0}.
    const Case cases[] = {
        {{0, 0}, {1, 1}, {0, 2}, {0, 0}},
        {{0, 1}, {1, 1}, {0, 3}, {0, 1}},
        {{0, 2}, {1, 1}, {0, 2}, {0, 0}},
        {{0, 3}, {1, 1}, {0, 3}, {0, 1}},
        {{1, 0}, {0, 0}, {1, 2}, {1, 0}},
        {{1, 1}, {0, 0}, {1, 3}, {1, 1}},
        {{1, 2}, {0, 2}, {1, 2}, {1, 0}},
        {{1, 3}, {0, 2}, {1, 3}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pivoted " << c.from.TablePivoted << ", arrangement " << c.from.TableArrangement);
        EXPECT_EQ(tables::PivotTable(c.from), c.pivot);
        EXPECT_EQ(tables::GroupAttributes(c.from), c.group);
        EXPECT_EQ(tables::ArrangeAttributesNormal(c.from), c.normal);
    }
}

// Keys 37 to 40 are left, up, right and down. Down and right wrap past the last cell to the first
// one that is not fixed, within the same column or row; up and left stop there. Enter (13) moves
// nothing.
TEST(CellEditorMoves, WrapDownAndRightStopUpAndLeft)
{
    struct Case {
        TableCell from;
        int key;
        TableCell to;
    };
    // A table of rows 0 to 3 and columns 0 to 4, one fixed row and column.
    const Case cases[] = {
        {{2, 3}, 40, {3, 3}}, {{3, 3}, 40, {1, 3}}, {{2, 3}, 38, {1, 3}}, {{1, 3}, 38, {1, 3}},
        {{2, 3}, 37, {2, 2}}, {{2, 1}, 37, {2, 1}}, {{2, 3}, 39, {2, 4}}, {{2, 4}, 39, {2, 1}},
        {{2, 3}, 13, {2, 3}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tables::NextEditorCell(c.from, 4, 5, 1, 1, c.key), c.to) << "key " << c.key;
}

// The second argument is the caret position and the result the index of the point to remove. It is
// the point in front of the caret, provided the text holds another one, so a point just typed
// gives way and the earlier one stays.
TEST(CellEditorDecimal, TheSecondPointBeforeTheCaretGoes)
{
    EXPECT_EQ(tables::SecondDecimalPoint(QStringLiteral("1.5."), 4), 3);
    EXPECT_EQ(tables::SecondDecimalPoint(QStringLiteral(".1.5"), 1), 0); // typed in front of the first one
    EXPECT_FALSE(tables::SecondDecimalPoint(QStringLiteral("1.5"), 3));
    EXPECT_FALSE(tables::SecondDecimalPoint(QStringLiteral("15"), 2));
    EXPECT_FALSE(tables::SecondDecimalPoint(QStringLiteral("1.."), 0)); // caret at the start: nothing to take
}

// Builds a document from one list per alternative. AttNum is taken from the last list, so all
// lists need the same length.
common::DecisionRecords scores(std::initializer_list<std::initializer_list<Variant>> byAlternative)
{
    common::DecisionRecords r;
    int a = 0;
    for (const auto& row : byAlternative) {
        int j = 0;
        for (const Variant& v : row)
            r.DocScores.AltPScore(a, j++) = v;
        r.DecisionFileHeader.AttNum = static_cast<common::Integer>(j);
        ++a;
    }
    r.DecisionFileHeader.AltNum = static_cast<common::Integer>(a);
    return r;
}

TEST(ValueTableChecks, MissingIndistinctAndNonNumericScores)
{
    // Alternatives outer, attributes inner: the first gap found is alternative 1, attribute 0.
    EXPECT_EQ(tables::FirstMissingScore(scores({{1.0, 2.0}, {Variant(), QString()}})), (ScoreIndex{1, 0}));
    // Both an Empty score and an empty text count as missing. A zero does not, be it the number or
    // the text "0".
    EXPECT_EQ(tables::FirstMissingScore(scores({{1.0, 2.0}, {3.0, QString()}})), (ScoreIndex{1, 1}));
    EXPECT_FALSE(tables::FirstMissingScore(scores({{QStringLiteral("0"), 0.0}, {1.0, 2.0}})));

    // This check answers with the attribute's number counted from 1, unlike the ScoreIndex
    // results, which count from 0.
    EXPECT_EQ(tables::FirstIndistinctAttribute(scores({{1.0, 5.0}, {2.0, 5.0}, {3.0, 5.0}})), 2);
    // Scores 0.001 apart still count as equal, so attribute 1 is reported before attribute 2. A
    // difference of 0.0011 is enough in the next check, where the text "6" is also compared by its
    // number.
    EXPECT_EQ(tables::FirstIndistinctAttribute(scores({{1.0, 1.0}, {1.001, 1.0}})), 1);
    EXPECT_FALSE(tables::FirstIndistinctAttribute(scores({{1.0, 5.0}, {1.0011, QStringLiteral("6")}})));

    // Text is accepted as long as it reads as a number, with or without spaces around it.
    EXPECT_EQ(tables::FirstNonNumericScore(scores({{1.0, 2.0}, {QStringLiteral("abc"), 3.0}})), (ScoreIndex{1, 0}));
    EXPECT_FALSE(tables::FirstNonNumericScore(scores({{QStringLiteral("12.5"), 2.0}, {QStringLiteral(" 3 "), 0.0}})));
}

} // namespace
