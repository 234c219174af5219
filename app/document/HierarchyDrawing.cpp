#include "HierarchyDrawing.h"

#include <algorithm>
#include <utility>

namespace document {

namespace {

// One arrangement described by its level axis (the direction in which levels follow each other) and the
// axis across the levels: horizontal has levels along x, vertical along y.
struct Axis {
    double CritBox::*levelPos;
    double CritBox::*levelSize;
    double CritBox::*crossPos;
    double CritBox::*crossSize;
    double CritLine::*levelEnd1;
    double CritLine::*crossEnd1;
    double CritLine::*levelEnd2;
    double CritLine::*crossEnd2;
    double boxStep; // the size of a box along the level axis, between two levels below the goal
    double gap;     // the space between two levels
};

constexpr Axis Horizontal{&CritBox::left, &CritBox::width, &CritBox::top, &CritBox::height,
                          &CritLine::x1,  &CritLine::y1,   &CritLine::x2, &CritLine::y2,
                          1455,           600};
constexpr Axis Vertical{&CritBox::top, &CritBox::height, &CritBox::left, &CritBox::width,
                        &CritLine::y1, &CritLine::x1,    &CritLine::y2,  &CritLine::x2,
                        315,           285};

void exchange(CritBox& box) { std::swap(box.left, box.top); }

// The line from the middle of the parent's far edge to the middle of the child's near edge.
void joinToParent(CritLine& line, const CritBox& parent, const Axis& a)
{
    line.*a.levelEnd1 = parent.*a.levelPos + parent.*a.levelSize;
    line.*a.crossEnd1 = parent.*a.crossPos + parent.*a.crossSize / 2;
}

void joinToChild(CritLine& line, const CritBox& child, const Axis& a)
{
    line.*a.levelEnd2 = child.*a.levelPos;
    line.*a.crossEnd2 = child.*a.crossPos + child.*a.crossSize / 2;
}

GoalPlace layOut(HierarchyModel& model, const Axis& a)
{
    if (!model.isLoaded(1))
        return {};
    CritBox& goal = model.boxes[1];
    exchange(goal);
    model.bringToFront(1);
    const GoalPlace place{goal.left, goal.top};

    const int total = model.count();
    for (int i = 2; i <= total; ++i) {
        CritBox& box = model.boxes[i];
        const int level = CodeLevel(box.tag);
        exchange(box);
        box.*a.levelPos = goal.*a.levelPos + goal.*a.levelSize + (level - 2) * a.boxStep + (level - 1) * a.gap;
        model.bringToFront(i);
    }
    for (int i = 2; i <= total; ++i) {
        const CritBox& box = model.boxes[i];
        // A box without a parent box (a damaged file) keeps its line as it is.
        const int parent = CodeLevel(box.tag) >= 2 ? FindCritBox(model, ParentCode(box.tag)) : 0;
        if (parent == 0)
            continue;
        joinToParent(model.lines[i], model.boxes[parent], a);
        joinToChild(model.lines[i], box, a);
    }

    // The goal is centred on the span of its shown children; without any it stays where it is.
    bool any = false;
    double lo = 0;
    double hi = 0;
    for (int i = 1; i <= total; ++i) {
        const CritBox& box = model.boxes[i];
        if (!box.visible || CodeLevel(box.tag) != 2)
            continue;
        const double from = box.*a.crossPos;
        const double to = box.*a.crossPos + box.*a.crossSize;
        lo = any ? std::min(lo, from) : from;
        hi = any ? std::max(hi, to) : to;
        any = true;
    }
    if (any)
        goal.*a.crossPos = lo + (hi - lo) / 2 - goal.*a.crossSize * 0.5;
    joinToChild(model.lines[1], goal, a);
    for (int i = 1; i <= total; ++i)
        if (CodeLevel(model.boxes[i].tag) == 2)
            joinToParent(model.lines[i], goal, a);
    return place;
}

void moveSubtree(HierarchyModel& model, int index, double delta, double CritBox::*pos, double CritLine::*end1,
                 double CritLine::*end2)
{
    if (!model.isLoaded(index))
        return;
    const QString code = model.boxes[index].tag;
    for (int i = 1; i <= model.count(); ++i) {
        if (InSubtree(model.boxes[i].tag, code))
            model.boxes[i].*pos -= delta;
        CritLine& line = model.lines[i];
        if (!InSubtree(line.tag, code))
            continue;
        if (i != index)
            line.*end1 -= delta;
        line.*end2 -= delta;
    }
}

} // namespace

GoalPlace LayOutHierarchyH(HierarchyModel& model) { return layOut(model, Horizontal); }

GoalPlace LayOutHierarchyV(HierarchyModel& model) { return layOut(model, Vertical); }

void MoveSubtreeH(HierarchyModel& model, int index, double delta)
{
    moveSubtree(model, index, delta, &CritBox::left, &CritLine::x1, &CritLine::x2);
}

void MoveSubtreeV(HierarchyModel& model, int index, double delta)
{
    moveSubtree(model, index, delta, &CritBox::top, &CritLine::y1, &CritLine::y2);
}

} // namespace document
