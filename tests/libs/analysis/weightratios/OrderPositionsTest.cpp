// The importance order's model: the positions, the placed attributes and the geometry of the order column
// in twips (h = 315), checked without a window; the MAVT column's options unless a test names the DEA
// rank rows'.
#include <analysis/weightratios/OrderPositions.h>

#include <gtest/gtest.h>

#include <numeric>
#include <random>

using namespace weightratios;

namespace {

// These helpers list rows in element order, which differs from position order once a row has been
// inserted.
std::vector<double> tops(const OrderPositions& o)
{
    std::vector<double> t;
    for (const OrderRow& r : o.rows)
        t.push_back(r.top);
    return t;
}

std::vector<double> heights(const OrderPositions& o)
{
    std::vector<double> t;
    for (const OrderRow& r : o.rows)
        t.push_back(r.height);
    return t;
}

std::vector<std::int16_t> numbers(const OrderPositions& o)
{
    std::vector<std::int16_t> t;
    for (const OrderRow& r : o.rows)
        t.push_back(r.position);
    return t;
}

// Every rule the panel relies on, after any sequence of operations.
void expectInvariants(const OrderPositions& o)
{
    // AttOrderPos holds 0 for an attribute that is not placed, and positions count from 1. Rows
    // are looked up by the position they carry, because a row's element index says nothing about
    // its place in the order.
    const int n = o.attNum();
    EXPECT_LE(o.OrderPosNum, n);
    int placed = 0;
    for (int p = 1; p <= o.OrderPosNum; ++p) {
        const int holders = static_cast<int>(std::count(o.AttOrderPos.begin(), o.AttOrderPos.end(), p));
        EXPECT_EQ(o.OrderPosSize[p], holders) << "position " << p;
        placed += holders;
        int rows = 0;
        // Only the first OrderPosNum rows count. Elements beyond them may be hidden rows kept for
        // reuse, still carrying an old position.
        for (int k = 0; k < o.OrderPosNum; ++k)
            rows += o.rows[k].position == p ? 1 : 0;
        EXPECT_EQ(rows, 1) << "one row carries position " << p;
    }
    EXPECT_EQ(placed, o.PlacedAttNum);
    for (int a = 0; a < n; ++a) {
        EXPECT_GE(o.AttOrderPos[a], 0);
        EXPECT_LE(o.AttOrderPos[a], o.OrderPosNum);
        if (o.AttOrderPos[a] > 0) {
            // A missing button gives a negative index, so this must be a fatal check before the
            // element is read.
            const int b = o.buttonOf(a);
            ASSERT_GE(b, 0) << "a placed attribute has its button";
            EXPECT_TRUE(o.buttons[b].visible);
        }
    }
    // Levels are the ranks of the non-empty positions.
    const FinalOrder f = o.finalOrder();
    for (int a = 0; a < n; ++a) {
        const int p = o.AttOrderPos[a];
        if (p == 0)
            continue;
        // Empty positions are skipped: with sizes 2, 0, 1 the attribute on position 3 has level 2.
        int rank = 0;
        for (int q = 1; q <= p; ++q)
            rank += o.OrderPosSize[q] > 0 ? 1 : 0;
        EXPECT_EQ(f.ImportanceOrder[a], rank);
    }
}

} // namespace

