/*
 * Works out the row of boxes from a single anchor. ArrangeAltRow supplies the starting Left. Each
 * paging function first asks atStart or atEnd whether it may move, then shifts one box and derives
 * the others from it: three anchor the first box and chain rightwards through FollowAltBoxes,
 * while PageAltBoxesGoFast anchors the last box and chains leftwards.
 */
#include "AltBoxRow.h"

#include "HierarchyControls.h"

namespace document {

namespace {

constexpr double RoomPerAlternative = 500;

bool atStart(const std::vector<AltBoxPlace>& boxes, const AltPanelGeometry& panel)
{
    // The empty test comes first because front() needs an element; answering true makes the
    // callers return before they touch the row.
    return boxes.empty() || panel.home() <= boxes.front().left;
}

bool atEnd(const std::vector<AltBoxPlace>& boxes, const AltPanelGeometry& panel)
{
    return boxes.empty() || panel.cmdGoLeft - boxes.back().width - AltBoxGap >= boxes.back().left;
}

} // namespace

AltRowStart ArrangeAltRow(const AltPanelGeometry& panel, int altNum)
{
    const double needed = RoomPerAlternative * altNum;
    const double freeWidth = panel.panelWidth - 4 * panel.cmdBackWidth - panel.tbAddAltWidth;
    // With a panel of 6000, a toolbar of 800, cmdBack 300 wide and 2 alternatives, 4000 is free
    // and 1000 needed, so box 1 starts at (800 + 6000 - 1000) / 2 = 2900.
    if (freeWidth > needed)
        return {static_cast<double>(IntegerDivide(panel.tbAddAltWidth + panel.panelWidth - needed, 2)), false};
    return {panel.cmdBackWidth + panel.cmdBackLeft + AltBoxGap, true};
}

void FollowAltBoxes(std::vector<AltBoxPlace>& boxes)
{
    for (std::size_t i = 1; i < boxes.size(); ++i) {
        boxes[i].left = boxes[i - 1].width + boxes[i - 1].left + AltBoxGap;
        boxes[i].top = AltRowTop;
    }
}

bool PageAltBoxesBackFast(std::vector<AltBoxPlace>& boxes, const AltPanelGeometry& panel)
{
    if (atStart(boxes, panel))
        return false;
    boxes.front().left = panel.home();
    FollowAltBoxes(boxes);
    return true;
}

bool PageAltBoxesBack(std::vector<AltBoxPlace>& boxes, const AltPanelGeometry& panel)
{
    if (atStart(boxes, panel))
        return false;
    boxes.front().left += boxes.front().width + AltBoxGap;
    FollowAltBoxes(boxes);
    return true;
}

bool PageAltBoxesGo(std::vector<AltBoxPlace>& boxes, const AltPanelGeometry& panel)
{
    if (atEnd(boxes, panel))
        return false;
    boxes.front().left -= boxes.front().width + AltBoxGap;
    FollowAltBoxes(boxes);
    return true;
}

bool PageAltBoxesGoFast(std::vector<AltBoxPlace>& boxes, const AltPanelGeometry& panel)
{
    if (atEnd(boxes, panel))
        return false;
    boxes.back().left = panel.cmdGoLeft - boxes.back().width - AltBoxGap;
    // The index is unsigned, so it is tested before it is decremented: three boxes visit 1, then
    // 0, and a single box skips the loop.
    for (std::size_t k = boxes.size() - 1; k-- > 0;) {
        boxes[k].left = boxes[k + 1].left - boxes[k].width - AltBoxGap;
        boxes[k].top = AltRowTop;
    }
    return true;
}

} // namespace document
