/*
 * Paints a grey shadow behind a control that lies inside the form.
 */
#include "Draw3DBorder.h"

#include <platform/forms/Form.h>

#include <QPainter>

namespace state {

void Draw3DBorder(platform::Form& frm, const QWidget& ctl, int Style)
{
    if (Style != 0 && Style != 1)
        return;
    if (!frm.isAncestorOf(&ctl))
        return;
    const QPoint at = ctl.mapTo(&frm, QPoint(0, 0));
    const int drop = Style == 0 ? 3 : 9;
    QPainter painter(&frm);
    // For height 100, Style 1 fills 94 rows from 9 and Style 0 fills 100 from 3.
    painter.fillRect(QRect(at.x() + 3, at.y() + drop, ctl.width(), ctl.height() - (drop - 3)), QColor(0xC0, 0xC0, 0xC0));
}

} // namespace state
