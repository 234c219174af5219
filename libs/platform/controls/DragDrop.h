// Dragging controls within a form, as the classic automatic drag mode did: a left press on a control in
// drag mode starts a drag instead of a click; while the button is held the control under the pointer
// receives DragOver (state 0 on entering, 2 while moving, 1 on leaving) and the release raises DragDrop
// on the control under the pointer (the dragged control itself included). A control receives them
// through its ControlEvents; a widget without one (a label of a composite, the inside of a list) passes
// them to the nearest control around it, and the form's free surface is the form's.
//
// The pointer during the drag is the dragged control's MousePointer when set (DragOver handlers set it to
// 12 over places that refuse a drop), else its DragIcon when it has one, else the drag pointer.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace platform {

// DragMode: 0 manual (no drag on a press), 1 automatic.
void setDragMode(QWidget& control, int mode);
int dragMode(const QWidget& control);

// DragIcon: the picture shown as the pointer while the control is dragged; an empty picture gives the
// drag pointer back. A change during a drag shows at once.
void setDragIcon(QWidget& control, const QPixmap& icon);
QPixmap dragIcon(const QWidget& control);

} // namespace platform