TEST(OrderPositions, FirstLayoutAddAndTheLimitOfPositions)
{
    // The MAVT column starts with two rows. An empty or single row is 315 + 140 = 455 high and
    // rows lie 120 apart, so the second top is 120 + 455 + 120 = 695.
    const OrderPositions three(3);
    EXPECT_EQ(tops(three), (std::vector<double>{120, 695}));
    EXPECT_EQ(heights(three), (std::vector<double>{455, 455}));
    EXPECT_EQ(numbers(three), (std::vector<std::int16_t>{1, 2}));
    EXPECT_EQ(three.CurOrderPos, 1);
    EXPECT_TRUE(three.canAddPosition);
    EXPECT_DOUBLE_EQ(three.columnHeight, 5120);
    EXPECT_FALSE(OrderPositions(2).canAddPosition) << "two attributes already have their two positions";

    OrderPositions five(5);
    // add() returns the element index of the new row, not its position: element 2 carries position
    // 3, which also becomes the current one.
    EXPECT_EQ(five.add(), 2);
    EXPECT_DOUBLE_EQ(five.rows[2].top, 1270);
    EXPECT_DOUBLE_EQ(five.rows[2].height, 455);
    EXPECT_EQ(five.rows[2].position, 3);
    EXPECT_EQ(five.CurOrderPos, 3);
    EXPECT_DOUBLE_EQ(five.columnHeight, 5120) << "(455 + 300) x 5 + 240 is below the panel";
    EXPECT_TRUE(five.canAddPosition);
    five.add();
    EXPECT_TRUE(five.canAddPosition);
    five.add();
    EXPECT_EQ(five.OrderPosNum, 5);
    // There can be as many positions as attributes and no more, so the command goes off at the
    // fifth.
    EXPECT_FALSE(five.canAddPosition);

    OrderPositions ten(10);
    ten.add();
    // 755 * 10 + 240 = 7790 now exceeds the panel's 5120. The height follows the number of
    // attributes, not the three rows that exist.
    EXPECT_DOUBLE_EQ(ten.columnHeight, 7790);
    EXPECT_DOUBLE_EQ(ten.lastRowBottom(), 1270 + 455);
}

TEST(OrderPositions, RankRowsOfAnAttributeGroup)
{
    // One empty first row at 120 whatever the group's size; drops land 200 right of the rows' Left 540.
    for (const int size : {0, 1, 2, 5}) {
        SCOPED_TRACE(size);
        const OrderPositions group(size, DeaOrderOptions);
        EXPECT_EQ(tops(group), std::vector<double>{120});
        EXPECT_EQ(group.OrderPosNum, 1);
        EXPECT_EQ(group.canAddPosition, size > 1);
        EXPECT_EQ(group.finalOrder().OrderGrpNum, 0) << "nothing placed, no level";
    }
    // place() takes a row element first and an attribute second, both counted from 0.
    OrderPositions group(3, DeaOrderOptions);
    group.place(0, 1);
    EXPECT_DOUBLE_EQ(group.buttons[0].left, 740);
    EXPECT_DOUBLE_EQ(group.buttons[0].top, 180);
    EXPECT_EQ(group.add(), 1);
    EXPECT_DOUBLE_EQ(group.rows[1].top, 695);
    group.place(1, 0);
    group.place(0, 2);
    // Dropping a second attribute makes the row 335 higher, but what lies below moves by only 315.
    // The gap between the two rows therefore shrinks from 120 to 100.
    EXPECT_DOUBLE_EQ(group.rows[0].height, 790);
    EXPECT_DOUBLE_EQ(group.buttons[1].top, 695 + 315 + 60);
    EXPECT_DOUBLE_EQ(group.buttons[2].left, 740);
    expectInvariants(group);
}

TEST(OrderPositions, ResetGivesBackTheFirstRowAndTheCommands)
{
    for (const int size : {1, 4}) {
        SCOPED_TRACE(size);
        OrderPositions group(size, DeaOrderOptions);
        for (int a = 0; a < size; ++a) {
            // Gives each attribute its own position where that is allowed. A group of one
            // attribute stays with its single row.
            if (a > 0 && group.canAddPosition)
                group.add();
            // place() wants a row element, so the last position is first translated by rowOf().
            group.place(group.rowOf(group.OrderPosNum), a);
        }
        group.reset();
        EXPECT_EQ(tops(group), std::vector<double>{120});
        EXPECT_EQ(heights(group), std::vector<double>{455});
        EXPECT_EQ(group.OrderPosNum, 1);
        EXPECT_EQ(group.CurOrderPos, 1);
        EXPECT_EQ(group.PlacedAttNum, 0);
        EXPECT_EQ(group.AttOrderPos, std::vector<std::int16_t>(size, 0));
        // Compares the number of zeros with the full length, so index 0 and sizes left from
        // removed positions are covered too.
        EXPECT_EQ(std::count(group.OrderPosSize.begin(), group.OrderPosSize.end(), 0),
                  static_cast<long>(group.OrderPosSize.size()));
        EXPECT_EQ(group.canAddPosition, size > 1);
        expectInvariants(group);
        // Placing again starts from element 0 in the first row.
        EXPECT_EQ(group.place(0, size - 1), 0);
        EXPECT_DOUBLE_EQ(group.buttons[0].top, 180);
    }
}

