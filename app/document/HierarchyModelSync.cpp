/*
 * Copies the window's criterion boxes and lines into a plain model and writes a changed model
 * back. Reading takes the template and then the numbered pairs; applying loads what the model
 * added, sets what differs and finally settles the stacking order.
 */
#include "HierarchyModelSync.h"

namespace document {

namespace {

using platform::Variant;

// Colours arrive as Variants; both directions go through this one conversion, so a colour read and
// not changed compares equal when it is applied.
qint32 longColour(const Variant& colour) { return static_cast<qint32>(colour.numberOrZero()); }

// The values are matched to the fields by position, so their order must follow the declaration of
// CritBox.
CritBox readBox(const kontura::Ovalis& box)
{
    return {box.leftTwips(),   box.topTwips(), box.widthTwips(),         box.heightTwips(),
            box.isShown(),     box.tag(),      box.caption(),            longColour(box.backColor()),
            longColour(box.fillFrameColor())};
}

CritLine readLine(const platform::Line& line)
{
    return {line.x1(), line.y1(), line.x2(), line.y2(), line.isShown(), line.tag()};
}

void applyBox(kontura::Ovalis& box, const CritBox& b)
{
    // Place and size are compared together and set in one move, so a box that changes in several
    // of them moves once.
    if (box.leftTwips() != b.left || box.topTwips() != b.top || box.widthTwips() != b.width
        || box.heightTwips() != b.height)
        box.moveTwips(b.left, b.top, b.width, b.height);
    if (box.tag() != b.tag)
        box.setTag(b.tag);
    if (box.caption() != b.caption)
        box.setCaption(b.caption);
    if (longColour(box.backColor()) != b.backColor)
        box.setBackColor(Variant(b.backColor));
    if (longColour(box.fillFrameColor()) != b.frameColor)
        box.setFillFrameColor(Variant(b.frameColor));
    if (box.isShown() != b.visible)
        box.setVisible(b.visible);
}

void applyLine(platform::Line& line, const CritLine& l)
{
    if (line.x1() != l.x1 || line.y1() != l.y1 || line.x2() != l.x2 || line.y2() != l.y2)
        line.setEnds(l.x1, l.y1, l.x2, l.y2);
    if (line.tag() != l.tag)
        line.setTag(l.tag);
    if (line.isShown() != l.visible)
        line.setVisible(l.visible);
}

} // namespace

HierarchyModel ReadHierarchyModel(const HierarchyControls& controls, int count)
{
    HierarchyModel model;
    if (const kontura::Ovalis* template0 = controls.ovslCrit[0])
        model.boxes[0] = readBox(*template0);
    if (const platform::Line* line0 = controls.HierarchyLine[0])
        model.lines[0] = readLine(*line0);
    for (int k = 1; k <= count; ++k) {
        const kontura::Ovalis* box = controls.ovslCrit[k];
        const platform::Line* line = controls.HierarchyLine[k];
        // Stops at the first missing box or line. Skipping it would shift the later pairs down and
        // break the rule that element k belongs to node k.
        if (!box || !line)
            break;
        model.boxes.push_back(readBox(*box));
        model.lines.push_back(readLine(*line));
    }
    return model;
}

void ApplyHierarchyModel(HierarchyControls& controls, HierarchyModel& model)
{
    for (int k = 1; k <= model.count(); ++k) {
        applyBox(*controls.ovslCrit.load(k), model.boxes[k]);
        applyLine(*controls.HierarchyLine.load(k), model.lines[k]);
    }
    // Done after the loop, when the boxes added by the model have been loaded.
    for (int k : model.broughtToFront)
        if (kontura::Ovalis* box = controls.ovslCrit[k])
            box->bringToFront();
    model.broughtToFront.clear();
}

} // namespace document
