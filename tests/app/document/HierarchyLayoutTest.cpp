// The attribute records kept in step with the leaves, and the drawings and drags of the hierarchy, on
// the model.
#include "HierarchyModelFixture.h"

#include <document/HierarchyDrawing.h>

#include <gtest/gtest.h>

#include <memory>

using namespace document;
using fixture::Hierarchy;
using fixture::Node;
using platform::Variant;

namespace {

// Leaves under the goal at the given indices (a hidden one where `hidden` says), with distinct scores,
// values and value-function fields at every attribute position and one past them.
std::unique_ptr<Hierarchy> leaves(std::vector<int> shown, std::vector<int> hidden = {})
{
    // Numbers run on from the shown boxes to the hidden ones, so a hidden box 4 among 2, 3, 5, 6
    // and 7 gets code 101206. Its attribute position still follows its index, not its code.
    std::vector<Node> nodes = {{1, "101"}};
    int number = 0;
    for (int k : shown)
        nodes.push_back({k, QStringLiteral("1012%1").arg(++number, 2, 10, QLatin1Char('0')).left(6)});
    for (int k : hidden)
        nodes.push_back({k, QStringLiteral("1012%1").arg(++number, 2, 10, QLatin1Char('0')).left(6), 0, 0, false});
    auto owner = std::make_unique<Hierarchy>(nodes);
    Hierarchy& h = *owner;
    auto& vf = h.records.DocValueFunctions;
    for (int j = 0; j < common::MaxAttributes; ++j) {
        // Every position gets its own numbers, for example 203 is not a score but 202 is position
        // 2, row 2, so a shifted record shows where it came from.
        for (int k = 0; k < 3; ++k) {
            h.records.DocScores.AltPScore(k, j) = Variant(100.0 * j + k);
            h.records.DocValues.AttVData(k, j) = j + k / 10.0;
        }
        vf.ScoreMinimum[j] = 1000 + j;
        vf.ScoreMaximum[j] = 2000 + j;
        vf.ScoreMiddle[j] = 3000 + j;
        vf.ScoreSpare1[j] = 4000 + j;
        vf.ScoreSpare2[j] = 5000 + j;
        vf.VFunParA[j] = 6000 + j;
        vf.VFunParB[j] = 7000 + j;
        vf.VFunType[j] = static_cast<common::Integer>(j);
        vf.VFunParC[j] = 8000 + j;
        vf.VFTechniqueID[j] = static_cast<common::Integer>(j);
        vf.SmpSize[j] = static_cast<common::Integer>(j);
    }
    return owner;
}

// Position `at` holds what position `from` held in the fixture (moving fields included), or is cleared
// (score "", value 0) with its moving fields `fieldsFrom` (-1: zero).
void expectPosition(const Hierarchy& h, int at, int from, int fieldsFrom)
{
    SCOPED_TRACE(at);
    for (int k = 0; k < 3; ++k) {
        if (from >= 0) {
            EXPECT_EQ(h.records.DocScores.AltPScore(k, at), Variant(100.0 * from + k));
            EXPECT_DOUBLE_EQ(h.records.DocValues.AttVData(k, at), from + k / 10.0);
        } else {
            EXPECT_EQ(h.records.DocScores.AltPScore(k, at), Variant(QString()));
            // The type is checked besides the value: a cleared score has to be an empty string,
            // whereas a cleared value is the number 0.
            EXPECT_TRUE(h.records.DocScores.AltPScore(k, at).isString());
            EXPECT_DOUBLE_EQ(h.records.DocValues.AttVData(k, at), 0);
        }
    }
    const auto& vf = h.records.DocValueFunctions;
    const double base = fieldsFrom >= 0 ? fieldsFrom : 0;
    const auto expected = [&](double offset) { return fieldsFrom >= 0 ? offset + base : 0.0; };
    EXPECT_DOUBLE_EQ(vf.ScoreMinimum[at], expected(1000));
    EXPECT_DOUBLE_EQ(vf.ScoreMaximum[at], expected(2000));
    EXPECT_DOUBLE_EQ(vf.ScoreMiddle[at], expected(3000));
    EXPECT_DOUBLE_EQ(vf.ScoreSpare1[at], expected(4000));
    EXPECT_DOUBLE_EQ(vf.ScoreSpare2[at], expected(5000));
    EXPECT_DOUBLE_EQ(vf.VFunParA[at], expected(6000));
    EXPECT_DOUBLE_EQ(vf.VFunParB[at], expected(7000));
    EXPECT_EQ(vf.VFunType[at], fieldsFrom >= 0 ? fieldsFrom : 0);
    // What does not move with its attribute stays at its position.
    EXPECT_DOUBLE_EQ(vf.VFunParC[at], 8000 + at);
    EXPECT_EQ(vf.VFTechniqueID[at], at);
    EXPECT_EQ(vf.SmpSize[at], at);
}

} // namespace

