// The illustrations of the method page, drawn at the given size in pixels: the direct method's region of
// two attribute weights between two lines from the origin, and the trade-off method's two points on the
// score scales of two attributes.
#pragma once

#include <QPixmap>
#include <QSize>

namespace tlvdea {

QPixmap DirectMethodPicture(QSize size);
QPixmap TradeOffMethodPicture(QSize size);

} // namespace tlvdea
