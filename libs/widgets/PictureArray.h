// Loading an element of a control array of picture boxes: the array copies the widget's properties,
// this adds what a picture box keeps as a canvas (its background and persistent drawing).
#pragma once

#include <platform/controls/ControlArray.h>
#include <platform/drawing/PictureBox.h>

namespace common {

inline platform::PictureBox* LoadPicture(platform::ControlArray<platform::PictureBox>& array, int index)
{
    const bool fresh = !array.isLoaded(index);
    platform::PictureBox* element = array.load(index);
    if (fresh && element && index > 0) {
        element->setBackColor(array[0]->backColor());
        element->setAutoRedraw(array[0]->autoRedraw());
    }
    return element;
}

} // namespace common
