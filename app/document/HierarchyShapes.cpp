/*
 * Converts criterion boxes and lines to the records kept with a document and back. Saving copies
 * each control's look and place into the record of the same index; loading creates the controls as
 * needed, applies the records and then selects the goal. Index 0 is the template and takes no
 * part.
 */
#include "HierarchyShapes.h"

#include "Selection.h"

#include <platform/core/Conversions.h>

namespace document {

namespace {

using common::Integer;
using platform::Variant;

// The records keep a flag as Basic does, with -1 for true. Reading back accepts any value other
// than 0 as shown.
Integer flag(bool on)
{
    return on ? Integer(-1) : Integer(0);
}

// A colour as the file keeps it: a Long Variant.
Variant asLong(const Variant& color)
{
    return Variant(platform::CLng(color));
}

common::CritBoxRecord boxRecord(const kontura::Ovalis& box)
{
    common::CritBoxRecord record;
    record.Caption = box.caption();
    // Places and sizes are stored in single precision, so a fraction of a twip may come back
    // slightly rounded.
    record.Left = static_cast<float>(box.leftTwips());
    record.Height = static_cast<float>(box.heightTwips());
    record.Top = static_cast<float>(box.topTwips());
    record.Tag = box.tag();
    record.Width = static_cast<float>(box.widthTwips());
    record.BackColor = asLong(box.backColor());
    record.BorderColor = asLong(box.borderColor());
    record.FillFrameColor = asLong(box.fillFrameColor());
    record.BorderWidth = box.borderWidth();
    record.BorderStyle = box.borderStyle();
    record.Font = box.fontName();
    record.FontSize = box.fontSize();
    record.Shape = box.shape();
    record.Visible = flag(box.isShown());
    return record;
}

common::CritLineRecord lineRecord(const platform::Line& line)
{
    common::CritLineRecord record;
    record.BorderColor = line.borderColor();
    record.BorderStyle = line.borderStyle();
    record.BorderWidth = line.borderWidth();
    record.Tag = line.tag();
    record.Visible = flag(line.isShown());
    record.X1 = static_cast<float>(line.x1());
    record.Y1 = static_cast<float>(line.y1());
    record.X2 = static_cast<float>(line.x2());
    record.Y2 = static_cast<float>(line.y2());
    return record;
}

// Takes over every property without comparing first, unlike the model's way of applying a box.
// Visibility comes last, when the look and place are already set.
void applyBox(kontura::Ovalis& box, const common::CritBoxRecord& record)
{
    box.setCaption(record.Caption);
    box.setLeftTwips(record.Left);
    box.setHeightTwips(record.Height);
    box.setTopTwips(record.Top);
    box.setWidthTwips(record.Width);
    box.setTag(record.Tag);
    box.setBackColor(record.BackColor);
    box.setFillFrameColor(record.FillFrameColor);
    box.setBorderColor(record.BorderColor);
    box.setBorderWidth(record.BorderWidth);
    box.setBorderStyle(record.BorderStyle);
    box.setFontName(record.Font);
    box.setFontSize(record.FontSize);
    box.setShape(record.Shape);
    box.setVisible(record.Visible != 0);
}

void applyLine(platform::Line& line, const common::CritLineRecord& record)
{
    line.setBorderColor(record.BorderColor);
    line.setBorderStyle(record.BorderStyle);
    line.setBorderWidth(record.BorderWidth);
    line.setTag(record.Tag);
    line.setVisible(record.Visible != 0);
    // Both ends are set in one call, so the line is not placed with one new end and one old one.
    line.setEnds(record.X1, record.Y1, record.X2, record.Y2);
}

} // namespace

void SaveHierarchyShapes(const HierarchyControls& controls, common::DocHierarchyShapes& shapes, int count)
{
    // Two bounds hold here: the caller's count and the fixed size of the record arrays, whose last
    // usable index is NodeArraySize - 1.
    for (int k = 1; k <= count && k < common::NodeArraySize; ++k) {
        const kontura::Ovalis* box = controls.ovslCrit[k];
        const platform::Line* line = controls.HierarchyLine[k];
        // A missing control writes an empty record, so that data from an earlier save does not
        // stay behind under that index.
        shapes.CritBox[k] = box ? boxRecord(*box) : common::CritBoxRecord{};
        shapes.CritLine[k] = line ? lineRecord(*line) : common::CritLineRecord{};
    }
}

void LoadHierarchyShapes(HierarchyControls& controls, const common::DocHierarchyShapes& shapes, int count)
{
    for (int k = 1; k <= count && k < common::NodeArraySize; ++k) {
        // The controls are loaded on demand, so this also works for a window that does not hold
        // these boxes yet.
        applyBox(*controls.ovslCrit.load(k), shapes.CritBox[k]);
        applyLine(*controls.HierarchyLine.load(k), shapes.CritLine[k]);
    }
    // Must follow the loop: the saved record carries a frame colour of its own, which would
    // replace the red selection frame if it were applied later. With a count of 0 the goal may not
    // exist, and then nothing is selected.
    if (kontura::Ovalis* goal = controls.ovslCrit[1]) {
        SetSelectedCrit(controls, 1);
        goal->setFillFrameColor(Variant(SelectedFrameColor));
    }
}

} // namespace document
