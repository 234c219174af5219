// The design of frmIniImpOrder's rank rows and attribute buttons that its files share: sizes in twips,
// colours, and the letters of the buttons' tags.
#pragma once

#include <ImportanceOrders.h>

#include <platform/drawing/OleColor.h>

#include <QChar>

namespace tlvdea {

inline constexpr double h = OrderPositions::ButtonHeight; // an attribute button's height
inline constexpr double RowWidth = 3135;
inline constexpr double OrderLabelLeft = 240;
inline constexpr double OrderLabelWidth = 315;
inline constexpr double ReferenceButtonLeft = 770;
inline constexpr platform::OleColor RowColour = platform::RGB(255, 255, 192);
inline constexpr platform::OleColor NumberColour = platform::RGB(192, 255, 192);

inline platform::OleColor groupColour(Group g)
{
    return g == Group::Benefit ? platform::RGB(255, 192, 192) : platform::RGB(192, 192, 255);
}
// "A" benefit and "C" cost list buttons (the reference buttons copy them), "B" and "D" placed buttons.
inline QChar listLetter(Group g) { return g == Group::Benefit ? u'A' : u'C'; }
inline QChar placedLetter(Group g) { return g == Group::Benefit ? u'B' : u'D'; }

} // namespace tlvdea