// Calls the shift on its own, after the box has been hidden or shown by hand, since it works from
// the visibility that the edit has already set. The tables also pin the position just past the
// end, which is where the closing and opening cases differ most.
TEST(AttributeRecords, ClosingAndOpeningPositionsMoveScoresValuesAndTheEightFields)
{
    struct Case {
        const char* what;
        std::vector<int> shown, hidden;
        int node;       // made hidden ("Delete") or shown ("Add")
        AttShift action;
        std::vector<int> nodesAfter;
        // For positions 0 .. n: (from, fieldsFrom); from -1 cleared, fieldsFrom -1 zero.
        std::vector<std::pair<int, int>> positions;
    };
    // Deleting node 4, position 2 of five, copies from one place further on up to the end, so
    // position 4 takes what stood at 5, beyond the attributes in use. Deleting or adding at the
    // end has nothing to move: the scores and values of that position are cleared and its fields
    // stay. Adding in the middle clears the fields of the opened position too.
    const Case cases[] = {
        {"delete in the middle", {2, 3, 4, 5, 6}, {}, 4, AttShift::Delete, {2, 3, 5, 6},
         {{0, 0}, {1, 1}, {3, 3}, {4, 4}, {5, 5}}},
        {"delete the last", {2, 3, 4, 5, 6}, {}, 6, AttShift::Delete, {2, 3, 4, 5},
         {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {-1, 4}, {5, 5}}},
        {"add in the middle", {2, 3, 5, 6, 7}, {4}, 4, AttShift::Add, {2, 3, 4, 5, 6, 7},
         {{0, 0}, {1, 1}, {-1, -1}, {2, 2}, {3, 3}, {4, 4}}},
        {"add at the end", {2, 3, 4, 5, 6}, {7}, 7, AttShift::Add, {2, 3, 4, 5, 6, 7},
         {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {-1, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto owner = leaves(c.shown, c.hidden);
        Hierarchy& h = *owner;
        const bool add = c.action == AttShift::Add;
        h.model.boxes[c.node].visible = add;
        if (add)
            h.records.DecisionFileHeader.AttNum += 1; // an add raises the count first
        ShiftAttArrays(h.model, h.records, c.node, c.action);
        // The shift itself does not lower the attribute count, so after a delete the list is still
        // one entry longer than the leaves that remain.
        EXPECT_EQ(h.attributeNodes().size(), add ? c.nodesAfter.size() : c.nodesAfter.size() + 1);
        for (std::size_t j = 0; j < c.nodesAfter.size(); ++j)
            EXPECT_EQ(h.records.DocAttributes.AttCritID[j], c.nodesAfter[j]) << j;
        for (std::size_t j = 0; j < c.positions.size(); ++j)
            expectPosition(h, static_cast<int>(j), c.positions[j].first, c.positions[j].second);
    }
}

// With all 31 positions in use there is no record beyond the last to copy from. Position 29 takes
// the 31 that stood at 30, and position 30 is cleared, its moving fields included.
TEST(AttributeRecords, DeletingFromThirtyOneAttributesClearsTheLastPosition)
{
    std::vector<Node> nodes = {{1, "101"}};
    for (int k = 2; k <= 32; ++k)
        nodes.push_back({k, QStringLiteral("10120%1").arg((k - 2) / 9 + 1) + QStringLiteral("30%1").arg((k - 2) % 9 + 1)});
    for (int p = 1; p <= 4; ++p)
        nodes.push_back({32 + p, QStringLiteral("10120%1").arg(p)});
    Hierarchy h(nodes);
    ASSERT_EQ(h.records.DecisionFileHeader.AttNum, 31);
    for (int j = 0; j < 31; ++j) {
        h.records.DocScores.AltPScore(0, j) = Variant(1.0 + j);
        h.records.DocValueFunctions.ScoreSpare1[j] = 1 + j;
    }
    h.model.boxes[10].visible = false; // attribute 8
    ShiftAttArrays(h.model, h.records, 10, QStringLiteral("Delete"));
    EXPECT_EQ(h.records.DocScores.AltPScore(0, 8), Variant(10.0));
    EXPECT_EQ(h.records.DocScores.AltPScore(0, 29), Variant(31.0));
    EXPECT_EQ(h.records.DocScores.AltPScore(0, 30), Variant(QString()));
    EXPECT_DOUBLE_EQ(h.records.DocValueFunctions.ScoreSpare1[29], 31);
    EXPECT_DOUBLE_EQ(h.records.DocValueFunctions.ScoreSpare1[30], 0);

    // Any other action than "Add" and "Delete" does nothing.
    const common::DecisionRecords before = h.records;
    ShiftAttArrays(h.model, h.records, 11, QStringLiteral("Move"));
    EXPECT_TRUE(h.records == before);
}

// Neither count includes the goal. Five criteria are shown, and node 2 is no attribute because its
// child 5 is shown, which leaves 3, 5, 6 and 7. The free index is the hidden box 4, and once that
// is shown, 8, one past the last box.
TEST(AttributeRecords, CountsAndFreeBoxes)
{
    Hierarchy h({{1, "101"}, {2, "101201"}, {3, "101202"}, {4, "101201301", 0, 0, false}, {5, "101201302"},
                 {6, "101203"}, {7, "101204"}});
    EXPECT_EQ(CountVisibleCrits(h.model, h.records.DocHierarchy), 5);
    EXPECT_EQ(CountVisibleAtts(h.model, h.records.DocHierarchy), 4);
    EXPECT_EQ(GetFreeCritIndex(h.model, h.records.DocHierarchy), 4);
    h.model.boxes[4].visible = true;
    EXPECT_EQ(GetFreeCritIndex(h.model, h.records.DocHierarchy), 8);
}

namespace {

// The default hierarchy of a new document as the window draws it.
std::unique_ptr<Hierarchy> defaultPicture()
{
    // The goal is 727.5 by 532, so its bottom middle is 15000 + 363.75 = 15363.75 across and 1064
    // down. That is also halfway between the middles of the two children, 14136.25 and 16591.25.
    auto h = std::make_unique<Hierarchy>(
        std::vector<Node>{{1, "101", 15000, 532}, {2, "101201", 13408.75, 1349}, {3, "101202", 15863.75, 1349}});
    h->model.lines[2] = {15363.75, 1064, 14136.25, 1349, true, "101201"};
    h->model.lines[3] = {15363.75, 1064, 16591.25, 1349, true, "101202"};
    return h;
}

// Compares the place of a box; `what` names the box when a comparison fails.
void expectAt(const CritBox& box, double left, double top, const char* what)
{
    EXPECT_DOUBLE_EQ(box.left, left) << what;
    EXPECT_DOUBLE_EQ(box.top, top) << what;
}

// Compares both ends of a line, the parent's end first.
void expectLine(const CritLine& line, double x1, double y1, double x2, double y2, const char* what)
{
    EXPECT_DOUBLE_EQ(line.x1, x1) << what;
    EXPECT_DOUBLE_EQ(line.y1, y1) << what;
    EXPECT_DOUBLE_EQ(line.x2, x2) << what;
    EXPECT_DOUBLE_EQ(line.y2, y2) << what;
}

} // namespace

// Turning the picture exchanges each box's Left and Top, then sets the places along the levels by
// depth and centres the goal. Horizontally the children start at 532 + 727.5 + 600 = 1859.5.
TEST(HierarchyDrawing, TheDefaultPictureTurnsHorizontalAndBack)
{
    const auto owner = defaultPicture();
    Hierarchy& h = *owner;
    const GoalPlace horizontal = LayOutHierarchyH(h.model);
    // The returned place is the goal's after the exchange but before centring: it says Top 15000,
    // while the box ends up at 14793.75 - 266 = 14527.75.
    EXPECT_DOUBLE_EQ(horizontal.left, 532);
    EXPECT_DOUBLE_EQ(horizontal.top, 15000);
    expectAt(h.box(1), 532, 14527.75, "goal");
    expectAt(h.box(2), 1859.5, 13408.75, "box 2");
    expectAt(h.box(3), 1859.5, 15863.75, "box 3");
    expectLine(h.line(2), 1259.5, 14793.75, 1859.5, 13566.25, "line 2");
    expectLine(h.line(1), 0, 0, 532, 14793.75, "line 1 gets its child end only");
    EXPECT_EQ(h.model.broughtToFront, (std::vector<int>{1, 2, 3}));

    const GoalPlace vertical = LayOutHierarchyV(h.model);
    EXPECT_DOUBLE_EQ(vertical.left, 14527.75);
    EXPECT_DOUBLE_EQ(vertical.top, 532);
    expectAt(h.box(1), 15000, 532, "goal");
    expectAt(h.box(2), 13408.75, 1349, "box 2");
    expectAt(h.box(3), 15863.75, 1349, "box 3");
    expectLine(h.line(2), 15363.75, 1064, 14136.25, 1349, "line 2");
    expectLine(h.line(3), 15363.75, 1064, 16591.25, 1349, "line 3");
}

// In the vertical drawing level 2 starts 285 below the goal, 300 + 315 + 285 = 900, and each
// deeper level is 600 further down, so level 5 is at 900 + 3 * 600 = 2700.
TEST(HierarchyDrawing, LevelsArePlacedByTheirDepthAndTheGoalCentredOnItsShownChildren)
{
    // A chain down to level 5, and a hidden level-2 box far away that must not move the goal.
    Hierarchy h({{1, "101"},
                 {2, "101201"},
                 {3, "101201301"},
                 {4, "101201301401"},
                 {5, "101201301401501"},
                 {6, "101202", 0, 0, false}});
    // The goal gets the size of the other boxes, so being centred on box 2 means having the same
    // Left.
    h.model.boxes[1].width = 1455;
    h.model.boxes[1].height = 315;
    for (int k = 2; k <= 5; ++k)
        h.model.boxes[k].left = 4000; // across the levels after the exchange
    h.model.boxes[1].left = 300; // the goal's Top after the exchange
    h.model.boxes[6].top = 90000; // far off across the levels once exchanged
    LayOutHierarchyV(h.model);
    EXPECT_DOUBLE_EQ(h.box(2).top, 900);
    EXPECT_DOUBLE_EQ(h.box(3).top, 1500);
    EXPECT_DOUBLE_EQ(h.box(5).top, 2700);
    EXPECT_DOUBLE_EQ(h.box(1).top, 300);
    // Box 2's top and left were exchanged: it stands at Left 0; the goal is centred on it alone.
    EXPECT_DOUBLE_EQ(h.box(1).left, h.box(2).left);
    expectLine(h.line(3), h.box(2).left + 727.5, 1215, h.box(3).left + 727.5, 1500, "line 3");
    expectLine(h.line(6), h.box(1).left + 727.5, 615, h.box(6).left + 727.5, 900, "the hidden box is joined too");

    // The horizontal step is a box width plus 600, that is 2055, which puts level 3 at 4110.
    Hierarchy flat({{1, "101"}, {2, "101201"}, {3, "101201301"}});
    flat.model.boxes[1].width = 1455;
    flat.model.boxes[1].top = 0; // the goal's Left after the exchange
    LayOutHierarchyH(flat.model);
    EXPECT_DOUBLE_EQ(flat.box(1).left, 0);
    EXPECT_DOUBLE_EQ(flat.box(2).left, 2055);
    EXPECT_DOUBLE_EQ(flat.box(3).left, 4110);
}

// Turning the picture back and forth must not let boxes drift. The first round brings the edited
// tree into its regular places, and a second round on a copy has to reproduce it exactly.
TEST(HierarchyDrawing, RedrawingTwiceGivesTheSamePictureAndADamagedTreeDrawsWithoutHarm)
{
    const auto owner = defaultPicture();
    Hierarchy& once = *owner;
    ASSERT_TRUE(AddCritSibling(once.edit, 3, SiblingSide::Right));
    ASSERT_TRUE(CreateSubCrit(once.edit, 4, false));
    LayOutHierarchyH(once.model);
    LayOutHierarchyV(once.model);
    HierarchyModel twice = once.model;
    LayOutHierarchyH(twice);
    LayOutHierarchyV(twice);
    EXPECT_TRUE(once.model.boxes == twice.boxes);
    EXPECT_TRUE(once.model.lines == twice.lines);

    // No shown level-2 box, and a code without a parent box: the goal and that line stay as they are.
    Hierarchy damaged({{1, "101", 500, 300}, {2, "101201", 0, 0, false}, {3, "101209301", 100, 100}});
    damaged.model.lines[3] = {1, 2, 3, 4, true, "101209301"};
    LayOutHierarchyV(damaged.model);
    EXPECT_DOUBLE_EQ(damaged.box(1).left, 300);
    EXPECT_DOUBLE_EQ(damaged.box(1).top, 500);
    expectLine(damaged.line(3), 1, 2, 3, 4, "line without a parent");
}

TEST(HierarchyDrag, ASubtreeMovesAcrossTheLevelsWithItsLines)
{
    const auto owner = defaultPicture();
    Hierarchy& h = *owner;
    ASSERT_TRUE(CreateSubCrit(h.edit, 2, false)); // box 4 under box 2
    const CritBox box3 = h.box(3);
    const CritLine line3 = h.line(3);
    MoveSubtreeH(h.model, 2, -450);
    expectAt(h.box(2), 13858.75, 1349, "box 2");
    expectAt(h.box(4), 13858.75, 1949, "its sub-criterion");
    expectLine(h.line(2), 15363.75, 1064, 14586.25, 1349, "the line into it moves its child end only");
    expectLine(h.line(4), 14586.25, 1664, 14586.25, 1949, "the line inside the subtree moves whole");
    EXPECT_TRUE(h.box(3) == box3);
    EXPECT_TRUE(h.line(3) == line3);

    MoveSubtreeV(h.model, 2, 100);
    expectAt(h.box(2), 13858.75, 1249, "up by 100");
    expectAt(h.box(4), 13858.75, 1849, "up by 100");

    // The goal's subtree is the whole tree.
    MoveSubtreeH(h.model, 1, 1000);
    expectAt(h.box(1), 14000, 532, "goal");
    expectAt(h.box(3), 14863.75, 1349, "box 3");
    expectLine(h.line(3), 14363.75, 1064, 15591.25, 1349, "line 3");
}