TEST(OrderPositions, PlacingGrowsTheRowAndMovesEverythingBelow)
{
    OrderPositions o(4);
    // place() returns the button element, which follows the order of placing. Attribute 2 gets
    // element 0 here, so buttons must be looked up by attribute and not indexed by it.
    EXPECT_EQ(o.place(1, 2), 0) << "the first placed attribute takes button element 0";
    EXPECT_DOUBLE_EQ(o.buttons[0].top, 695 + 60);
    EXPECT_DOUBLE_EQ(o.buttons[0].left, 620);
    EXPECT_EQ(o.buttons[0].att, 2);
    // The current position follows the drop, here to position 2 in row element 1.
    EXPECT_EQ(o.CurOrderPos, 2);
    EXPECT_EQ(o.place(0, 0), 1) << "the second creates element 1";
    EXPECT_DOUBLE_EQ(o.buttons[1].top, 180);

    // A second attribute on position 1: (1 + 1) h + 160 high, row 2 and its button 315 lower.
    o.place(0, 3);
    EXPECT_DOUBLE_EQ(o.rows[0].height, 790);
    EXPECT_DOUBLE_EQ(o.buttons[2].top, 180 + 315);
    EXPECT_DOUBLE_EQ(o.rows[1].top, 695 + 315);
    EXPECT_DOUBLE_EQ(o.buttons[0].top, 695 + 315 + 60);
    EXPECT_EQ(o.OrderPosSize[1], 2);
    EXPECT_EQ(o.PlacedAttNum, 3);
    expectInvariants(o);
}

TEST(OrderPositions, MovingEmptiesOrRestacksPositions)
{
    // Two more rows give four positions, one for each attribute, so a move can leave a position
    // empty.
    OrderPositions o(4);
    o.add();
    o.add();
    o.place(0, 0); // position 1
    o.place(1, 1); // position 2
    o.place(2, 2); // position 3
    o.place(3, 3); // position 4
    // The only attribute of position 2 leaves: the row stays, empty, at its height.
    EXPECT_TRUE(o.move(0, 1));
    EXPECT_EQ(o.OrderPosSize[2], 0);
    EXPECT_DOUBLE_EQ(o.rows[1].height, 455);
    // The height is 770 here, while dropping an unplaced attribute on the same row would give 790.
    // Code that works out heights has to tell the two ways apart.
    EXPECT_DOUBLE_EQ(o.rows[0].height, 455 + 315) << "a move grows the row by h";
    EXPECT_DOUBLE_EQ(o.buttons[1].top, 120 + 60 + 315) << "below the attribute already there";
    // The sizes are now 2, 0, 1, 1. Levels leave out the empty position 2, so positions 3 and 4
    // become levels 2 and 3.
    const FinalOrder f = o.finalOrder();
    EXPECT_EQ(f.OrderGrpNum, 3);
    EXPECT_EQ(f.ImportanceOrder, (std::vector<std::int16_t>{1, 1, 2, 3})) << "position 3 is level 2";
    EXPECT_EQ(f.OrderGrpSize[1], 2);

    // Dropping a button on its own position changes nothing.
    const OrderPositions before = o;
    // The result tells whether anything changed; a refused move also leaves the current position
    // as it was.
    EXPECT_FALSE(o.move(0, 0));
    EXPECT_EQ(tops(o), tops(before));
    EXPECT_EQ(o.CurOrderPos, before.CurOrderPos);

    // Position 1 holds attributes 0 and 1 (buttons 1 and 0 by element... element 0 is attribute 0).
    // Attribute 0 leaves for the empty position 2: attribute 1 is restacked from the row's top.
    EXPECT_TRUE(o.move(1, 0));
    // The row gives back one h, 770 - 315 = 455, and the row of position 2 returns from 1010 to
    // 695.
    EXPECT_DOUBLE_EQ(o.rows[0].height, 455);
    EXPECT_DOUBLE_EQ(o.buttons[o.buttonOf(1)].top, 180);
    EXPECT_DOUBLE_EQ(o.rows[1].top, 695) << "the rows below close the gap";
    EXPECT_DOUBLE_EQ(o.buttons[o.buttonOf(0)].top, 695 + 60);
    EXPECT_DOUBLE_EQ(o.buttons[o.buttonOf(0)].left, 620) << "a moved button keeps its left edge";
    expectInvariants(o);
}

