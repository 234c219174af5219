/*
 * Loads the icon file that belongs to the point and sets it on the image box if it could be read.
 */
#include "DragIcons.h"

#include <platform/controls/DragDrop.h>
#include <platform/controls/StaticControls.h>

#include <QPixmap>

namespace common {

void LoadDragIcon(platform::ImageBox& point, const QString& orvexDir, TradeOffPoint which)
{
    const QString file = which == TradeOffPoint::A ? QStringLiteral("/adrag.ico") : QStringLiteral("/bdrag.ico");
    // The file names bring their own slash, so the folder is passed without one.
    const QPixmap icon(orvexDir + file);
    if (!icon.isNull())
        platform::setDragIcon(point, icon);
}

} // namespace common
