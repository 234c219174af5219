// BackColor and ForeColor of the classic controls that are Qt widgets (command buttons in their graphical
// style, labels, option buttons): an OLE colour painted through the widget's palette. The palette is a
// stored property, so a control array's new element takes its colours from element 0.
#pragma once

#include <platform/drawing/OleColor.h>

#include <QWidget>

namespace platform {

// The face of a button, the ground of a label or option button; a label becomes opaque.
void setControlBackColor(QWidget& control, OleColor color);
OleColor controlBackColor(const QWidget& control);
// The colour of the caption.
void setControlForeColor(QWidget& control, OleColor color);
OleColor controlForeColor(const QWidget& control);

} // namespace platform