TEST(OrderPositions, RestackingFollowsTheElementIndex)
{
    // Placing in this order makes element numbers differ from both attribute numbers and
    // positions, so a mix-up of the three would show.
    OrderPositions o(4);
    o.place(1, 3); // element 0, position 2
    o.place(0, 2); // element 1, position 1
    o.place(0, 1); // element 2, position 1
    o.move(0, 3);  // element 0 joins position 1 below the others: tops 180, 495, 810
    EXPECT_DOUBLE_EQ(o.buttons[0].top, 810);
    // Element 0 arrived last and lay lowest at 810, yet it comes out on top. The order of arrival
    // is lost as soon as a row is restacked.
    o.move(1, 2);  // element 1 leaves: elements 0 and 2 are restacked in element order
    EXPECT_DOUBLE_EQ(o.buttons[0].top, 180);
    EXPECT_DOUBLE_EQ(o.buttons[2].top, 495);
    expectInvariants(o);
}

TEST(OrderPositions, InsertOpensAnEmptyPosition)
{
    OrderPositions o(5);
    o.place(0, 0);
    o.place(1, 1);
    // insert() works at the current position, which the last drop had set to 2, so it is set back
    // to 1.
    o.CurOrderPos = 1;
    EXPECT_EQ(o.insert(), 2);
    // The new row is appended as element 2 but carries position 1, and the older rows keep their
    // elements with positions raised by one. They move down by 455 + 120 = 575, buttons included.
    EXPECT_EQ(numbers(o), (std::vector<std::int16_t>{2, 3, 1}));
    EXPECT_EQ(tops(o), (std::vector<double>{120 + 575, 695 + 575, 120}));
    EXPECT_EQ(o.AttOrderPos, (std::vector<std::int16_t>{2, 3, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(o.buttons[0].top, 180 + 575);
    // OrderPosSize moves along with the positions: the new position 1 is empty and the old first
    // attribute now counts under position 2.
    EXPECT_EQ(o.OrderPosSize[1], 0);
    EXPECT_EQ(o.OrderPosSize[2], 1);
    EXPECT_EQ(o.rowOf(1), 2);
    EXPECT_EQ(o.CurOrderPos, 1);

    // At position 3 the new row lies below position 2.
    o.CurOrderPos = 3;
    // Position 3 is held by row element 1 at this point. That row becomes position 4, and the new
    // one takes the place below element 0, whose top is 695.
    EXPECT_EQ(o.insert(), 3);
    EXPECT_EQ(o.rows[3].position, 3);
    EXPECT_DOUBLE_EQ(o.rows[3].top, 695 + 455 + 120);
    EXPECT_EQ(o.rows[1].position, 4);
    EXPECT_EQ(o.OrderPosNum, 4);
    EXPECT_TRUE(o.canAddPosition);
    o.insert();
    EXPECT_FALSE(o.canAddPosition) << "the fifth position reaches the attributes";
    expectInvariants(o);
}

TEST(OrderPositions, RebuildsAStoredOrder)
{
    OrderPositions o(6);
    // The arguments are each attribute's position, the number of levels and the sizes by position,
    // with index 0 as filler. Rows are h per attribute plus 140: two give 770, one gives 455 and
    // three give 1085. The tops follow with gaps of 120, such as 120 + 770 + 120 = 1010.
    o.rebuild({2, 1, 3, 1, 3, 3}, 3, {0, 2, 1, 3});
    EXPECT_EQ(tops(o), (std::vector<double>{120, 1010, 1585}));
    EXPECT_EQ(heights(o), (std::vector<double>{770, 455, 1085}));
    EXPECT_EQ(o.PlacedAttNum, 6);
    // With every attribute placed, the button element equals the attribute number. Attributes 1
    // and 3 share position 1, so they lie at 180 and 495.
    EXPECT_DOUBLE_EQ(o.buttons[1].top, 180);
    EXPECT_DOUBLE_EQ(o.buttons[3].top, 495);
    EXPECT_DOUBLE_EQ(o.buttons[0].top, 1070);
    EXPECT_DOUBLE_EQ(o.buttons[2].top, 1645);
    EXPECT_DOUBLE_EQ(o.buttons[4].top, 1960);
    EXPECT_DOUBLE_EQ(o.buttons[5].top, 2275);
    EXPECT_DOUBLE_EQ(o.buttons[0].left, 600) << "the design's left edge";
    // This is 4770, the plain formula, without the lower limit of 5120 that holds after the first
    // layout.
    EXPECT_DOUBLE_EQ(o.columnHeight, 755 * 6 + 240);
    expectInvariants(o);

    // One stored level shows one row; the first layout's second row is no position any more.
    OrderPositions single(3);
    // The constructor made two rows and rebuilding does not shrink the list, so the surplus row is
    // only hidden. Code that walks the rows must stop at OrderPosNum or check visible.
    single.rebuild({1, 1, 1}, 1, {0, 3});
    ASSERT_EQ(single.rows.size(), 2u);
    EXPECT_TRUE(single.rows[0].visible);
    EXPECT_FALSE(single.rows[1].visible);
    EXPECT_DOUBLE_EQ(single.rows[0].height, 3 * 315 + 140);
    EXPECT_EQ(single.add(), 1) << "Add reuses the hidden row for position 2";
    EXPECT_TRUE(single.rows[1].visible);
    // The reused row must get a fresh top, 1325, below the taller first row; its old top of 695
    // would lie inside that row.
    EXPECT_DOUBLE_EQ(single.rows[1].top, 120 + 1085 + 120);

    OrderPositions full(3);
    full.rebuild({1, 2, 3}, 3, {0, 1, 1, 1});
    // Three levels for three attributes leave no room for another position.
    EXPECT_FALSE(full.canAddPosition);
}

TEST(OrderPositions, RebuildLeavesAnAttributeWithoutAStoredPositionUnplaced)
{
    // Stored weights that cannot rank an attribute (negative, not a number) give it no position; a
    // position beyond the stored count is no position either.
    const struct {
        const char* what;
        std::vector<std::int16_t> stored;
        std::int16_t levels;
        std::vector<std::int16_t> placed;  // the attributes with buttons, in button order
        std::vector<double> buttonTops;
    } cases[] = {
        {"the second of four unranked", {2, 0, 1, 3}, 3, {0, 2, 3}, {755, 180, 1330}},
        {"the first unranked", {0, 1, 1}, 1, {1, 2}, {180, 495}},
        {"a position beyond the levels", {1, 4, 2}, 2, {0, 2}, {180, 755}},
        {"a negative position", {1, -1, 2}, 2, {0, 2}, {180, 755}},
    };
    for (const auto& c : cases) {
        OrderPositions o(static_cast<int>(c.stored.size()), DeaOrderOptions);
        // The stored sizes are deliberately all 9. The invariants further down hold only if the
        // sizes are counted again from the attributes that are really placed.
        o.rebuild(c.stored, c.levels, std::vector<std::int16_t>(c.stored.size() + 1, 9));
        EXPECT_EQ(o.PlacedAttNum, static_cast<int>(c.placed.size())) << c.what;
        ASSERT_EQ(o.buttons.size(), c.placed.size()) << c.what;
        for (std::size_t j = 0; j < c.placed.size(); ++j) {
            // Buttons are created only for placed attributes, without holes. For {2, 0, 1, 3}
            // element 1 belongs to attribute 2, so element and attribute numbers part after the
            // first gap.
            EXPECT_EQ(o.buttons[j].att, c.placed[j]) << c.what;
            EXPECT_DOUBLE_EQ(o.buttons[j].top, c.buttonTops[j]) << c.what;
            EXPECT_TRUE(o.buttons[j].visible) << c.what;
        }
        expectInvariants(o);
        // The user ranks what is left: dropped on the last row, every attribute is placed.
        for (int a = 0; a < o.attNum(); ++a)
            if (o.AttOrderPos[a] == 0)
                o.place(o.rowOf(o.OrderPosNum), a);
        // Placing after a partial rebuild must go on from the recounted numbers, or this total and
        // the invariants would disagree.
        EXPECT_EQ(o.PlacedAttNum, o.attNum()) << c.what;
        expectInvariants(o);
    }
}

TEST(OrderPositions, LevelRowsOfTheOrderLists)
{
    // Attributes 0 and 2 on level 1, 1 on level 2, 3 on level 3.
    const LevelLayout l = LayOutLevels(3, {1, 2, 1, 3}, 315);
    EXPECT_EQ(l.rowTop, (std::vector<double>{120, 1010, 1585}));
    EXPECT_EQ(l.rowHeight, (std::vector<double>{770, 455, 455}));
    EXPECT_EQ(l.buttonTop, (std::vector<double>{180, 1070, 495, 1645}));
    const LevelLayout alone = LayOutLevels(3, {1, 2, 3}, 315);
    EXPECT_EQ(alone.rowTop, (std::vector<double>{120, 695, 1270}));
}

TEST(OrderPositions, RandomEditingKeepsTheInvariants)
{
    // The seed is fixed and mt19937's sequence is set by the C++ standard, so a failing round and
    // step can be repeated. Plain remainders keep it so, since the library's distributions may
    // differ between implementations.
    std::mt19937 random(20261217);
    for (int round = 0; round < 200; ++round) {
        const int n = 1 + static_cast<int>(random() % 12);
        OrderPositions o(n);
        for (int step = 0; step < 40; ++step) {
            const int what = static_cast<int>(random() % 4);
            // Drawn from the rows in use, so a hidden or missing row is not a target.
            const int element = static_cast<int>(random() % o.OrderPosNum);
            const int att = static_cast<int>(random() % n);
            if (what == 0 && o.canAddPosition) {
                o.add();
            } else if (what == 1 && o.canAddPosition) {
                // insert() takes its place from CurOrderPos, so a random row's position is made
                // current first.
                o.CurOrderPos = o.rows[element].position;
                o.insert();
            } else if (o.AttOrderPos[att] == 0) {
                // Adding or inserting when the limit is reached also ends up here or in the move
                // below, so a step still tries an edit.
                o.place(element, att);
            } else {
                o.move(element, att);
            }
            // An ASSERT inside the helper leaves only the helper; this wrapper turns it into a
            // stop of the whole test.
            ASSERT_NO_FATAL_FAILURE(expectInvariants(o)) << "round " << round << " step " << step;
            // Rows of the positions never overlap and keep their gap.
            std::vector<OrderRow> shown(o.rows.begin(), o.rows.begin() + o.OrderPosNum);
            // Inserted rows sit at the end of the element list, so neighbours on the screen are
            // found only after sorting by position.
            std::sort(shown.begin(), shown.end(), [](const OrderRow& a, const OrderRow& b) { return a.position < b.position; });
            // The bound is the bottom of the row above and not a fixed distance, because a drop
            // can narrow the gap from 120 to 100.
            for (std::size_t k = 1; k < shown.size(); ++k)
                ASSERT_GE(shown[k].top, shown[k - 1].top + shown[k - 1].height) << "round " << round;
        }
    }
}
