// Making an analysis form's controls at their designed places (twips in their container), so each
// form's constructor reads as its layout table.
#pragma once

#include <platform/controls/ControlArray.h>
#include <platform/controls/StaticControls.h>
#include <platform/drawing/OleColor.h>

#include <initializer_list>
#include <utility>

#include <QString>

class QWidget;

namespace platform {
class CommandButton;
class Label;
class PictureBox;
class ScrollBar;
}

namespace common {

// A label drawn as a bar inside a bar area: it takes the mouse itself, as a classic label does, so a press
// on a bar is not also a press on the area under it.
class BarLabel : public platform::Label {
public:
    using platform::Label::Label;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A bar of the given colour at (left, top) of its area.
BarLabel* NewBar(QWidget* area, double left, double top, double width, double height, platform::OleColor back);

platform::PictureBox* NewPicture(QWidget* parent, double left, double top, double width, double height,
                                 platform::OleColor back);
platform::Label* NewLabel(QWidget* parent, const QString& caption, double left, double top, double width,
                          double height);
// A row label shown as a coloured bar or a coloured number.
platform::Label* NewColouredLabel(QWidget* parent, double left, double top, double width, double height,
                                  platform::OleColor back, platform::OleColor fore = platform::RGB(0, 0, 0));
platform::CommandButton* NewButton(QWidget* parent, const QString& caption, double left, double top,
                                   double width, double height);
platform::ScrollBar* NewVScroll(QWidget* parent, double left, double top, double height);

// A scale heading set in a font small enough for its caption to fit the label's width on one line, as
// the designed font made it fit over the bars.
void FitScaleHeading(platform::Label& heading);

// Gives each control its designed name, so a test or a look at the window finds it by name.
void NameControls(std::initializer_list<std::pair<QWidget*, const char*>> controls);

// Element k of a row array, loaded when it is not yet, under the designed element's name.
template <class T>
T* LoadRow(platform::ControlArray<T>& array, int k)
{
    T* element = array.load(k);
    if (element && k > 0)
        element->setObjectName(array[0]->objectName());
    return element;
}

// The colours of a row's label.
void Paint(QWidget& label, platform::OleColor back, platform::OleColor fore);
void PaintBack(QWidget& label, platform::OleColor back);
void PaintFore(QWidget& label, platform::OleColor fore);

// Ten grid lines each way at whole tenths of the area, in the given colour.
void DrawPanelGrid(platform::PictureBox& area, platform::OleColor color);

} // namespace common
