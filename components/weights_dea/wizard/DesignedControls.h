// Controls made at their design place and look, for the pages that build their control arrays' first
// elements in their constructors' initialisers.
#pragma once

#include <platform/controls/ControlColors.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/StaticControls.h>
#include <platform/drawing/OleColor.h>
#include <platform/drawing/PictureBox.h>

#include <QString>

namespace tlvdea {

template <class T>
T* designed(T* control, double left, double top, double width, double height)
{
    platform::moveControl(*control, left, top, width, height);
    return control;
}

// A picture box of a colour that keeps its drawing.
inline platform::PictureBox* pictureBox(QWidget* parent, platform::OleColor colour)
{
    auto* box = new platform::PictureBox(parent);
    box->setBackColor(colour);
    box->setAutoRedraw(true);
    return box;
}

// A centred label on a coloured ground.
inline platform::Label* colouredLabel(const QString& caption, QWidget* parent, platform::OleColor colour)
{
    auto* label = new platform::Label(caption, parent);
    platform::setControlBackColor(*label, colour);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace tlvdea
