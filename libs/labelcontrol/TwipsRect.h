// A widget's position and size in twips, kept exactly as the caller gave them. Pixels are derived only
// to place the widget on screen, so a box set to 727.5 twips reads back 727.5, never a snapped value.
#pragma once

#include <QRect>

namespace kontura {

struct TwipsRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    // The on-screen rectangle: position and size each rounded to whole pixels on their own, so boxes of
    // one size keep one pixel size wherever they stand.
    QRect toPixels() const;
};

// For the box's constituents: keeps the twips a widget was placed at and places it in pixels.
template <class Widget>
class TwipsPlaced {
public:
    void setTwipsGeometry(const TwipsRect& rect)
    {
        twips_ = rect;
        static_cast<Widget*>(this)->setGeometry(rect.toPixels());
    }
    double leftTwips() const { return twips_.left; }
    double topTwips() const { return twips_.top; }
    double widthTwips() const { return twips_.width; }
    double heightTwips() const { return twips_.height; }

private:
    TwipsRect twips_;
};

} // namespace kontura
