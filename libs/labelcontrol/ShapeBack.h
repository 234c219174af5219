// shpBack: the shape behind the caption. It draws the border and fills the shape; wherever the shape
// leaves the rectangle uncovered (oval, circle, rounded and square kinds) the control's own background
// shows through. Like the classic shape primitive it is no window of its own: the box paints it under the
// caption area, so a box is two widgets, not three, to build, show and tell assistive technology about.
#pragma once

#include <platform/drawing/OleColor.h>
#include "TwipsRect.h"

#include <QObject>
#include <QRect>

#include <cstdint>

class QPainter;
class QWidget;

namespace kontura {

class ShapeBack : public QObject, public TwipsPlaced<ShapeBack> {
    Q_OBJECT
    // Position and size in twips inside the control, as the control's layout placed it.
    Q_PROPERTY(double Left READ leftTwips)
    Q_PROPERTY(double Top READ topTwips)
    Q_PROPERTY(double Width READ widthTwips)
    Q_PROPERTY(double Height READ heightTwips)

public:
    // Shape kinds and border styles of the classic shape primitive.
    enum Kind : std::int16_t { Rectangle, Square, Oval, Circle, RoundedRectangle, RoundedSquare };
    enum Border : std::int16_t { Transparent, Solid, Dash, Dot, DashDot, DashDotDot, InsideSolid };
    static constexpr std::int16_t MaxBorderWidth = 8192;

    // Drawn on `host`, which owns it and paints it (paint()) before its child widgets.
    explicit ShapeBack(QWidget& host);

    std::int16_t shape() const { return shape_; }
    std::int16_t borderStyle() const { return borderStyle_; }
    std::int16_t borderWidth() const { return borderWidth_; }
    platform::OleColor borderColor() const { return borderColor_; }
    platform::OleColor fillColor() const { return fillColor_; }

    // Each returns false and changes nothing when the value lies outside the primitive's range.
    bool setShape(std::int16_t kind);
    bool setBorderStyle(std::int16_t style);
    bool setBorderWidth(std::int16_t width);
    void setBorderColor(platform::OleColor color);
    void setFillColor(platform::OleColor color);

    // The shape's rectangle in the host's pixels.
    QRect geometry() const { return geometry_; }
    void setGeometry(const QRect& rect);

    // Draws the shape with `painter` open on the host, clipped to the shape's rectangle inside the host,
    // as a child widget of that rectangle would draw.
    void paint(QPainter& painter) const;

private:
    void update() const;

    QWidget& host_;
    QRect geometry_;
    std::int16_t shape_ = Rectangle;
    std::int16_t borderStyle_ = Solid;
    std::int16_t borderWidth_ = 1;
    platform::OleColor borderColor_ = platform::vbWindowText;
    platform::OleColor fillColor_ = platform::vbButtonFace;
};

} // namespace kontura
