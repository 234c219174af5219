/*
 * Adds, deletes and highlights criteria by changing the hierarchy model and the document's records
 * together. The three commands check the node, the protection and the limits that apply, and ask
 * about the decision table through confirmRebuild. They then change boxes, lines, codes and
 * counts, let ShiftAttArrays carry the attribute records along, and end in rebuildTableIfBuilt. A
 * node keeps its index for life: deletion hides its box, and an add takes whatever index
 * GetFreeCritIndex gives. The node code, held in the box, the line and the records, is what ties
 * children to parents.
 */
#include "HierarchyEditing.h"

#include "HierarchyAttributes.h"

#include <state/WorkflowStage.h>
#include <tables/ScoreGuard.h>

#include <platform/ui/MsgBox.h>

#include <algorithm>
#include <set>

namespace document {

namespace {

constexpr int MaxLevel = 5;
// Nine is also what the code format can hold: siblings differ only in the last character of their
// code, a digit from 1 to 9.
constexpr int MaxChildren = 9;
// Offsets of a new box from the box it is added beside.
constexpr double ChildGapH = 600;
// Measured from the far edge of the new-box size: a vertical child of a box at top 1000 goes to
// 1000 + 315 + 285 = 1600.
constexpr double ChildGapV = 285;
constexpr double SiblingGap = 250;

const QString Orvex = QStringLiteral("Orvex");

void information(const QString& text) { platform::MsgBox(text, platform::vbInformation, Orvex); }

// A level outside 1 to 5 (a damaged code) is counted nowhere.
void countLevel(common::DocHierarchy& h, int level, int change)
{
    if (level >= 1 && level <= MaxLevel)
        h.LevelCritNum[level] = static_cast<common::Integer>(h.LevelCritNum[level] + change);
}

// A shown node of the records' hierarchy: what every command acts on.
bool isNode(const HierarchyEdit& edit, int index)
{
    // Both bounds are needed: the model may hold boxes loaded beyond TotalCritNum, and the records
    // may count nodes that the model has not loaded.
    return index >= 1 && index <= edit.records.DocHierarchy.TotalCritNum && edit.model.isShown(index);
}

bool isProtected(const HierarchyEdit& edit) { return edit.records.DocStatus.HierarchyProtected != 0; }

// Above stage 30 the decision table has been built: ask, and on Yes go back to stage 30.
bool confirmRebuild(HierarchyEdit& edit, const QString& change)
{
    common::DocStatus& status = edit.records.DocStatus;
    if (status.WorkflowStage <= state::Stage::TableEntered)
        return true;
    if (!tables::AskRebuildDecisionTable(QStringLiteral("You have to rebuild the decision table if you ") + change))
        return false;
    // The records get the stage first because setWorkflowStage only applies a stage that is
    // already stored there.
    status.WorkflowStage = state::Stage::TableEntered;
    edit.setWorkflowStage(state::Stage::TableEntered);
    return true;
}

// Every command that changed the hierarchy has passed confirmRebuild, so here the stage is at most
// TableEntered. The table is therefore rebuilt exactly when the document stands at that stage,
// whether it was there before or was just brought back to it.
void rebuildTableIfBuilt(HierarchyEdit& edit)
{
    if (edit.records.DocStatus.WorkflowStage >= state::Stage::TableEntered)
        edit.enterDecisionTable();
}

// The records hold nodes 1 to 50 and attributes 0 to 30: refuse an add that would go beyond either.
bool withinLimits(const HierarchyEdit& edit, bool addsAttribute)
{
    // Tests the very index that newNodeIndex would take, so a full hierarchy is refused before any
    // count or box has changed.
    if (GetFreeCritIndex(edit.model, edit.records.DocHierarchy) > common::MaxCritNodes) {
        information(QStringLiteral("The number of criteria in a hierarchy should be less than or equal to 50!"));
        return false;
    }
    // The limit is tested before the add, so a document already holding the maximum is refused. A
    // first sub-criterion skips this test because it replaces its parent as an attribute.
    if (addsAttribute && edit.records.DecisionFileHeader.AttNum >= common::MaxAttributes) {
        information(QStringLiteral("The number of attributes should be less than or equal to 31!"));
        return false;
    }
    return true;
}

// The box for a new node, loaded when it lies beyond the boxes in use.
int newNodeIndex(HierarchyEdit& edit)
{
    common::DocHierarchy& h = edit.records.DocHierarchy;
    const int n = GetFreeCritIndex(edit.model, h);
    // TotalCritNum is the highest index in use, not the number of shown nodes. It grows only when
    // no lower index was free, and CritCount carries the shown count.
    if (n > h.TotalCritNum)
        h.TotalCritNum = static_cast<common::Integer>(h.TotalCritNum + 1);
    // Loading can enlarge the box and line vectors, so a reference into either that was taken
    // before this call must not be used after it.
    edit.model.load(n);
    return n;
}

// Box n becomes a new node with code `code` at (left, top); its texts go into the records.
void makeNode(HierarchyEdit& edit, int n, const QString& code, double left, double top)
{
    common::DocHierarchy& h = edit.records.DocHierarchy;
    CritBox& box = edit.model.boxes[n];
    // The same code goes to the box, the line and CritTag. Parent lookup and subtree tests read
    // the box's tag, so a copy left behind would disagree with the tree.
    box.tag = code;
    box.backColor = NewCritBackColor;
    box.caption = UntitledCriterionCaption;
    edit.model.lines[n].tag = code;
    h.CritTag[n] = code;
    box.left = left;
    box.top = top;
    box.width = NewCritWidth;
    box.height = NewCritHeight;
    // The index may have belonged to a deleted node, so the child count and the texts are set
    // afresh instead of being taken as empty.
    h.SubCritNum[n] = 0;
    h.CritName[n] = box.caption;
    h.CritDefinition[n] = QStringLiteral("None");
    h.CritProperty[n] = QStringLiteral("0");
}

// Kept apart from makeNode so that the box is shown only once its code, place and size are set.
void showNode(HierarchyModel& model, int n)
{
    model.boxes[n].visible = true;
    model.bringToFront(n);
}

void setFrames(HierarchyModel& model, int index, qint32 colour)
{
    // Keeps out index 0, the template, whose tag would otherwise be used as the code of a subtree.
    if (!model.isLoaded(index))
        return;
    const QString code = model.boxes[index].tag;
    for (int k = 1; k <= model.count(); ++k)
        if (InSubtree(model.boxes[k].tag, code))
            model.boxes[k].frameColor = colour;
}

// The lowest sibling number that none of the parent's shown children uses; 0 when all nine are taken.
int freeSiblingNumber(const HierarchyModel& model, int total, const QString& siblingStem, int childCount)
{
    // Collects the last digits of the shown children, which share the stem and are one character
    // longer. With stem "10120" and children "101201" and "101203", the digits are 1 and 3 and the
    // result is 2, so the gap left by a deletion is filled first.
    std::vector<int> used;
    for (int k = 1; k <= total && used.size() < static_cast<std::size_t>(MaxChildren); ++k) {
        const CritBox& box = model.boxes[k];
        if (box.visible && box.tag.size() == siblingStem.size() + 1 && box.tag.startsWith(siblingStem))
            used.push_back(box.tag.back().digitValue());
    }
    used.resize(std::min<std::size_t>(used.size(), static_cast<std::size_t>(std::max(childCount, 0))));
    const std::set<int> taken(used.begin(), used.end());
    for (int number = 1; number <= MaxChildren; ++number)
        if (!taken.contains(number))
            return number;
    return 0;
}

// The parent moves to the middle of its children's span across the levels; its own line follows it and
// every child's line starts at it again.
void centreParent(HierarchyModel& model, int total, int parent, const QString& parentCode, int level, int added,
                  bool horizontal)
{
    // Holds the direct children only, by level and code prefix, hidden ones included: their lines
    // are moved below although they do not count for the span.
    std::vector<int> siblings;
    for (int k = 1; k <= total; ++k)
        if (CodeLevel(model.boxes[k].tag) == level && InSubtree(model.boxes[k].tag, parentCode))
            siblings.push_back(k);
    double lo = 0;
    double hi = 0;
    bool first = true;
    for (int k : siblings) {
        const CritBox& box = model.boxes[k];
        if (k != added && !box.visible)
            continue;
        // Only the axis across the levels is measured: tops and heights when the levels run from
        // left to right, lefts and widths when they run downwards.
        const double from = horizontal ? box.top : box.left;
        const double to = horizontal ? box.top + box.height : box.left + box.width;
        lo = first ? from : std::min(lo, from);
        hi = first ? to : std::max(hi, to);
        first = false;
    }
    CritBox& p = model.boxes[parent];
    CritLine& into = model.lines[parent];
    if (horizontal) {
        // For children at tops 1000 and 1565, each 315 high, the span is 1000 to 1880 and its
        // middle 1440. A parent 315 high then gets top 1440 - 157.5 = 1282.5.
        p.top = (hi - lo) / 2 + lo - p.height / 2;
        into.x2 = p.left;
        into.y2 = p.top + p.height / 2;
    } else {
        p.left = (hi - lo) / 2 + lo - p.width / 2;
        into.x2 = p.left + p.width / 2;
        into.y2 = p.top;
    }
    // Runs after the parent has moved, since each start point is taken from its new edge: the
    // middle of the right side, or the middle of the bottom.
    for (int k : siblings) {
        CritLine& line = model.lines[k];
        line.x1 = horizontal ? p.left + p.width : p.left + p.width / 2;
        line.y1 = horizontal ? p.top + p.height / 2 : p.top + p.height;
    }
}

} // namespace

void ShowHierarchyProtectedMessage()
{
    platform::Beep();
    platform::MsgBox(QStringLiteral("The criterion hierarchy is under protection!") + QChar(13)
                         + QStringLiteral("If you want to change the hierarchy, please unlock it by clicking "
                                          "UNPROTECT CRITERION HIERARCHY item in the TOOLS menu."),
                     platform::vbExclamation, Orvex);
}

void HighlightCritGroup(HierarchyModel& model, int index) { setFrames(model, index, SelectedFrameColor); }

void UnhighlightCritGroup(HierarchyModel& model, int index) { setFrames(model, index, NormalFrameColor); }

// Turns a leaf into a parent. All refusals come before the first change to the counts or boxes, so
// a false result leaves the nodes as they were.
bool CreateSubCrit(HierarchyEdit& edit, int index, bool horizontal)
{
    if (!isNode(edit, index))
        return false;
    if (isProtected(edit)) {
        ShowHierarchyProtectedMessage();
        return false;
    }
    common::DocHierarchy& h = edit.records.DocHierarchy;
    // Only a leaf gets its first sub-criterion here; further ones are siblings of the first.
    if (h.SubCritNum[index] > 0)
        return false;
    if (!withinLimits(edit, false) || !confirmRebuild(edit, QStringLiteral("add a new criterion.")))
        return false;
    // A copy, not a reference: newNodeIndex may reallocate the boxes, and the parent's place and
    // code are still needed after that.
    const CritBox parent = edit.model.boxes[index];
    const int level = CodeLevel(parent.tag);
    if (level >= MaxLevel) {
        information(QStringLiteral("The number of levels in a hierarchy should be less than or equal to 5!"));
        return false;
    }
    countLevel(h, level + 1, 1);
    h.SubCritNum[index] = 1;

    const int n = newNodeIndex(edit);
    // The step uses the standard new-box width, not the parent's own, and the line below starts
    // from the same measure.
    const double left = horizontal ? parent.left + NewCritWidth + ChildGapH : parent.left;
    const double top = horizontal ? parent.top : parent.top + NewCritHeight + ChildGapV;
    // The three new characters are the child's level and the number 01: under the goal "101" the
    // first child becomes "101201", and under that one "101201301".
    makeNode(edit, n, parent.tag + QString::number(level + 1) + QStringLiteral("01"), left, top);
    CritLine& line = edit.model.lines[n];
    if (horizontal) {
        line.x1 = parent.left + NewCritWidth;
        line.y1 = parent.top + NewCritHeight / 2;
        line.x2 = left;
        line.y2 = top + NewCritHeight / 2;
    } else {
        line.x1 = parent.left + NewCritWidth / 2;
        line.y1 = parent.top + NewCritHeight;
        line.x2 = left + NewCritWidth / 2;
        line.y2 = top;
    }
    showNode(edit.model, n);
    line.visible = true;

    // The former leaf stops being an attribute and the new node takes its place: AttNum stays.
    auto& header = edit.records.DecisionFileHeader;
    header.CritCount = static_cast<common::Integer>(header.CritCount + 1);
    ShiftAttArrays(edit.model, edit.records, index, AttShift::Delete);
    ShiftAttArrays(edit.model, edit.records, n, AttShift::Add);
    rebuildTableIfBuilt(edit);
    return true;
}

// Places a new leaf beside an existing node, under the same parent. Unlike a first sub-criterion
// it raises the attribute count, so withinLimits checks that limit too.
bool AddCritSibling(HierarchyEdit& edit, int index, SiblingSide side)
{
    if (index <= 1 || !isNode(edit, index))
        return false;
    if (isProtected(edit)) {
        ShowHierarchyProtectedMessage();
        return false;
    }
    if (!withinLimits(edit, true) || !confirmRebuild(edit, QStringLiteral("add a new criterion.")))
        return false;
    common::DocHierarchy& h = edit.records.DocHierarchy;
    // Copied because the box vector may be reallocated by newNodeIndex before the place is used.
    const CritBox beside = edit.model.boxes[index];
    const int level = CodeLevel(beside.tag);
    const QString parentCode = ParentCode(beside.tag);
    const int parent = FindCritBox(edit.model, parentCode);
    if (parent == 0 || parent > h.TotalCritNum)
        return false; // a code without a parent box (a damaged file): no place for a sibling
    const QString nine = QStringLiteral("The number of sub-criteria should be less than or equal to ")
                         + QString::number(MaxChildren) + QStringLiteral("!");
    if (h.SubCritNum[parent] >= MaxChildren) {
        information(nine);
        return false;
    }
    // Dropping the last digit leaves what all siblings share: "101203" gives "10120", to which the
    // free number is added.
    const QString stem = beside.tag.chopped(1);
    const int number = freeSiblingNumber(edit.model, h.TotalCritNum, stem, h.SubCritNum[parent]);
    if (number == 0) {
        information(nine);
        return false;
    }

    const int n = newNodeIndex(edit);
    // The side implies the arrangement: Bottom and Top are used where siblings stand above one
    // another, Right and Left where they stand side by side.
    const bool horizontal = side == SiblingSide::Bottom || side == SiblingSide::Top;
    double left = beside.left;
    double top = beside.top;
    // Only the coordinate across the levels changes. Right of a box at left 2000 is 2000 + 1455 +
    // 250 = 3705, while Left gives 2000 - 1705 = 295.
    switch (side) {
    case SiblingSide::Bottom: top += NewCritHeight + SiblingGap; break;
    case SiblingSide::Top: top -= NewCritHeight + SiblingGap; break;
    case SiblingSide::Right: left += NewCritWidth + SiblingGap; break;
    case SiblingSide::Left: left -= NewCritWidth + SiblingGap; break;
    }
    makeNode(edit, n, stem + QString::number(number), left, top);
    h.SubCritNum[parent] = static_cast<common::Integer>(h.SubCritNum[parent] + 1);
    CritLine& line = edit.model.lines[n];
    // Sets just the end at the new box. The start at the parent is filled in by centreParent,
    // which has to run before the line is shown.
    line.x2 = horizontal ? left : left + NewCritWidth / 2;
    line.y2 = horizontal ? top + NewCritHeight / 2 : top;
    showNode(edit.model, n);
    countLevel(h, level, 1);
    centreParent(edit.model, h.TotalCritNum, parent, parentCode, level, n, horizontal);
    line.visible = true;

    auto& header = edit.records.DecisionFileHeader;
    header.CritCount = static_cast<common::Integer>(header.CritCount + 1);
    // The parent was no leaf before, so nothing drops out in exchange and both the node count and
    // the attribute count rise by one.
    header.AttNum = static_cast<common::Integer>(header.AttNum + 1);
    ShiftAttArrays(edit.model, edit.records, n, AttShift::Add);
    rebuildTableIfBuilt(edit);
    return true;
}

bool DeleteCrit(HierarchyEdit& edit, int node)
{
    if (node <= 1 || !isNode(edit, node))
        return false;
    if (isProtected(edit)) {
        ShowHierarchyProtectedMessage();
        return false;
    }
    if (!confirmRebuild(edit, QStringLiteral("delete the criterion.")))
        return false;
    const int removed = DeleteCritSubtree(edit, node);
    // Runs whatever the number removed, so a stage that confirmRebuild took back gets its table
    // again even if every removal was refused.
    rebuildTableIfBuilt(edit);
    return removed > 0;
}

// Works from the bottom up: shown descendants go first through recursion, then the node itself. It
// asks nothing and does not look at the protection; DeleteCrit does both before calling it.
int DeleteCritSubtree(HierarchyEdit& edit, int node)
{
    common::DocHierarchy& h = edit.records.DocHierarchy;
    HierarchyModel& model = edit.model;
    if (!model.isLoaded(node))
        return 0;
    int removed = 0;
    if (h.SubCritNum[node] != 0) {
        const QString code = model.boxes[node].tag;
        // Visits descendants of every depth, not just children. Those that a deeper call has
        // already removed are hidden by then and are passed over, so none is counted twice.
        for (int i = 1; i <= std::min<int>(h.TotalCritNum, model.count()); ++i)
            if (i != node && model.boxes[i].visible && InSubtree(model.boxes[i].tag, code))
                removed += DeleteCritSubtree(edit, i);
    }
    const QString code = model.boxes[node].tag;
    const int level = CodeLevel(code);
    const int parent = FindCritBox(model, ParentCode(code));

    auto& header = edit.records.DecisionFileHeader;
    // Tested for each node, so a subtree can go in part. With three attributes, two of them under
    // this node, the first leaf goes, the second is refused at two, and so is the node itself. A
    // refusal leaves AttNum at 2, so the callers up the recursion are refused as well and no
    // parent goes before its remaining children.
    if (header.AttNum == 2) {
        platform::Beep();
        platform::MsgBox(QStringLiteral("You should not delete any attribute since it needs at least two attributes")
                             + QChar(13) + QStringLiteral("for the decision-making."),
                         platform::vbExclamation, Orvex);
        return removed;
    }
    if (parent > 0)
        h.SubCritNum[parent] = static_cast<common::Integer>(h.SubCritNum[parent] - 1);
    // The box is hidden, not erased from the vector, because the other nodes are known by their
    // index and must not shift.
    model.boxes[node].visible = false;
    model.boxes[node].caption = UntitledCriterionCaption;
    model.lines[node].visible = false;
    h.CritTag[node].clear();
    countLevel(h, level, -1);
    ShiftAttArrays(model, edit.records, node, AttShift::Delete);
    // A parent left without children is a leaf again: an attribute in the removed node's place.
    if (parent > 0 && h.SubCritNum[parent] == 0)
        ShiftAttArrays(model, edit.records, parent, AttShift::Add);
    // Both counts are taken anew from the model because the attribute count need not fall: when an
    // only child goes, its parent becomes an attribute in its place.
    header.CritCount = static_cast<common::Integer>(CountVisibleCrits(model, h));
    header.AttNum = static_cast<common::Integer>(CountVisibleAtts(model, h));
    return removed + 1;
}

} // namespace document
