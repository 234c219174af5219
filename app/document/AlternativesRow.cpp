/*
 * Decides where the row of alternative boxes starts, then creates the boxes and lays them out from
 * there. The firstLeft computed by PlaceAlternativesRow is the kind of value LoadAlternativeBoxes
 * expects as its starting point.
 */
#include "AlternativesRow.h"

namespace document {

namespace {

constexpr double RowTop = 30;
constexpr double BoxGap = 60;
constexpr double RoomPerAlternative = 500;
constexpr qint32 AlternativeBackColor = 65280; // green

} // namespace

AlternativesRow PlaceAlternativesRow(double panelWidth, double tbAddAltWidth, double cmdBackLeft,
                                     double cmdBackWidth, int altNum)
{
    const double freeWidth = panelWidth - 4 * cmdBackWidth - tbAddAltWidth;
    const double needed = RoomPerAlternative * altNum;
    // An exact fit still counts as fitting. With a panel of 6000, a toolbar of 800, cmdBack 300
    // wide and 3 alternatives, 1500 is needed of 4000 free, so the row starts at (6000 + 800 -
    // 1500) / 2 = 2650.
    if (needed <= freeWidth)
        return {(panelWidth + tbAddAltWidth - needed) / 2, false};
    return {cmdBackLeft + cmdBackWidth + BoxGap, true};
}

void LoadAlternativeBoxes(platform::ControlArray<kontura::Ovalis>& ovslAlt,
                          const common::DocAlternatives& alternatives, int altNum, double firstLeft)
{
    for (int i = 1; i <= altNum && i <= common::MaxAlternatives; ++i) {
        kontura::Ovalis* box = ovslAlt.load(i);
        box->setCaption(QStringLiteral("A") + QString::number(i));
        // Boxes count from 1 but stored names from 0.
        const QString& name = alternatives.AltName[i - 1];
        box->setToolTipText(name.compare(box->caption(), Qt::CaseInsensitive) == 0 ? QString() : name);
        box->setBackColor(platform::Variant(AlternativeBackColor));
        box->setVisible(true);
    }
    double left = firstLeft;
    for (int i = 1; i <= altNum && i <= common::MaxAlternatives; ++i) {
        kontura::Ovalis* box = ovslAlt[i];
        box->moveTwips(left, RowTop);
        // The next Left comes from the box's own position and width as read back after the move.
        left = box->leftTwips() + box->widthTwips() + BoxGap;
    }
}

} // namespace document
