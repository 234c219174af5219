// Editing the criteria hierarchy on its model: the places and codes of new boxes, the centring of the
// parent, sibling numbers and reused boxes, the refusals with their messages, and deleting a subtree with
// its attribute records.
#include "HierarchyModelFixture.h"

#include <platform/ui/MsgBox.h>

#include <gtest/gtest.h>

using namespace document;
using fixture::Hierarchy;
using fixture::Node;
using platform::Variant;

namespace {

// Expected place of a new box. Its size is not part of the table because each case expects the
// same 1455 by 315.
struct Geometry {
    double left, top;
};

// The two ends of the line that joins a box to its parent: x1, y1 lies on the parent's edge and
// x2, y2 on the child's.
struct Ends {
    double x1, y1, x2, y2;
};

// A goal with one level-2 leaf at (1000, 2000) and a second leaf far away.
Hierarchy leafAt1000x2000()
{
    return Hierarchy({{1, "101", 0, 0}, {2, "101201", 1000, 2000}, {3, "101202", 20000, 2000}});
}

} // namespace

// Each case gets a fresh hierarchy with boxes 1 to 3 in use, so the new node lands in box 4 and
// the counts can be compared with fixed numbers. A code is the parent's code plus three digits,
// the level and a two-digit sibling number: under 101201 the first child is 101201301, and beside
// 101201 and 101202 the next sibling is 101203.
TEST(HierarchyEditing, NewBoxesTakeTheirPlaceCodeAndLineFromTheBoxTheyAreAddedTo)
{
    struct Case {
        const char* what;
        std::function<bool(HierarchyEdit&)> add;
        const char* code;
        Geometry at;
        Ends line; // x1, y1 checked only for a sub-criterion
        bool child;
    };
    // The places follow from the box size 1455 by 315. A horizontal sub-criterion stands 600 past
    // the right edge, 1000 + 1455 + 600 = 3055, while a vertical one stands 600 below the parent's
    // Top, 2600. Siblings keep a gap of 250: below at 2000 + 315 + 250 = 2565, to the right at
    // 1000 + 1455 + 250 = 2705. Lines end at the middle of an edge, for example 2705 + 727.5 =
    // 3432.5.
    const Case cases[] = {
        {"sub-criterion, horizontal", [](HierarchyEdit& e) { return CreateSubCrit(e, 2, true); }, "101201301",
         {3055, 2000}, {2455, 2157.5, 3055, 2157.5}, true},
        {"sub-criterion, vertical", [](HierarchyEdit& e) { return CreateSubCrit(e, 2, false); }, "101201301",
         {1000, 2600}, {1727.5, 2315, 1727.5, 2600}, true},
        {"bottom", [](HierarchyEdit& e) { return AddCritSibling(e, 2, SiblingSide::Bottom); }, "101203",
         {1000, 2565}, {0, 0, 1000, 2722.5}, false},
        {"top", [](HierarchyEdit& e) { return AddCritSibling(e, 2, SiblingSide::Top); }, "101203", {1000, 1435},
         {0, 0, 1000, 1592.5}, false},
        {"right", [](HierarchyEdit& e) { return AddCritSibling(e, 2, SiblingSide::Right); }, "101203",
         {2705, 2000}, {0, 0, 3432.5, 2000}, false},
        {"left", [](HierarchyEdit& e) { return AddCritSibling(e, 2, SiblingSide::Left); }, "101203", {-705, 2000},
         {0, 0, 22.5, 2000}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hierarchy h = leafAt1000x2000();
        ASSERT_TRUE(c.add(h.edit));
        const CritBox& box = h.box(4);
        EXPECT_EQ(box.tag, c.code);
        EXPECT_EQ(h.line(4).tag, c.code);
        EXPECT_EQ(h.records.DocHierarchy.CritTag[4], c.code);
        EXPECT_DOUBLE_EQ(box.left, c.at.left);
        EXPECT_DOUBLE_EQ(box.top, c.at.top);
        EXPECT_DOUBLE_EQ(box.width, 1455);
        EXPECT_DOUBLE_EQ(box.height, 315);
        EXPECT_EQ(box.caption, "Untitled Criterion");
        EXPECT_EQ(box.backColor, 0x00FFFF00);
        EXPECT_TRUE(box.visible);
        EXPECT_TRUE(h.line(4).visible);
        // The last box raised must be the new one; earlier entries in the list are not checked.
        EXPECT_EQ(h.model.broughtToFront.back(), 4);
        // The start of a sibling's line depends on where its parent stands after being centred
        // again, which the next test covers, so here it is compared for a sub-criterion alone.
        if (c.child) {
            EXPECT_DOUBLE_EQ(h.line(4).x1, c.line.x1);
            EXPECT_DOUBLE_EQ(h.line(4).y1, c.line.y1);
        }
        EXPECT_DOUBLE_EQ(h.line(4).x2, c.line.x2);
        EXPECT_DOUBLE_EQ(h.line(4).y2, c.line.y2);
        const common::DocHierarchy& r = h.records.DocHierarchy;
        // TotalCritNum includes the goal and CritCount does not, hence 4 and 3 for the same four
        // boxes.
        EXPECT_EQ(r.TotalCritNum, 4);
        EXPECT_EQ(r.CritName[4], "Untitled Criterion");
        EXPECT_EQ(r.CritDefinition[4], "None");
        EXPECT_EQ(r.CritProperty[4], "0");
        EXPECT_EQ(h.records.DecisionFileHeader.CritCount, 3);
        // A sub-criterion takes its parent's place among the attributes; a sibling adds one.
        EXPECT_EQ(h.records.DecisionFileHeader.AttNum, c.child ? 2 : 3);
        // Node 2 gains the child in the sub-criterion cases and the goal gains it in the sibling
        // cases. The level counts move the same way: one more on level 3, or one more on level 2.
        EXPECT_EQ(r.SubCritNum[2], c.child ? 1 : 0);
        EXPECT_EQ(r.SubCritNum[1], c.child ? 2 : 3);
        EXPECT_EQ(r.LevelCritNum[3], c.child ? 1 : 0);
        EXPECT_EQ(r.LevelCritNum[2], c.child ? 2 : 3);
        EXPECT_TRUE(h.ui.messages().empty());
        EXPECT_EQ(h.tablesEntered, 0) << "stage 0 builds no table";
    }
}

// The new box goes to 1000 + 565 = 1565, so the parent's Top becomes the mean of its two children,
// (1000 + 1565) / 2 = 1282.5. Its middle is then 1282.5 + 157.5 = 1440, which is where the line
// into it must end and where the lines to both children must start, at its right edge 1455.
TEST(HierarchyEditing, ASiblingCentresItsParentAndEveryChildLineStartsThere)
{
    Hierarchy h({{1, "101", 0, 9000}, {2, "101201", 0, 5000}, {3, "101201301", 2055, 1000}});
    ASSERT_TRUE(AddCritSibling(h.edit, 3, SiblingSide::Bottom));
    EXPECT_DOUBLE_EQ(h.box(4).top, 1565);
    EXPECT_DOUBLE_EQ(h.box(2).top, 1282.5);
    EXPECT_DOUBLE_EQ(h.box(2).left, 0) << "only across the levels";
    EXPECT_DOUBLE_EQ(h.line(2).x2, 0);
    EXPECT_DOUBLE_EQ(h.line(2).y2, 1440);
    for (int k : {3, 4}) {
        EXPECT_DOUBLE_EQ(h.line(k).x1, 1455) << k;
        EXPECT_DOUBLE_EQ(h.line(k).y1, 1440) << k;
    }
    // Centring goes up one level and stops there: the goal keeps its Top although its child, box
    // 2, has moved.
    EXPECT_DOUBLE_EQ(h.box(1).top, 9000) << "no other box moves";
    EXPECT_DOUBLE_EQ(h.box(3).top, 1000);
}

// Two separate searches are checked, one for the box index and one for the sibling number. They
// need not agree: in the first hierarchy box 4 receives number 2.
TEST(HierarchyEditing, NewNodesReuseTheLowestHiddenBoxAndTheLowestFreeSiblingNumber)
{
    // Numbers 1 and 3 in use: the new sibling is number 2, in the next box.
    Hierarchy gap({{1, "101"}, {2, "101201"}, {3, "101203"}});
    ASSERT_TRUE(AddCritSibling(gap.edit, 3, SiblingSide::Right));
    EXPECT_EQ(gap.box(4).tag, "101202");

    // A hidden sibling's number is free again, and its box is the one reused.
    Hierarchy hidden({{1, "101"}, {2, "101201"}, {3, "101202", 0, 0, false}, {4, "101203"}, {5, "101204"}});
    ASSERT_EQ(GetFreeCritIndex(hidden.model, hidden.records.DocHierarchy), 3);
    ASSERT_TRUE(AddCritSibling(hidden.edit, 2, SiblingSide::Right));
    EXPECT_EQ(hidden.box(3).tag, "101202");
    EXPECT_TRUE(hidden.box(3).visible);
    // Reusing a hidden box must not enlarge the arrays, so TotalCritNum and the number of boxes
    // both stay at 5.
    EXPECT_EQ(hidden.records.DocHierarchy.TotalCritNum, 5);
    EXPECT_EQ(hidden.model.count(), 5);

    // The goal's first sub-criterion.
    Hierarchy goal({{1, "101"}});
    ASSERT_TRUE(CreateSubCrit(goal.edit, 1, false));
    EXPECT_EQ(goal.box(2).tag, "101201");
}

// Runs each refused edit against copies of the records, boxes and lines, so that a refusal which
// has already changed something fails the test. The cases also fix which limit answers when
// several apply.
TEST(HierarchyEditing, RefusalsShowTheirMessageAndChangeNothing)
{
    const QString protectedText = QStringLiteral("The criterion hierarchy is under protection!") + QChar(13)
                                  + "If you want to change the hierarchy, please unlock it by clicking UNPROTECT "
                                    "CRITERION HIERARCHY item in the TOOLS menu.";
    const QString addQuestion = QStringLiteral("You have to rebuild the decision table if you add a new criterion.")
                                + QChar(13) + " Do you want to continue?";
    const QString deleteQuestion =
        QStringLiteral("You have to rebuild the decision table if you delete the criterion.") + QChar(13)
        + " Do you want to continue?";
    const QString twoAttributes =
        QStringLiteral("You should not delete any attribute since it needs at least two attributes") + QChar(13)
        + "for the decision-making.";
    // The style has No as its default button, so confirming without a choice leaves the hierarchy
    // alone.
    const int question = platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2;

    // Ten leaves under the goal, nine under node 2, a chain down to level 5 under node 3.
    std::vector<Node> nine = {{1, "101"}, {2, "101201"}, {3, "101202"}};
    for (int k = 1; k <= 9; ++k)
        nine.push_back({3 + k, QStringLiteral("101201") + QStringLiteral("30%1").arg(k)});
    // Fifty boxes, the goal included. Boxes 11 to 50 repeat the nine codes 101201301 to 101201309,
    // so codes are not unique here; the case depends on the number of nodes and adds under node 3,
    // which has no children.
    std::vector<Node> fifty = {{1, "101"}};
    for (int k = 2; k <= 50; ++k)
        fifty.push_back({k, k <= 10 ? QStringLiteral("10120%1").arg(k - 1)
                                     : QStringLiteral("101201") + QStringLiteral("30%1").arg((k - 11) % 9 + 1)});
    // Boxes 2 to 32 are 31 leaves, split nine, nine, nine and four among the parents in boxes 33
    // to 36. Node 2 therefore also has nine siblings in its group, and since the attribute message
    // is the one expected, that limit has to be tested before the limit of nine sub-criteria.
    std::vector<Node> thirtyOne = {{1, "101"}};
    for (int k = 2; k <= 32; ++k) {
        const int parent = (k - 2) / 9; // up to four level-2 parents with nine leaves each
        thirtyOne.push_back({k, QStringLiteral("10120%1").arg(parent + 1) + QStringLiteral("30%1").arg((k - 2) % 9 + 1)});
    }
    for (int p = 1; p <= 4; ++p)
        thirtyOne.push_back({32 + p, QStringLiteral("10120%1").arg(p)});

    // One refused edit. `prepare` sets the state that causes the refusal, and `act` must return
    // false. An empty `text` means a silent refusal, and `answer` is the reply to a question, with
    // 0 standing for a plain OK.
    struct Case {
        const char* what;
        std::vector<Node> nodes;
        std::function<void(Hierarchy&)> prepare;
        std::function<bool(HierarchyEdit&)> act;
        QString text; // empty: nothing shown
        int style;
        int beeps;
        int answer = 0; // 0: no question
    };
    const std::vector<Node> small = {{1, "101"}, {2, "101201"}, {3, "101202"}, {4, "101203"}};
    const std::vector<Node> deep = {{1, "101"},          {2, "101201"},          {3, "101202"},
                                    {4, "101202301"},    {5, "101202301401"},    {6, "101202301401501"}};
    const auto stage40 = [](Hierarchy& h) { h.records.DocStatus.WorkflowStage = 40; };
    // -1 is the Basic value of True, the form in which the record holds this flag.
    const auto locked = [](Hierarchy& h) { h.records.DocStatus.HierarchyProtected = -1; };
    const auto none = [](Hierarchy&) {};
    const std::vector<Case> cases = {
        {"protected, sub-criterion", small, locked, [](HierarchyEdit& e) { return CreateSubCrit(e, 2, false); },
         protectedText, platform::vbExclamation, 1},
        {"protected, sibling", small, locked,
         [](HierarchyEdit& e) { return AddCritSibling(e, 2, SiblingSide::Right); }, protectedText,
         platform::vbExclamation, 1},
        {"protected, delete", small, locked, [](HierarchyEdit& e) { return DeleteCrit(e, 2); }, protectedText,
         platform::vbExclamation, 1},
        {"stage 40, add answered No", small, stage40,
         [](HierarchyEdit& e) { return AddCritSibling(e, 2, SiblingSide::Left); }, addQuestion, question, 1,
         platform::vbNo},
        {"stage 40, delete answered No", small, stage40, [](HierarchyEdit& e) { return DeleteCrit(e, 2); },
         deleteQuestion, question, 1, platform::vbNo},
        {"level 5", deep, none, [](HierarchyEdit& e) { return CreateSubCrit(e, 6, true); },
         "The number of levels in a hierarchy should be less than or equal to 5!", platform::vbInformation, 0},
        {"nine sub-criteria", nine, none, [](HierarchyEdit& e) { return AddCritSibling(e, 4, SiblingSide::Top); },
         "The number of sub-criteria should be less than or equal to 9!", platform::vbInformation, 0},
        {"fifty nodes", fifty, none, [](HierarchyEdit& e) { return CreateSubCrit(e, 3, false); },
         "The number of criteria in a hierarchy should be less than or equal to 50!", platform::vbInformation, 0},
        {"thirty-one attributes", thirtyOne, none,
         [](HierarchyEdit& e) { return AddCritSibling(e, 2, SiblingSide::Right); },
         "The number of attributes should be less than or equal to 31!", platform::vbInformation, 0},
        {"sibling of the goal", small, none,
         [](HierarchyEdit& e) { return AddCritSibling(e, 1, SiblingSide::Bottom); }, {}, 0, 0},
        {"sub-criterion under a node with sub-criteria", deep, none,
         [](HierarchyEdit& e) { return CreateSubCrit(e, 3, false); }, {}, 0, 0},
        {"hidden selection", {{1, "101"}, {2, "101201"}, {3, "101202"}, {4, "101203", 0, 0, false}}, none,
         [](HierarchyEdit& e) {
             // The calls are chained with ||, so the next one runs only when the one before
             // returned false. A single success ends the chain with true and fails the
             // EXPECT_FALSE below.
             return CreateSubCrit(e, 4, false) || AddCritSibling(e, 4, SiblingSide::Right) || DeleteCrit(e, 4);
         },
         {}, 0, 0},
        {"no selection or beyond the boxes", small, none,
         [](HierarchyEdit& e) {
             return CreateSubCrit(e, 0, false) || AddCritSibling(e, 9, SiblingSide::Right) || DeleteCrit(e, 0)
                    || DeleteCrit(e, 9);
         },
         {}, 0, 0},
        {"delete the goal", small, none, [](HierarchyEdit& e) { return DeleteCrit(e, 1); }, {}, 0, 0},
        {"two attributes", {{1, "101"}, {2, "101201"}, {3, "101202"}}, none,
         [](HierarchyEdit& e) { return DeleteCrit(e, 3); }, twoAttributes, platform::vbExclamation, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hierarchy h(c.nodes);
        c.prepare(h);
        // The reply has to be queued before the edit runs, because the message is shown and
        // answered inside the call.
        if (!c.text.isEmpty())
            h.ui.answerMessage(c.answer ? c.answer : platform::vbOK);
        // The copies are taken after `prepare`, so the stage or protection it sets does not count
        // as a change made by the edit.
        const common::DecisionRecords records = h.records;
        const std::vector<CritBox> boxes = h.model.boxes;
        const std::vector<CritLine> lines = h.model.lines;
        EXPECT_FALSE(c.act(h.edit));
        if (c.text.isEmpty()) {
            EXPECT_TRUE(h.ui.messages().empty());
        } else {
            ASSERT_EQ(h.ui.messages().size(), 1u);
            EXPECT_EQ(h.ui.messages()[0].text, c.text);
            EXPECT_EQ(h.ui.messages()[0].title, "Orvex");
            // The fake window keeps the button set, the icon and the default button apart; their
            // sum gives back the single style number written in the table.
            EXPECT_EQ(h.ui.messages()[0].buttons + h.ui.messages()[0].icon + h.ui.messages()[0].defaultButton, c.style);
        }
        // Protection, the rebuild question and the two-attribute rule beep once, while the
        // messages about a size limit are silent.
        EXPECT_EQ(h.ui.beeps(), c.beeps);
        EXPECT_TRUE(h.records == records);
        EXPECT_TRUE(h.model.boxes == boxes);
        EXPECT_TRUE(h.model.lines == lines);
        EXPECT_TRUE(h.stagesApplied.empty());
        EXPECT_EQ(h.tablesEntered, 0);
    }
}

// The question is put before the limits are checked, so its effect on the stage remains even if
// the edit is then refused. The three hierarchies cover an accepted edit, a refused one, and a
// stage at which no question is needed.
TEST(HierarchyEditing, TheRebuildQuestionComesFirstAndYesGoesBackToStage30)
{
    // Yes, then the add: stage 30 and the table rebuilt.
    Hierarchy yes({{1, "101"}, {2, "101201"}, {3, "101202"}});
    yes.records.DocStatus.WorkflowStage = 40;
    yes.ui.answerMessage(platform::vbYes);
    ASSERT_TRUE(AddCritSibling(yes.edit, 3, SiblingSide::Right));
    EXPECT_EQ(yes.records.DocStatus.WorkflowStage, 30);
    EXPECT_EQ(yes.stagesApplied, std::vector<std::int16_t>{30});
    EXPECT_EQ(yes.tablesEntered, 1);
    EXPECT_TRUE(yes.box(4).visible);

    // Yes, then the depth refusal: the stage stays 30, nothing else changes.
    Hierarchy deep({{1, "101"}, {2, "101201"}, {3, "101202"}, {4, "101202301"}, {5, "101202301401"},
                    {6, "101202301401501"}});
    deep.records.DocStatus.WorkflowStage = 50;
    // Two replies are queued, in the order in which they are used: Yes for the rebuild question,
    // then OK for the message about five levels.
    deep.ui.answerMessage(platform::vbYes);
    deep.ui.answerMessage(platform::vbOK);
    const auto levels = deep.records.DocHierarchy.LevelCritNum;
    EXPECT_FALSE(CreateSubCrit(deep.edit, 6, false));
    EXPECT_EQ(deep.records.DocStatus.WorkflowStage, 30);
    EXPECT_EQ(deep.ui.messages().size(), 2u);
    EXPECT_EQ(deep.records.DocHierarchy.LevelCritNum, levels);
    EXPECT_EQ(deep.model.count(), 6);
    EXPECT_EQ(deep.tablesEntered, 0);

    // At stage 30 nothing is asked and the table is rebuilt after the add; so after a delete.
    Hierarchy thirty({{1, "101"}, {2, "101201"}, {3, "101202"}, {4, "101203"}});
    thirty.records.DocStatus.WorkflowStage = 30;
    ASSERT_TRUE(CreateSubCrit(thirty.edit, 2, true));
    // Node 2 has just been replaced as an attribute by its new child, so three attributes are
    // still there and the delete stays above the minimum of two.
    ASSERT_TRUE(DeleteCrit(thirty.edit, 4));
    EXPECT_TRUE(thirty.ui.messages().empty());
    // One rebuild for each of the two edits.
    EXPECT_EQ(thirty.tablesEntered, 2);
}

// Attributes are the shown leaves in order of box index, and their records are stored by position.
// Removing node 2 takes out positions 1 and 2, nodes 5 and 6, and the records behind them must
// close up without mixing attributes.
TEST(HierarchyEditing, DeletingANodeRemovesItsSubtreeAndKeepsEachAttributesRecords)
{
    Hierarchy h({{1, "101"},
                 {2, "101201"},
                 {3, "101202"},
                 {4, "101203"},
                 {5, "101201301"},
                 {6, "101201302"},
                 {7, "101203301"},
                 {8, "101203302"}});
    ASSERT_EQ(h.attributeNodes(), (std::vector<int>{3, 5, 6, 7, 8}));
    auto& scores = h.records.DocScores.AltPScore;
    auto& values = h.records.DocValues.AttVData;
    auto& vf = h.records.DocValueFunctions;
    // Each number tells its position, so a misplaced record can be recognised: the score of
    // attribute 3 in row 2 is 32 and its value 3.2.
    for (int j = 0; j < 5; ++j) {
        for (int k = 0; k < 3; ++k) {
            scores(k, j) = Variant(10.0 * j + k);
            values(k, j) = j + k / 10.0;
        }
        vf.ScoreMinimum[j] = 100 + j;
        vf.ScoreSpare2[j] = 200 + j;
        vf.VFunType[j] = static_cast<common::Integer>(j);
        vf.VFTechniqueID[j] = static_cast<common::Integer>(j);
    }
    // The stage is set below 30, so neither the question nor a rebuild of the table comes into
    // play.
    h.records.DocStatus.WorkflowStage = 10;

    ASSERT_TRUE(DeleteCrit(h.edit, 2));
    EXPECT_TRUE(h.ui.messages().empty()) << "below stage 30 nothing is asked";
    EXPECT_EQ(h.attributeNodes(), (std::vector<int>{3, 7, 8}));
    // Node 3 was attribute 0, node 7 attribute 3, node 8 attribute 4.
    const int from[] = {0, 3, 4};
    for (int j = 0; j < 3; ++j) {
        SCOPED_TRACE(j);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(scores(k, j), Variant(10.0 * from[j] + k));
            EXPECT_DOUBLE_EQ(values(k, j), from[j] + k / 10.0);
        }
        EXPECT_DOUBLE_EQ(vf.ScoreMinimum[j], 100 + from[j]);
        EXPECT_DOUBLE_EQ(vf.ScoreSpare2[j], 200 + from[j]);
        EXPECT_EQ(vf.VFunType[j], from[j]);
        EXPECT_EQ(vf.VFTechniqueID[j], j) << "the technique keeps its position";
    }
    const common::DocHierarchy& r = h.records.DocHierarchy;
    // Seven criteria below the goal less the three removed leave 4. Levels 2 and 3 keep two nodes
    // each: 3 and 4, and 7 and 8.
    EXPECT_EQ(h.records.DecisionFileHeader.CritCount, 4);
    EXPECT_EQ(h.records.DecisionFileHeader.AttNum, 3);
    EXPECT_EQ(r.SubCritNum[1], 2);
    EXPECT_EQ(r.LevelCritNum[2], 2);
    EXPECT_EQ(r.LevelCritNum[3], 2);
    // A removed box is hidden and its caption reset, while the record's code is emptied. The box's
    // own tag stays, so code that reads tags must check visibility as well.
    for (int k : {2, 5, 6}) {
        EXPECT_FALSE(h.box(k).visible) << k;
        EXPECT_FALSE(h.line(k).visible) << k;
        EXPECT_EQ(h.box(k).caption, "Untitled Criterion") << k;
        EXPECT_EQ(r.CritTag[k], "") << k;
        EXPECT_FALSE(h.box(k).tag.isEmpty()) << "the box keeps its code " << k;
    }
    EXPECT_EQ(h.tablesEntered, 0);

    // Delete again on the removed box: nothing happens.
    const common::DecisionRecords after = h.records;
    EXPECT_FALSE(DeleteCrit(h.edit, 2));
    EXPECT_TRUE(h.records == after);
}

// The subtree is deleted node by node, and the minimum of two attributes is tested for each node,
// not once for the whole group. A delete can thus stop part of the way and still return true,
// because box 4 did go. Attributes 3, 4 and 5 become 3 and 5, after which box 5 and its parent
// each bring up the message.
TEST(HierarchyEditing, WithTwoAttributesLeftEachRefusedNodeShowsTheMessageOnce)
{
    Hierarchy h({{1, "101"}, {2, "101201"}, {3, "101202"}, {4, "101201301"}, {5, "101201302"}});
    ASSERT_EQ(h.records.DecisionFileHeader.AttNum, 3);
    h.ui.answerMessage(platform::vbOK);
    h.ui.answerMessage(platform::vbOK);
    EXPECT_TRUE(DeleteCrit(h.edit, 2));
    // Box 4 went while three attributes were left; box 5 and box 2 were refused.
    EXPECT_EQ(h.ui.messages().size(), 2u);
    EXPECT_EQ(h.ui.beeps(), 2);
    EXPECT_FALSE(h.box(4).visible);
    EXPECT_TRUE(h.box(5).visible);
    EXPECT_TRUE(h.box(2).visible);
    EXPECT_EQ(h.attributeNodes(), (std::vector<int>{3, 5}));
    EXPECT_EQ(h.records.DocHierarchy.SubCritNum[2], 1);
}

// Box 4 is hidden but belongs to node 2 by its code 101201301, so framing and unframing both reach
// it. The last step clears node 2's group out of a fully framed tree and must leave box 3 framed.
TEST(HierarchyEditing, HighlightingFramesTheSubtreeHiddenBoxesIncluded)
{
    Hierarchy h({{1, "101"}, {2, "101201"}, {3, "101202"}, {4, "101201301", 0, 0, false}});
    HighlightCritGroup(h.model, 2);
    EXPECT_EQ(h.box(2).frameColor, SelectedFrameColor);
    EXPECT_EQ(h.box(4).frameColor, SelectedFrameColor);
    EXPECT_EQ(h.box(3).frameColor, NormalFrameColor);
    EXPECT_EQ(h.box(1).frameColor, NormalFrameColor);
    HighlightCritGroup(h.model, 1);
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(h.box(k).frameColor, SelectedFrameColor) << k;
    UnhighlightCritGroup(h.model, 2);
    EXPECT_EQ(h.box(2).frameColor, NormalFrameColor);
    EXPECT_EQ(h.box(4).frameColor, NormalFrameColor);
    EXPECT_EQ(h.box(3).frameColor, SelectedFrameColor);
}

// The code has six groups of three digits, one level more than the hierarchy allows, and its
// parent 101201-style prefix is carried by no box. The delete must go through without lowering a
// count that belongs to another node or level.
TEST(HierarchyEditing, ANodeOfADamagedFileWithoutParentOrLevelIsRemovedWithoutCountingElsewhere)
{
    // Box 5's code is six levels deep and names no parent box.
    Hierarchy h({{1, "101"}, {2, "101201"}, {3, "101202"}, {4, "101203"}, {5, "101209301401501601"}});
    const auto levels = h.records.DocHierarchy.LevelCritNum;
    const auto children = h.records.DocHierarchy.SubCritNum;
    ASSERT_TRUE(DeleteCrit(h.edit, 5));
    EXPECT_EQ(h.records.DocHierarchy.LevelCritNum, levels);
    EXPECT_EQ(h.records.DocHierarchy.SubCritNum, children);
    EXPECT_FALSE(h.box(5).visible);
    EXPECT_EQ(h.attributeNodes(), (std::vector<int>{2, 3, 4}));
    // Nor does such a node get a sibling.
    Hierarchy orphan({{1, "101"}, {2, "101201"}, {3, "101202"}, {4, "101209301"}});
    EXPECT_FALSE(AddCritSibling(orphan.edit, 4, SiblingSide::Right));
    EXPECT_EQ(orphan.model.count(), 4);
}
