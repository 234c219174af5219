/*
 * Builds the hidden element 0 of each control array and supplies a rounding integer division. Both
 * kinds of box go through designedBox and differ only in parent, name, caption and size, so a
 * change to the colours or border there reaches criterion and alternative boxes alike.
 */
#include "HierarchyControls.h"

#include <platform/core/Conversions.h>
#include <platform/drawing/OleColor.h>

namespace document {

namespace {

kontura::Ovalis* designedBox(QWidget& container, const char* name, const QString& caption, double width,
                             double height)
{
    auto* box = new kontura::Ovalis(&container);
    box->setObjectName(QString::fromLatin1(name));
    box->hide();
    box->moveTwips(0, 0, width, height);
    box->setCaption(caption);
    box->setBorderColor(platform::Variant(static_cast<std::int32_t>(platform::vbWindowText)));
    box->setBorderStyle(1);
    box->setBorderWidth(1);
    box->setShape(0);
    box->setFillFrameColor(platform::Variant(static_cast<std::int32_t>(platform::vbButtonFace)));
    return box;
}

platform::Line* designedLine(QWidget& container)
{
    auto* line = new platform::Line(&container);
    line->setObjectName(QStringLiteral("HierarchyLine"));
    line->hide();
    return line;
}

} // namespace

HierarchyControls::HierarchyControls(QWidget& picHierarchyBoarder, QWidget& picAltPanel)
    : ovslCrit(designedBox(picHierarchyBoarder, "ovslCrit", QStringLiteral("Unnamed Criterion"), CritBoxWidth,
                           CritBoxHeight)),
      HierarchyLine(designedLine(picHierarchyBoarder)),
      ovslAlt(designedBox(picAltPanel, "ovslAlt", QStringLiteral("A88"), AltBoxWidth, AltBoxHeight))
{
}

// 7.5 by 2 gives 8 / 2 = 4, 2.5 by 2 gives 2 / 2 = 1, and -7 by 2 gives -3. The divisor must not
// round to 0, as 0.5 does.
long IntegerDivide(double a, double b)
{
    return static_cast<long>(platform::roundHalfEven(a)) / static_cast<long>(platform::roundHalfEven(b));
}

} // namespace document
